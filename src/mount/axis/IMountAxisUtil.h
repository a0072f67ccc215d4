#pragma once

#include <array>
#include <cstdint>

#include "core/math/U_ASTRO_COORD.h"
#include "core/values/Nullable.h"
#include "link/protocol/AXISID.h"
#include "link/protocol/CmdResp.h"

namespace Telk {

// Blocking axis routines the mount tasks share. Each runs on a task thread,
// waits only through the task's cancellable, and repeats failed commands
// until they succeed; only Cancel ends a routine early.
class IMountAxisUtil {
public:
    virtual ~IMountAxisUtil() = default;

    // Both axis positions (radians), read until both are known.
    virtual CmdResp<U_ASTRO_COORD> updateMountAxis() = 0;
    // Waits until both axes stand, polling their status (and, when asked,
    // their positions). No time limit.
    virtual CmdRet waitStop(bool updatePositions) = 0;
    // Stops the first axis, then the second.
    virtual CmdRet stop() = 0;
    // The time a slew-to over the angle takes, with margin.
    virtual std::int64_t axisSlewToMsEstimate(AXISID axis, double angleRad) = 0;
    // Take-up of the gear play before an axis starts moving at the given
    // signed rate (rad/s): true when a compensating motion was made. The
    // single-axis form leaves the axis turning at the compensation speed for
    // the caller's own slew to take over; the both-axes form stops them.
    virtual CmdResp<bool> checkAndCompensateBacklash(AXISID axis, double rateRadPerSec) = 0;
    virtual CmdResp<bool> checkAndCompensateBacklashBoth(U_ASTRO_COORD ratesRadPerSec) = 0;
    virtual CmdResp<bool> checkAndCompensateBacklash_inner(std::array<Nullable<double>, 2> ratesRadPerSec) = 0;
};

}  // namespace Telk
