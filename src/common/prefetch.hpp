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
    // The compiler counts the hint as no work at all: a function that only reads and asks for memory would be
    // taken for one without effects, and its calls dropped. An empty statement that it must keep, and that
    // takes the address, keeps them.
    asm volatile("" : : "r"(address));
#endif
}

}  // namespace qorv
