#include "astro/SunVisibility.h"

#include <cmath>
#include <cstdlib>

#include "astro/CoordConversions.h"
#include "core/Angles.h"
#include "core/AstroClock.h"
#include "core/CRealClock.h"

namespace Telk {

namespace {
// Rounding of the separation near the limit (acos loses about 1e-15 rad
// there); far below anything a user can tell apart.
constexpr double kLimitSlack = 1e-12;
}  // namespace

SunVisibility::SunVisibility(std::shared_ptr<IAstroCalc> calc, std::shared_ptr<ISolarSystem> solarSystem,
                             std::shared_ptr<IAstroClock> clock)
    : calc_(std::move(calc)), solarSystem_(std::move(solarSystem)), clock_(std::move(clock))
{
    if (!clock_)
        clock_ = std::make_shared<AstroClock>(std::make_shared<CRealClock>());
}

U_ASTRO_COORD SunVisibility::sunPosition()
{
    std::lock_guard<std::mutex> lock(mutex_);
    const long long now = clock_->unixMs();
    if (sun_.isNull() || std::llabs(now - sunAtMs_) > kMaxAgeMs) {
        // A failure leaves the cache as it was and reaches the caller.
        const AstroObj sun = solarSystem_->get(SolarSysObj::Sun);
        sun_ = sun.rdjNow;
        sunAtMs_ = now;
    }
    return sun_.value();
}

Nullable<double> SunVisibility::nearSunDegree(U_ASTRO_COORD position)
{
    const U_ASTRO_COORD sun = sunPosition();
    if (std::isnan(sun.coord1) || std::isnan(sun.coord2))
        return {};
    const double sep = angularSeparation(sun, position);
    if (!(sep <= kNearLimitRad + kLimitSlack))
        return {};
    return sep;
}

bool SunVisibility::sunAboveHorizon()
{
    const AstroCoord sun {sunPosition(), RDJNow};
    return calc_->calcCoord(sun, AzAlt).coord.coord2 > 0.0;
}

}  // namespace Telk
