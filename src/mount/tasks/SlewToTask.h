#pragma once

#include <array>
#include <memory>

#include "astro/coords/AstroCoord.h"
#include "astro/coords/IAstroCalc.h"
#include "core/threads/ITCCancellable.h"
#include "core/time/IClock.h"
#include "core/values/Nullable.h"
#include "link/device/IMountAxis.h"
#include "link/protocol/MountMode.h"
#include "mount/axis/IMountAxisUtil.h"
#include "mount/tasks/IMountTask.h"
#include "mount/tasks/SlewToSettings.h"
#include "mount/tasks/SlewToTargetMAContainer.h"
#include "pointing/corrections/IPAE.h"
#include "pointing/model/IAlignment.h"

namespace Telk {

// A Go-To: drives both axes to the mount position of a target and ends once
// the mount points at it within the arrival tolerance.
//
// A star given in right ascension and declination is converted afresh on
// every pass and led by two seconds, so the mount arrives where it will be;
// an observed position (azimuth/altitude or hour angle/declination) or a
// pair of axis positions is converted once. Every axis makes its last
// approach in the positive direction, so the gears' play is always taken up
// the same way: an axis that has to move down first goes past the target
// by a small offset, once per Go-To.
//
// A failed command ends only the pass, which is made again 200 ms later; a
// Go-To whose passes have all failed for ten seconds (a controller that
// stays silent or keeps refusing) ends with the last failure.
class SlewToTask : public IMountTask {
public:
    enum class ApproachResult {
        // On target by a reading taken after the axes stopped.
        Arrived = 0,
        // A direct slew that took longer than the settle window, or one that
        // settled off target: look again.
        Approached = 1,
        // An axis went past the target to come back from below: look again.
        Overshot = 2,
    };

    // How far past the target an axis moving down goes first.
    static constexpr double kOvershootEqRad = 0.005817764173314431;  // 1/3 degree
    static constexpr double kOvershootAzRad = 0.01308996938995747;   // 0.75 degree
    // How far ahead a moving target is computed for a slew.
    static constexpr long kLookAheadMs = 2000;
    // A pass whose slews all went straight and stopped within this time of
    // their start waits out the rest of it, then reads the axes: on target
    // is an arrival.
    static constexpr long long kSettleWindowMs = 3950;
    static constexpr unsigned long kRetryPauseMs = 200;
    // Passes that end Approached before the Go-To stops correcting.
    static constexpr int kMaxApproachedPasses = 6;
    // How long passes may keep failing before the Go-To gives up.
    static constexpr long long kGiveUpAfterFailingMs = 10000;

    SlewToTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IClock> clock,
               std::shared_ptr<IMountAxis> axis, std::shared_ptr<IMountAxisUtil> axisUtil,
               std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAlignment> alignment,
               std::shared_ptr<SlewToSettings> settings, std::shared_ptr<SlewToTargetMAContainer> slewTarget,
               std::shared_ptr<IPAE> pae, MountMode_::E mountMode, AstroCoord target);

    std::uint32_t tag() const override;
    std::set<MountResource> requiredResources() const override;
    // Ok once on target; Cancel when cancelled; Other for a target kind that
    // cannot be driven to, or when six long passes still left the mount
    // outside the tolerance; the failing read's result when the axes could
    // not be read to place an observed target; the last failure when the
    // passes kept failing for kGiveUpAfterFailingMs.
    CmdRet run() override;

    // One pass: read, test arrival (the axes standing), slew both axes,
    // wait for them to stop.
    CmdResp<ApproachResult> approachTarget();
    // Mount position of the moving target msAhead milliseconds from now.
    U_ASTRO_COORD getMovingTargetMountAxis(const U_ASTRO_COORD& currentAxes, long msAhead);
    // Starts one axis's slew under the overshoot rule; true when it went
    // straight to the target.
    CmdResp<bool> approachAxis(AXISID axis, double current, double target);

    // Passes made so far (each call of approachTarget).
    int passCount() const { return passes_; }

private:
    CmdRet prepare();
    // Where the mount should point now.
    U_ASTRO_COORD aimNow(const U_ASTRO_COORD& currentAxes);
    bool withinTolerance(const U_ASTRO_COORD& current, const U_ASTRO_COORD& aim) const;
    // After the last counted pass: Ok when the mount is on target, else
    // Other with the distance logged.
    CmdRet checkArrivedAfterLastPass();
    // Whether both axes stand, an axis that tracks counting as standing; by
    // a status read of each.
    CmdResp<bool> axesStandOrTrack();

    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<IClock> clock_;
    std::shared_ptr<IMountAxis> axis_;
    std::shared_ptr<IMountAxisUtil> axisUtil_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAlignment> alignment_;
    std::shared_ptr<SlewToSettings> settings_;
    std::shared_ptr<SlewToTargetMAContainer> slewTarget_;
    std::shared_ptr<IPAE> pae_;
    MountMode_::E mountMode_;
    AstroCoord target_;

    // Right ascension and declination of date of a moving target.
    Nullable<U_ASTRO_COORD> movingTarget_;
    // The mount position of a fixed target.
    Nullable<U_ASTRO_COORD> axisTarget_;
    std::array<bool, 2> overshootDone_{false, false};
    // The last pass saw the axes stop and nothing has moved them since.
    bool axesStopped_ = false;
    int passes_ = 0;
};

}  // namespace Telk
