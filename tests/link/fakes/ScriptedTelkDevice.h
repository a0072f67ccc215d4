/*
 * Tests script three calls by replacing the std::function members: by default the version and
 * axis-status reads time out, while setting the baud rate succeeds. updateAxisStatus turns the
 * scripted CmdRet into a default AxisStatus on success and passes any other result through.
 * setSerialBaudRate logs each (axis, baud) pair under m_ before it consults onSetBaud, so refused
 * attempts are logged as well. All other overrides return fixed values: Other, false, zero or
 * empty. The two position conversions hand their input back unchanged.
 */
#pragma once

// An ITelkDevice whose answers a test scripts: the version read, the first
// axis status read and the baud-rate setting. Everything else is inert.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "link/device/ITelkDevice.h"

namespace Telk::Test {

class ScriptedTelkDevice : public ITelkDevice {
public:
    std::function<CmdResp<int>(AXISID)> onReadVersion = [](AXISID) { return CmdResp<int>(CmdRetType_::Timeout); };
    std::function<CmdRet(AXISID)> onAxisStatus = [](AXISID) { return CmdRet(CmdRetType_::Timeout); };
    std::function<CmdRet(AXISID, unsigned)> onSetBaud = [](AXISID, unsigned) { return CmdRet(CmdRetType_::Ok); };

    // (axis, baud) of every setSerialBaudRate, in order.
    std::vector<std::pair<AXISID, unsigned>> baudSettings()
    {
        // A copy is returned, so the caller can read it after the lock is released while other
        // threads keep calling setSerialBaudRate.
        std::lock_guard<std::mutex> l(m_);
        return baudSettings_;
    }

    CmdResp<int> initReadMCVersion(AXISID axis) override { return onReadVersion(axis); }
    CmdResp<AxisStatus> updateAxisStatus(AXISID axis) override
    {
        const CmdRet r = onAxisStatus(axis);
        // The result is built from r only when r is not ok, because a CmdResp built from an Ok
        // CmdRet with no value throws std::logic_error.
        return r.ok() ? CmdResp<AxisStatus>::ok(AxisStatus{}) : CmdResp<AxisStatus>(r);
    }
    CmdRet setSerialBaudRate(AXISID axis, unsigned baud) override
    {
        {
            std::lock_guard<std::mutex> l(m_);
            // The lock is released before onSetBaud runs, so a scripted handler can call
            // baudSettings() without deadlocking on the non-recursive mutex.
            baudSettings_.emplace_back(axis, baud);
        }
        return onSetBaud(axis, baud);
    }

    CmdRet initRead(bool, MountMode_::E) override { return CmdRetType_::Other; }
    bool initialized() override { return false; }
    int mcVersion(AXISID) override { return 0; }
    unsigned char mountModelCode() override { return 0; }
    CmdResp<MountAttributes> initReadMountStaticAttr() override { return CmdResp<MountAttributes>(CmdRetType_::Other); }
    MountAttributes mountStaticAttr() override { return {}; }
    CmdResp<MountStatusEx> readStatusEx() override { return CmdResp<MountStatusEx>(CmdRetType_::Other); }
    MountStatusEx lastStatusEx() override { return {}; }
    bool supportsCmdX() override { return false; }
    AxisStatus lastAxisStatus(AXISID) override { return {}; }
    CmdRet setAxisInitialized(AXISID) override { return CmdRetType_::Other; }
    int radToStep(AXISID, double) override { return 0; }
    std::int64_t radToStep64(AXISID, double) override { return 0; }
    double stepToRad(AXISID, int) override { return 0; }
    double axisPos_LogicalToRaw(AXISID, double p) override { return p; }
    double axisPos_RawToLogical(AXISID, double p) override { return p; }
    unsigned rpsToStride(AXISID, double) override { return 0; }
    double strideToRps(AXISID, unsigned) override { return 0; }
    double speedFineAdjustmentPrecision() override { return 0; }
    std::string speedFineAdjustmentPrecision_debugString() override { return {}; }
    CmdRet setShutterOpen(bool) override { return CmdRetType_::Other; }

private:
    // m_ guards baudSettings_ alone; the scripted std::function members are read without it.
    std::mutex m_;
    std::vector<std::pair<AXISID, unsigned>> baudSettings_;
};

}  // namespace Telk::Test
