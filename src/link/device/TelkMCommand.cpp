/*
 * Sends the mount-wide commands of a motor controller through the converser and keeps, under one
 * mutex, the states it set or read: dual encoders, PPEC training and playback, the worm period and
 * the trail point capacity. initRead fills these in order, and the getters that return them have
 * no value to give until it has. The PPEC states also follow the device's extended status through
 * a change callback, which reaches this object through a shared link that the destructor detaches.
 * Trail point frames decode the controller's reply into axis positions, which go to the shared
 * position container with the local time of the reply.
 */
#include "link/device/TelkMCommand.h"

#include <cmath>

#include "core/log/MzLog.h"
#include "link/converse/ThreadRetryCount.h"
#include "link/protocol/AxisMotionConstants.h"
#include "link/protocol/MountAttributes.h"
#include "link/protocol/TelkCmd.h"
#include "link/protocol/TelkCmdCoder.h"

namespace Telk {

TelkMCommand::TelkMCommand(std::shared_ptr<ITelkConverser> converser, std::shared_ptr<ITelkDevice> device,
                           std::shared_ptr<ICmdXUtil> cmdX, std::shared_ptr<IClock> clock,
                           std::shared_ptr<ITCCancellable> cancellable,
                           std::shared_ptr<MountAxisTimeContainer> positions)
    : converser_(std::move(converser)),
      device_(std::move(device)),
      cmdX_(std::move(cmdX)),
      clock_(std::move(clock)),
      cancellable_(std::move(cancellable)),
      positions_(std::move(positions)),
      statusLink_(std::make_shared<StatusLink>())
{
    // The connect sequence reads the extended status before the mount is
    // built; a device that has not read it yet leaves the states unknown
    // until its first read.
    try {
        const MountStatusEx status = device_->lastStatusEx();
        ppecTraining_ = status[STATUSEX_PPEC_TRAINING];
        ppecPlayback_ = status[STATUSEX_PPEC_PLAYBACK];
    } catch (const std::logic_error&) {
        MzLog("TelkMCommand: no extended status read yet; PPEC states unknown until the first");
    }
    statusLink_->command = this;
    const std::weak_ptr<StatusLink> weak = statusLink_;
    // The callback captures only a weak pointer, so it neither keeps the link alive nor touches it
    // once the link is gone. Holding the link mutex across the call lets the destructor wait for a
    // call that is already running.
    statusHandle_ = device_->changed.append([weak] {
        const std::shared_ptr<StatusLink> link = weak.lock();
        if (!link)
            return;
        std::lock_guard<std::mutex> lock(link->mutex);
        if (link->command)
            link->command->statusExChanged();
    });
}

TelkMCommand::~TelkMCommand()
{
    {
        // The pointer is cleared under the link mutex before the callback is removed, so a call
        // racing with the removal finds a null command and returns.
        std::lock_guard<std::mutex> lock(statusLink_->mutex);
        statusLink_->command = nullptr;
    }
    device_->changed.remove(statusHandle_);
}

void TelkMCommand::statusExChanged()
{
    // The status is taken before mutex_ is locked, and the listeners are told after it is
    // released. A listener may therefore call lastPpecTraining or lastPpecPlayback, which lock
    // mutex_ again, without deadlock.
    const MountStatusEx status = device_->lastStatusEx();
    bool trainingChanged = false;
    bool playbackChanged = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const bool training = status[STATUSEX_PPEC_TRAINING];
        const bool playback = status[STATUSEX_PPEC_PLAYBACK];
        // An unknown state compares unequal to any known one, so the first status after an unknown
        // start counts as a change and is announced.
        if (ppecTraining_ != Nullable<bool>(training)) {
            ppecTraining_ = training;
            trainingChanged = true;
        }
        if (ppecPlayback_ != Nullable<bool>(playback)) {
            ppecPlayback_ = playback;
            playbackChanged = true;
        }
    }
    if (trainingChanged)
        ppecTrainingChanged();
    if (playbackChanged)
        ppecPlaybackChanged();
}

