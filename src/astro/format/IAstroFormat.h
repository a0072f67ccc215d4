#pragma once

#include <ctime>
#include <string>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// Display texts (UTF-8) of every angle, time and magnitude the pages show.
class IAstroFormat {
public:
    virtual ~IAstroFormat() = default;

    // 12-hour clock time "hh:mmAM" / "hh:mmPM".
    virtual std::string hour_00am(double hours) const = 0;
    // "%T GMT%z" of the calendar time.
    virtual std::string time_000(const std::tm& t) const = 0;
    // "%T" of the calendar time.
    virtual std::string time_000tz(const std::tm& t) const = 0;
    // Position on a 12-hour polar-scope dial, "hh:mm".
    virtual std::string pscopePos_00(double angleRad) const = 0;
    virtual std::string vmag(float magnitude) const = 0;
    // Degrees and whole minutes, unsigned.
    virtual std::string rad_deg00(double angleRad) const = 0;
    // Hours and minutes with one decimal.
    virtual std::string ha_01(double angleRad) const = 0;
    // Hours, minutes and seconds.
    virtual std::string ha_000(double angleRad) const = 0;
    virtual std::string haDec_000(U_ASTRO_COORD haDec) const = 0;
    virtual std::string azAlt_0(U_ASTRO_COORD azAlt) const = 0;
    virtual std::string azAlt_00(U_ASTRO_COORD azAlt) const = 0;
    virtual std::string azAlt_000(U_ASTRO_COORD azAlt) const = 0;
    virtual std::string axis_000(U_ASTRO_COORD axes) const = 0;
    // Longitude positive west, with "W" or "E".
    virtual std::string longitude_00(double longitudeRad) const = 0;
    // Latitude with "N" or "S".
    virtual std::string latitude_00(double latitudeRad) const = 0;
};

}  // namespace Telk
