#include "mount/tasks/SlewToTask.h"

#include <cmath>

#include "core/log/MzLog.h"
#include "core/math/Angles.h"
#include "mount/tasks/MountTarget.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk {

namespace {

constexpr double kRadToArcmin = 180.0 * 60.0 / 3.14159265358979323846;

}  // namespace

SlewToTask::SlewToTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IClock> clock,
                       std::shared_ptr<IMountAxis> axis, std::shared_ptr<IMountAxisUtil> axisUtil,
                       std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAlignment> alignment,
                       std::shared_ptr<SlewToSettings> settings, std::shared_ptr<SlewToTargetMAContainer> slewTarget,
                       std::shared_ptr<IPAE> pae, MountMode_::E mountMode, AstroCoord target)
    : cancellable_(std::move(cancellable)),
      clock_(std::move(clock)),
      axis_(std::move(axis)),
      axisUtil_(std::move(axisUtil)),
      astroCalc_(std::move(astroCalc)),
      alignment_(std::move(alignment)),
      settings_(std::move(settings)),
      slewTarget_(std::move(slewTarget)),
      pae_(std::move(pae)),
      mountMode_(mountMode),
      target_(target)
{
}

std::uint32_t SlewToTask::tag() const { return MountTaskTag::SlewTo; }
std::set<MountResource> SlewToTask::requiredResources() const
{
    return {MountResource::Axis1, MountResource::Axis2};
}

CmdRet SlewToTask::prepare()
{
    switch (static_cast<int>(target_.type)) {
    case RDJ2000:
    case RDJNow:
        movingTarget_ = astroCalc_->calcCoord(target_, RDJNow).coord;
        return CmdRetType_::Ok;
    case AzAltObsv:
    case HDObsv: {
        const U_ASTRO_COORD hd = astroCalc_->calcCoord(target_, HDObsv).coord;
        const CmdResp<U_ASTRO_COORD> axes = axisUtil_->updateMountAxis();
        if (!axes.isOk())
            return axes.ret;
        axisTarget_ = pae_->getMountAxis(alignment_->toMAAligned_SlewTo(hd, axes.value()));
        return CmdRetType_::Ok;
    }
    case CoordType_MountAxis:
        axisTarget_ = target_.coord;
        return CmdRetType_::Ok;
    default:
        // A true (unrefracted) position is not what anyone points at; the
        // callers pass the observed kinds.
        MzLog("Go-To: a target of kind %d cannot be driven to", static_cast<int>(target_.type));
        return CmdRetType_::Other;
    }
}

CmdRet SlewToTask::run()
{
    MzLog("Go-To: target (%.6f, %.6f) kind %d", target_.coord.coord1, target_.coord.coord2,
          static_cast<int>(target_.type));
    const CmdRet prepared = prepare();
    if (!prepared.ok())
        return prepared;

    int approached = 0;
    // When the passes began to fail; empty while they succeed.
    Nullable<long long> failingSinceMs;
    for (;;) {
        const long long passStartMs = clock_->unixMs();
        const CmdResp<ApproachResult> pass = approachTarget();
        if (pass.ret.type == CmdRetType_::Cancel)
            return CmdRetType_::Cancel;
        if (!pass.isOk()) {
            if (!failingSinceMs)
                failingSinceMs = passStartMs;
            if (clock_->unixMs() - failingSinceMs.value() >= kGiveUpAfterFailingMs) {
                MzLog("Go-To: every pass failed for %lld ms (last: %s); giving up",
                      clock_->unixMs() - failingSinceMs.value(), CmdRetTypeString(pass.ret.type).c_str());
                return pass.ret;
            }
            if (cancellable_->sleepAwaitCancel(kRetryPauseMs))
                return CmdRetType_::Cancel;
            continue;
        }
        failingSinceMs.reset();
        const ApproachResult result = pass.value();
        if (result == ApproachResult::Arrived)
            break;
        if (result == ApproachResult::Overshot)
            continue;
        if (++approached >= kMaxApproachedPasses) {
            const CmdRet arrived = checkArrivedAfterLastPass();
            if (!arrived.ok())
                return arrived;
            break;
        }
    }
    if (cancellable_->isCancelled())
        return CmdRetType_::Cancel;
    MzLog("Go-To: arrived after %d passes", passes_);
    return CmdRetType_::Ok;
}

CmdRet SlewToTask::checkArrivedAfterLastPass()
{
    // The last long slew ended where it was sent, but only a fresh reading
    // tells whether that is on target; reporting Ok without one would claim
    // an arrival that never happened.
    const CmdResp<U_ASTRO_COORD> axes = axisUtil_->updateMountAxis();
    if (!axes.isOk())
        return axes.ret;
    const U_ASTRO_COORD aim = aimNow(axes.value());
    if (withinTolerance(axes.value(), aim))
        return CmdRetType_::Ok;
    MzLog("Go-To: still %.2f arcmin from the target (first axis %.2f arcmin) after %d long passes; giving up",
          angularSeparation(axes.value(), aim) * kRadToArcmin,
          std::fabs(axes.value().coord1 - aim.coord1) * kRadToArcmin, kMaxApproachedPasses);
    return CmdRetType_::Other;
}

U_ASTRO_COORD SlewToTask::aimNow(const U_ASTRO_COORD& currentAxes)
{
    return axisTarget_.hasValue() ? axisTarget_.value() : getMovingTargetMountAxis(currentAxes, 0);
}

