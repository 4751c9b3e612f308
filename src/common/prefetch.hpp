// Asking the processor for memory that will be read soon, so that the wait for it overlaps other work. Only a
// hint: without it, or where a compiler offers none, the program works the same.
#pragma once

#if defined(_MSC_VER) && !defined(__clang__)
#include <xmmintrin.h>
#endif

namespace qorv {

enum class Access { Read, Write };

inline void prefetch(const void* address, Access access = Access::Read) {
#if defined(_MSC_VER) && !defined(__clang__)
    (void)access;
    _mm_prefetch(static_cast<const char*>(address), _MM_HINT_T0);
#else
    if (access == Access::Write)
        __builtin_prefetch(address, 1);
    else
        __builtin_prefetch(address, 0);
#endif
}

}  // namespace qorv
