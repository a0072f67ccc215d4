/*
 * Computes the magnetic declination for the current site from the geomagnetic model and caches it.
 * A subscription on the location's change callbacks clears the cache, so the next declinationDeg()
 * recomputes it. The clock is read only on those recomputations.
 */
#include "astro/location/MagneticDeclination.h"

#include <cmath>

#include "core/math/GeomagneticField.h"

namespace Telk {

MagneticDeclination::MagneticDeclination(std::shared_ptr<IClock> clock, std::shared_ptr<ILocation> location)
    : clock_(std::move(clock)), location_(std::move(location))
{
    // The callback may run on whichever thread set the location, hence the mutex.
    subscription_ = location_->locationChanged.append([this] {
        std::lock_guard<std::mutex> lock(mutex_);
        cached_.reset();
    });
}

// Unsubscribes so a later location change cannot call into a destroyed object.
MagneticDeclination::~MagneticDeclination() { location_->locationChanged.remove(subscription_); }

double MagneticDeclination::declinationDeg()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (cached_)
        return cached_.value();
    // Read while mutex_ is held: a concurrent change waits in the callback and clears this value
    // right after it is stored.
    const CLocation site = location_->location();
    // The site keeps longitude positive west; the model takes it positive east.
    const GeomagneticField field(static_cast<float>(site.latitudeRad * 180.0 / M_PI),
                                 static_cast<float>(-(site.longitudeRad * 180.0 / M_PI)),
                                 static_cast<float>(site.altitudeMeter), clock_->unixMs());
    cached_ = static_cast<double>(field.getDeclination());
    return cached_.value();
}

}  // namespace Telk
