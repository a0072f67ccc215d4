/*
 * Implements the shared blocking axis routines over one axis device, a cancellable and the
 * application settings. Reads are repeated in rounds and commands are sent until accepted, with a
 * pause of kPollMs between tries, so a cancel from a command or from a pause is what ends a
 * routine early. Both backlash entry points funnel into checkAndCompensateBacklash_inner, which
 * decides per axis whether a take-up is due, starts the compensating slews, then stops the axes in
 * the order their take-ups end.
 */
#include "mount/axis/MountAxisUtil.h"

#include <cmath>

#include "core/log/MzLog.h"
#include "mount/axis/RetryUntilAccepted.h"

namespace Telk {

namespace {
// The loops below index two-element arrays directly by these values.
const AXISID kAxes[2] = {AXIS1, AXIS2};
}

MountAxisUtil::MountAxisUtil(std::shared_ptr<IMountAxis> axis, std::shared_ptr<ITCCancellable> cancellable,
                             std::shared_ptr<AppCore> appCore)
    : axis_(std::move(axis)), cancellable_(std::move(cancellable)), appCore_(std::move(appCore))
{
}

template <typename Command>
CmdRet MountAxisUtil::untilAccepted(Command command)
{
    return retryUntilAccepted(*cancellable_, kPollMs, command);
}

CmdResp<U_ASTRO_COORD> MountAxisUtil::updateMountAxis()
{
    // A position, once read, is kept, so each later round asks only for the axis still unknown; a
    // failed read is tried again after the pause.
    std::array<Nullable<double>, 2> pos;
    for (;;) {
        for (AXISID a : kAxes) {
            if (pos[a].hasValue())
                continue;
            const CmdResp<AxisPositionTime> r = axis_->updateAxisPosition(a);
            if (r.ret.type == CmdRetType_::Cancel)
                return CmdResp<U_ASTRO_COORD>(CmdRetType_::Cancel);
            if (r.isOk())
                pos[a] = r.value().position;
        }
        if (pos[AXIS1].hasValue() && pos[AXIS2].hasValue())
            return CmdResp<U_ASTRO_COORD>::ok(U_ASTRO_COORD{pos[AXIS1].value(), pos[AXIS2].value()});
        if (cancellable_->sleepAwaitCancel(kPollMs))
            return CmdResp<U_ASTRO_COORD>(CmdRetType_::Cancel);
    }
}

CmdRet MountAxisUtil::waitStop(bool updatePositions)
{
    bool standing[2] = {false, false};
    for (;;) {
        for (AXISID a : kAxes) {
            if (standing[a])
                continue;
            const CmdResp<int> status = axis_->updateAxisStatus(a);
            if (status.ret.type == CmdRetType_::Cancel)
                return CmdRetType_::Cancel;
            // Status 0 marks the axis as standing, and it is not polled again after that.
            if (status.isOk() && status.value() == 0)
                standing[a] = true;
            // With updatePositions, each axis still moving has its position read once per round;
            // any result other than Cancel is ignored here.
            if (updatePositions && axis_->updateAxisPosition(a).ret.type == CmdRetType_::Cancel)
                return CmdRetType_::Cancel;
        }
        if (standing[AXIS1] && standing[AXIS2])
            return CmdRetType_::Ok;
        if (cancellable_->sleepAwaitCancel(kPollMs))
            return CmdRetType_::Cancel;
    }
}

CmdRet MountAxisUtil::stop()
{
    CmdRet r;
    // A failure on the first axis returns at once, so the second axis is then not stopped.
    for (AXISID a : kAxes) {
        r = untilAccepted([&] { return axis_->axisStop(a); });
        if (!r.ok())
            return r;
    }
    return r;
}

std::int64_t MountAxisUtil::axisSlewToMsEstimate(AXISID, double angleRad)
{
    // 16 seconds per radian plus 5 seconds.
    return static_cast<std::int64_t>(std::fabs(angleRad) * 16000.0 + 5000.0);
}

double MountAxisUtil::backlashRad(AXISID axis)
{
    // Without settings there is no play: a take-up time of 0 is below kMinCompensationMs, so
    // nothing is compensated.
    if (!appCore_)
        return 0.0;
    return axis == AXIS2 ? appCore_->backlashAxis2() : appCore_->backlashAxis1();
}

CmdResp<bool> MountAxisUtil::checkAndCompensateBacklash(AXISID axis, double rateRadPerSec)
{
    std::array<Nullable<double>, 2> rates;
    // Any axis other than AXIS2 counts as the first; the other entry stays null, so that axis is
    // left alone.
    rates[axis == AXIS2 ? AXIS2 : AXIS1] = rateRadPerSec;
    return checkAndCompensateBacklash_inner(rates);
}

CmdResp<bool> MountAxisUtil::checkAndCompensateBacklashBoth(U_ASTRO_COORD ratesRadPerSec)
{
    return checkAndCompensateBacklash_inner({ratesRadPerSec.coord1, ratesRadPerSec.coord2});
}

CmdResp<bool> MountAxisUtil::checkAndCompensateBacklash_inner(std::array<Nullable<double>, 2> rates)
{
    // The time (ms) the compensation speed needs to cover each axis's play,
    // for the axes that are about to reverse slowly.
    std::array<Nullable<long long>, 2> takeUpMs;
    for (AXISID a : kAxes) {
        if (rates[a].isNull())
            continue;
        const double d = rates[a].value();
        // Example: a play of 0.0001 rad gives 0.1 / 0.0046669541 = 21.4, truncated to 21 ms, just
        // enough to reach the minimum.
        const long long t = static_cast<long long>(backlashRad(a) * 1000.0 / kCompensationRps);
        const Nullable<bool> lastPositive = axis_->lastDirectionPositive(a);
        // With no known last direction, or a rate of zero, the axis does not count as reversing.
        const bool reverses = lastPositive.hasValue() && ((d > 0 && !lastPositive.value()) || (d < 0 && lastPositive.value()));
        if (t >= kMinCompensationMs && reverses && std::fabs(d) < kCompensationRps)
            takeUpMs[a] = t;
    }
    const bool both = takeUpMs[AXIS1].hasValue() && takeUpMs[AXIS2].hasValue();
    if (takeUpMs[AXIS1].isNull() && takeUpMs[AXIS2].isNull())
        return CmdResp<bool>::ok(false);

    // The axis with the shorter take-up stops first (the first axis on a tie).
    AXISID firstDone = takeUpMs[AXIS1].hasValue() ? AXIS1 : AXIS2;
    // Example: take-ups of 40 ms and 25 ms make AXIS2 first, with firstMs 25 and extraMs 15.
    if (both && takeUpMs[AXIS2].value() < takeUpMs[AXIS1].value())
        firstDone = AXIS2;
    const AXISID otherAxis = firstDone == AXIS1 ? AXIS2 : AXIS1;
    const long long firstMs = takeUpMs[firstDone].value();
    const long long extraMs = both ? takeUpMs[otherAxis].value() - firstMs : 0;
    MzLog("Backlash take-up: axis 1 %lld ms, axis 2 %lld ms", takeUpMs[AXIS1].valueOr(0), takeUpMs[AXIS2].valueOr(0));
    MzLogIndentScope indent;

    // Both slews start before the first sleep, so the two take-ups run at the same time.
    for (AXISID a : kAxes) {
        if (takeUpMs[a].isNull())
            continue;
        const double speed = rates[a].value() > 0 ? kCompensationRps : -kCompensationRps;
        const CmdRet r = untilAccepted([&] { return axis_->axisSlew(a, speed); });
        if (!r.ok())
            return CmdResp<bool>(r);
    }
    if (cancellable_->sleepAwaitCancel(static_cast<unsigned long>(firstMs)))
        return CmdResp<bool>(CmdRetType_::Cancel);
    // Only the both-axes form stops the first axis here; with a single rate it keeps turning at
    // the compensation speed for the caller's slew to take over.
    if (rates[AXIS1].hasValue() && rates[AXIS2].hasValue()) {
        const CmdRet r = untilAccepted([&] { return axis_->axisStop(firstDone); });
        if (!r.ok())
            return CmdResp<bool>(r);
    }
    if (both) {
        // Waiting only the difference means the second axis also runs for its own full take-up
        // time in total.
        if (cancellable_->sleepAwaitCancel(static_cast<unsigned long>(extraMs)))
            return CmdResp<bool>(CmdRetType_::Cancel);
        const CmdRet r = untilAccepted([&] { return axis_->axisStop(otherAxis); });
        if (!r.ok())
            return CmdResp<bool>(r);
    }
    return CmdResp<bool>::ok(true);
}

}  // namespace Telk
