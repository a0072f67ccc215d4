#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>

#include "core/time/IClock.h"
#include "core/threads/ITCCancellable.h"
#include "link/device/ICmdXUtil.h"
#include "link/device/IMountAxis.h"
#include "link/device/IPerMountDataBasic.h"
#include "link/converse/ITelkConverser.h"
#include "link/device/ITelkDevice.h"
#include "link/device/MountAxisTimeContainer.h"

namespace Telk {

// The axes of a real mount. Speaks the extended (X) commands when the
// firmware has them, else the letter commands, whose slews need the axis
// stopped before a change of direction or speed range.
//
// Exchanges are serialised by the converser; the per-axis bookkeeping has
// its own small lock, never held across an exchange. Stops are sent at once
// on the caller's thread.
class TelkMountAxis : public IMountAxis {
public:
    // The observer's latitude in radians (negative south), read each time a
    // motion mode is set: the controller reverses the direction bit in the
    // southern hemisphere.
    using LatitudeRadFn = std::function<double()>;
    // How often an unanswered exchange is sent again (the user's setting).
    using ResendCountFn = std::function<int()>;
    // Without a setting: the link's own default.
    static constexpr int kDefaultResendCount = 2;

    // The two flags of the letter-command motion mode.
    struct TelkAxisMotionMode {
        bool positive = true;
        bool highSpeed = false;
        static TelkAxisMotionMode fromSpeedRps(double v);
        static TelkAxisMotionMode fromMovingRad(double d);
    };

    // Distance the controller brakes over at the end of a letter-command Go-To.
    static constexpr unsigned kBrakeSteps = 3500;
    // Poll period while waiting for an axis to stop.
    static constexpr unsigned kStopPollMs = 100;
    // Letter-command positions travel offset by half the 24-bit range.
    static constexpr int kLegacyStepOffset = 0x800000;

    TelkMountAxis(std::shared_ptr<ITelkConverser> converser, std::shared_ptr<ITelkDevice> device,
                  std::shared_ptr<ICmdXUtil> cmdX, std::shared_ptr<ITCCancellable> cancellable,
                  std::shared_ptr<IClock> clock, std::shared_ptr<MountAxisTimeContainer> positions,
                  LatitudeRadFn latitudeRad, std::shared_ptr<IPerMountDataBasic> perMount,
                  ResendCountFn resendCount = {});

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

    // Selects "L" instead of "K" for letter-command stops (off when built).
    void setStopSwitch(bool useL);

    // Letter-command helpers.
    CmdResp<int> readHighSpeedRatio(AXISID axis);
    CmdRet setStride(AXISID axis, unsigned stride);
    CmdRet startMotion(AXISID axis);
    CmdRet setMotionMode(AXISID axis, TelkAxisMotionMode mode, bool goTo);
    CmdRet setRelativeSlewToAbsSteps(AXISID axis, unsigned steps);
    CmdRet setRelativeSlewToBrakeSteps(AXISID axis, unsigned steps);
    // Stops the axis when it moves and waits until the controller reports it
    // stopped; Cancel when the token is cancelled meanwhile.
    CmdRet axisCheckStopWait(AXISID axis);

private:
    CmdRet axisSlew_cmdX(AXISID axis, double rps);
    CmdRet axisSlewToSlew_cmdX(AXISID axis, double target, double rps);
    CmdRet axisSlew_legacy(AXISID axis, double rps);
    CmdRet axisSlewTo_legacy(AXISID axis, double target);
    CmdRet startRelativeMotion(AXISID axis, double from, int steps);
    CmdRet sendStop(AXISID axis);
    CmdResp<AxisPositionTime> readAxisPosition(AXISID axis);
    double scaledSpeed(double rps);
    bool usesCmdX() const;

    std::shared_ptr<ITelkConverser> converser_;
    std::shared_ptr<ITelkDevice> device_;
    std::shared_ptr<ICmdXUtil> cmdX_;
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<IClock> clock_;
    std::shared_ptr<MountAxisTimeContainer> positions_;
    LatitudeRadFn latitudeRad_;
    std::shared_ptr<IPerMountDataBasic> perMount_;
    ResendCountFn resendCount_;

    mutable std::mutex mutex_;
    bool stopSwitch_ = false;
    bool readDone_ = false;
    bool useCmdX_ = false;
    std::array<Nullable<int>, 2> highSpeedRatio_;
    std::array<Nullable<double>, 2> lastTrackingSpeedRps_;
    std::array<Nullable<double>, 2> lastSpeed_;
    std::array<Nullable<bool>, 2> lastDirectionPositive_;
};

}  // namespace Telk
