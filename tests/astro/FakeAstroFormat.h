#pragma once

// A formatter that writes an azimuth/altitude as "az/alt" in whole degrees
// and nothing else, for tests that look at the lines and rows built with it.
#include <cmath>
#include <string>

#include "astro/format/IAstroFormat.h"

namespace astrotest {

class FakeAstroFormat : public Telk::IAstroFormat {
public:
    std::string azAlt_0(Telk::U_ASTRO_COORD c) const override
    {
        return std::to_string(int(std::lround(c.coord1 * 180.0 / M_PI))) + "/"
            + std::to_string(int(std::lround(c.coord2 * 180.0 / M_PI)));
    }
    std::string hour_00am(double) const override { return {}; }
    std::string time_000(const std::tm&) const override { return {}; }
    std::string time_000tz(const std::tm&) const override { return {}; }
    std::string pscopePos_00(double) const override { return {}; }
    std::string vmag(float) const override { return {}; }
    std::string rad_deg00(double) const override { return {}; }
    std::string ha_01(double) const override { return {}; }
    std::string ha_000(double) const override { return {}; }
    std::string haDec_000(Telk::U_ASTRO_COORD) const override { return {}; }
    std::string azAlt_00(Telk::U_ASTRO_COORD) const override { return {}; }
    std::string azAlt_000(Telk::U_ASTRO_COORD) const override { return {}; }
    std::string axis_000(Telk::U_ASTRO_COORD) const override { return {}; }
    std::string longitude_00(double) const override { return {}; }
    std::string latitude_00(double) const override { return {}; }
};

}  // namespace astrotest
