#pragma once

#include <memory>

#include "core/threads/ITCCancellable.h"
#include "link/device/IMountAxis.h"
#include "mount/axis/IMountAxisUtil.h"
#include "mount/tasks/IMountTask.h"

namespace Telk {

// The manual slew of one axis: starts it turning and ends once the
// controller has accepted the rate. A relative rate is added to the axis's
// tracking rate, with the gear play taken up first; an absolute one is sent
// as it is.
class AxisSlewTask : public IMountTask {
public:
    static constexpr unsigned long kRetryMs = 100;

    AxisSlewTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis,
                 std::shared_ptr<IMountAxisUtil> axisUtil, AXISID axisId, double rateRps, bool absoluteSpeed);

    std::uint32_t tag() const override;
    std::set<MountResource> requiredResources() const override;
    CmdRet run() override;

private:
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<IMountAxis> axis_;
    std::shared_ptr<IMountAxisUtil> axisUtil_;
    AXISID axisId_;
    double rateRps_;
    bool absoluteSpeed_;
};

}  // namespace Telk