CmdRet TelkMCommand::initRead()
{
    // The reads run in this order: worm period, static attributes, dual encoders, then the
    // extended-dialect setup. The first failure returns at once and leaves the later states unset.
    CmdRet r = updatePePeriodSec();
    if (!r.ok())
        return r;

    const CmdResp<MountAttributes> attr = device_->initReadMountStaticAttr();
    if (!attr.isOk())
        return attr.ret;
    for (AXISID axis : {AXIS1, AXIS2}) {
        // If the mount has dual encoders, they are switched off on both axes and recorded as off
        // only when the controller accepts. If it has none, the state is recorded as off with
        // nothing sent.
        if (attr.value()[ATTR_DUAL_ENCODER]) {
            r = setEnableDualEncoder(axis, false);
            if (!r.ok())
                return r;
        } else {
            std::lock_guard<std::mutex> lock(mutex_);
            dualEncoder_[axis] = false;
        }
    }

    // Controllers without the extended dialect stop here, and the trail point capacity keeps no
    // value.
    if (!device_->supportsCmdX())
        return CmdRetType_::Ok;
    r = cmdX_->initRead();
    if (!r.ok())
        return r;
    // The free space is read right after the trail is cleared, so it is the whole buffer and is
    // kept as the capacity.
    r = clearTrailPoints();
    if (!r.ok())
        return r;
    std::uint16_t capacity = 0;
    r = getAbsoluteTrailPointFreeSpace(capacity);
    if (!r.ok())
        return r;
    std::lock_guard<std::mutex> lock(mutex_);
    trailPointCapacity_ = capacity;
    return CmdRetType_::Ok;
}

CmdRet TelkMCommand::updatePePeriodSec()
{
    const CmdResp<int> r = converser_->converseReadInt(TelkCmd(AXIS1, 's'));
    double period;
    // A refused "s" query is taken as no worm period and stored as 0, rather than failing the
    // connect.
    if (r.ret.type == CmdRetType_::Nak) {
        period = 0.0;
    } else if (!r.isOk()) {
        return r.ret;
    } else {
        // The reply counts the motor steps of one worm turn; at the sidereal
        // rate the worm turns once in that angle divided by the rate.
        period = device_->stepToRad(AXIS1, r.value()) / AxisMotion::kSiderealRateRps;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    pePeriodSec_ = period;
    return CmdRetType_::Ok;
}

double TelkMCommand::pePeriodSec()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return pePeriodSec_.value();
}

bool TelkMCommand::lastEnableDualEncoder(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return dualEncoder_[axis].value();
}

CmdRet TelkMCommand::setEnableDualEncoder(AXISID axis, bool on)
{
    // Extended setting 4 turns the dual encoder on and 5 turns it off. The stored state changes
    // only when the reply is accepted.
    const CmdRet r = converser_->converse(TelkCmd::extendedSetting(axis, on ? 4 : 5)).ret;
    if (r.ok()) {
        std::lock_guard<std::mutex> lock(mutex_);
        dualEncoder_[axis] = on;
    }
    return r;
}

CmdRet TelkMCommand::setGuidingSpeed(AXISID axis, GuidingSpeed_::E speed)
{
    const int v = static_cast<int>(speed);
    // Values outside the enum's range are refused without sending a frame. Inside it, the data
    // byte is the character '4' minus the value, so a value one higher sends a digit one lower.
    if (v < GuidingSpeed_::X125 || v > GuidingSpeed_::Sidereal)
        return CmdRetType_::Other;
    CBytes data;
    data.push_back(static_cast<unsigned char>('4' - v));
    return converser_->converse(TelkCmd(axis, 'P', data)).ret;
}

