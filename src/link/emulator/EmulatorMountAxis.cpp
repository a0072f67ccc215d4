/*
 * Simulates the two mount axes without hardware: each axis holds either a stopped position or a
 * motion (start time, start position, signed speed, optional target), and its position is computed
 * from the clock when asked. snapshotLocked does the arithmetic, stopLocked freezes the computed
 * position into the stopped state, and updateLocked turns arrival at a Go-To target into a stop;
 * all three expect mutex_ to be held. Position reads and setAxisPosition publish to the shared
 * position container and call changed() only after the lock is released. Every new motion first
 * stops the axis at its current computed position, so a new slew starts where the old one left
 * off.
 */
#include "link/emulator/EmulatorMountAxis.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "link/protocol/AxisMotionConstants.h"

namespace Telk {

// settings_ may be null, in which case slewToSpeedRps uses kDefaultSlewToDps.
EmulatorMountAxis::EmulatorMountAxis(std::shared_ptr<ITCCancellable>, std::shared_ptr<IClock> clock,
                                     std::shared_ptr<MountAxisTimeContainer> positions,
                                     std::shared_ptr<IPerMountDataBasic> perMount,
                                     std::shared_ptr<EmulatorSettings> settings)
    : clock_(std::move(clock)),
      positions_(std::move(positions)),
      perMount_(std::move(perMount)),
      settings_(std::move(settings))
{
}

CmdRet EmulatorMountAxis::initRead(bool)
{
    // Only the flag is set; there is nothing to read.
    std::lock_guard<std::mutex> lock(mutex_);
    initialized_ = true;
    return CmdRetType_::Ok;
}

Nullable<double> EmulatorMountAxis::lastTrackingSpeedRps(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return axes_[axis].lastTrackingSpeedRps;
}

void EmulatorMountAxis::setLastTrackingSpeedRps(AXISID axis, double rps)
{
    std::lock_guard<std::mutex> lock(mutex_);
    axes_[axis].lastTrackingSpeedRps = rps;
    axes_[axis].lastSpeedRps = rps;
    // A zero speed leaves the last direction as it was, since zero has no sign.
    if (rps != 0)
        axes_[axis].lastDirectionPositive = rps > 0;
}

Nullable<double> EmulatorMountAxis::lastSpeedRps(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return axes_[axis].lastSpeedRps;
}

Nullable<bool> EmulatorMountAxis::lastDirectionPositive(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return axes_[axis].lastDirectionPositive;
}

// Position is start + elapsed seconds × speed; for a Go-To, a position at or past the target in
// the direction of travel is clamped to the target and flagged as arrived. Example: start 1.0 rad
// at 1000 ms, speed -0.5 rad/s, target 0.2; at 3000 ms pos = 2 × -0.5 + 1.0 = 0.0, which is ≤ 0.2,
// so the answer is arrived at 0.2.
EmulatorMountAxis::Snapshot EmulatorMountAxis::snapshotLocked(AXISID axis, long long nowMs) const
{
    const AxisState& a = axes_[axis];
    if (a.stoppedPosition.hasValue())
        return {false, a.stoppedPosition.value()};
    // Stopping sets stoppedPosition and clears motion, and starting does the reverse, so exactly
    // one is set; neither set means the state is broken.
    if (a.motion.isNull())
        throw std::logic_error("Read null Nullable");
    const Motion& m = a.motion.value();
    const double pos = static_cast<double>(nowMs - m.startMs) / 1000.0 * m.speed + m.startPosition;
    if (m.target.hasValue()) {
        const double target = m.target.value();
        if ((m.speed >= 0 && pos >= target) || (m.speed < 0 && pos <= target))
            return {true, target};
    }
    return {false, pos};
}

// Status drops to 0; on an already stopped axis this just rewrites the same position.
void EmulatorMountAxis::stopLocked(AXISID axis, long long nowMs)
{
    AxisState& a = axes_[axis];
    a.stoppedPosition = snapshotLocked(axis, nowMs).position;
    a.motion.reset();
    a.status = 0;
}

// Reading is what ends a Go-To: the motion stays active past its target until a read sees arrival,
// and only then does status drop to 0.
AxisPositionTime EmulatorMountAxis::updateLocked(AXISID axis, long long nowMs)
{
    const Snapshot s = snapshotLocked(axis, nowMs);
    if (s.arrived)
        stopLocked(axis, nowMs);
    return AxisPositionTime{s.position, nowMs, clock_->steadyMs()};
}

CmdResp<AxisPositionTime> EmulatorMountAxis::updateAxisPosition(AXISID axis)
{
    AxisPositionTime v;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        v = updateLocked(axis, clock_->unixMs());
    }
    // Published after the lock is released, so the container's change notification does not run
    // under mutex_.
    positions_->store(axis, v);
    positions_->changed();
    return CmdResp<AxisPositionTime>::ok(v);
}

