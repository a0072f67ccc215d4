#pragma once

namespace Telk {

// A pair of angles in radians: (right ascension, hour angle or azimuth;
// declination or altitude), or the two axis positions, by context.
struct U_ASTRO_COORD {
    double coord1 = 0.0;
    double coord2 = 0.0;

    bool operator==(const U_ASTRO_COORD& o) const { return coord1 == o.coord1 && coord2 == o.coord2; }
    bool operator!=(const U_ASTRO_COORD& o) const { return !(*this == o); }
};

}  // namespace Telk
