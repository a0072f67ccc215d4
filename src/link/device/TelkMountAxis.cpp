/*
 * Moves and reads each axis of a motor controller in one of two dialects: extended frames when the
 * device supports them, otherwise single-letter commands whose step counts are offset by
 * kLegacyStepOffset. initRead picks the dialect once, after the device has read its facts; before
 * that, usesCmdX is false. Positions that are read or set go to the shared position container and
 * are announced. The last speed, direction, tracking speed, stop letter and cached high-speed
 * ratios are kept under mutex_. Motion setters record the speed asked before fine scaling, and
 * forget the speed when a command fails.
 */
#include "link/device/TelkMountAxis.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "link/converse/ScopedStopExchange.h"
#include "link/converse/ThreadRetryCount.h"
#include "link/protocol/AxisMotionConstants.h"
#include "link/protocol/TelkCmd.h"
#include "link/protocol/TelkCmdCoder.h"

namespace Telk {

using namespace AxisMotion;

TelkMountAxis::TelkAxisMotionMode TelkMountAxis::TelkAxisMotionMode::fromSpeedRps(double v)
{
    // A speed of 0 counts as negative and low speed. High-speed mode begins strictly above the
    // threshold.
    TelkAxisMotionMode m;
    m.positive = v > 0;
    m.highSpeed = std::fabs(v) > kHighSpeedThresholdRps;
    return m;
}

TelkMountAxis::TelkAxisMotionMode TelkMountAxis::TelkAxisMotionMode::fromMovingRad(double d)
{
    TelkAxisMotionMode m;
    m.positive = d > 0;
    m.highSpeed = std::fabs(d) > kHighSpeedThresholdRad;
    return m;
}

TelkMountAxis::TelkMountAxis(std::shared_ptr<ITelkConverser> converser, std::shared_ptr<ITelkDevice> device,
                             std::shared_ptr<ICmdXUtil> cmdX, std::shared_ptr<ITCCancellable> cancellable,
                             std::shared_ptr<IClock> clock, std::shared_ptr<MountAxisTimeContainer> positions,
                             LatitudeRadFn latitudeRad, std::shared_ptr<IPerMountDataBasic> perMount,
                             ResendCountFn resendCount)
    : converser_(std::move(converser)),
      device_(std::move(device)),
      cmdX_(std::move(cmdX)),
      cancellable_(std::move(cancellable)),
      clock_(std::move(clock)),
      positions_(std::move(positions)),
      latitudeRad_(std::move(latitudeRad)),
      perMount_(std::move(perMount)),
      resendCount_(std::move(resendCount))
{
}

CmdRet TelkMountAxis::initRead(bool)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (readDone_)
        return CmdRetType_::Ok;
    if (!device_->initialized())
        return CmdRetType_::Other;
    useCmdX_ = device_->supportsCmdX();
    readDone_ = true;
    return CmdRetType_::Ok;
}

bool TelkMountAxis::usesCmdX() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return useCmdX_;
}

void TelkMountAxis::setStopSwitch(bool useL)
{
    std::lock_guard<std::mutex> lock(mutex_);
    stopSwitch_ = useL;
}

Nullable<double> TelkMountAxis::lastTrackingSpeedRps(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastTrackingSpeedRps_[axis];
}

// Only records the rate: nothing is sent, so the motion listeners (the park
// watch) are not told. A stop task records 0 right after parking, which
// must not undo the park.
void TelkMountAxis::setLastTrackingSpeedRps(AXISID axis, double rps)
{
    std::lock_guard<std::mutex> lock(mutex_);
    lastTrackingSpeedRps_[axis] = rps;
    // A rate of 0 leaves the last direction as it was.
    lastSpeed_[axis] = rps;
    if (rps != 0)
        lastDirectionPositive_[axis] = rps > 0;
}

Nullable<double> TelkMountAxis::lastSpeedRps(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastSpeed_[axis];
}

Nullable<bool> TelkMountAxis::lastDirectionPositive(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastDirectionPositive_[axis];
}

