/*
 * Starts a manual slew of one axis at a rate built from the request. It returns as soon as the
 * controller accepts that rate and leaves the axis turning.
 */
#include "mount/tasks/AxisSlewTask.h"

#include "core/log/MzLog.h"
#include "mount/axis/RetryUntilAccepted.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk {

AxisSlewTask::AxisSlewTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis,
                           std::shared_ptr<IMountAxisUtil> axisUtil, AXISID axisId, double rateRps, bool absoluteSpeed)
    : cancellable_(std::move(cancellable)),
      axis_(std::move(axis)),
      axisUtil_(std::move(axisUtil)),
      axisId_(axisId),
      rateRps_(rateRps),
      absoluteSpeed_(absoluteSpeed)
{
}

std::uint32_t AxisSlewTask::tag() const { return MountTaskTag::AxisSlew; }
std::set<MountResource> AxisSlewTask::requiredResources() const { return {resourceOfAxis(axisId_)}; }

CmdRet AxisSlewTask::run()
{
    MzLogIndentScope indent;
    double axisRate = rateRps_;
    if (!absoluteSpeed_) {
        // A relative rate is added to the recorded tracking rate, or to 0 when none is recorded.
        // For example, 0.001 plus 0.0000729 rad/s gives 0.0010729 rad/s, and the gear-play check
        // uses this final rate.
        axisRate += axis_->lastTrackingSpeedRps(axisId_).valueOr(0.0);
        const CmdResp<bool> backlash = axisUtil_->checkAndCompensateBacklash(axisId_, axisRate);
        if (!backlash.isOk())
            return backlash.ret;
    }
    MzLog("Slew: axis %d at %.9g rad/s", static_cast<int>(axisId_) + 1, axisRate);
    const CmdRet r = retryUntilAccepted(*cancellable_, kRetryMs, [&] { return axis_->axisSlew(axisId_, axisRate); });
    if (!r.ok())
        return r;
    return CmdRetType_::Ok;
}

}  // namespace Telk
