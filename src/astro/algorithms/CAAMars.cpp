/*
 * Gives Mars's heliocentric longitude, latitude and radius vector from one PlanetSeries holding
 * the complete VSOP87D evaluators and the abridged Mars tables with their sizes.
 */
#include "astro/algorithms/CAAMars.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87D_Mars.h"
#include "astro/algorithms/PlanetSeries.h"

namespace Telk {

namespace {

const PlanetSeries& series()
{
    // Built on the first call of any of the three methods and reused afterwards; each method only
    // forwards JD and bHighPrecision to it.
    static const PlanetSeries s{&CAAVSOP87D_Mars::L, &CAAVSOP87D_Mars::B, &CAAVSOP87D_Mars::R,
                                AATables::Mars_L, AATables::Mars_L_Size,
                                AATables::Mars_B, AATables::Mars_B_Size,
                                AATables::Mars_R, AATables::Mars_R_Size};
    return s;
}

}  // namespace

double CAAMars::EclipticLongitude(double JD, bool bHighPrecision) { return series().longitude(JD, bHighPrecision); }
double CAAMars::EclipticLatitude(double JD, bool bHighPrecision) { return series().latitude(JD, bHighPrecision); }
double CAAMars::RadiusVector(double JD, bool bHighPrecision) { return series().radiusVector(JD, bHighPrecision); }

}  // namespace Telk