CmdResp<AxisPositionTime> TelkMountAxis::readAxisPosition(AXISID axis)
{
    int steps = 0;
    if (usesCmdX()) {
        // The extended dialect reads a signed 32-bit step count with sub-command 0x03. The letter
        // dialect reads "j", whose value is offset by kLegacyStepOffset so that step 0 sits in the
        // middle of its range.
        const CmdResp<int> r = converser_->converseReadX32Int(TelkCmd::xRead(axis, 0x03));
        if (!r.isOk())
            return CmdResp<AxisPositionTime>(r.ret);
        steps = r.value();
    } else {
        const CmdResp<int> r = converser_->converseReadInt(TelkCmd(axis, 'j'));
        if (!r.isOk())
            return CmdResp<AxisPositionTime>(r.ret);
        steps = r.value() - kLegacyStepOffset;
    }
    const double position = device_->axisPos_RawToLogical(axis, device_->stepToRad(axis, steps));
    // A position that is not finite after the conversions is refused. The timestamp is taken after
    // the reply.
    if (!std::isfinite(position))
        return CmdResp<AxisPositionTime>(CmdRetType_::Other);
    return CmdResp<AxisPositionTime>::ok(AxisPositionTime::readNow(position, *clock_));
}

CmdResp<AxisPositionTime> TelkMountAxis::updateAxisPosition(AXISID axis)
{
    const CmdResp<AxisPositionTime> r = readAxisPosition(axis);
    if (!r.isOk())
        return r;
    positions_->store(axis, r.value());
    positions_->changed();
    return r;
}

CmdResp<U_ASTRO_COORD> TelkMountAxis::updateBothAxisPosition()
{
    AxisPositionTime first;
    AxisPositionTime second;
    if (usesCmdX()) {
        // One extended frame gives both axes and a single timestamp. The letter dialect reads the
        // axes one after the other, with a timestamp each, and stores nothing if either read
        // fails.
        const CmdResp<AxisPosAndMountClock> r = cmdX_->getAxisPosAndMountClock();
        if (!r.isOk())
            return CmdResp<U_ASTRO_COORD>(r.ret);
        first = AxisPositionTime::readNow(r.value().positions.coord1, *clock_);
        second = first;
        second.position = r.value().positions.coord2;
    } else {
        const CmdResp<AxisPositionTime> r1 = readAxisPosition(AXIS1);
        if (!r1.isOk())
            return CmdResp<U_ASTRO_COORD>(r1.ret);
        const CmdResp<AxisPositionTime> r2 = readAxisPosition(AXIS2);
        if (!r2.isOk())
            return CmdResp<U_ASTRO_COORD>(r2.ret);
        first = r1.value();
        second = r2.value();
    }
    positions_->store(AXIS1, first);
    positions_->store(AXIS2, second);
    positions_->changed();
    return CmdResp<U_ASTRO_COORD>::ok(U_ASTRO_COORD{first.position, second.position});
}

AxisPositionTime TelkMountAxis::lastAxisPosition(AXISID axis) { return positions_->load(axis); }

CmdRet TelkMountAxis::setAxisPosition(AXISID axis, double pos)
{
    if (!std::isfinite(pos))
        return CmdRetType_::Other;
    beforeMotion();
    // The logical position is mapped to the raw one before the steps are counted, and the letter
    // dialect adds back kLegacyStepOffset. On success the position asked is stored, not read back.
    const int steps = device_->radToStep(axis, device_->axisPos_LogicalToRaw(axis, pos));
    const TelkCmd cmd = usesCmdX() ? TelkCmd::x(axis, 0x01, TelkCmdCoder::encodeX32Int(steps))
                                   : TelkCmd(axis, 'E', TelkCmdCoder::encodeInt(steps + kLegacyStepOffset));
    const CmdResp<CBytes> r = converser_->converse(cmd);
    if (!r.isOk())
        return r.ret;
    positions_->store(axis, AxisPositionTime::readNow(pos, *clock_));
    positions_->changed();
    return CmdRetType_::Ok;
}

