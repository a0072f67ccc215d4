/*
 * Keeps an altazimuth mount on the sky. With a target, each period sets both axes to the speeds
 * AzTargetAzSpeed gives for the target's azimuth and altitude. Without one, the task records the
 * hour angle and declination the mount points at and follows that point as its hour angle grows at
 * the tracking rate. It does this either by a feedback step on each axis's speed or, where the
 * controller takes trail points, by queuing timed absolute positions. recordAlignedTrackingTarget
 * sets the state later periods share: the recorded point and time, the last sample, the target
 * rates, the integral and the previous error.
 */
#include "mount/tasks/AZTrackingTask.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "core/log/MzLog.h"
#include "core/math/Angles.h"
#include "mount/axis/RetryUntilAccepted.h"
#include "mount/tasks/AZTrackingControl.h"
#include "mount/tasks/AzTargetAzSpeed.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk {

AZTrackingTask::AZTrackingTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis,
                               std::shared_ptr<IMountAxisUtil> axisUtil, std::shared_ptr<ILocation> location,
                               std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IClock> clock,
                               std::shared_ptr<IAlignment> alignment, std::shared_ptr<ITelkMCommand> command,
                               std::shared_ptr<IPAE> pae, std::shared_ptr<TrackingParam> param)
    : cancellable_(std::move(cancellable)),
      axis_(std::move(axis)),
      axisUtil_(std::move(axisUtil)),
      location_(std::move(location)),
      astroCalc_(std::move(astroCalc)),
      clock_(std::move(clock)),
      alignment_(std::move(alignment)),
      command_(std::move(command)),
      pae_(std::move(pae)),
      param_(std::move(param))
{
    // The handler captures the flag's shared pointer, not this. updateTrailPoints re-records when
    // the flag is set, and each recording clears it.
    alignmentHandle_ = alignment_->alignmentChanged.append([flag = alignmentChanged_] { flag->store(true); });
}

AZTrackingTask::~AZTrackingTask() { alignment_->alignmentChanged.remove(alignmentHandle_); }

std::uint32_t AZTrackingTask::tag() const { return MountTaskTag::Tracking; }
std::set<MountResource> AZTrackingTask::requiredResources() const
{
    return {MountResource::Axis1, MountResource::Axis2};
}

// Only called without a target, and in that case run() has made sure a rate is set.
double AZTrackingTask::recordedRateRps() const { return trackingRateRps(param_->rate.value()); }

CmdRet AZTrackingTask::run()
{
    MzLogIndentScope indent;
    if (param_->target.isNull() && param_->rate.isNull()) {
        MzLog("AZ tracking: neither a rate nor a target to track");
        return CmdRetType_::Other;
    }
    // This task also runs outside the task manager (camera alignment), where
    // nothing else would stop an exception from ending the process.
    try {
        return runLoop();
    } catch (const std::exception& e) {
        MzLog("AZ tracking failed: %s", e.what());
        return CmdRetType_::Other;
    }
}

CmdRet AZTrackingTask::runLoop()
{
    const bool hasTarget = param_->target.hasValue();
    const bool trailMode = !hasTarget && command_->supportsCmdX();
    MzLog("AZ tracking: %s", hasTarget ? "target" : (trailMode ? "trail points" : "rate"));
    // With no point sent yet, the first period sends its whole span.
    trailSent_ = false;
    if (trailMode) {
        // The buffer is emptied first, so the trail holds only points this run sends.
        const CmdRet cleared = command_->clearTrailPoints();
        if (!cleared.ok())
            return cleared;
    }
    CmdRet r = axisUtil_->stop();
    if (!r.ok())
        return r;
    r = axisUtil_->waitStop(false);
    if (!r.ok())
        return r;
    if (!hasTarget) {
        r = recordAlignedTrackingTarget();
        if (!r.ok())
            return r;
        // Makes the first speed update take up backlash before it drives the axes.
        justRecorded_ = true;
        if (trailMode) {
            // Trail points carry clock_'s times, so the mount's clock is set from clock_ first.
            r = command_->setMountClock(clock_.get());
            if (!r.ok())
                return r;
        }
    }
    if (auto logger = azTrackingLogger())
        logger->start(kPeriodMs / 1000.0, AZT_Kp.load(), AZT_Ki.load(), AZT_Kd.load());

    for (;;) {
        // Periods are timed from their start. An update that takes 300 ms of a 1000 ms period
        // waits 700 ms; one that overruns waits 0.
        const long long t = clock_->unixMs();
        // A failed period is not fatal: the next one tries again.
        const CmdRet update = trailMode ? updateTrailPoints() : updateAxisSpeed();
        if (update.type == CmdRetType_::Cancel)
            return CmdRetType_::Cancel;
        const long long waitMs = std::max(0LL, t + kPeriodMs - clock_->unixMs());
        // A zero wait does not look at the cancellable; a period that
        // overran must still end on cancel.
        if (cancellable_->sleepAwaitCancel(static_cast<unsigned long>(waitMs)) || cancellable_->isCancelled())
            return CmdRetType_::Cancel;
    }
}

