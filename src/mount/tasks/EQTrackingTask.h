#pragma once

#include <memory>

#include "astro/location/ILocation.h"
#include "core/threads/ITCCancellable.h"
#include "link/device/IMountAxis.h"
#include "mount/axis/IMountAxisUtil.h"
#include "mount/tasks/IMountTask.h"
#include "mount/tasks/TrackingRate.h"

namespace Telk {

// Starts tracking on an equatorial mount: turns the first axis at the rate,
// in the direction that follows the sky in the site's hemisphere, and ends
// once the controller has accepted it; the controller keeps tracking.
class EQTrackingTask : public IMountTask {
public:
    static constexpr unsigned long kRetryMs = 100;

    EQTrackingTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis,
                   std::shared_ptr<IMountAxisUtil> axisUtil, std::shared_ptr<ILocation> location, TrackingRate rate);

    std::uint32_t tag() const override;
    std::set<MountResource> requiredResources() const override;
    CmdRet run() override;

private:
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<IMountAxis> axis_;
    std::shared_ptr<IMountAxisUtil> axisUtil_;
    std::shared_ptr<ILocation> location_;
    TrackingRate rate_;
};

}  // namespace Telk
