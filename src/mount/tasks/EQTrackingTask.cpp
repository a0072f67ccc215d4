/*
 * Computes the first axis's signed tracking rate and has the gear play checked with it. It then
 * sends the rate with retries and records it as the axis's tracking rate.
 */
#include "mount/tasks/EQTrackingTask.h"

#include "core/log/MzLog.h"
#include "mount/axis/RetryUntilAccepted.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk {

EQTrackingTask::EQTrackingTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis,
                               std::shared_ptr<IMountAxisUtil> axisUtil, std::shared_ptr<ILocation> location,
                               TrackingRate rate)
    : cancellable_(std::move(cancellable)),
      axis_(std::move(axis)),
      axisUtil_(std::move(axisUtil)),
      location_(std::move(location)),
      rate_(rate)
{
}

std::uint32_t EQTrackingTask::tag() const { return MountTaskTag::Tracking; }
std::set<MountResource> EQTrackingTask::requiredResources() const { return {MountResource::Axis1}; }

CmdRet EQTrackingTask::run()
{
    const double rate = trackingRateRps(rate_);
    // South of the equator the sky turns the other way round the pole.
    const double axisRate = location_->location().latitudeRad >= 0 ? rate : -rate;
    MzLog("Tracking: rate %d, first axis at %.9g rad/s", static_cast<int>(rate_), axisRate);

    // The gear-play check is given the signed rate, the same value the axis is then told to turn
    // at.
    const CmdResp<bool> backlash = axisUtil_->checkAndCompensateBacklash(AXIS1, axisRate);
    if (!backlash.isOk())
        return backlash.ret;
    const CmdRet r = retryUntilAccepted(*cancellable_, kRetryMs, [&] { return axis_->axisSlew(AXIS1, axisRate); });
    if (!r.ok())
        return r;
    // The rate is recorded only after acceptance. AxisSlewTask adds this recorded rate to relative
    // slews, and AxisStopTask sets it back to 0.
    axis_->setLastTrackingSpeedRps(AXIS1, axisRate);
    return CmdRetType_::Ok;
}

}  // namespace Telk
