#pragma once

#include <atomic>
#include <cstdint>

#include "link/protocol/AXISID.h"

namespace Telk {

// Counts the stops asked of one mount, per axis: an abort, a park, an
// axis's speed set to 0, from the pages or from any client. A motion that
// was asked for before a stop but starts after it (it waited for a pausing
// controller) tells from its mark that the stop overtook it, and does not
// start: a stop always wins over what was asked before it.
class MotionStops {
public:
    struct Mark {
        std::uint64_t axis[2] = {0, 0};
    };
    // Which axes a motion moves.
    struct Axes {
        bool axis1 = true;
        bool axis2 = true;
        static Axes both() { return {true, true}; }
        static Axes only(AXISID axis) { return {axis == AXIS1, axis == AXIS2}; }
    };

    // The stops so far: taken when a motion is asked for.
    Mark mark() const
    {
        Mark m;
        m.axis[0] = stops_[0].load(std::memory_order_acquire);
        m.axis[1] = stops_[1].load(std::memory_order_acquire);
        return m;
    }
    void stopped(AXISID axis) { stops_[axis == AXIS1 ? 0 : 1].fetch_add(1, std::memory_order_acq_rel); }
    void stoppedBoth()
    {
        stopped(AXIS1);
        stopped(AXIS2);
    }
    // Whether a stop of one of `axes` came after `mark` was taken.
    bool overtook(const Mark& mark, Axes axes) const
    {
        const Mark now = this->mark();
        return (axes.axis1 && now.axis[0] != mark.axis[0]) || (axes.axis2 && now.axis[1] != mark.axis[1]);
    }

private:
    std::atomic<std::uint64_t> stops_[2]{};
};

}  // namespace Telk
