#pragma once

#include <utility>

#include "core/threads/HandoverAnnotation.h"

namespace Telk {

// A callable handed to Qt on one thread and called, or dropped, on another:
// a job posted to another thread's event loop (QThreadPoster), the slot of
// a queued connection made on one thread and delivered on another. Qt's
// event queue and its connection lists are not built for ThreadSanitizer,
// so the order they give is invisible to the race detector; it is marked
// here. Each construction (Qt moves the callable into a wrapper of its own,
// code of its headers) ends with a release on the object's own address, so
// the last one comes after every write the handing thread made to it and
// before it; each call, and the destruction, begins with an acquire of that
// address, before anything of the callable is read.
template <class F>
class HandedCall {
public:
    explicit HandedCall(F f) : f_(std::move(f)) { MZ_HANDOVER_RELEASE(this); }
    HandedCall(HandedCall&& other) : f_(std::move(other.f_)) { MZ_HANDOVER_RELEASE(this); }
    HandedCall(const HandedCall&) = delete;
    HandedCall& operator=(const HandedCall&) = delete;
    HandedCall& operator=(HandedCall&&) = delete;
    ~HandedCall() { MZ_HANDOVER_ACQUIRE(this); }

    template <class... Args>
    auto operator()(Args&&... args) -> decltype(std::declval<F&>()(std::forward<Args>(args)...))
    {
        MZ_HANDOVER_ACQUIRE(this);
        return f_(std::forward<Args>(args)...);
    }

private:
    F f_;
};

}  // namespace Telk
