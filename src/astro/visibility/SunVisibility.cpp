#include "astro/visibility/SunVisibility.h"

#include <cmath>
#include <cstdlib>

#include "astro/coords/CoordConversions.h"
#include "core/math/Angles.h"
#include "core/time/AstroClock.h"
#include "core/time/CRealClock.h"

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

Nullable<double> SunVisibility::separationIfNear(const U_ASTRO_COORD& sun, const U_ASTRO_COORD& position)
{
    if (std::isnan(sun.coord1) || std::isnan(sun.coord2))
        return {};
    // The separation is at least the difference of the declinations: most
    // positions are ruled out without the trigonometry (the margin is far
    // above the rounding of the separation there).
    constexpr double kMargin = 1e-9;
    if (std::fabs(sun.coord2) <= M_PI / 2 && std::fabs(position.coord2) <= M_PI / 2
        && std::fabs(position.coord2 - sun.coord2) > kNearLimitRad + kLimitSlack + kMargin)
        return {};
    const double sep = angularSeparation(sun, position);
    if (!(sep <= kNearLimitRad + kLimitSlack))
        return {};
    return sep;
}

Nullable<double> SunVisibility::nearSunDegree(U_ASTRO_COORD position)
{
    return separationIfNear(sunPosition(), position);
}

std::vector<Nullable<double>> SunVisibility::nearSunDegrees(const std::vector<U_ASTRO_COORD>& positions)
{
    std::vector<Nullable<double>> out;
    out.reserve(positions.size());
    if (positions.empty())
        return out;
    const U_ASTRO_COORD sun = sunPosition();
    for (const U_ASTRO_COORD& p : positions)
        out.push_back(separationIfNear(sun, p));
    return out;
}

bool SunVisibility::sunAboveHorizon()
{
    const AstroCoord sun {sunPosition(), RDJNow};
    return calc_->calcCoord(sun, AzAlt).coord.coord2 > 0.0;
}

}  // namespace Telk
