/*
 * Reads the mount's clock rate once, caches it under a mutex, and combines it with the device's
 * step conversions to encode and decode the fixed-width hex fields of the X commands.
 * readClockTicksPerSecond, reached through initRead, must succeed before any time encoder or
 * decoder runs, because clockTicksPerSecond reads the cached Nullable directly.
 * getAxisPosAndMountClock sends one X command and splits its reply into two axis positions and a
 * clock time, each decoded by the helpers below. The position and speed encoders go through the
 * device's logical-to-raw and radian-to-step conversions.
 */
#include "link/device/CmdXUtil.h"

#include <cmath>

#include "core/math/Angles.h"
#include "link/protocol/TelkCmd.h"
#include "link/protocol/TelkCmdCoder.h"

namespace Telk {

namespace {

// n upper-case hexadecimal digits, most significant first.
bool isHexText(const CBytes& text, size_t n)
{
    // True only for exactly n characters that B16Decode accepts; the decoded bytes are thrown
    // away.
    CBytes bytes;
    return text.size() == n && text.B16Decode(bytes);
}

}  // namespace

CmdXUtil::CmdXUtil(std::shared_ptr<ITelkConverser> converser, std::shared_ptr<ITelkDevice> device)
    : converser_(std::move(converser)), device_(std::move(device))
{
}

CmdRet CmdXUtil::initRead()
{
    // Without a converser or X support there is nothing to read, and Ok is still returned; the
    // rate stays unset, so the clock-dependent helpers throw.
    if (!converser_ || !device_->supportsCmdX())
        return CmdRetType_::Ok;
    return readClockTicksPerSecond().ret;
}

CmdResp<unsigned> CmdXUtil::readClockTicksPerSecond()
{
    {
        // Once cached, the rate is answered with no link exchange. The lock is released before
        // conversing, so the exchange never runs while the mutex is held.
        std::lock_guard<std::mutex> lock(mutex_);
        if (ticksPerSecond_.hasValue())
            return CmdResp<unsigned>::ok(ticksPerSecond_.value());
    }
    if (!converser_)
        return CmdResp<unsigned>(CmdRetType_::Other);
    const CmdResp<int> r = converser_->converseReadX32Int(TelkCmd::xRead(AXIS1, 0x06));
    if (!r.isOk())
        return CmdResp<unsigned>(r.ret);
    const auto ticks = static_cast<unsigned>(r.value());
    // Every time conversion divides by the rate: a zero rate is not a clock.
    if (ticks == 0)
        return CmdResp<unsigned>(CmdRetType_::Other);
    // Stored under the lock so a clockTicksPerSecond on another thread reads a whole value.
    std::lock_guard<std::mutex> lock(mutex_);
    ticksPerSecond_ = ticks;
    return CmdResp<unsigned>::ok(ticks);
}

unsigned CmdXUtil::clockTicksPerSecond()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Throws through Nullable::value while no rate has been read.
    return ticksPerSecond_.value();
}

CmdResp<AxisPosAndMountClock> CmdXUtil::getAxisPosAndMountClock()
{
    if (!converser_)
        return CmdResp<AxisPosAndMountClock>(CmdRetType_::Other);
    // One X command on the first axis returns both positions and the clock, so all three values
    // come from a single exchange.
    const CmdResp<CBytes> r = converser_->converse(TelkCmd::x(AXIS1, 0x0F, CBytes("00000000")));
    if (!r.isOk())
        return CmdResp<AxisPosAndMountClock>(r.ret);
    const CBytes& reply = r.value();
    // 34 bytes means one leading byte, 32 hex digits and one trailing byte; Slice(1, 33) keeps
    // only the digits.
    if (reply.size() != 34)
        return CmdResp<AxisPosAndMountClock>(CmdRetType_::Other);
    const CBytes digits = reply.Slice(1, 33);
    if (!isHexText(digits, 32))
        return CmdResp<AxisPosAndMountClock>(CmdRetType_::Other);
    // Digits 0 to 15 hold the two 8-digit positions; digits 16 to 31 hold the 16-digit tick count.
    const Nullable<U_ASTRO_COORD> pos = cmdXDecodeBothAxisPos(digits.Slice(0, 16));
    if (pos.isNull())
        return CmdResp<AxisPosAndMountClock>(CmdRetType_::Other);
    const CmdResp<std::int64_t> t = cmdXDecodeTime(digits.Slice(16, 32));
    if (!t.isOk())
        return CmdResp<AxisPosAndMountClock>(t.ret);
    AxisPosAndMountClock v;
    v.positions = pos.value();
    v.mountClockMs = t.value();
    return CmdResp<AxisPosAndMountClock>::ok(v);
}

