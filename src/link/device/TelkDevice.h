#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "core/values/Nullable.h"
#include "link/converse/ITelkConverser.h"
#include "link/device/ITelkDevice.h"
#include "link/protocol/MCVersion.h"

namespace Telk {

// The model of a real motor controller reached through a protocol converser.
// Facts are written during initRead and read afterwards; the device is
// handed on only once initRead has finished. The axis status and the
// extended status (with the attributes read in the same reply) are read
// again while connected, on the mount's threads, while the pages read them:
// each has a lock of its own.
class TelkDevice : public ITelkDevice {
public:
    static constexpr double kSiderealRate = 7.292115845221407e-5;  // rad/s

    explicit TelkDevice(std::shared_ptr<ITelkConverser> converser);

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

    CmdResp<int> readMCVersion(AXISID axis);
    CmdRet readStepsPerRev(AXISID axis);
    CmdRet readStepTimerHz();
    int stepsPerRev(AXISID axis) const { return stepsPerRev_[axis].value(); }
    int stepTimerHz() const { return stepTimerHz_.value(); }

    static int radToStep_(double rad, int stepsPerRev);
    static std::int64_t radToStep64_(double rad, int stepsPerRev);
    static double stepToRad_(int step, int stepsPerRev);
    static unsigned rpsToStride_(double radPerSec, int stepsPerRev, int stepTimerHz);
    static double strideToRps_(unsigned stride, int stepsPerRev, int stepTimerHz);

private:
    std::shared_ptr<ITelkConverser> converser_;
    bool initialized_ = false;
    Nullable<MountMode_::E> mountMode_;
    std::array<Nullable<MCVersion>, 2> version_;
    std::mutex statusExMutex_;
    Nullable<MountAttributes> attributes_;
    Nullable<MountStatusEx> statusEx_;
    std::mutex axisStatusMutex_;
    std::array<Nullable<AxisStatus>, 2> axisStatus_;
    std::array<Nullable<int>, 2> stepsPerRev_;
    Nullable<int> stepTimerHz_;
};

}  // namespace Telk
