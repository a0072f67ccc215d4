/*
 * Runs one guiding pulse: sets the axis to its last recorded tracking speed plus the offset,
 * repeats the command through retryUntilAccepted until it is taken, then sleeps out the rest of
 * the duration; cancellation returns Cancel.
 */
#include "mount/tasks/PulseGuideTask.h"

#include "core/log/MzLog.h"
#include "mount/axis/RetryUntilAccepted.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk {

PulseGuideTask::PulseGuideTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis,
                               std::shared_ptr<IClock> clock, AXISID axisId, double rateOffsetRps, unsigned durationMs)
    : cancellable_(std::move(cancellable)),
      axis_(std::move(axis)),
      clock_(std::move(clock)),
      axisId_(axisId),
      rateOffsetRps_(rateOffsetRps),
      durationMs_(durationMs)
{
}

std::uint32_t PulseGuideTask::tag() const { return MountTaskTag::PulseGuide; }
std::set<MountResource> PulseGuideTask::requiredResources() const { return {resourceOfAxis(axisId_)}; }

CmdRet PulseGuideTask::run()
{
    MzLogIndentScope indent;
    // With no tracking speed recorded the base is 0, so the pulse rate is the offset alone.
    const double pulseRate = axis_->lastTrackingSpeedRps(axisId_).valueOr(0.0) + rateOffsetRps_;
    MzLog("Pulse: axis %d at %.9g rad/s for %u ms", static_cast<int>(axisId_) + 1, pulseRate, durationMs_);
    // The pulse is counted from just before the command that was accepted.
    long long sentMs = 0;
    const CmdRet r = retryUntilAccepted(*cancellable_, kRetryMs, [&] {
        // Stamped inside the lambda, so each retry moves it to the latest send.
        sentMs = clock_->unixMs();
        return axis_->axisSlew(axisId_, pulseRate);
    });
    if (!r.ok())
        return r;
    // A 1000 ms pulse whose accepted reply took 30 ms sleeps 970 ms; a reply slower than the
    // duration returns Ok at once.
    const long long restMs = static_cast<long long>(durationMs_) - (clock_->unixMs() - sentMs);
    if (restMs > 0 && cancellable_->sleepAwaitCancel(static_cast<unsigned long>(restMs)))
        return CmdRetType_::Cancel;
    return CmdRetType_::Ok;
}

}  // namespace Telk
