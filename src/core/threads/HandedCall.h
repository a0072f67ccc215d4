#pragma once

#include <utility>

#include "core/threads/HandoverAnnotation.h"

namespace Telk {

// A callable handed to Qt on one thread and called, or dropped, on another:
// a job posted to another thread's event loop (QThreadPoster), the slot of
// a queued connection made on one thread and delivered on another. Qt's
// event queue and its connection lists are not built for ThreadSanitizer,
// so the order they give is invisible to the race detector; it is marked
// here.
//
// The callable lives on the heap, made with it and freed with it, and the
// marks are on that memory alone: Qt moves this wrapper by value through
// its own stack frames before it reaches the heap, and a mark left on a
// stack would tie a later thread reusing that stack to this one. Every
// construction ends with a release (the last comes after every write the
// handing thread made to the wrapper and the callable); each call begins
// with an acquire and ends with a release, and the drop begins with an
// acquire, so that what the call did comes before the free on whichever
// thread lets the callable go.
template <class F>
class HandedCall {
public:
    explicit HandedCall(F f) : job_(new F(std::move(f))) { MZ_HANDOVER_RELEASE(job_); }
    HandedCall(HandedCall&& other) noexcept : job_(std::exchange(other.job_, nullptr))
    {
        if (job_)
            MZ_HANDOVER_RELEASE(job_);
    }
    HandedCall(const HandedCall&) = delete;
    HandedCall& operator=(const HandedCall&) = delete;
    HandedCall& operator=(HandedCall&&) = delete;
    ~HandedCall()
    {
        F* const job = handedOverAddress(job_);
        if (!job)
            return;  // moved on
        MZ_HANDOVER_ACQUIRE(job);
        delete job;
    }

    template <class... Args>
    auto operator()(Args&&... args) -> decltype(std::declval<F&>()(std::forward<Args>(args)...))
    {
        F* const job = handedOverAddress(job_);
        MZ_HANDOVER_ACQUIRE(job);
        const ReleaseAfter after{job};
        return (*job)(std::forward<Args>(args)...);
    }

private:
    struct ReleaseAfter {
        F* job;
        ~ReleaseAfter() { MZ_HANDOVER_RELEASE(job); }
    };

    F* job_;
};

}  // namespace Telk
