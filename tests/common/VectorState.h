#pragma once

// Reads whether the upper halves of this thread's vector registers are in
// use (the AVX bit of the processor's in-use state, XGETBV with ECX = 1).
// On processors that charge for it, SSE code runs slowly while they are
// (see core/math/VectorUpperState.h). For tests and benchmarks.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>

// 1 in use, 0 not, -1 where the processor cannot report it.
inline int upperHalvesInUse()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE))
        return -1;
    if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d) || !(a & (1u << 2)))
        return -1;
    unsigned lo = 0, hi = 0;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo >> 2) & 1;
}
#else
inline int upperHalvesInUse() { return -1; }
#endif
