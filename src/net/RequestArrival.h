#pragma once

#include <functional>
#include <memory>

#include "mount/object/MotionStops.h"

namespace Telk {

class IMount;

// What a protocol server notes of a request as it arrives, on its own
// thread, for the request to act on once its turn comes (it may wait for a
// pausing controller, or behind the client's earlier requests): the mount
// it was asked of and the stops that mount had seen. A motion it asks for
// starts only if no stop came since: a stop from any client or from the
// pages wins over every motion asked before it.
class RequestArrival {
public:
    // No mount: no motion is started.
    RequestArrival() = default;
    explicit RequestArrival(const std::shared_ptr<IMount>& mount);

    // Runs `start` on `mount` (false from it: refused) unless a stop of one
    // of `axes` came since the arrival, or `mount` is not the one the
    // request was asked of. A stop that comes while the motion starts wins
    // too: the axes are stopped again. True when the motion started and
    // no stop overtook it.
    bool startMotion(IMount& mount, MotionStops::Axes axes, const std::function<bool()>& start) const;

    // While it lives, `arrival` is this thread's current one: what the
    // request's handlers find with current().
    class Scope {
    public:
        explicit Scope(const RequestArrival& arrival);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const RequestArrival* outer_;
    };
    // The request being answered on this thread; null outside one, and then
    // a motion is taken as asked for now (startMotion of a fresh arrival).
    static const RequestArrival* current();
    // current()'s startMotion; with none, `start` as it comes (asked for
    // now, nothing can have overtaken it).
    static bool startNow(IMount& mount, MotionStops::Axes axes, const std::function<bool()>& start);
    // Whether a stop of one of `axes` came since the current request
    // arrived (or it was asked of another mount); false with none.
    bool overtaken(IMount& mount, MotionStops::Axes axes) const;
    static bool overtakenNow(IMount& mount, MotionStops::Axes axes);

private:
    std::weak_ptr<IMount> mount_;
    MotionStops::Mark mark_;
};

}  // namespace Telk
