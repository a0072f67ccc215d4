/*
 * Reads the motor controller's fixed facts through the converser once per connection, then uses
 * them to convert between radians, steps and timer strides. initRead reads each axis's firmware
 * version, steps per revolution and status, then the shared step timer rate. It marks the device
 * initialized only when every read succeeded, so a failed attempt can be repeated. Version, step
 * and timer facts sit in Nullables that throw when read unset. The extended status and attributes
 * share one mutex, and axis status has another, so readers on other threads get whole values;
 * listeners are called after those locks are released.
 */
#include "link/device/TelkDevice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/log/MzLog.h"
#include "core/math/Angles.h"
#include "link/protocol/TelkCmdCoder.h"

namespace Telk {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// kHalfPi is the shift between logical and raw positions of axis 1 in EQ mode.
constexpr double kHalfPi = 1.5707963267948966;

// Firmware revision from which the X commands exist.
constexpr int kCmdXRevision = 0x0327;

// Models whose "a" reply is not their real steps per revolution.
constexpr unsigned char kModel80 = 0x80;
// These counts are used only on the non-X path of readStepsPerRev, where they replace whatever the
// controller answered.
constexpr int kModel80StepsPerRev = 1452951;
constexpr unsigned char kModel82 = 0x82;
constexpr int kModel82StepsPerRev = 2118424;

// Used by readStatusEx to turn each status character into a digit value.
bool hexNibble(unsigned char c, unsigned char& nib) { return B16_Nib(c, nib); }

// Every position and speed is divided by these: a controller that reports
// zero (or, through the signed X reply, a negative count) cannot be driven.
bool plausibleConstant(const char* what, int axis, int value)
{
    // Only strictly positive counts pass; zero or a negative value is logged with the 1-based axis
    // number and refused.
    if (value > 0)
        return true;
    MzLog("TelkDevice: axis %d reports %s %d; refused", axis + 1, what, value);
    return false;
}

}  // namespace

TelkDevice::TelkDevice(std::shared_ptr<ITelkConverser> converser) : converser_(std::move(converser)) {}

CmdRet TelkDevice::initRead(bool firstAxisOnly, MountMode_::E mode)
{
    // Once initialized, later calls do nothing, including keeping the mode from the first
    // successful call.
    if (initialized_)
        return CmdRetType_::Ok;
    // Stored before any read, and replaced by a retry after a failure.
    mountMode_ = mode;
    // With firstAxisOnly only axis 1 is read, yet the device is still marked initialized below.
    const int axes = firstAxisOnly ? 1 : 2;
    for (int i = 0; i < axes; ++i) {
        const AXISID axis = static_cast<AXISID>(i);
        // A version already cached, for instance by initReadMCVersion, is not asked for again.
        if (version_[i].isNull()) {
            const CmdResp<int> v = readMCVersion(axis);
            if (!v.isOk())
                return v.ret;
        }
        // This depends on axis 1's version read earlier in the loop: X support and the model code
        // both come from it.
        const CmdRet steps = readStepsPerRev(axis);
        if (!steps.ok())
            return steps;
        const CmdResp<AxisStatus> status = updateAxisStatus(axis);
        if (!status.isOk())
            return status.ret;
    }
    // The step timer is one rate for the controller, read after the axis loop.
    const CmdRet timer = readStepTimerHz();
    if (!timer.ok())
        return timer;
    // Set only after every read succeeded; an early return leaves it false, so the next call reads
    // again, skipping versions already cached.
    initialized_ = true;
    return CmdRetType_::Ok;
}

bool TelkDevice::initialized() { return initialized_; }

CmdResp<int> TelkDevice::initReadMCVersion(AXISID axis)
{
    // A cached version is answered with no link exchange.
    if (version_[axis].hasValue())
        return CmdResp<int>::ok(version_[axis].value().asInt());
    return readMCVersion(axis);
}

CmdResp<int> TelkDevice::readMCVersion(AXISID axis)
{
    const CmdResp<CBytes> r = converser_->converse(TelkCmd(axis, 'e'));
    if (!r.isOk())
        return CmdResp<int>(r.ret);
    // A reply that does not parse as a version returns Other and leaves the cache unchanged.
    const Nullable<MCVersion> v = TelkCmdCoder::parseMCVersion(r.value());
    if (v.isNull())
        return CmdResp<int>(CmdRetType_::Other);
    version_[axis] = v;
    return CmdResp<int>::ok(v.value().asInt());
}

int TelkDevice::mcVersion(AXISID axis) { return version_[axis].value().asInt(); }

