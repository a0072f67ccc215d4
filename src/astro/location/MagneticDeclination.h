#pragma once

#include <memory>
#include <mutex>

#include "astro/location/ILocation.h"
#include "core/math/IMagneticDeclination.h"
#include "core/threads/CallbackList.h"
#include "core/time/IClock.h"
#include "core/values/Nullable.h"

namespace Telk {

// The declination from the geomagnetic model at the current site, computed
// at first use and kept until the site changes (the field drifts by a small
// fraction of a degree a year, far less than a compass's error).
class MagneticDeclination : public IMagneticDeclination {
public:
    MagneticDeclination(std::shared_ptr<IClock> clock, std::shared_ptr<ILocation> location);
    ~MagneticDeclination() override;

    double declinationDeg() override;

private:
    std::shared_ptr<IClock> clock_;
    std::shared_ptr<ILocation> location_;
    CallbackList<void()>::Handle subscription_;
    std::mutex mutex_;  // the site may change on another thread
    Nullable<double> cached_;
};

}  // namespace Telk
