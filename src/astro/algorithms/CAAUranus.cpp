/*
 * Gives Uranus's heliocentric longitude and latitude in degrees and radius vector in AU through a
 * single PlanetSeries, whose bHighPrecision switch selects the complete VSOP87D functions or the
 * abridged tables.
 */
#include "astro/algorithms/CAAUranus.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87D_Uranus.h"
#include "astro/algorithms/PlanetSeries.h"

namespace Telk {

namespace {

const PlanetSeries& series()
{
    // Function-local static: constructed on the first call of any of the three operations, then
    // reused by all of them.
    static const PlanetSeries s{&CAAVSOP87D_Uranus::L, &CAAVSOP87D_Uranus::B, &CAAVSOP87D_Uranus::R,
                                AATables::Uranus_L, AATables::Uranus_L_Size,
                                AATables::Uranus_B, AATables::Uranus_B_Size,
                                AATables::Uranus_R, AATables::Uranus_R_Size};
    return s;
}

}  // namespace

double CAAUranus::EclipticLongitude(double JD, bool bHighPrecision) { return series().longitude(JD, bHighPrecision); }
double CAAUranus::EclipticLatitude(double JD, bool bHighPrecision) { return series().latitude(JD, bHighPrecision); }
double CAAUranus::RadiusVector(double JD, bool bHighPrecision) { return series().radiusVector(JD, bHighPrecision); }

}  // namespace Telk