// The model code is a byte of axis 1's version; this throws if that version was never read.
unsigned char TelkDevice::mountModelCode() { return version_[AXIS1].value().b3; }

// X support is decided by axis 1's firmware revision alone and applies to both axes.
bool TelkDevice::supportsCmdX() { return version_[AXIS1].value().firmwareRevision() >= kCmdXRevision; }

CmdRet TelkDevice::readStepsPerRev(AXISID axis)
{
    // With X support the count comes from a 32-bit X read and is used as answered; otherwise it
    // comes from the 'a' reply, with two models overridden.
    if (supportsCmdX()) {
        const CmdResp<int> r = converser_->converseReadX32Int(TelkCmd::xRead(axis, 0x02));
        if (!r.isOk())
            return r.ret;
        if (!plausibleConstant("steps per revolution", axis, r.value()))
            return CmdRetType_::Other;
        stepsPerRev_[axis] = r.value();
        return CmdRetType_::Ok;
    }
    const CmdResp<int> r = converser_->converseReadInt(TelkCmd(axis, 'a'));
    if (!r.isOk())
        return r.ret;
    int steps = r.value();
    const unsigned char model = mountModelCode();
    if (model == kModel80)
        steps = kModel80StepsPerRev;
    else if (model == kModel82)
        steps = kModel82StepsPerRev;
    if (!plausibleConstant("steps per revolution", axis, steps))
        return CmdRetType_::Other;
    stepsPerRev_[axis] = steps;
    return CmdRetType_::Ok;
}

CmdRet TelkDevice::readStepTimerHz()
{
    const CmdResp<int> r = converser_->converseReadInt(TelkCmd(AXIS1, 'b'));
    if (!r.isOk())
        return r.ret;
    if (!plausibleConstant("step timer Hz", AXIS1, r.value()))
        return CmdRetType_::Other;
    stepTimerHz_ = r.value();
    return CmdRetType_::Ok;
}

CmdResp<MountAttributes> TelkDevice::initReadMountStaticAttr()
{
    {
        std::lock_guard<std::mutex> lock(statusExMutex_);
        // Attributes come from the extended status reply; once cached, no exchange is made.
        if (attributes_.hasValue())
            return CmdResp<MountAttributes>::ok(attributes_.value());
    }
    const CmdResp<MountStatusEx> r = readStatusEx();
    // readStatusEx has just stored the attributes, so mountStaticAttr reads them back from the
    // cache.
    if (r.isOk())
        return CmdResp<MountAttributes>::ok(mountStaticAttr());
    if (r.ret.type == CmdRetType_::Nak) {
        // Controllers without the extended inquiry refuse it: they have
        // none of the optional features.
        std::lock_guard<std::mutex> lock(statusExMutex_);
        attributes_ = MountAttributes{};
        statusEx_ = MountStatusEx{};
        return CmdResp<MountAttributes>::ok(attributes_.value());
    }
    // Any other failure is passed on with nothing cached, so a later call asks again.
    return CmdResp<MountAttributes>(r.ret);
}

MountAttributes TelkDevice::mountStaticAttr()
{
    Nullable<MountAttributes> a;
    {
        std::lock_guard<std::mutex> lock(statusExMutex_);
        a = attributes_;
    }
    return a.value();
}

CmdResp<MountStatusEx> TelkDevice::readStatusEx()
{
    // One extended inquiry carries both the changing status and the fixed attributes, so every
    // read refreshes both caches.
    const CmdResp<CBytes> r = converser_->converse(TelkCmd::extendedInquire(AXIS1, 1));
    if (!r.isOk())
        return CmdResp<MountStatusEx>(r.ret);
    const CBytes& reply = r.value();
    // Only bytes 1 to 6 are decoded below, each as one hex digit; the remaining bytes are not
    // read.
    if (reply.size() < 8)
        return CmdResp<MountStatusEx>(CmdRetType_::Other);
    unsigned char d[6];
    for (int i = 0; i < 6; ++i) {
        if (!hexNibble(reply[1 + i], d[i]))
            return CmdResp<MountStatusEx>(CmdRetType_::Other);
    }
    // Digit 0 holds the two status flags in bits 0 and 1; digits 1 and 2 hold the seven attribute
    // flags. Example: a digit 0 of '3' sets both status flags. Digits 3 to 5 are checked as hex
    // but otherwise unused.
    const MountStatusEx statusEx{(d[0] & 1) != 0, (d[0] & 2) != 0};
    const MountAttributes attrs{(d[1] & 1) != 0, (d[1] & 2) != 0, (d[1] & 4) != 0, (d[1] & 8) != 0,
                                (d[2] & 1) != 0, (d[2] & 2) != 0, (d[2] & 4) != 0};
    {
        std::lock_guard<std::mutex> lock(statusExMutex_);
        statusEx_ = statusEx;
        attributes_ = attrs;
    }
    // Called after the lock is released, so a listener can call lastStatusEx without deadlocking
    // on the non-recursive mutex.
    changed();
    return CmdResp<MountStatusEx>::ok(statusEx);
}