bool SlewToTask::withinTolerance(const U_ASTRO_COORD& current, const U_ASTRO_COORD& aim) const
{
    // Near the pole a large first-axis error is a small separation; the
    // first axis must be close as well, or tracking starts from the wrong
    // hour angle.
    const double tolerance = settings_->arrivalToleranceRad();
    return angularSeparation(current, aim) <= tolerance && std::fabs(current.coord1 - aim.coord1) <= tolerance;
}

CmdResp<SlewToTask::ApproachResult> SlewToTask::approachTarget()
{
    ++passes_;
    // Only a reading of axes that stand can show an arrival: at the first
    // pass (the Go-To this one replaced may still drive them, over the
    // target and on) and after a pass that failed once its slews began,
    // that is first asked of the controller.
    bool standing = axesStopped_;
    if (!standing) {
        const CmdResp<bool> stopped = axesStandOrTrack();
        if (!stopped.isOk())
            return stopped.ret;
        standing = stopped.value();
    }
    const CmdResp<U_ASTRO_COORD> read = axisUtil_->updateMountAxis();
    if (!read.isOk())
        return read.ret;
    const U_ASTRO_COORD current = read.value();
    if (standing && withinTolerance(current, aimNow(current)))
        return CmdResp<ApproachResult>::ok(ApproachResult::Arrived);

    const U_ASTRO_COORD slewTarget =
        axisTarget_.hasValue() ? axisTarget_.value() : getMovingTargetMountAxis(current, kLookAheadMs);
    const long long t0 = clock_->unixMs();
    slewTarget_->set(slewTarget);
    axesStopped_ = false;

    const CmdResp<bool> second = approachAxis(AXIS2, current.coord2, slewTarget.coord2);
    if (!second.isOk())
        return second.ret;
    const CmdResp<bool> first = approachAxis(AXIS1, current.coord1, slewTarget.coord1);
    if (!first.isOk())
        return first.ret;
    const CmdRet stopped = axisUtil_->waitStop(false);
    if (!stopped.ok())
        return stopped;
    axesStopped_ = true;

    if (!first.value() || !second.value())
        return CmdResp<ApproachResult>::ok(ApproachResult::Overshot);
    const long long remainingMs = t0 + kSettleWindowMs - clock_->unixMs();
    if (remainingMs <= 0)
        return CmdResp<ApproachResult>::ok(ApproachResult::Approached);
    if (cancellable_->sleepAwaitCancel(static_cast<unsigned long>(remainingMs)))
        return CmdRet(CmdRetType_::Cancel);
    // The axes stopped where the controller took them, which is not always
    // where they were sent (a command repeated after a lost reply, a slip):
    // only a reading taken now tells an arrival. One that is off counts as
    // a long pass, so a mount that never gets there ends failed.
    const CmdResp<U_ASTRO_COORD> settled = axisUtil_->updateMountAxis();
    if (!settled.isOk())
        return settled.ret;
    const U_ASTRO_COORD aim = aimNow(settled.value());
    if (withinTolerance(settled.value(), aim))
        return CmdResp<ApproachResult>::ok(ApproachResult::Arrived);
    MzLog("Go-To: stopped %.2f arcmin from the target after a short pass",
          angularSeparation(settled.value(), aim) * kRadToArcmin);
    return CmdResp<ApproachResult>::ok(ApproachResult::Approached);
}

CmdResp<bool> SlewToTask::axesStandOrTrack()
{
    for (AXISID a : {AXIS1, AXIS2}) {
        const CmdResp<int> status = axis_->updateAxisStatus(a);
        if (!status.isOk())
            return status.ret;
        // Turning at a speed is the mount following the sky, which an
        // arrival allows, only while the speed last commanded is the
        // tracking one. A hand slew keeps the tracking speed recorded (it is
        // added to the hand rate, and a stop records 0) but turns the axis
        // at another speed; a tracking speed of 0 is an axis still braking.
        const Nullable<double> trackingRps = axis_->lastTrackingSpeedRps(a);
        const Nullable<double> lastRps = axis_->lastSpeedRps(a);
        const bool tracking = status.value() == 1 && trackingRps.hasValue() && trackingRps.value() != 0
                              && lastRps.hasValue() && lastRps.value() == trackingRps.value();
        if (status.value() != 0 && !tracking)
            return CmdResp<bool>::ok(false);
    }
    return CmdResp<bool>::ok(true);
}

U_ASTRO_COORD SlewToTask::getMovingTargetMountAxis(const U_ASTRO_COORD& currentAxes, long msAhead)
{
    const AstroCoord now{movingTarget_.value(), RDJNow};
    const U_ASTRO_COORD hd = astroCalc_->calcCoord_Future(now, HDObsv, msAhead).coord;
    return pae_->getMountAxis(alignment_->toMAAligned_SlewTo(hd, currentAxes));
}

CmdResp<bool> SlewToTask::approachAxis(AXISID axis, double current, double target)
{
    const bool overshoot = target < current && !overshootDone_[axis];
    const double offset = mountMode_ == MountMode_::EQ ? kOvershootEqRad : kOvershootAzRad;
    const double position = overshoot ? target - offset : target;
    const CmdRet r = axis_->axisSlewTo(axis, position);
    if (!r.ok())
        return r;
    if (overshoot)
        overshootDone_[axis] = true;
    return CmdResp<bool>::ok(!overshoot);
}

}  // namespace Telk
