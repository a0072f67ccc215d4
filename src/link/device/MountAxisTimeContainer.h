#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "core/threads/CallbackList.h"
#include "core/time/IClock.h"
#include "link/protocol/AXISID.h"

namespace Telk {

// An axis position (radians, as the axis object reports it) and the local
// Unix time in ms at which it was read, and the same moment on the clock's
// steady time, which its age is measured on.
struct AxisPositionTime {
    double position = 0.0;
    std::int64_t timeMs = 0;
    std::int64_t steadyMs = 0;

    // A position read now.
    static AxisPositionTime readNow(double position, const IClock& clock)
    {
        return {position, clock.unixMs(), clock.steadyMs()};
    }
    // How long ago it was read.
    std::int64_t ageMs(const IClock& clock) const { return clock.steadyMs() - steadyMs; }

    bool operator==(const AxisPositionTime& o) const
    {
        return position == o.position && timeMs == o.timeMs && steadyMs == o.steadyMs;
    }
};

// The last known position of each axis with its time. A pair is replaced
// and read as one value, so a reader on another thread never sees the
// position of one reading with the time of another. The writer calls
// `changed` after storing (once after storing both axes).
class MountAxisTimeContainer {
public:
    void store(AXISID axis, const AxisPositionTime& v);
    AxisPositionTime load(AXISID axis) const;

    CallbackList<void()> changed;

private:
    mutable std::array<std::mutex, 2> mutex_;
    std::array<AxisPositionTime, 2> value_{};
};

}  // namespace Telk