MountStatusEx TelkDevice::lastStatusEx()
{
    Nullable<MountStatusEx> s;
    {
        std::lock_guard<std::mutex> lock(statusExMutex_);
        s = statusEx_;
    }
    return s.value();
}

CmdResp<AxisStatus> TelkDevice::updateAxisStatus(AXISID axis)
{
    const CmdResp<CBytes> r = converser_->converse(TelkCmd(axis, 'f'));
    if (!r.isOk())
        return CmdResp<AxisStatus>(r.ret);
    const CBytes& reply = r.value();
    // At least 5 bytes are required; characters 1 to 3 are tested as raw bytes, not decoded as
    // hex.
    if (reply.size() < 5)
        return CmdResp<AxisStatus>(CmdRetType_::Other);
    const unsigned char c1 = reply[1];
    const unsigned char c2 = reply[2];
    const unsigned char c3 = reply[3];
    AxisStatus s;
    // Motion is 0 when bit 0 of c2 is clear, otherwise 1 if bit 0 of c1 is set, else 2. Example:
    // c2 '1' (0x31) with c1 '1' gives 1, and with c1 '0' (0x30) gives 2.
    s.motion = (c2 & 1) == 0 ? 0 : ((c1 & 1) != 0 ? 1 : 2);
    s.c1Bit1Clear = (c1 & 2) == 0;
    s.c1Bit2Set = (c1 & 4) != 0;
    s.c3Bit0Clear = (c3 & 1) == 0;
    {
        std::lock_guard<std::mutex> lock(axisStatusMutex_);
        axisStatus_[axis] = s;
    }
    // Listeners run after the cache holds the new status, so a lastAxisStatus call inside them
    // already returns it.
    axisStatusRead(axis, s);
    return CmdResp<AxisStatus>::ok(s);
}

AxisStatus TelkDevice::lastAxisStatus(AXISID axis)
{
    Nullable<AxisStatus> s;
    {
        std::lock_guard<std::mutex> lock(axisStatusMutex_);
        s = axisStatus_[axis];
    }
    return s.value();
}

// Only the command's result is returned; any reply data is dropped.
CmdRet TelkDevice::setAxisInitialized(AXISID axis) { return converser_->converse(TelkCmd(axis, 'F')).ret; }

