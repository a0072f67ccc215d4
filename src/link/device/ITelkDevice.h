#pragma once

#include <cstdint>
#include <string>

#include "core/threads/CallbackList.h"
#include "link/protocol/AXISID.h"
#include "link/protocol/AxisStatus.h"
#include "link/protocol/CmdResp.h"
#include "link/protocol/MountAttributes.h"
#include "link/protocol/MountMode.h"

namespace Telk {

// One mount motor controller (both axes): its fixed facts read at connection
// time, its last status, and the unit conversions that need those facts.
// A getter of a fact never read raises "Read null Nullable".
class ITelkDevice {
public:
    virtual ~ITelkDevice() = default;

    virtual CmdRet initRead(bool firstAxisOnly, MountMode_::E mode) = 0;
    virtual bool initialized() = 0;
    // The firmware version as AA + BB*256 + CC*65536; cached once read.
    virtual CmdResp<int> initReadMCVersion(AXISID axis) = 0;
    virtual int mcVersion(AXISID axis) = 0;
    virtual unsigned char mountModelCode() = 0;
    virtual CmdResp<MountAttributes> initReadMountStaticAttr() = 0;
    virtual MountAttributes mountStaticAttr() = 0;
    virtual CmdResp<MountStatusEx> readStatusEx() = 0;
    virtual MountStatusEx lastStatusEx() = 0;
    virtual bool supportsCmdX() = 0;
    virtual CmdResp<AxisStatus> updateAxisStatus(AXISID axis) = 0;
    virtual AxisStatus lastAxisStatus(AXISID axis) = 0;
    virtual CmdRet setAxisInitialized(AXISID axis) = 0;
    virtual int radToStep(AXISID axis, double rad) = 0;
    virtual std::int64_t radToStep64(AXISID axis, double rad) = 0;
    virtual double stepToRad(AXISID axis, int step) = 0;
    virtual double axisPos_LogicalToRaw(AXISID axis, double pos) = 0;
    virtual double axisPos_RawToLogical(AXISID axis, double pos) = 0;
    virtual unsigned rpsToStride(AXISID axis, double radPerSec) = 0;
    virtual double strideToRps(AXISID axis, unsigned stride) = 0;
    virtual double speedFineAdjustmentPrecision() = 0;
    virtual std::string speedFineAdjustmentPrecision_debugString() = 0;
    virtual CmdRet setSerialBaudRate(AXISID axis, unsigned baud) = 0;
    virtual CmdRet setShutterOpen(bool open) = 0;

    // Called after each successful extended-status read.
    CallbackList<void()> changed;
    // Called after each successful axis status read, on the reading thread.
    CallbackList<void(AXISID, AxisStatus)> axisStatusRead;
};

}  // namespace Telk
