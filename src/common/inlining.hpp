// Where a function's code goes, for the few hot paths where the compiler's own choice was measured to cost.
#pragma once

#if defined(_MSC_VER) && !defined(__clang__)
#define QORV_ALWAYS_INLINE __forceinline
#define QORV_NEVER_INLINE __declspec(noinline)
#else
#define QORV_ALWAYS_INLINE [[gnu::always_inline]] inline
#define QORV_NEVER_INLINE [[gnu::noinline]]
#endif