AxisPositionRange TelkMountAxis::axisPositionMinMax(AXISID axis)
{
    const bool x = usesCmdX();
    // The range is the step counter's limits in each dialect, turned into logical radians.
    const int lo = x ? INT_MIN : -kLegacyStepOffset;
    const int hi = x ? INT_MAX : kLegacyStepOffset - 1;
    AxisPositionRange r;
    r.min = device_->axisPos_RawToLogical(axis, device_->stepToRad(axis, lo));
    r.max = device_->axisPos_RawToLogical(axis, device_->stepToRad(axis, hi));
    return r;
}

CmdResp<int> TelkMountAxis::updateAxisStatus(AXISID axis)
{
    const CmdResp<AxisStatus> r = device_->updateAxisStatus(axis);
    if (!r.isOk())
        return CmdResp<int>(r.ret);
    return CmdResp<int>::ok(r.value().motion);
}

int TelkMountAxis::lastAxisStatus(AXISID axis) { return device_->lastAxisStatus(axis).motion; }

double TelkMountAxis::scaledSpeed(double rps)
{
    // The fine adjustment factor is clamped before scaling, and only the speed that is sent gets
    // scaled.
    return rps * clampSpeedFactor(perMount_->speedFineAdjustmentFactor());
}

CmdRet TelkMountAxis::axisSlew(AXISID axis, double rps)
{
    // Clamped, a speed that is not a number would be the fastest slew.
    if (!std::isfinite(rps))
        return CmdRetType_::Other;
    beforeMotion();
    const double v = scaledSpeed(rps);
    const CmdRet r = usesCmdX() ? axisSlew_cmdX(axis, v) : axisSlew_legacy(axis, v);
    std::lock_guard<std::mutex> lock(mutex_);
    // The speed stored is the one asked, unscaled. On failure the speed is forgotten, and so is
    // the direction when it disagrees with the one asked. A speed of 0 keeps the last direction.
    if (r.ok()) {
        lastSpeed_[axis] = rps;
        if (rps != 0)
            lastDirectionPositive_[axis] = rps > 0;
    } else {
        lastSpeed_[axis].reset();
        if (lastDirectionPositive_[axis].hasValue() && lastDirectionPositive_[axis].value() != (rps > 0))
            lastDirectionPositive_[axis].reset();
    }
    return r;
}

CmdRet TelkMountAxis::axisSlewTo(AXISID axis, double target)
{
    // A target that is not a number has no step count to go to.
    if (!std::isfinite(target))
        return CmdRetType_::Other;
    beforeMotion();
    const CmdRet r = usesCmdX() ? axisSlewToSlew_cmdX(axis, target, 0.0) : axisSlewTo_legacy(axis, target);
    // The direction is judged against the last stored position, which the letter dialect refreshes
    // before it moves. Tracking speed and speed are forgotten whatever the outcome.
    const double from = lastAxisPosition(axis).position;
    std::lock_guard<std::mutex> lock(mutex_);
    lastTrackingSpeedRps_[axis].reset();
    lastSpeed_[axis].reset();
    if (r.ok())
        lastDirectionPositive_[axis] = target - from > 0;
    else
        lastDirectionPositive_[axis].reset();
    return r;
}

CmdRet TelkMountAxis::axisStop(AXISID axis)
{
    // Whatever waits on the link, the stop goes out first, and the
    // controller's watch does not hold it back for a status read.
    ScopedStopExchange stop([this] { stopGoesOut(); });
    // The extended dialect stops with a speed of 0, and the letter dialect sends the stop letter
    // chosen by setStopSwitch. Direction and tracking speed stay as they were.
    const CmdRet r = usesCmdX() ? axisSlew_cmdX(axis, 0.0) : sendStop(axis);
    std::lock_guard<std::mutex> lock(mutex_);
    if (r.ok())
        lastSpeed_[axis] = 0.0;
    else
        lastSpeed_[axis].reset();
    return r;
}

bool TelkMountAxis::supportsSlewToSlew() { return usesCmdX(); }

CmdRet TelkMountAxis::axisSlewToSlew(AXISID axis, double target, double rps)
{
    // Only the extended dialect has this move. A non-finite target or speed is refused before
    // beforeMotion runs.
    if (!usesCmdX() || !std::isfinite(target) || !std::isfinite(rps))
        return CmdRetType_::Other;
    beforeMotion();
    const CmdRet r = axisSlewToSlew_cmdX(axis, target, scaledSpeed(rps));
    std::lock_guard<std::mutex> lock(mutex_);
    lastTrackingSpeedRps_[axis].reset();
    if (r.ok()) {
        lastSpeed_[axis] = rps;
        if (rps != 0)
            lastDirectionPositive_[axis] = rps > 0;
    } else {
        lastSpeed_[axis].reset();
    }
    return r;
}

