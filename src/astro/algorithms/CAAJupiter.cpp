/*
 * Gives Jupiter's heliocentric longitude, latitude and radius vector through one PlanetSeries,
 * which pairs the complete VSOP87D evaluators with the abridged coefficient tables and their
 * sizes.
 */
#include "astro/algorithms/CAAJupiter.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87D_Jupiter.h"
#include "astro/algorithms/PlanetSeries.h"

namespace Telk {

namespace {

const PlanetSeries& series()
{
    // A function-local static, built once on the first call (initialisation is thread-safe since
    // C++11) and shared by all three methods, which only forward JD and the precision flag.
    static const PlanetSeries s{&CAAVSOP87D_Jupiter::L, &CAAVSOP87D_Jupiter::B, &CAAVSOP87D_Jupiter::R,
                                AATables::Jupiter_L, AATables::Jupiter_L_Size,
                                AATables::Jupiter_B, AATables::Jupiter_B_Size,
                                AATables::Jupiter_R, AATables::Jupiter_R_Size};
    return s;
}

}  // namespace

double CAAJupiter::EclipticLongitude(double JD, bool bHighPrecision) { return series().longitude(JD, bHighPrecision); }
double CAAJupiter::EclipticLatitude(double JD, bool bHighPrecision) { return series().latitude(JD, bHighPrecision); }
double CAAJupiter::RadiusVector(double JD, bool bHighPrecision) { return series().radiusVector(JD, bHighPrecision); }

}  // namespace Telk
