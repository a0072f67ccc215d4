#pragma once

#include <cstdint>
#include <mutex>

#include "core/values/Nullable.h"
#include "link/protocol/AXISID.h"

namespace Telk {

// Where every motion of one mount passes before it moves an axis, and what
// every stop takes: a stop (an abort, a park, an axis's speed set to 0,
// from the pages or from any client) is counted per axis, and a motion
// carries the counts of the moment it was asked (a request's arrival, a
// page's call) down to where it starts. A motion a stop overtook meanwhile
// (it waited for a pausing controller, or in the mount's job queue) does
// not start: a stop always wins over what was asked before it.
//
// The counts are read and written under one lock, never held while the
// gate's users call out; the task manager checks a motion against them
// under its own lock, which the stop's own tasks take too.
class MotionGate {
public:
    struct Mark {
        std::uint64_t axis[2] = {0, 0};
    };
    // Which axes a motion moves or a stop stops.
    struct Axes {
        bool axis1 = true;
        bool axis2 = true;
        static Axes both() { return {true, true}; }
        static Axes only(AXISID axis) { return {axis == AXIS1, axis == AXIS2}; }
    };
    // A motion as it was asked: the stops seen then and the axes it moves.
    struct Ask {
        Mark mark;
        Axes axes;
    };
    // The moment something was asked of a mount (a request's arrival, the
    // user's press): its gate and the stops seen then. Gate 0, the moment
    // of no mount, refuses every motion.
    struct Moment {
        std::uint64_t gateId = 0;
        Mark mark;
    };

    MotionGate();
    MotionGate(const MotionGate&) = delete;
    MotionGate& operator=(const MotionGate&) = delete;

    // The stops so far.
    Mark mark() const;
    // Counts a stop of `axes`; the stops so far, this one with them.
    Mark stop(Axes axes);
    // Counts a stop of both axes that never ends: the mount is being let
    // go, and from now on every motion is refused, also one asked after
    // it (a request already on its way, a key's repeat). Stops still
    // count.
    void close();
    bool closed() const;
    // A stop that is itself the start of a motion (a park), asked at
    // `asked`: counted, and the mark its motion then carries; empty, and
    // nothing counted, when a stop of `axes` came since `asked` (the later
    // stop wins over it too).
    Nullable<Mark> stopAsked(const Mark& asked, Axes axes);
    // Whether a stop of one of the ask's axes came after its mark.
    bool overtook(const Ask& ask) const;
    // This gate and the stops so far.
    Moment now() const { return {id_, mark()}; }

    // The ask of a motion of `axes` asked now on this thread: with the
    // mark of the request being answered here (see AskedAt), else the
    // stops so far. Empty when the request was asked of another mount (an
    // earlier connection): its motion is never started on this one.
    Nullable<Ask> askNow(Axes axes) const;

    // Tells gates apart without keeping them alive: a new mount at a dead
    // one's address has another gate. Never 0.
    std::uint64_t id() const { return id_; }

    // While it lives, the motions asked on this thread count as asked at
    // `moment`, of the mount whose gate it names: a request that waited its
    // turn carries the stops seen when it arrived, a page's motion those
    // seen when the user pressed. A moment of gate 0 (no mount then), or of
    // another mount's gate, refuses every motion asked meanwhile.
    class AskedAt {
    public:
        explicit AskedAt(const Moment& moment);
        ~AskedAt();
        AskedAt(const AskedAt&) = delete;
        AskedAt& operator=(const AskedAt&) = delete;

    private:
        friend class MotionGate;
        Moment moment_;
        const AskedAt* outer_;
    };

private:
    // With mutex_ held.
    bool overtookLocked(const Mark& mark, Axes axes) const;
    Mark markLocked() const;
    void countLocked(Axes axes);

    const std::uint64_t id_;
    mutable std::mutex mutex_;
    std::uint64_t stops_[2] = {0, 0};
    bool closed_ = false;
};

}  // namespace Telk
