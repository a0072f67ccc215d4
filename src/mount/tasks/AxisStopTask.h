#pragma once

#include <memory>

#include "core/threads/ITCCancellable.h"
#include "link/device/IMountAxis.h"
#include "mount/tasks/IMountTask.h"

namespace Telk {

// Stops one axis, retrying every 200 ms until the controller accepts, and
// records that the axis no longer tracks.
class AxisStopTask : public IMountTask {
public:
    static constexpr unsigned long kRetryMs = 200;

    AxisStopTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis, AXISID axisId);

    std::uint32_t tag() const override;
    std::set<MountResource> requiredResources() const override;
    CmdRet run() override;

private:
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<IMountAxis> axis_;
    AXISID axisId_;
};

}  // namespace Telk