bool TelkMountAxis::hasAxisIndex() { return device_->mountStaticAttr()[ATTR_AXIS_INDEX]; }

CmdResp<AxisIndexReading> TelkMountAxis::readAxisIndex(AXISID axis)
{
    int steps = 0;
    int largest = 0;
    int smallest = 0;
    if (usesCmdX()) {
        const CmdResp<int> r = converser_->converseReadX32Int(TelkCmd::xRead(axis, 0x0B));
        if (!r.isOk())
            return CmdResp<AxisIndexReading>(r.ret);
        steps = r.value();
        largest = INT_MAX;
        smallest = INT_MIN;
    } else {
        const CmdResp<int> r = converser_->converseReadInt(TelkCmd::extendedInquire(axis, 0));
        if (!r.isOk())
            return CmdResp<AxisIndexReading>(r.ret);
        steps = r.value() - kLegacyStepOffset;
        largest = kLegacyStepOffset - 1;
        smallest = -kLegacyStepOffset;
    }
    AxisIndexReading v;
    // A reading equal to the counter's largest or smallest value means the index lies beyond the
    // range; this is reported through atLargest with no index. Any other count becomes a logical
    // position.
    if (steps == largest)
        v.atLargest = true;
    else if (steps == smallest)
        v.atLargest = false;
    else
        v.index = device_->axisPos_RawToLogical(axis, device_->stepToRad(axis, steps));
    return CmdResp<AxisIndexReading>::ok(v);
}

// Extended setting 8 resets the index.
CmdRet TelkMountAxis::resetAxisIndex(AXISID axis) { return converser_->converse(TelkCmd::extendedSetting(axis, 8)).ret; }

// --- extended dialect ---

CmdRet TelkMountAxis::axisSlew_cmdX(AXISID axis, double rps)
{
    // Sub-command 0x02 sets a 64-bit speed, while 0x04 below sends a target position followed by a
    // speed.
    return converser_->converse(TelkCmd::x(axis, 0x02, cmdX_->cmdXEncodeAxisSpeed64(axis, rps))).ret;
}

CmdRet TelkMountAxis::axisSlewToSlew_cmdX(AXISID axis, double target, double rps)
{
    CBytes payload = cmdX_->cmdXEncodeAxisPos(axis, target);
    payload.Append(cmdX_->cmdXEncodeAxisSpeed64(axis, rps));
    return converser_->converse(TelkCmd::x(axis, 0x04, payload)).ret;
}

// --- letter dialect ---

CmdRet TelkMountAxis::sendStop(AXISID axis)
{
    bool useL;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        useL = stopSwitch_;
    }
    // setStopSwitch chooses "L" instead of "K".
    return converser_->converse(TelkCmd(axis, useL ? 'L' : 'K')).ret;
}

CmdResp<int> TelkMountAxis::readHighSpeedRatio(AXISID axis)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The ratio is cached per axis after the first positive answer and is never asked of the
        // controller again.
        if (highSpeedRatio_[axis].hasValue())
            return CmdResp<int>::ok(highSpeedRatio_[axis].value());
    }
    const CmdResp<int> r = converser_->converseReadInt(TelkCmd(axis, 'g'));
    if (!r.isOk())
        return r;
    // The speed is divided by the ratio: a zero ratio is not an answer.
    if (r.value() <= 0)
        return CmdResp<int>(CmdRetType_::Other);
    std::lock_guard<std::mutex> lock(mutex_);
    highSpeedRatio_[axis] = r.value();
    return r;
}

CmdRet TelkMountAxis::setStride(AXISID axis, unsigned stride)
{
    return converser_->converse(TelkCmd(axis, 'I', TelkCmdCoder::encodeInt(static_cast<int>(stride)))).ret;
}

