/*
 * Declares the motor controller of the emulated mount as an ITelkDevice, overriding each device
 * call and adding a public readMCVersion and a private firstAxisOffset. Its state lives in
 * Nullable fields beside a mutex: whether it is initialised, the mount mode, the attributes, and
 * one version and one axis status for each axis. The two-entry arrays are indexed by the AXISID
 * value, AXIS1 being 0 and AXIS2 being 1, so an axis outside these two has no slot.
 */
#pragma once

#include <array>
#include <mutex>

#include "core/values/Nullable.h"
#include "link/device/ITelkDevice.h"
#include "link/protocol/MCVersion.h"

namespace Telk {

// The motor controller of the emulated mount: fixed facts, no link. Its
// step conversions are all zero, since the emulated axes move in radians.
class EmulatorTelkDevice : public ITelkDevice {
public:
    // Version bytes FF FF FF: the emulator's own model code 255.
    static constexpr int kVersion = 0xFFFFFF;

    // Builds with initialized_ false and every Nullable field default-constructed, so no version,
    // attributes, mode or axis status has been recorded yet.
    EmulatorTelkDevice() = default;

    CmdRet initRead(bool firstAxisOnly, MountMode_::E mode) override;
    bool initialized() override;
    CmdResp<int> initReadMCVersion(AXISID axis) override;
    int mcVersion(AXISID axis) override;
    unsigned char mountModelCode() override;
    CmdResp<MountAttributes> initReadMountStaticAttr() override;
    MountAttributes mountStaticAttr() override;
    CmdResp<MountStatusEx> readStatusEx() override;
    MountStatusEx lastStatusEx() override;
    bool supportsCmdX() override;
    CmdResp<AxisStatus> updateAxisStatus(AXISID axis) override;
    AxisStatus lastAxisStatus(AXISID axis) override;
    CmdRet setAxisInitialized(AXISID axis) override;
    int radToStep(AXISID axis, double rad) override;
    std::int64_t radToStep64(AXISID axis, double rad) override;
    double stepToRad(AXISID axis, int step) override;
    double axisPos_LogicalToRaw(AXISID axis, double pos) override;
    double axisPos_RawToLogical(AXISID axis, double pos) override;
    unsigned rpsToStride(AXISID axis, double radPerSec) override;
    double strideToRps(AXISID axis, unsigned stride) override;
    double speedFineAdjustmentPrecision() override;
    std::string speedFineAdjustmentPrecision_debugString() override;
    CmdRet setSerialBaudRate(AXISID axis, unsigned baud) override;
    CmdRet setShutterOpen(bool open) override;

    // Public but not part of ITelkDevice, unlike initReadMCVersion and mcVersion above it.
    CmdResp<int> readMCVersion(AXISID axis);

private:
    double firstAxisOffset(AXISID axis);

    std::mutex mutex_;
    bool initialized_ = false;
    Nullable<MountMode_::E> mountMode_;
    // Slot 0 is AXIS1 and slot 1 is AXIS2, as in axisStatus_ below.
    std::array<Nullable<MCVersion>, 2> version_;
    Nullable<MountAttributes> attributes_;
    std::array<Nullable<AxisStatus>, 2> axisStatus_;
};

}  // namespace Telk