CmdRet TelkMCommand::setPolarLEDBrightness(double brightness)
{
    // A brightness that is not a number is dark.
    const double b = brightness > 0 ? std::fmin(1.0, brightness) : 0.0;
    // The level is the fraction of 255 rounded up, so 0.5 gives ceil(127.5) = 128, and any
    // brightness above 0 gives at least level 1. Both axes get the same frame, and AXIS2 gets it
    // only after AXIS1 accepted.
    const int level = static_cast<int>(std::ceil(b * 255));
    const CBytes data = CBytes::Int_B16BE(level, 1);
    const CmdRet r = converser_->converse(TelkCmd(AXIS1, 'V', data)).ret;
    if (!r.ok())
        return r;
    return converser_->converse(TelkCmd(AXIS2, 'V', data)).ret;
}

bool TelkMCommand::supportsPpec() { return device_->mountStaticAttr()[ATTR_PPEC]; }

bool TelkMCommand::lastPpecTraining()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ppecTraining_.value();
}

CmdResp<bool> TelkMCommand::updatePpecTraining()
{
    const CmdResp<MountStatusEx> r = device_->readStatusEx();
    if (!r.isOk())
        return CmdResp<bool>(r.ret);
    // The bit comes from a fresh read of the extended status; ppecTraining_ is not written here.
    return CmdResp<bool>::ok(r.value()[STATUSEX_PPEC_TRAINING]);
}

CmdRet TelkMCommand::setPpecTraining(bool on)
{
    // Extended settings 0 and 1 start and stop training, and 2 and 3 below do the same for
    // playback. The listeners are told after the state is stored and the lock released, even when
    // the state did not change.
    const CmdRet r = converser_->converse(TelkCmd::extendedSetting(AXIS1, on ? 0 : 1)).ret;
    if (!r.ok())
        return r;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ppecTraining_ = on;
    }
    ppecTrainingChanged();
    return r;
}

bool TelkMCommand::lastPpecPlayback()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ppecPlayback_.value();
}

CmdResp<bool> TelkMCommand::updatePpecPlayback()
{
    const CmdResp<MountStatusEx> r = device_->readStatusEx();
    if (!r.isOk())
        return CmdResp<bool>(r.ret);
    return CmdResp<bool>::ok(r.value()[STATUSEX_PPEC_PLAYBACK]);
}

CmdRet TelkMCommand::setPpecPlayback(bool on)
{
    const CmdRet r = converser_->converse(TelkCmd::extendedSetting(AXIS1, on ? 2 : 3)).ret;
    if (!r.ok())
        return r;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ppecPlayback_ = on;
    }
    ppecPlaybackChanged();
    return r;
}

bool TelkMCommand::supportsCmdX() { return device_->supportsCmdX(); }

CmdResp<std::int64_t> TelkMCommand::getMountClock()
{
    const CmdResp<AxisPosAndMountClock> r = cmdX_->getAxisPosAndMountClock();
    if (!r.isOk())
        return CmdResp<std::int64_t>(r.ret);
    // The clock comes from the same extended frame that reads both axis positions.
    return CmdResp<std::int64_t>::ok(r.value().mountClockMs);
}

std::int64_t TelkMCommand::roundTowardLegalCmdXTime(std::int64_t ticks)
{
    // The tick count is split at 16 bits. Low halves up to kClockLowLegalMax pass unchanged, those
    // below kClockLowRoundUp fall back to kClockLowLegalMax, and the rest go up to the next
    // multiple of 0x10000. For example, 0x1E000 becomes 0x1D900 and 0x1F000 becomes 0x20000.
    const std::int64_t low = ticks & 0xFFFF;
    const std::int64_t high = ticks & ~static_cast<std::int64_t>(0xFFFF);
    if (low <= kClockLowLegalMax)
        return ticks;
    if (low < kClockLowRoundUp)
        return high + kClockLowLegalMax;
    return high + 0x10000;
}

