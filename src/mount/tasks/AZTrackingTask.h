#pragma once

#include <atomic>
#include <memory>

#include "astro/coords/IAstroCalc.h"
#include "astro/location/ILocation.h"
#include "core/threads/CallbackList.h"
#include "core/threads/ITCCancellable.h"
#include "core/time/IClock.h"
#include "link/device/IMountAxis.h"
#include "link/device/ITelkMCommand.h"
#include "mount/axis/IMountAxisUtil.h"
#include "mount/tasks/IMountTask.h"
#include "mount/tasks/TrackingParam.h"
#include "pointing/corrections/IPAE.h"
#include "pointing/model/IAlignment.h"

namespace Telk {

// Tracking on an altazimuth mount: both axes must turn at rates that change
// as the sky turns, so the task stays running and corrects the mount every
// five seconds until it is cancelled. Three ways:
//
// - target mode (the request names a target): the axis rates of the
//   target's azimuth and altitude, sent as they are;
// - trail-point mode (no target; the controller has a buffer of timed
//   absolute positions): the sky position the mount points at is recorded,
//   and every period the next five seconds of its path are uploaded;
// - rate mode (no target, no such buffer): the position is recorded the
//   same way, and every period the axes' real motion is compared with the
//   recorded position's and the rates corrected by a PID rule.
//
// The recorded position is taken anew when the mount is found more than
// 3 degrees from where it should be (someone moved it), after a backlash
// take-up moved an axis, and after the pointing model changed. The task
// reads its TrackingParam at every use; the owner changes it only while
// the task is not running.
class AZTrackingTask : public IMountTask {
public:
    static constexpr long long kPeriodMs = 5000;
    static constexpr double kReRecordRad = 0.05235987755982988;  // 3 degrees
    // The two axes' readings of one sample lie at most this far apart.
    static constexpr long long kSampleSpreadMs = 1000;
    // Pause between failed reads: a link that keeps failing is not flooded.
    static constexpr unsigned long kReadRetryMs = 100;
    static constexpr long long kMinTrailIntervalMs = 100;
    // How far ahead trail points are uploaded.
    static constexpr long long kTrailSpanMs = 5000;

    AZTrackingTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis,
                   std::shared_ptr<IMountAxisUtil> axisUtil, std::shared_ptr<ILocation> location,
                   std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IClock> clock,
                   std::shared_ptr<IAlignment> alignment, std::shared_ptr<ITelkMCommand> command,
                   std::shared_ptr<IPAE> pae, std::shared_ptr<TrackingParam> param);
    ~AZTrackingTask() override;

    std::uint32_t tag() const override;
    std::set<MountResource> requiredResources() const override;
    // Runs until cancelled (Cancel). A request with neither a rate nor a
    // target, or one that cannot be computed (no pointing model), ends at
    // once with Other; so does a failure before the loop (clearing the trail
    // buffer, stopping the axes, setting the mount clock) with its result.
    CmdRet run() override;

    std::shared_ptr<TrackingParam> trackingParam() const { return param_; }

    // One period of rate or target mode: compute the rates and send them.
    CmdRet updateAxisSpeed();
    // One period of trail-point mode: upload the next five seconds.
    CmdRet updateTrailPoints();

private:
    struct Sample {
        U_ASTRO_COORD axes;
        long long ms = 0;
    };
    struct Expected {
        U_ASTRO_COORD axes;
        U_ASTRO_COORD rates;
    };

    CmdRet runLoop();
    CmdRet readAxisUntilAccepted(AXISID axis, AxisPositionTime& out);
    CmdRet readMountAxisSample(Sample& out);
    CmdRet recordAlignedTrackingTarget();
    // Where the recorded position should be at time t, and its axis rates.
    Expected calcAlignedTrackingTarget_withAssumption(long long t);
    CmdResp<U_ASTRO_COORD> calcAxisSpeed();
    CmdResp<U_ASTRO_COORD> calcAxisSpeed_Aligned();
    double recordedRateRps() const;

    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<IMountAxis> axis_;
    std::shared_ptr<IMountAxisUtil> axisUtil_;
    std::shared_ptr<ILocation> location_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IClock> clock_;
    std::shared_ptr<IAlignment> alignment_;
    std::shared_ptr<ITelkMCommand> command_;
    std::shared_ptr<IPAE> pae_;
    std::shared_ptr<TrackingParam> param_;

    // Set from whichever thread changed the pointing model; shared with the
    // callback so a call still under way when the task goes finds it alive.
    std::shared_ptr<std::atomic<bool>> alignmentChanged_ = std::make_shared<std::atomic<bool>>(false);
    CallbackList<void()>::Handle alignmentHandle_ = 0;

    U_ASTRO_COORD recordedHD_;
    long long startMs_ = 0;
    long long prevMs_ = 0;
    U_ASTRO_COORD prevAxes_;
    U_ASTRO_COORD prevTargetRates_;
    U_ASTRO_COORD integral_;
    U_ASTRO_COORD prevError_;
    bool justRecorded_ = false;
    bool trailSent_ = false;
    long long lastSentMs_ = 0;
};

}  // namespace Telk