CmdRet AZTrackingTask::readAxisUntilAccepted(AXISID axis, AxisPositionTime& out)
{
    const CmdResp<AxisPositionTime> r =
        retryUntilRead(*cancellable_, kReadRetryMs, [&] { return axis_->updateAxisPosition(axis); });
    // `out` is written only on success; on failure it keeps what it held.
    if (r.isOk())
        out = r.value();
    return r.ret;
}

CmdRet AZTrackingTask::readMountAxisSample(Sample& out)
{
    AxisPositionTime first;
    AxisPositionTime second;
    CmdRet r = readAxisUntilAccepted(AXIS1, first);
    if (!r.ok())
        return r;
    r = readAxisUntilAccepted(AXIS2, second);
    if (!r.ok())
        return r;
    // Positions read far apart in time describe no one moment.
    while (std::llabs(first.timeMs - second.timeMs) > kSampleSpreadMs) {
        if (cancellable_->isCancelled())
            return CmdRetType_::Cancel;
        // Re-reads the older of the two readings. With axis 1 at 1000 ms and axis 2 at 1300 ms,
        // axis 1 is read again.
        r = first.timeMs < second.timeMs ? readAxisUntilAccepted(AXIS1, first) : readAxisUntilAccepted(AXIS2, second);
        if (!r.ok())
            return r;
    }
    out.axes = U_ASTRO_COORD{first.position, second.position};
    out.ms = (first.timeMs + second.timeMs) / 2;
    return CmdRetType_::Ok;
}

CmdRet AZTrackingTask::recordAlignedTrackingTarget()
{
    Sample s;
    const CmdRet r = readMountAxisSample(s);
    if (!r.ok())
        return r;
    // The axes pass through pae_ and the alignment into observed HA/Dec, then are converted to HD.
    // Later periods advance only its hour angle.
    const U_ASTRO_COORD hdObsv = alignment_->toHDObsv(pae_->getMAAligned(s.axes));
    recordedHD_ = astroCalc_->calcCoord(AstroCoord{hdObsv, HDObsv}, HD).coord;
    // Both times start here, so the first step's dt and its elapsed time count from this sample.
    // prevAxes_ makes its measured speed count from these axes.
    startMs_ = prevMs_ = s.ms;
    prevAxes_ = s.axes;
    alignmentChanged_->store(false);
    // Seeds prevTargetRates_, so the first step's error is compared with the mean of the rates
    // here and at that step's own sample.
    const auto rates = alignment_->mountAxisRatesAtHDObsv(hdObsv, recordedRateRps());
    prevTargetRates_ = U_ASTRO_COORD{rates.first, rates.second};
    // A new recording restarts the controller and drops the integral built up on the old path.
    integral_ = U_ASTRO_COORD{};
    prevError_ = U_ASTRO_COORD{};
    MzLog("AZ tracking: recorded HA %.6f Dec %.6f at axes (%.6f, %.6f)", recordedHD_.coord1, recordedHD_.coord2,
          s.axes.coord1, s.axes.coord2);
    return CmdRetType_::Ok;
}

AZTrackingTask::Expected AZTrackingTask::calcAlignedTrackingTarget_withAssumption(long long t)
{
    const double rate = recordedRateRps();
    U_ASTRO_COORD hd = recordedHD_;
    // Example: 60 s after startMs_, the hour angle is the recorded one plus 60 times the rate.
    hd.coord1 += rate * static_cast<double>(t - startMs_) / 1000.0;
    const U_ASTRO_COORD hdObsv = astroCalc_->calcCoord(AstroCoord{hd, HD}, HDObsv).coord;
    // These are the last positions already read, taken without a new exchange with the mount.
    const U_ASTRO_COORD current{axis_->lastAxisPosition(AXIS1).position, axis_->lastAxisPosition(AXIS2).position};
    Expected e;
    e.axes = pae_->getMountAxis(alignment_->toMAAligned_SlewTo(hdObsv, current));
    const auto rates = alignment_->mountAxisRatesAtHDObsv(hdObsv, rate);
    e.rates = U_ASTRO_COORD{rates.first, rates.second};
    return e;
}

