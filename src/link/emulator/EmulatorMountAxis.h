#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "core/time/IClock.h"
#include "core/threads/ITCCancellable.h"
#include "link/emulator/EmulatorSettings.h"
#include "link/device/IMountAxis.h"
#include "link/device/IPerMountDataBasic.h"
#include "link/device/MountAxisTimeContainer.h"

namespace Telk {

// The axes of the emulated mount. Each axis is stopped at a position,
// moving at a speed, or moving to a target; positions are computed from the
// clock, and an axis moving to a target stops there the next time its
// position is read. The axis state is read by the user interface and
// written by mount tasks, so one lock guards it; callbacks run outside it.
class EmulatorMountAxis : public IMountAxis {
public:
    // Go-To speed used when the setting is not a positive number.
    static constexpr double kDefaultSlewToDps = 10.0;

    // The cancellable is accepted like the real axis object's; the emulated
    // axes never wait.
    EmulatorMountAxis(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IClock> clock,
                      std::shared_ptr<MountAxisTimeContainer> positions, std::shared_ptr<IPerMountDataBasic> perMount,
                      std::shared_ptr<EmulatorSettings> settings);

    CmdRet initRead(bool unused) override;
    Nullable<double> lastTrackingSpeedRps(AXISID axis) override;
    void setLastTrackingSpeedRps(AXISID axis, double rps) override;
    Nullable<double> lastSpeedRps(AXISID axis) override;
    Nullable<bool> lastDirectionPositive(AXISID axis) override;
    CmdResp<AxisPositionTime> updateAxisPosition(AXISID axis) override;
    CmdResp<U_ASTRO_COORD> updateBothAxisPosition() override;
    AxisPositionTime lastAxisPosition(AXISID axis) override;
    CmdRet setAxisPosition(AXISID axis, double pos) override;
    AxisPositionRange axisPositionMinMax(AXISID axis) override;
    CmdResp<int> updateAxisStatus(AXISID axis) override;
    int lastAxisStatus(AXISID axis) override;
    CmdRet axisSlew(AXISID axis, double rps) override;
    CmdRet axisSlewTo(AXISID axis, double target) override;
    CmdRet axisStop(AXISID axis) override;
    bool supportsSlewToSlew() override;
    CmdRet axisSlewToSlew(AXISID axis, double target, double rps) override;
    bool hasAxisIndex() override;
    CmdResp<AxisIndexReading> readAxisIndex(AXISID axis) override;
    CmdRet resetAxisIndex(AXISID axis) override;

    // Sets the status word to mode + 1 (0: at a speed, 1: to a target).
    void setMotionMode(AXISID axis, int mode);

private:
    struct Motion {
        long long startMs = 0;
        double startPosition = 0.0;
        double speed = 0.0;
        Nullable<double> target;
    };
    struct Snapshot {
        bool arrived = false;
        double position = 0.0;
    };
    struct AxisState {
        Nullable<double> lastTrackingSpeedRps;
        Nullable<double> lastSpeedRps;
        Nullable<bool> lastDirectionPositive;
        Nullable<double> stoppedPosition = 0.0;
        int status = 0;
        Nullable<Motion> motion;
    };

    Snapshot snapshotLocked(AXISID axis, long long nowMs) const;
    void stopLocked(AXISID axis, long long nowMs);
    AxisPositionTime updateLocked(AXISID axis, long long nowMs);
    double slewToSpeedRps();

    std::shared_ptr<IClock> clock_;
    std::shared_ptr<MountAxisTimeContainer> positions_;
    std::shared_ptr<IPerMountDataBasic> perMount_;
    std::shared_ptr<EmulatorSettings> settings_;

    mutable std::mutex mutex_;
    bool initialized_ = false;
    std::array<AxisState, 2> axes_;
};

}  // namespace Telk
