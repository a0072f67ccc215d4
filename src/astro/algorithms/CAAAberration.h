#pragma once

#include "astro/algorithms/CAA2DCoordinate.h"
#include "astro/algorithms/CAA3DCoordinate.h"

namespace Telk {

// The Earth's velocity and the annual aberration of equatorial and ecliptic
// positions.
class CAAAberration {
public:
    // 1e-8 AU per day, equatorial J2000 axes.
    static CAA3DCoordinate EarthVelocity(double JD, bool bHighPrecision);
    // Corrections: right ascension in hours, declination in degrees.
    static CAA2DCoordinate EquatorialAberration(double Alpha, double Delta, double JD, bool bHighPrecision);
    // Corrections in degrees.
    static CAA2DCoordinate EclipticAberration(double Lambda, double Beta, double JD, bool bHighPrecision);
};

}  // namespace Telk