CmdResp<U_ASTRO_COORD> EmulatorMountAxis::updateBothAxisPosition()
{
    AxisPositionTime first;
    AxisPositionTime second;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // One timestamp for both axes, so the pair describes the same instant.
        const long long now = clock_->unixMs();
        first = updateLocked(AXIS1, now);
        second = updateLocked(AXIS2, now);
    }
    positions_->store(AXIS1, first);
    positions_->store(AXIS2, second);
    positions_->changed();
    return CmdResp<U_ASTRO_COORD>::ok(U_ASTRO_COORD{first.position, second.position});
}

AxisPositionTime EmulatorMountAxis::lastAxisPosition(AXISID axis) { return positions_->load(axis); }

CmdRet EmulatorMountAxis::setAxisPosition(AXISID axis, double pos)
{
    // Values that are not numbers are refused as a real controller's axis
    // refuses them.
    if (!std::isfinite(pos))
        return CmdRetType_::Other;
    // Taken before the lock so the shift and the published record use the same instant.
    const long long now = clock_->unixMs();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        AxisState& a = axes_[axis];
        if (a.motion.hasValue()) {
            // A moving axis keeps moving, now counted from the new position;
            // a Go-To keeps its distance still to go.
            const double shift = pos - snapshotLocked(axis, now).position;
            // Example: computed position 2.0 and pos 5.0 give a shift of 3.0, so a motion that
            // started at 1.0 with target 4.0 now starts at 4.0 with target 7.0, still 2.0 rad to
            // go.
            Motion& m = a.motion.value();
            m.startPosition += shift;
            if (m.target.hasValue())
                m.target = m.target.value() + shift;
        } else {
            a.stoppedPosition = pos;
        }
    }
    positions_->store(axis, AxisPositionTime{pos, now, clock_->steadyMs()});
    positions_->changed();
    return CmdRetType_::Ok;
}

AxisPositionRange EmulatorMountAxis::axisPositionMinMax(AXISID)
{
    AxisPositionRange r;
    // The emulated axis has no travel limits.
    r.min = -DBL_MAX;
    r.max = DBL_MAX;
    return r;
}

CmdResp<int> EmulatorMountAxis::updateAxisStatus(AXISID axis)
{
    // Updating the position first lets a Go-To that has reached its target report status 0 rather
    // than 2.
    updateAxisPosition(axis);
    std::lock_guard<std::mutex> lock(mutex_);
    return CmdResp<int>::ok(axes_[axis].status);
}

int EmulatorMountAxis::lastAxisStatus(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return axes_[axis].status;
}

void EmulatorMountAxis::setMotionMode(AXISID axis, int mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the status word changes; no motion is started or stopped.
    axes_[axis].status = mode + 1;
}