CmdRet TelkMCommand::setMountClock_Raw(std::int64_t ms)
{
    const std::int64_t ticks =
        roundTowardLegalCmdXTime(TelkCmdCoder::cmdXEncodeTime_MsToInt(ms, cmdX_->clockTicksPerSecond()));
    // Sub-command 0x0B carries the rounded tick count as the time.
    const CmdRet r = converser_->converse(TelkCmd::x(AXIS1, 0x0B, TelkCmdCoder::cmdXEncodeTime_IntToBytes(ticks))).ret;
    // Controllers answer "!" to a clock they already run at; the clock is set.
    if (r.type == CmdRetType_::Nak)
        return CmdRetType_::Ok;
    return r;
}

CmdResp<int> TelkMCommand::setMountClock_RoundTrip(IClock* clock, unsigned roundTripMs)
{
    const unsigned tps = cmdX_->clockTicksPerSecond();
    std::int64_t t;
    for (;;) {
        // Each try takes the time anew. While its low 16 bits fall in the range never sent, the
        // loop sleeps for kClockIllegalWaitTicks converted to ms (9984 ms at 1000 ticks per
        // second) and tries again. The legal tick count found here passes setMountClock_Raw's
        // rounding unchanged. A cancel during the wait returns Cancel.
        t = clock->unixMs() + roundTripMs / 2;
        const std::int64_t ticks = TelkCmdCoder::cmdXEncodeTime_MsToInt(t, tps);
        if ((ticks & 0xFFFF) <= kClockLowLegalMax)
            break;
        const auto waitMs = static_cast<unsigned long>(kClockIllegalWaitTicks / (tps * 0.001));
        if (cancellable_->sleepAwaitCancel(waitMs))
            return CmdResp<int>(CmdRetType_::Cancel);
    }
    // The round trip is measured on the member clock_, around the raw setting alone, while the
    // time sent comes from the clock passed in.
    const long long before = clock_->unixMs();
    const CmdRet r = setMountClock_Raw(t);
    const long long after = clock_->unixMs();
    if (!r.ok())
        return CmdResp<int>(r);
    return CmdResp<int>::ok(static_cast<int>(after - before));
}

CmdRet TelkMCommand::setMountClock(IClock* clock)
{
    const CmdResp<int> first = setMountClock_RoundTrip(clock, 0);
    if (!first.isOk())
        return first.ret;
    // The second setting is ahead by half the round trip the first one took,
    // the time the frame needs to reach the controller.
    const unsigned roundTrip = first.value() > 0 ? static_cast<unsigned>(first.value()) : 0;
    return setMountClock_RoundTrip(clock, roundTrip).ret;
}

CmdResp<U_ASTRO_COORD> TelkMCommand::addTrailPointsOffset(const U_ASTRO_COORD& offset)
{
    beforeMotion();
    // Both axis offsets go out as 32-bit step counts in one sub-command 0x0A frame.
    CBytes payload = TelkCmdCoder::encodeX32Int(device_->radToStep(AXIS1, offset.coord1));
    payload.Append(TelkCmdCoder::encodeX32Int(device_->radToStep(AXIS2, offset.coord2)));
    // The offset adds to the one in force: sent again after a lost reply,
    // it would shift the trail twice. A lost reply is reported instead.
    const CmdResp<CBytes> r = [&] {
        ScopedThreadRetryCount once(0);
        return converser_->converse(TelkCmd::x(AXIS1, 0x0A, payload));
    }();
    if (!r.isOk())
        return CmdResp<U_ASTRO_COORD>(r.ret);
    const CBytes& reply = r.value();
    int steps1 = 0;
    int steps2 = 0;
    // The reply must be 19 bytes, with the two axis step counts in 8-character fields starting at
    // bytes 1 and 10. A reply of any other shape is reported as Other.
    if (reply.size() != 19 || !reply.Slice(1, 9).B16BE_Int(steps1) || !reply.Slice(10, 18).B16BE_Int(steps2))
        return CmdResp<U_ASTRO_COORD>(CmdRetType_::Other);
    return CmdResp<U_ASTRO_COORD>::ok(
        U_ASTRO_COORD{device_->stepToRad(AXIS1, steps1), device_->stepToRad(AXIS2, steps2)});
}

