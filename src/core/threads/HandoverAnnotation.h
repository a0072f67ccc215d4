#pragma once

// Qt's event queue and thread joins are not built with ThreadSanitizer, so
// a hand-over between threads through them is invisible to the race
// detector. These two marks make such a hand-over visible when the detector
// is on (a release on one side, an acquire of the same address on the
// other) and are nothing otherwise.
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#define MZ_HANDOVER_RELEASE(p) __tsan_release(static_cast<void*>(p))
#define MZ_HANDOVER_ACQUIRE(p) __tsan_acquire(static_cast<void*>(p))
#else
#define MZ_HANDOVER_RELEASE(p) static_cast<void>(p)
#define MZ_HANDOVER_ACQUIRE(p) static_cast<void>(p)
#endif