CmdRet TelkMountAxis::startMotion(AXISID axis) { return converser_->converse(TelkCmd(axis, 'J')).ret; }

CmdRet TelkMountAxis::setMotionMode(AXISID axis, TelkAxisMotionMode mode, bool goTo)
{
    char range;
    // The first data character picks the mode: '0' go-to fast, '2' go-to slow, '3' slew fast, '1'
    // slew slow. The second character is 0 for positive and 1 for negative, plus 2 at a negative
    // latitude, so a fast negative slew there sends "33".
    if (goTo)
        range = mode.highSpeed ? '0' : '2';
    else
        range = mode.highSpeed ? '3' : '1';
    int direction = mode.positive ? 0 : 1;
    if (latitudeRad_ && latitudeRad_() < 0)
        direction += 2;
    CBytes data;
    data.push_back(static_cast<unsigned char>(range));
    data.push_back(static_cast<unsigned char>('0' + direction));
    return converser_->converse(TelkCmd(axis, 'G', data)).ret;
}

CmdRet TelkMountAxis::setRelativeSlewToAbsSteps(AXISID axis, unsigned steps)
{
    return converser_->converse(TelkCmd(axis, 'H', TelkCmdCoder::encodeInt(static_cast<int>(steps)))).ret;
}

CmdRet TelkMountAxis::setRelativeSlewToBrakeSteps(AXISID axis, unsigned steps)
{
    return converser_->converse(TelkCmd(axis, 'M', TelkCmdCoder::encodeInt(static_cast<int>(steps)))).ret;
}

CmdRet TelkMountAxis::axisCheckStopWait(AXISID axis)
{
    CmdResp<AxisStatus> s = device_->updateAxisStatus(axis);
    if (!s.isOk())
        return s.ret;
    // An axis already standing gets no stop frame. Otherwise the stop is sent and the status
    // polled every kStopPollMs until the axis stands, a read fails or the wait is cancelled; there
    // is no other limit.
    if (s.value().motion == 0)
        return CmdRetType_::Ok;
    const CmdRet r = sendStop(axis);
    if (!r.ok())
        return r;
    for (;;) {
        s = device_->updateAxisStatus(axis);
        if (!s.isOk())
            return s.ret;
        if (s.value().motion == 0)
            return CmdRetType_::Ok;
        if (cancellable_->sleepAwaitCancel(kStopPollMs))
            return CmdRetType_::Cancel;
    }
}

CmdRet TelkMountAxis::axisSlew_legacy(AXISID axis, double rps)
{
    // The speed is clamped to plus or minus kMaxSlewRps. Magnitudes at or below kStopThresholdRps,
    // and NaN (which fails the comparison), send a stop instead.
    const double v = std::fmax(-kMaxSlewRps, std::fmin(kMaxSlewRps, rps));
    if (!(std::fabs(v) > kStopThresholdRps))
        return sendStop(axis);

    bool speedChangeOnly;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const Nullable<double>& last = lastSpeed_[axis];
        // When the last speed was nonzero and of the same sign, and both it and the new speed are
        // low, only the stride is rewritten while the axis keeps running. No stop, mode or start
        // frame goes out, and the ratio stays 1.
        speedChangeOnly = last.hasValue() && last.value() != 0 && (last.value() > 0) == (v > 0)
                          && std::fabs(last.value()) <= kHighSpeedThresholdRps && std::fabs(v) <= kHighSpeedThresholdRps;
    }

    int ratio = 1;
    if (speedChangeOnly) {
        const CmdResp<int> hr = readHighSpeedRatio(axis);
        if (!hr.isOk())
            return hr.ret;
    } else {
        CmdRet r = axisCheckStopWait(axis);
        if (!r.ok())
            return r;
        r = setMotionMode(axis, TelkAxisMotionMode::fromSpeedRps(v), false);
        if (!r.ok())
            return r;
        const CmdResp<int> hr = readHighSpeedRatio(axis);
        if (!hr.isOk())
            return hr.ret;
        // In fast mode the speed is divided by the high-speed ratio before the stride is worked
        // out; slow mode keeps a ratio of 1.
        if (std::fabs(v) > kHighSpeedThresholdRps)
            ratio = hr.value();
    }

    long long stride = device_->rpsToStride(axis, std::fabs(v) / ratio);
    // Controllers with revision 1.06 (model codes 0 and 1) run three timer
    // counts slower than asked.
    const int ver = device_->mcVersion(AXIS1);
    // The key moves the version's bytes around and drops the low bit of its top byte, so both
    // model codes match: 0x000601 and 0x010601 each give 0x010600.
    const int key = ((ver & 0xFF) << 16) + (ver & 0xFF00) + ((ver >> 16) & 0xFE);
    if ((key & 0xFFFFFF) == 0x010600)
        stride -= 3;
    // Strides below 7 become 6, the shortest period sent.
    if (stride < 7)
        stride = 6;
    // The period travels in 24 bits. A longer one must not lose its high
    // bits (that would run the axis fast): the slowest period there is
    // comes closest to the speed asked.
    if (stride > kMaxLegacyStride)
        stride = kMaxLegacyStride;
    const CmdRet r = setStride(axis, static_cast<unsigned>(stride));
    if (!r.ok())
        return r;
    // A speed change keeps the motion already running, so only a fresh mode needs the "J" start.
    return speedChangeOnly ? CmdRet(CmdRetType_::Ok) : startMotion(axis);
}