CmdRet TelkMCommand::sendAbsoluteTrailPoint(std::int64_t timeMs, const U_ASTRO_COORD& pos,
                                            const Nullable<U_ASTRO_COORD>& speed, U_ASTRO_COORD* outPos,
                                            std::int64_t* outMountClockMs, std::uint16_t* outFreeSpace)
{
    // The frame that only asks for the free space carries a point too.
    beforeMotion();
    CBytes payload = cmdX_->cmdXEncodeTime(timeMs);
    payload.Append(cmdX_->cmdXEncodeAxisPos(AXIS1, pos.coord1));
    payload.Append(cmdX_->cmdXEncodeAxisPos(AXIS2, pos.coord2));
    // Sub-command 0x0E sends the time and position; 0x0D adds a 32-bit speed for each axis.
    unsigned char sub = 0x0E;
    if (speed.hasValue()) {
        payload.Append(cmdX_->cmdXEncodeAxisSpeed32(AXIS1, speed.value().coord1));
        payload.Append(cmdX_->cmdXEncodeAxisSpeed32(AXIS2, speed.value().coord2));
        sub = 0x0D;
    }
    const CmdResp<CBytes> r = converser_->converse(TelkCmd::x(AXIS1, sub, payload));
    if (!r.isOk())
        return r.ret;

    const CBytes& reply = r.value();
    CBytes decoded;
    // The reply must be 38 bytes, and its 36 characters from byte 1 must decode as base 16 into 18
    // bytes. The first 16 characters hold both axis positions, the next 16 the mount clock, and
    // the last 4 the free space.
    if (reply.size() != 38 || !reply.Slice(1, 37).B16Decode(decoded))
        return CmdRetType_::Other;
    const CBytes digits = reply.Slice(1, 37);
    const Nullable<U_ASTRO_COORD> now = cmdX_->cmdXDecodeBothAxisPos(digits.Slice(0, 16));
    if (now.isNull())
        return CmdRetType_::Other;
    // Both axes share one local timestamp taken at the reply. The positions are stored and
    // announced whichever out-pointers the caller passed.
    AxisPositionTime read = AxisPositionTime::readNow(now.value().coord1, *clock_);
    positions_->store(AXIS1, read);
    read.position = now.value().coord2;
    positions_->store(AXIS2, read);
    positions_->changed();

    if (outPos)
        *outPos = now.value();
    if (outMountClockMs) {
        const CmdResp<std::int64_t> clock = cmdX_->cmdXDecodeTime(digits.Slice(16, 32));
        // If the clock fails to decode, its error is returned after the positions are already
        // stored and outPos written.
        if (!clock.isOk())
            return clock.ret;
        *outMountClockMs = clock.value();
    }
    if (outFreeSpace)
        *outFreeSpace = static_cast<std::uint16_t>((decoded[16] << 8) | decoded[17]);
    return CmdRetType_::Ok;
}

CmdRet TelkMCommand::getAbsoluteTrailPointFreeSpace(std::uint16_t& out)
{
    // Asks with a point at time 0 and position 0 and no speed, and keeps only the free space.
    return sendAbsoluteTrailPoint(0, U_ASTRO_COORD{0, 0}, Nullable<U_ASTRO_COORD>(), nullptr, nullptr, &out);
}

std::uint16_t TelkMCommand::absoluteTrailPointCapacity()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return trailPointCapacity_.value();
}

// Operation 3 clears the stored trail points.
CmdRet TelkMCommand::clearTrailPoints() { return converser_->converse(TelkCmd::xOperation(AXIS1, 3)).ret; }

}  // namespace Telk
