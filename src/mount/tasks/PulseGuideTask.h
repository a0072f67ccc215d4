#pragma once

#include <memory>

#include "core/threads/ITCCancellable.h"
#include "core/time/IClock.h"
#include "link/device/IMountAxis.h"
#include "mount/tasks/IMountTask.h"

namespace Telk {

// One guiding pulse: the axis runs at its tracking rate plus the offset for
// the duration, counted from just before the accepted command was sent. The
// axis is left at the pulse rate; the caller sets the next rate.
class PulseGuideTask : public IMountTask {
public:
    // Pause before a refused command is sent again.
    static constexpr unsigned long kRetryMs = 100;

    PulseGuideTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis,
                   std::shared_ptr<IClock> clock, AXISID axisId, double rateOffsetRps, unsigned durationMs);

    std::uint32_t tag() const override;
    std::set<MountResource> requiredResources() const override;
    CmdRet run() override;

private:
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<IMountAxis> axis_;
    std::shared_ptr<IClock> clock_;
    AXISID axisId_;
    double rateOffsetRps_;
    unsigned durationMs_;
};

}  // namespace Telk
