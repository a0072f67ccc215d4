#pragma once

// Qt's event queue and thread joins are not built with ThreadSanitizer, so
// a hand-over between threads through them is invisible to the race
// detector. These marks make such a hand-over visible when the detector is
// on (a release on one side, an acquire of the same address on the other)
// and are nothing otherwise.
//
// A mark stays on its address until that memory is freed: put it only on
// memory that goes with what is handed over, never on a thread's stack,
// which the C library hands to the next thread it starts, so that a later
// thread would acquire what an unrelated one released there.
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
extern "C" void AnnotateIgnoreReadsBegin(const char* file, int line);
extern "C" void AnnotateIgnoreReadsEnd(const char* file, int line);
#define MZ_HANDOVER_RELEASE(p) __tsan_release(static_cast<void*>(p))
#define MZ_HANDOVER_ACQUIRE(p) __tsan_acquire(static_cast<void*>(p))
#else
#define MZ_HANDOVER_RELEASE(p) static_cast<void>(p)
#define MZ_HANDOVER_ACQUIRE(p) static_cast<void>(p)
#endif

namespace Telk {

// Reads where the mark of a hand-over is, on the receiving side, before
// its acquire: the one read the acquire cannot come before. Only the
// address of the mark may be read so; everything else after the acquire.
template <class T>
T* handedOverAddress(T* const& where)
{
#if defined(__SANITIZE_THREAD__)
    AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    T* const p = where;
    AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
    return p;
#else
    return where;
#endif
}

}  // namespace Telk