CmdRet EmulatorMountAxis::axisSlew(AXISID axis, double rps)
{
    if (!std::isfinite(rps))
        return CmdRetType_::Other;
    beforeMotion();
    // The per-mount fine-adjustment factor scales the request and the product is clamped to
    // ±kMaxSlewRps, while lastSpeedRps keeps the unscaled request.
    const double factor = AxisMotion::clampSpeedFactor(perMount_->speedFineAdjustmentFactor());
    const double speed = std::fmax(-AxisMotion::kMaxSlewRps, std::fmin(AxisMotion::kMaxSlewRps, factor * rps));
    std::lock_guard<std::mutex> lock(mutex_);
    const long long now = clock_->unixMs();
    stopLocked(axis, now);
    AxisState& a = axes_[axis];
    a.lastSpeedRps = rps;
    // A speed not above the stop threshold leaves the axis stopped at status 0 and still counts as
    // success.
    if (!(std::fabs(speed) > AxisMotion::kStopThresholdRps))
        return CmdRetType_::Ok;
    Motion m;
    m.startMs = now;
    m.startPosition = a.stoppedPosition.value();
    m.speed = speed;
    a.status = 1;
    a.stoppedPosition.reset();
    a.motion = m;
    // Direction follows the scaled, clamped speed.
    a.lastDirectionPositive = speed > 0;
    return CmdRetType_::Ok;
}

double EmulatorMountAxis::slewToSpeedRps()
{
    double dps = settings_ ? settings_->slewToSpeedDps() : kDefaultSlewToDps;
    // A zero or negative speed would never arrive.
    if (!(dps > 0) || !std::isfinite(dps))
        dps = kDefaultSlewToDps;
    // Degrees to radians per second; 10 dps gives about 0.1745 rad/s.
    return dps * 3.14159265358979323846 / 180.0;
}

CmdRet EmulatorMountAxis::axisSlewTo(AXISID axis, double target)
{
    if (!std::isfinite(target))
        return CmdRetType_::Other;
    beforeMotion();
    const double rate = slewToSpeedRps();
    std::lock_guard<std::mutex> lock(mutex_);
    const long long now = clock_->unixMs();
    stopLocked(axis, now);
    AxisState& a = axes_[axis];
    // A Go-To has no requested speed, so lastSpeedRps here and lastTrackingSpeedRps below are
    // cleared.
    a.lastSpeedRps.reset();
    const double pos = a.stoppedPosition.value();
    // Already at the target: the axis stays stopped with status 0.
    if (target - pos == 0)
        return CmdRetType_::Ok;
    Motion m;
    m.startMs = now;
    m.startPosition = pos;
    // The fixed rate takes the sign of the direction to the target; equality was ruled out above.
    m.speed = pos <= target ? rate : -rate;
    m.target = target;
    a.status = 2;
    a.stoppedPosition.reset();
    a.motion = m;
    a.lastTrackingSpeedRps.reset();
    a.lastDirectionPositive = target - pos > 0;
    return CmdRetType_::Ok;
}

CmdRet EmulatorMountAxis::axisStop(AXISID axis)
{
    stopGoesOut();
    std::lock_guard<std::mutex> lock(mutex_);
    stopLocked(axis, clock_->unixMs());
    // A stop records a known speed of 0, unlike a Go-To, which leaves the speed null.
    axes_[axis].lastSpeedRps = 0.0;
    return CmdRetType_::Ok;
}

// Slew-to-slew fails with Other; readAxisIndex answers Cancel and resetAxisIndex succeeds without
// effect.
bool EmulatorMountAxis::supportsSlewToSlew() { return false; }
CmdRet EmulatorMountAxis::axisSlewToSlew(AXISID, double, double) { return CmdRetType_::Other; }
bool EmulatorMountAxis::hasAxisIndex() { return false; }
CmdResp<AxisIndexReading> EmulatorMountAxis::readAxisIndex(AXISID) { return CmdResp<AxisIndexReading>(CmdRetType_::Cancel); }
CmdRet EmulatorMountAxis::resetAxisIndex(AXISID) { return CmdRetType_::Ok; }

}  // namespace Telk
