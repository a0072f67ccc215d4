#pragma once

namespace Telk {

// Qt GUI fills images and paints with AVX2 code that returns with the upper
// halves of the vector registers still in use (its raster fill, run at
// start-up by the platform plugin and on every software-drawn frame or
// painted item). On many x86 processors each SSE instruction that follows
// then has to wait on those upper halves: scalar floating point, which is
// all the numeric code here is, runs several times slower on that thread
// and on threads it starts, until something clears them. Every thread may
// be left so at any time, so the numeric entry points clear the state
// themselves: one VZEROUPPER, when the processor has AVX; nothing
// otherwise, and nothing where the code is built for AVX (VEX-encoded
// instructions do not pay).
//
// Call only at the start of a function, where no vector value is live.
#if defined(__x86_64__) && !defined(__AVX__) && (defined(__GNUC__) || defined(__clang__))
namespace detail {
inline bool cpuHasAvx()
{
    // Checks the operating system's support too (the saved vector state).
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}
inline const bool kCpuHasAvx = cpuHasAvx();
}  // namespace detail

inline void clearVectorUpperState()
{
    if (detail::kCpuHasAvx)
        __asm__ volatile("vzeroupper");
}
#else
inline void clearVectorUpperState() {}
#endif

}  // namespace Telk