CmdRet TelkMountAxis::axisSlewTo_legacy(AXISID axis, double target)
{
    // The axis is brought to a stop and its position read fresh before the distance is counted.
    CmdRet r = axisCheckStopWait(axis);
    if (!r.ok())
        return r;
    const CmdResp<AxisPositionTime> p = updateAxisPosition(axis);
    if (!p.isOk())
        return p.ret;
    const double delta = target - p.value().position;
    const int steps = device_->radToStep(axis, std::fabs(delta));
    // A distance that counts 0 steps sends nothing and reports Ok.
    if (steps == 0)
        return CmdRetType_::Ok;
    r = setMotionMode(axis, TelkAxisMotionMode::fromMovingRad(delta), true);
    if (!r.ok())
        return r;
    r = setRelativeSlewToAbsSteps(axis, static_cast<unsigned>(steps));
    if (!r.ok())
        return r;
    // After the step count, the brake distance kBrakeSteps is set, and then the start goes out
    // once through startRelativeMotion.
    r = setRelativeSlewToBrakeSteps(axis, kBrakeSteps);
    if (!r.ok())
        return r;
    return startRelativeMotion(axis, p.value().position, steps);
}

// "J" after a relative "H" runs the move again each time it arrives: a
// short move is over before a resend would go, and the axis would travel
// twice as far. So the start goes once; when its reply is lost the axis
// tells whether it moved (running, or standing at least half the way on),
// and only an axis that did not is started again, as often as the user's
// resend setting allows. The other frames of the move only set values.
CmdRet TelkMountAxis::startRelativeMotion(AXISID axis, double from, int steps)
{
    // The resend count is the user's setting (kDefaultResendCount when there is none), adjusted
    // for this thread. With 2, the start can go out three times.
    const int resends = retryCountForThisThread(resendCount_ ? resendCount_() : kDefaultResendCount);
    for (int attempt = 0;; ++attempt) {
        CmdRet r;
        {
            // Retries are off for this one frame, so the converser does not resend the start
            // itself.
            ScopedThreadRetryCount once(0);
            r = startMotion(axis);
        }
        if (r.type != CmdRetType_::Timeout)
            return r;
        const CmdResp<AxisStatus> status = device_->updateAxisStatus(axis);
        if (!status.isOk())
            return status.ret;
        if (status.value().motion != 0)
            return CmdRetType_::Ok;
        const CmdResp<AxisPositionTime> now = updateAxisPosition(axis);
        if (!now.isOk())
            return now.ret;
        const long long moved = std::llabs(static_cast<long long>(device_->radToStep(axis, now.value().position - from)));
        // Half the distance counts as moved: in a 1000-step move, standing 500 steps from the
        // start returns Ok.
        if (2 * moved >= steps)
            return CmdRetType_::Ok;
        if (attempt >= resends)
            return CmdRetType_::Timeout;
    }
}

}  // namespace Telk