int TelkDevice::radToStep_(double rad, int stepsPerRev)
{
    // Example: with 1 000 000 steps per revolution, π/2 rad rounds to 250 000 steps.
    const std::int64_t steps = Round(stepsPerRev * rad / kTwoPi);
    // Rounded in 64 bits, then clamped to the int range so a far position saturates instead of
    // wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(steps, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// No clamp here: the 64-bit field takes the full rounded count.
std::int64_t TelkDevice::radToStep64_(double rad, int stepsPerRev) { return Round(stepsPerRev * rad / kTwoPi); }

double TelkDevice::stepToRad_(int step, int stepsPerRev) { return step * kTwoPi / stepsPerRev; }

unsigned TelkDevice::rpsToStride_(double radPerSec, int stepsPerRev, int stepTimerHz)
{
    // The negated test throws for NaN as well as for negative speeds.
    if (!(radPerSec >= 0))
        throw std::logic_error("rpsToStride: expected positive rps");
    if (radPerSec == 0)
        return 0;
    // The stride is timer ticks per step. Example: with 1 000 000 steps per revolution, a 1 000
    // 000 Hz timer and 2π/1000 rad/s (one turn in 1000 s), that is 1000 steps per second, so the
    // stride is 1000.
    const double stride = stepTimerHz * (kTwoPi / stepsPerRev) * (1 / radPerSec);
    // A speed too slow for the timer gives the longest period there is.
    if (stride >= static_cast<double>(std::numeric_limits<unsigned>::max()))
        return std::numeric_limits<unsigned>::max();
    return static_cast<unsigned>(Round(stride));
}

double TelkDevice::strideToRps_(unsigned stride, int stepsPerRev, int stepTimerHz)
{
    // Stride 0 reads as stopped, matching rpsToStride's answer for zero speed.
    if (stride == 0)
        return 0;
    // The inverse of rpsToStride; the rounding there means a round trip shifts the speed slightly.
    return stepTimerHz * (kTwoPi / stepsPerRev) / stride;
}

int TelkDevice::radToStep(AXISID axis, double rad) { return radToStep_(rad, stepsPerRev_[axis].value()); }

std::int64_t TelkDevice::radToStep64(AXISID axis, double rad)
{
    return radToStep64_(rad, stepsPerRev_[axis].value());
}

double TelkDevice::stepToRad(AXISID axis, int step) { return stepToRad_(step, stepsPerRev_[axis].value()); }

double TelkDevice::axisPos_LogicalToRaw(AXISID axis, double pos)
{
    // Only axis 1 in EQ mode is shifted; any other axis or mode passes unchanged. This throws
    // before initRead has set the mode.
    if (axis == AXIS1 && mountMode_.value() == MountMode_::EQ)
        return pos + kHalfPi;
    return pos;
}

double TelkDevice::axisPos_RawToLogical(AXISID axis, double pos)
{
    if (axis == AXIS1 && mountMode_.value() == MountMode_::EQ)
        return pos - kHalfPi;
    return pos;
}

unsigned TelkDevice::rpsToStride(AXISID axis, double radPerSec)
{
    return rpsToStride_(radPerSec, stepsPerRev_[axis].value(), stepTimerHz_.value());
}

double TelkDevice::strideToRps(AXISID axis, unsigned stride)
{
    return strideToRps_(stride, stepsPerRev_[axis].value(), stepTimerHz_.value());
}

double TelkDevice::speedFineAdjustmentPrecision()
{
    // Measures how finely a sidereal speed can be tuned: the relative rate change from one stride
    // step up or down, taking the smaller. Example: stride 1000 gives 1/1001 one way and 1/999 the
    // other, so about 0.000999.
    const unsigned s = rpsToStride(AXIS1, kSiderealRate);
    const double r = strideToRps(AXIS1, s);
    const double up = std::fabs(strideToRps(AXIS1, s + 1) / r - 1);
    const double down = std::fabs(strideToRps(AXIS1, s - 1) / r - 1);
    return std::min(up, down);
}

std::string TelkDevice::speedFineAdjustmentPrecision_debugString()
{
    const int steps = stepsPerRev_[AXIS1].value();
    const int hz = stepTimerHz_.value();
    const unsigned s = rpsToStride(AXIS1, kSiderealRate);
    const double r = strideToRps(AXIS1, s);
    // Prints the same quantities as speedFineAdjustmentPrecision together with the raw facts; the
    // last line is that precision in parts per million.
    return fmt::format(
        "AXIS1 stepsPerRev: {}\nstepTimerHz: {}\nstride_sidereal: {}\nrelativeDifference a vs b == (a/b)-1\n"
        "  rate(stride_sidereal) vs SIDEREALRATE: {:.6}\n"
        "  rate(stride_sidereal + 1) vs rate(stride_sidereal): {:.6}\n"
        "  rate(stride_sidereal - 1) vs rate(stride_sidereal): {:.6}\nmin resolution ppm: {:.6}",
        steps, hz, s, r / kSiderealRate - 1, strideToRps(AXIS1, s + 1) / r - 1, strideToRps(AXIS1, s - 1) / r - 1,
        speedFineAdjustmentPrecision() * 1000 * 1000);
}

CmdRet TelkDevice::setSerialBaudRate(AXISID axis, unsigned baud)
{
    // The baud is sent in whole hundreds above a fixed low byte. Example: 9600 becomes (96 << 8) |
    // 0x0D, and any remainder below 100 is dropped.
    const int value = static_cast<int>(((baud / 100) << 8) | 0x0D);
    return converser_->converse(TelkCmd::extendedSetting(axis, value)).ret;
}

CmdRet TelkDevice::setShutterOpen(bool open)
{
    const CBytes data(open ? "1" : "0");
    // Axis 1 goes first; if it fails, axis 2 is never sent, and if axis 2 fails, axis 1 has
    // already switched.
    const CmdRet first = converser_->converse(TelkCmd(AXIS1, 'O', data)).ret;
    if (!first.ok())
        return first;
    return converser_->converse(TelkCmd(AXIS2, 'O', data)).ret;
}

}  // namespace Telk
