/*
 * Performs the one-axis home search as a chain of blocking steps, and each step returns at the
 * first result that is not Ok. run switches off the dual encoders and stops the axis. It then
 * finds the index with getHomeIndexPos: settle on a reliable spot, cross to the upper side, then
 * search downwards. Last, it drives to the index plus the home offset and sets the axis position
 * there. Every command is retried through untilAccepted and every wait sleeps on cancellable_, so
 * a cancel is noticed at the next retry or poll.
 */
#include "mount/tasks/AxisAutoHomeTask.h"

#include "core/log/MzLog.h"
#include "mount/axis/RetryUntilAccepted.h"

namespace Telk {

AxisAutoHomeTask::AxisAutoHomeTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis,
                                   std::shared_ptr<ITelkMCommand> mountCommand, std::shared_ptr<IAlignment> alignment,
                                   AXISID axisId, double homeOffsetRad)
    : cancellable_(std::move(cancellable)),
      axis_(std::move(axis)),
      mountCommand_(std::move(mountCommand)),
      alignment_(std::move(alignment)),
      axisId_(axisId),
      homeOffsetRad_(homeOffsetRad)
{
}

template <typename Command>
CmdRet AxisAutoHomeTask::untilAccepted(Command command)
{
    return retryUntilAccepted(*cancellable_, kRetryMs, command);
}

CmdRet AxisAutoHomeTask::run()
{
    // One-based axis number, used only in log lines.
    const int n = static_cast<int>(axisId_) + 1;
    // The switch-off runs only when the last command sent for this axis enabled dual encoders.
    if (mountCommand_->lastEnableDualEncoder(axisId_)) {
        const CmdRet r = switchOffDualEncoders();
        if (!r.ok())
            return r;
    }
    double indexPos = 0.0;
    // The axis is brought to rest first, so the index reads and the relative moves of the search
    // start from a standing axis.
    CmdRet r = stopWaitStop();
    if (r.ok())
        r = getHomeIndexPos(indexPos);
    if (!r.ok())
        return r;
    MzLog("Auto-home: axis %d index at %.9g rad", n, indexPos);
    // Absolute target: for example, an index at 1.20 rad plus an offset of 0.05 rad gives 1.25
    // rad. The negative search leaves the axis below the index, so with a non-negative offset this
    // is a single upward move.
    r = slewToTarget(false, indexPos + homeOffsetRad_);
    if (!r.ok())
        return r;
    const U_ASTRO_COORD home = alignment_->homeMountAxis();
    const double homePos = axisId_ == AXIS2 ? home.coord2 : home.coord1;
    r = untilAccepted([&] { return axis_->setAxisPosition(axisId_, homePos); });
    if (r.ok())
        MzLog("Auto-home: axis %d set to %.9g rad", n, homePos);
    return r;
}

// Both axes, since the encoders' state is one setting of the mount.
CmdRet AxisAutoHomeTask::switchOffDualEncoders()
{
    for (;;) {
        // When the first axis is refused, the second is not tried, and the next round starts again
        // from the first axis.
        const CmdRet first = mountCommand_->setEnableDualEncoder(AXIS1, false);
        const CmdRet second = first.ok() ? mountCommand_->setEnableDualEncoder(AXIS2, false) : first;
        if (second.ok())
            return CmdRetType_::Ok;
        // A Cancel answer ends the loop at once. Any other refusal waits kRetryMs and tries again,
        // with no limit on the number of rounds.
        if (second.type == CmdRetType_::Cancel || cancellable_->sleepAwaitCancel(kRetryMs))
            return CmdRetType_::Cancel;
    }
}

CmdRet AxisAutoHomeTask::getHomeIndexPos(double& indexPos)
{
    CmdRet r = slewToOverSide();
    if (r.ok())
        r = slewUntil(NegativeToIndex, indexPos);
    return r;
}

CmdRet AxisAutoHomeTask::slewToOverSide()
{
    bool above = false;
    CmdRet r = findAndSlewToReliablePosition(above);
    if (r.ok() && !above) {
        double crossedAt = 0.0;
        r = slewUntil(PositiveToIndex, crossedAt);
    }
    return r;
}

CmdRet AxisAutoHomeTask::findAndSlewToReliablePosition(bool& above)
{
    bool atStart = false;
    bool plus5 = false;
    bool minus5 = false;
    CmdRet r = getUnderOver(atStart);
    // The flags are read at the start, then 5 degrees up, then 10 degrees down. So when the table
    // is used, the axis stands 5 degrees below where it started.
    if (r.ok())
        r = slewToTarget(true, kSideStepRad);
    if (r.ok())
        r = getUnderOver(plus5);
    if (r.ok())
        r = slewToTarget(true, -kReturnStepRad);
    if (r.ok())
        r = getUnderOver(minus5);
    if (!r.ok())
        return r;

    // Where to settle, in 5-degree steps up from -5 degrees, by the flags at
    // (-5, 0, +5) degrees; -1 when the flag changed twice within 10 degrees.
    static const int kSettle[8] = {1, 0, -1, 2, 2, -1, 0, 1};
    // Example: flags false at -5, true at 0 and true at +5 give index 3 and k = 2. The axis moves
    // 10 degrees up to +5, and above is taken from the +5 reading.
    const int k = kSettle[(minus5 ? 4 : 0) + (atStart ? 2 : 0) + (plus5 ? 1 : 0)];
    MzLog("Auto-home: axis %d sides %d %d %d", static_cast<int>(axisId_) + 1, minus5, atStart, plus5);
    if (k < 0)
        return CmdRetType_::Other;
    if (k > 0) {
        r = slewToTarget(true, k * kSideStepRad);
        if (!r.ok())
            return r;
    }
    above = k == 0 ? minus5 : (k == 1 ? atStart : plus5);
    return CmdRetType_::Ok;
}

