/*
 * Stops one axis and, once the controller accepts the stop, clears the axis's recorded tracking
 * rate.
 */
#include "mount/tasks/AxisStopTask.h"

#include "mount/axis/RetryUntilAccepted.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk {

AxisStopTask::AxisStopTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis,
                           AXISID axisId)
    : cancellable_(std::move(cancellable)), axis_(std::move(axis)), axisId_(axisId)
{
}

std::uint32_t AxisStopTask::tag() const { return MountTaskTag::AxisStop; }
std::set<MountResource> AxisStopTask::requiredResources() const { return {resourceOfAxis(axisId_)}; }

CmdRet AxisStopTask::run()
{
    const CmdRet r = retryUntilAccepted(*cancellable_, kRetryMs, [this] { return axis_->axisStop(axisId_); });
    // The rate is cleared only on acceptance. A later relative AxisSlewTask then adds no stale
    // tracking rate to its own.
    if (r.ok())
        axis_->setLastTrackingSpeedRps(axisId_, 0.0);
    return r;
}

}  // namespace Telk
