#pragma once

#include <cstdint>
#include <memory>

#include "astro/coords/IAstroCalc.h"
#include "astro/location/ILocation.h"
#include "astro/visibility/IVisibility.h"
#include "core/time/IAstroClock.h"

namespace Telk {

// The working record of one rise/transit/set computation, single precision.
// It carries every intermediate value, so computations on different threads
// never share state.
struct pos_struct {
    float raDeg = 0.0f;     // right ascension, degrees
    float decDeg = 0.0f;    // declination, degrees
    float lstHours = 0.0f;  // local sidereal time, hours (written by the computation)
    float lati_deg = 0.0f;  // observer latitude, degrees
    std::int64_t sidereal_sec = 0;  // local sidereal time, seconds
    std::uint8_t hour = 0, min = 0, sec = 0;  // local clock time now
    float rise_time = 0.0f, transit_time = 0.0f, set_time = 0.0f;  // hours
    // Cosine of the hour angle at rising; beyond [-1, 1] when there is none.
    float cosH0 = 0.0f;
};

// Rise, meridian transit and set for the standard altitude of -34' (the
// refraction at the horizon), as hours of the device's local clock.
class Visibility : public IVisibility {
public:
    Visibility(std::shared_ptr<ILocation> location, std::shared_ptr<IAstroCalc> calc,
               std::shared_ptr<IAstroClock> clock);

    VisibilityInfo GetVisibilityInfo_Now(const U_ASTRO_COORD& position) override;

    // Writes lstHours from sidereal_sec.
    void get_sidereal_time(pos_struct* p) const;
    // 1 always above the horizon, -1 always below, 0 otherwise.
    int check_if_in_rise_and_set_realm(pos_struct* p) const;
    // 1 with the three times written; -1 when the position has no rise and
    // set at the standard altitude (cosH0 tells which way).
    int calc_rising_and_setting_time(pos_struct* p) const;

private:
    std::shared_ptr<ILocation> location_;
    std::shared_ptr<IAstroCalc> calc_;
    std::shared_ptr<IAstroClock> clock_;
};

}  // namespace Telk