CmdRet AxisAutoHomeTask::getUnderOver(bool& above)
{
    // The latch is cleared first, so the reading shows only the side flag at the current spot.
    CmdRet r = untilAccepted([&] { return axis_->resetAxisIndex(axisId_); });
    if (!r.ok())
        return r;
    const CmdResp<AxisIndexReading> reading =
        retryUntilRead(*cancellable_, kRetryMs, [&] { return axis_->readAxisIndex(axisId_); });
    if (!reading.isOk())
        return reading.ret;
    // Latched right after the reset: the axis stands on the sensor and has
    // no side to tell.
    if (reading.value().index.hasValue() || reading.value().atLargest.isNull())
        return CmdRetType_::Other;
    above = reading.value().atLargest.value();
    return CmdRetType_::Ok;
}

CmdRet AxisAutoHomeTask::slewUntil(UntilCondition condition, double& indexPos)
{
    // Clearing the latch before the slew starts means only a crossing made during this slew
    // counts.
    CmdRet r = untilAccepted([&] { return axis_->resetAxisIndex(axisId_); });
    if (!r.ok())
        return r;
    const double rate = condition == PositiveToIndex ? kSearchRps : -kSearchRps;
    r = untilAccepted([&] { return axis_->axisSlew(axisId_, rate); });
    if (!r.ok())
        return r;

    int failures = 0;
    for (;;) {
        // Reads are not retried here. Failed reads are counted, the sixth failure in a row ends
        // the search with that read's result, and any good read resets the count.
        const CmdResp<AxisIndexReading> reading = axis_->readAxisIndex(axisId_);
        if (reading.ret.type == CmdRetType_::Cancel)
            return CmdRetType_::Cancel;
        if (!reading.isOk()) {
            if (++failures > kMaxIndexReadFailures)
                return reading.ret;
        } else {
            failures = 0;
            if (reading.value().index.hasValue()) {
                indexPos = reading.value().index.value();
                break;
            }
        }
        if (cancellable_->sleepAwaitCancel(kRetryMs))
            return CmdRetType_::Cancel;
    }
    // Only the positive search runs on past the sensor, which leaves the axis clearly above it.
    // The negative search stops at once, and its latched position is the one used.
    if (condition == PositiveToIndex && cancellable_->sleepAwaitCancel(kOverrunMs))
        return CmdRetType_::Cancel;
    return stopWaitStop();
}

CmdRet AxisAutoHomeTask::slewToTarget(bool relative, double x)
{
    // The current position is read with retries, since both the relative target and the approach
    // check depend on it.
    const CmdResp<AxisPositionTime> current =
        retryUntilRead(*cancellable_, kRetryMs, [&] { return axis_->updateAxisPosition(axisId_); });
    if (!current.isOk())
        return current.ret;
    const double pos = current.value().position;
    if (relative)
        return slewToLoop(pos + x);
    // Example: at 0.30 rad with a target of 0.20 rad, the axis first goes to 0.20 - 0.01745 =
    // 0.18255 rad and then up to 0.20. A target at or above the current position is reached in one
    // move.
    if (pos > x) {
        // Approach from below, as every other approach is made.
        const CmdRet r = slewToLoop(x - kApproachMarginRad);
        if (!r.ok())
            return r;
    }
    return slewToLoop(x);
}

CmdRet AxisAutoHomeTask::slewToLoop(double target)
{
    const CmdRet r = untilAccepted([&] { return axis_->axisSlewTo(axisId_, target); });
    return r.ok() ? waitAtRest() : r;
}

CmdRet AxisAutoHomeTask::stopWaitStop()
{
    const CmdRet r = untilAccepted([&] { return axis_->axisStop(axisId_); });
    return r.ok() ? waitAtRest() : r;
}

CmdRet AxisAutoHomeTask::waitAtRest()
{
    for (;;) {
        // Status 0 counts as at rest. Failed or nonzero reads are polled again every kStatusPollMs
        // with no limit, so only a cancel ends the wait on an axis that never settles.
        const CmdResp<int> status = axis_->updateAxisStatus(axisId_);
        if (status.ret.type == CmdRetType_::Cancel)
            return CmdRetType_::Cancel;
        if (status.isOk() && status.value() == 0)
            return CmdRetType_::Ok;
        if (cancellable_->sleepAwaitCancel(kStatusPollMs))
            return CmdRetType_::Cancel;
    }
}

}  // namespace Telk
