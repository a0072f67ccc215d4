#pragma once

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// A candidate alignment star where the observer sees it: hour angle,
// declination, azimuth and altitude (radians).
struct AlignStar_Ground {
    double HA = 0.0;
    double Dec = 0.0;
    double Az = 0.0;
    double Alt = 0.0;

    U_ASTRO_COORD haDec() const { return {HA, Dec}; }
};

}  // namespace Telk
