#pragma once

#include <memory>
#include <mutex>

#include "astro/coords/IAstroCalc.h"
#include "astro/solar/ISolarSystem.h"
#include "astro/visibility/ISunVisibility.h"
#include "core/time/IAstroClock.h"

namespace Telk {

// The Sun-proximity check of Go-To and the catalogue filters, and the Sun
// warning. The Sun's position is cached and recomputed once it is older than
// five minutes of the clock (the Sun moves about a degree a day). Callable
// from any thread.
class SunVisibility : public ISunVisibility {
    Q_OBJECT
public:
    static constexpr double kNearLimitRad = 0.08726646259971647;  // 5 degrees
    static constexpr long long kMaxAgeMs = 5 * 60 * 1000;

    // clock: the time the cached position is aged by; the real clock when null.
    SunVisibility(std::shared_ptr<IAstroCalc> calc, std::shared_ptr<ISolarSystem> solarSystem,
                  std::shared_ptr<IAstroClock> clock = nullptr);

    Nullable<double> nearSunDegree(U_ASTRO_COORD position) override;
    std::vector<Nullable<double>> nearSunDegrees(const std::vector<U_ASTRO_COORD>& positions) override;
    bool sunAboveHorizon() override;

private:
    // The Sun's right ascension and declination of date, fresh enough.
    U_ASTRO_COORD sunPosition();
    static Nullable<double> separationIfNear(const U_ASTRO_COORD& sun, const U_ASTRO_COORD& position);

    std::shared_ptr<IAstroCalc> calc_;
    std::shared_ptr<ISolarSystem> solarSystem_;
    std::shared_ptr<IAstroClock> clock_;
    std::mutex mutex_;
    Nullable<U_ASTRO_COORD> sun_;
    long long sunAtMs_ = 0;
};

}  // namespace Telk
