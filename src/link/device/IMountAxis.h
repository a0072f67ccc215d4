#pragma once

#include "core/threads/CallbackList.h"
#include "core/values/Nullable.h"
#include "core/math/U_ASTRO_COORD.h"
#include "link/protocol/AXISID.h"
#include "link/protocol/AxisIndexReading.h"
#include "link/protocol/AxisPositionRange.h"
#include "link/protocol/CmdResp.h"
#include "link/device/MountAxisTimeContainer.h"

namespace Telk {

// Motion of both mount axes: positions, status, slews at a signed speed,
// Go-To, stop and the axis index. Positions are logical radians; speeds
// radians per second.
class IMountAxis {
public:
    virtual ~IMountAxis() = default;

    virtual CmdRet initRead(bool unused) = 0;
    virtual Nullable<double> lastTrackingSpeedRps(AXISID axis) = 0;
    virtual void setLastTrackingSpeedRps(AXISID axis, double rps) = 0;
    // The speed the axis was last commanded to turn at: 0 after a stop, the
    // tracking speed once that is recorded; empty after a Go-To or a command
    // that failed.
    virtual Nullable<double> lastSpeedRps(AXISID axis) = 0;
    virtual Nullable<bool> lastDirectionPositive(AXISID axis) = 0;
    virtual CmdResp<AxisPositionTime> updateAxisPosition(AXISID axis) = 0;
    virtual CmdResp<U_ASTRO_COORD> updateBothAxisPosition() = 0;
    virtual AxisPositionTime lastAxisPosition(AXISID axis) = 0;
    virtual CmdRet setAxisPosition(AXISID axis, double pos) = 0;
    virtual AxisPositionRange axisPositionMinMax(AXISID axis) = 0;
    // 0 stopped, 1 moving at a speed, 2 moving to a target.
    virtual CmdResp<int> updateAxisStatus(AXISID axis) = 0;
    virtual int lastAxisStatus(AXISID axis) = 0;
    virtual CmdRet axisSlew(AXISID axis, double rps) = 0;
    virtual CmdRet axisSlewTo(AXISID axis, double target) = 0;
    virtual CmdRet axisStop(AXISID axis) = 0;
    virtual bool supportsSlewToSlew() = 0;
    // Go to the target, then continue at the speed.
    virtual CmdRet axisSlewToSlew(AXISID axis, double target, double rps) = 0;
    virtual bool hasAxisIndex() = 0;
    virtual CmdResp<AxisIndexReading> readAxisIndex(AXISID axis) = 0;
    virtual CmdRet resetAxisIndex(AXISID axis) = 0;

    // Called at the start of every motion or position-setting command; the
    // park watch listens here.
    CallbackList<void()> beforeMotion;
    // Called each time a stop's exchange takes the link to send its frame
    // (its first send, and its first again after it made way for another
    // stop; not its resends within one turn), on the stopping thread while
    // the link is the stop's: a listener must not use the link.
    CallbackList<void()> stopGoesOut;
};

}  // namespace Telk