CmdResp<U_ASTRO_COORD> AZTrackingTask::calcAxisSpeed()
{
    // Without a target, speeds come from the feedback step. With one, they come straight from the
    // target's azimuth and altitude, without reading the axes.
    if (param_->target.isNull())
        return calcAxisSpeed_Aligned();
    const MountTarget& target = param_->target.value();
    const U_ASTRO_COORD azAlt = astroCalc_->calcCoord(target.coord, AzAlt).coord;
    return CmdResp<U_ASTRO_COORD>::ok(
        AzTargetAzSpeed(azAlt, trackingRateRps(target.trackingRate), location_->latitudeRad()));
}

CmdResp<U_ASTRO_COORD> AZTrackingTask::calcAxisSpeed_Aligned()
{
    Sample s;
    Expected want;
    // At most one re-recording happens per call; `recorded` counts them.
    for (int recorded = 0;; ++recorded) {
        const CmdRet r = readMountAxisSample(s);
        if (!r.ok())
            return r;
        want = calcAlignedTrackingTarget_withAssumption(s.ms);
        if (angularSeparation(s.axes, want.axes) <= kReRecordRad)
            break;
        // Moved by hand: follow from where the mount is now rather than
        // steer back with a huge correction. A mount still moving away
        // after that is left for the next period.
        if (recorded > 0) {
            MzLog("AZ tracking: the mount keeps moving away; waiting for the next period");
            return CmdRet(CmdRetType_::Other);
        }
        const CmdRet rec = recordAlignedTrackingTarget();
        if (!rec.ok())
            return rec;
        justRecorded_ = true;
    }

    double dt = static_cast<double>(s.ms - prevMs_) / 1000.0;
    // Two samples in one millisecond would make dt 0 and divide by zero below, so dt is taken as
    // 0.1 ms instead.
    if (dt == 0)
        dt = 0.0001;
    // The gains are read each period, so a changed gain acts from the next step.
    const double kp = AZT_Kp.load();
    const double ki = AZT_Ki.load();
    const double kd = AZT_Kd.load();
    const double p[2] = {s.axes.coord1, s.axes.coord2};
    const double prevP[2] = {prevAxes_.coord1, prevAxes_.coord2};
    const double r[2] = {want.rates.coord1, want.rates.coord2};
    const double prevR[2] = {prevTargetRates_.coord1, prevTargetRates_.coord2};
    double* integral[2] = {&integral_.coord1, &integral_.coord2};
    double* prevError[2] = {&prevError_.coord1, &prevError_.coord2};
    AZTrackingAxisStep steps[2];
    for (int i = 0; i < 2; ++i) {
        const double measured = (p[i] - prevP[i]) / dt;
        // The target rate changed over the period; compare with its mean.
        const double e = measured - (prevR[i] + r[i]) / 2;
        const double integ = *integral[i] + e * dt;
        const double deriv = (e - *prevError[i]) / dt;
        // Example: target rate 1e-4 rad/s at both ends, measured 1.1e-4 over dt 1 s, integral and
        // previous error 0, Kp = Ki = 0.05, Kd = 0. This gives e = 1e-5, integ = 1e-5 and c =
        // 1e-6, so the axis is sent 9.9e-5, slower because it ran ahead.
        const double c = kd * deriv + kp * e + ki * integ;
        steps[i] = AZTrackingAxisStep{e, integ, deriv, c, r[i] - c};
        *integral[i] = integ;
        *prevError[i] = e;
    }
    if (auto logger = azTrackingLogger())
        logger->step(static_cast<double>(s.ms - startMs_) / 1000.0, steps[0], steps[1]);
    // The state moves on only after a sample was used. A failed read therefore leaves the next
    // step measuring from the last good sample.
    prevMs_ = s.ms;
    prevAxes_ = s.axes;
    prevTargetRates_ = want.rates;
    return CmdResp<U_ASTRO_COORD>::ok(U_ASTRO_COORD{steps[0].rate, steps[1].rate});
}

