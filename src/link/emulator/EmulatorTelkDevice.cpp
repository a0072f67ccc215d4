/*
 * Emulates the controller device: versions, static attributes and status are fixed values filled
 * in on demand, and the step, radian and stride conversions answer zero. initRead records the
 * mount mode and fills the version for one or both axes once; later calls return Ok without
 * changing the mode. Accessors call value() on Nullables, so mcVersion and mountModelCode need a
 * version read first, mountStaticAttr needs readStatusEx or initReadMountStaticAttr first, and
 * firstAxisOffset on the first axis needs initRead to have set the mode.
 */
#include "link/emulator/EmulatorTelkDevice.h"

namespace Telk {

namespace {

constexpr double kFirstAxisOffsetEQ = 1.5707963267948966;

MCVersion emulatorVersion()
{
    MCVersion v;
    v.b1 = 0xFF;
    v.b2 = 0xFF;
    v.b3 = 0xFF;
    return v;
}

}  // namespace

CmdRet EmulatorTelkDevice::initRead(bool firstAxisOnly, MountMode_::E mode)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (initialized_)
            return CmdRetType_::Ok;
        // The lock is released before the version reads because they take it themselves and
        // std::mutex is not recursive.
        mountMode_ = mode;
    }
    initReadMCVersion(AXIS1);
    if (!firstAxisOnly)
        initReadMCVersion(AXIS2);
    std::lock_guard<std::mutex> lock(mutex_);
    initialized_ = true;
    return CmdRetType_::Ok;
}

bool EmulatorTelkDevice::initialized()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return initialized_;
}

CmdResp<int> EmulatorTelkDevice::initReadMCVersion(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Filled only when absent, so a repeated init read keeps the stored value.
    if (version_[axis].isNull())
        version_[axis] = emulatorVersion();
    return CmdResp<int>::ok(version_[axis].value().asInt());
}

CmdResp<int> EmulatorTelkDevice::readMCVersion(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Unlike the init read, this overwrites the stored version and answers kVersion rather than
    // the stored value's integer.
    version_[axis] = emulatorVersion();
    return CmdResp<int>::ok(kVersion);
}

int EmulatorTelkDevice::mcVersion(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return version_[axis].value().asInt();
}

unsigned char EmulatorTelkDevice::mountModelCode()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The model code is the third version byte of the first axis.
    return version_[AXIS1].value().b3;
}

CmdResp<MountAttributes> EmulatorTelkDevice::initReadMountStaticAttr()
{
    bool known;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        known = attributes_.hasValue();
    }
    // The lock is dropped first because readStatusEx takes it itself.
    if (!known)
        readStatusEx();
    std::lock_guard<std::mutex> lock(mutex_);
    return CmdResp<MountAttributes>::ok(attributes_.value());
}

MountAttributes EmulatorTelkDevice::mountStaticAttr()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return attributes_.value();
}

CmdResp<MountStatusEx> EmulatorTelkDevice::readStatusEx()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A dual encoder; no periodic-error correction, no axis index.
        attributes_ = MountAttributes{true, false, false, true, true, false, false};
    }
    return CmdResp<MountStatusEx>::ok(MountStatusEx{false, false});
}

// The emulator never trains or plays back periodic error.
MountStatusEx EmulatorTelkDevice::lastStatusEx() { return MountStatusEx{false, false}; }

bool EmulatorTelkDevice::supportsCmdX() { return true; }

CmdResp<AxisStatus> EmulatorTelkDevice::updateAxisStatus(AXISID) { return CmdResp<AxisStatus>::ok(AxisStatus{}); }

AxisStatus EmulatorTelkDevice::lastAxisStatus(AXISID axis)
{
    // Only c3Bit0Clear is set; the status is stored for the axis and returned, while
    // updateAxisStatus answers a default AxisStatus.
    AxisStatus s;
    s.c3Bit0Clear = true;
    std::lock_guard<std::mutex> lock(mutex_);
    axisStatus_[axis] = s;
    return s;
}

CmdRet EmulatorTelkDevice::setAxisInitialized(AXISID) { return CmdRetType_::Ok; }
int EmulatorTelkDevice::radToStep(AXISID, double) { return 0; }
std::int64_t EmulatorTelkDevice::radToStep64(AXISID, double) { return 0; }
double EmulatorTelkDevice::stepToRad(AXISID, int) { return 0.0; }

double EmulatorTelkDevice::firstAxisOffset(AXISID axis)
{
    // Only the first axis in EQ mode is offset; in other modes raw and logical positions coincide.
    if (axis != AXIS1)
        return 0.0;
    std::lock_guard<std::mutex> lock(mutex_);
    return mountMode_.value() == MountMode_::EQ ? kFirstAxisOffsetEQ : 0.0;
}

// Example: on the first axis in EQ, logical 0.5 becomes raw 0.5 + kFirstAxisOffsetEQ, and
// RawToLogical subtracts it back.
double EmulatorTelkDevice::axisPos_LogicalToRaw(AXISID axis, double pos) { return pos + firstAxisOffset(axis); }
double EmulatorTelkDevice::axisPos_RawToLogical(AXISID axis, double pos) { return pos - firstAxisOffset(axis); }
unsigned EmulatorTelkDevice::rpsToStride(AXISID, double) { return 0; }
double EmulatorTelkDevice::strideToRps(AXISID, unsigned) { return 0.0; }
double EmulatorTelkDevice::speedFineAdjustmentPrecision() { return 1e-6; }
std::string EmulatorTelkDevice::speedFineAdjustmentPrecision_debugString() { return {}; }
// Baud rate and shutter calls succeed with no effect.
CmdRet EmulatorTelkDevice::setSerialBaudRate(AXISID, unsigned) { return CmdRetType_::Ok; }
CmdRet EmulatorTelkDevice::setShutterOpen(bool) { return CmdRetType_::Ok; }

}  // namespace Telk