CBytes CmdXUtil::cmdXEncodeTime(std::int64_t ms) { return TelkCmdCoder::cmdXEncodeTime(ms, clockTicksPerSecond()); }

CmdResp<std::int64_t> CmdXUtil::cmdXDecodeTime(const CBytes& hex16)
{
    long long ticks = 0;
    if (hex16.size() != 16 || !hex16.B16BE_Long(ticks))
        return CmdResp<std::int64_t>(CmdRetType_::Other);
    // Example: at 2000 ticks per second, ticksPerMs is 2.0, so a count of 5000 decodes to 2500 ms.
    const double ticksPerMs = clockTicksPerSecond() * 0.001;
    const double ms = static_cast<double>(ticks) / ticksPerMs;
    // With a slow tick, a count near the 64-bit limit is more milliseconds
    // than 64 bits hold: not a time.
    if (!(std::fabs(ms) < std::ldexp(1.0, 63)))
        return CmdResp<std::int64_t>(CmdRetType_::Other);
    // Rounded to the nearest millisecond; the bound above keeps the result inside int64.
    return CmdResp<std::int64_t>::ok(Round(ms));
}

CBytes CmdXUtil::cmdXEncodeAxisPos(AXISID axis, double rad)
{
    // Logical radians become raw radians (the EQ offset on axis 1), then steps clamped to int,
    // then the 32-bit field.
    return TelkCmdCoder::encodeX32Int(device_->radToStep(axis, device_->axisPos_LogicalToRaw(axis, rad)));
}

CBytes CmdXUtil::cmdXEncodeAxisSpeed32(AXISID axis, double radPerSec)
{
    // Scaled by 1024 because the field counts steps per 1024 s: 0.001 rad/s is sent as the steps
    // of 1.024 rad.
    return TelkCmdCoder::encodeX32Int(device_->radToStep(axis, radPerSec * 1024));
}

CBytes CmdXUtil::cmdXEncodeAxisSpeed64(AXISID axis, double radPerSec)
{
    // The same scale, taken through the 64-bit step conversion, so the 8-byte (16-digit) field has
    // no int clamp.
    return CBytes::Long_B16BE(device_->radToStep64(axis, radPerSec * 1024), 8);
}

Nullable<U_ASTRO_COORD> CmdXUtil::cmdXDecodeBothAxisPos(const CBytes& hex16)
{
    int steps1 = 0;
    int steps2 = 0;
    // Each half must parse as 8 hex digits into a signed big-endian int; any failure gives an
    // empty result.
    if (hex16.size() != 16 || !hex16.Slice(0, 8).B16BE_Int(steps1) || !hex16.Slice(8, 16).B16BE_Int(steps2))
        return {};
    U_ASTRO_COORD pos;
    pos.coord1 = device_->axisPos_RawToLogical(AXIS1, device_->stepToRad(AXIS1, steps1));
    pos.coord2 = device_->axisPos_RawToLogical(AXIS2, device_->stepToRad(AXIS2, steps2));
    // A non-finite position from either conversion is refused rather than returned.
    if (!std::isfinite(pos.coord1) || !std::isfinite(pos.coord2))
        return {};
    return pos;
}

}  // namespace Telk