CmdRet AZTrackingTask::updateAxisSpeed()
{
    CmdResp<U_ASTRO_COORD> rates = calcAxisSpeed();
    if (!rates.isOk())
        return rates.ret;
    // With a target this repeats until no play is taken up. Without one it runs after a recording,
    // and runs again only if calcAxisSpeed re-recorded and so set justRecorded_.
    while (param_->target.hasValue() || justRecorded_) {
        const CmdResp<bool> tookUp = axisUtil_->checkAndCompensateBacklashBoth(rates.value());
        if (!tookUp.isOk())
            return tookUp.ret;
        justRecorded_ = false;
        if (!tookUp.value())
            break;
        // Taking up the play moved the axes off the recorded path.
        if (param_->target.isNull()) {
            const CmdRet rec = recordAlignedTrackingTarget();
            if (!rec.ok())
                return rec;
        }
        rates = calcAxisSpeed();
        if (!rates.isOk())
            return rates.ret;
    }
    const double perAxis[2] = {rates.value().coord1, rates.value().coord2};
    for (AXISID a : {AXIS1, AXIS2}) {
        // perAxis is indexed by the axis id, with AXIS1 first. A refusal by one axis is logged and
        // the other axis is still driven.
        const CmdRet r = axis_->axisSlew(a, perAxis[a]);
        // The last tracking speed is recorded only for an axis that accepted it.
        if (r.ok())
            axis_->setLastTrackingSpeedRps(a, perAxis[a]);
        else if (r.type == CmdRetType_::Cancel)
            return CmdRetType_::Cancel;
        else
            MzLog("AZ tracking: axis %d refused rate %.6e (%d)", static_cast<int>(a) + 1, perAxis[a],
                  static_cast<int>(r.type));
    }
    return CmdRetType_::Ok;
}

CmdRet AZTrackingTask::updateTrailPoints()
{
    for (;;) {
        const CmdResp<U_ASTRO_COORD> read =
            retryUntilRead(*cancellable_, kReadRetryMs, [this] { return axis_->updateBothAxisPosition(); });
        if (!read.isOk())
            return read.ret;
        const U_ASTRO_COORD p = read.value();
        Expected want = calcAlignedTrackingTarget_withAssumption(clock_->unixMs());
        // Re-records when the mount is off the expected path or the alignment has changed, then
        // recomputes the target from the new recording.
        if (angularSeparation(p, want.axes) > kReRecordRad || alignmentChanged_->load()) {
            const CmdRet rec = recordAlignedTrackingTarget();
            if (!rec.ok())
                return rec;
            want = calcAlignedTrackingTarget_withAssumption(clock_->unixMs());
        }
        const CmdResp<bool> tookUp = axisUtil_->checkAndCompensateBacklashBoth(want.rates);
        if (!tookUp.isOk())
            return tookUp.ret;
        // After a take-up the axes have moved, so the task re-records, waits one retry interval
        // and starts the period over.
        if (tookUp.value()) {
            const CmdRet rec = recordAlignedTrackingTarget();
            if (!rec.ok())
                return rec;
            if (cancellable_->sleepAwaitCancel(kReadRetryMs))
                return CmdRetType_::Cancel;
            continue;
        }

        std::uint16_t freeSlots = 0;
        const CmdRet space = command_->getAbsoluteTrailPointFreeSpace(freeSlots);
        if (space.type == CmdRetType_::Cancel)
            return CmdRetType_::Cancel;
        // With no room or no answer, the task waits and asks again; only a cancel ends the wait.
        if (!space.ok() || freeSlots == 0) {
            if (cancellable_->sleepAwaitCancel(kReadRetryMs))
                return CmdRetType_::Cancel;
            continue;
        }

        // Spread the next five seconds over the free slots, no closer than
        // the controller can follow.
        const long long interval = std::max(kMinTrailIntervalMs, kTrailSpanMs / freeSlots);
        // Example over the five-second span: 10 free slots give a 500 ms interval and 10 points,
        // unless the minimum interval is larger. 3 free slots give 1666 ms and 3 points.
        const long long count = kTrailSpanMs / interval;
        const long long t0 = clock_->unixMs();
        bool sentNow = false;
        for (long long j = 1; j <= count; ++j) {
            const long long t = t0 + j * interval;
            // Times already sent in an earlier period are skipped, so each period appends only
            // points beyond lastSentMs_.
            if (trailSent_ && t <= lastSentMs_)
                continue;
            const U_ASTRO_COORD pos = calcAlignedTrackingTarget_withAssumption(t).axes;
            const CmdRet sent = command_->sendAbsoluteTrailPoint(t, pos, Nullable<U_ASTRO_COORD>(), nullptr, nullptr,
                                                                 nullptr);
            if (!sent.ok())
                return sent;
            lastSentMs_ = t;
            trailSent_ = true;
            // The axes' last tracking speeds are set once per period, and only when a new point
            // went out.
            if (!sentNow) {
                sentNow = true;
                axis_->setLastTrackingSpeedRps(AXIS1, want.rates.coord1);
                axis_->setLastTrackingSpeedRps(AXIS2, want.rates.coord2);
            }
        }
        // Returns Ok even when every time in the span had already been sent.
        return CmdRetType_::Ok;
    }
}

}  // namespace Telk
