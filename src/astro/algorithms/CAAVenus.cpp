/*
 * Gives Venus's heliocentric longitude and latitude in degrees and radius vector in AU by
 * delegating each call to one PlanetSeries, where bHighPrecision chooses the complete VSOP87D
 * functions or the abridged tables.
 */
#include "astro/algorithms/CAAVenus.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87D_Venus.h"
#include "astro/algorithms/PlanetSeries.h"

namespace Telk {

namespace {

const PlanetSeries& series()
{
    // A function-local static, initialized on the first call of any of the three operations and
    // then shared by them.
    static const PlanetSeries s{&CAAVSOP87D_Venus::L, &CAAVSOP87D_Venus::B, &CAAVSOP87D_Venus::R,
                                AATables::Venus_L, AATables::Venus_L_Size,
                                AATables::Venus_B, AATables::Venus_B_Size,
                                AATables::Venus_R, AATables::Venus_R_Size};
    return s;
}

}  // namespace

double CAAVenus::EclipticLongitude(double JD, bool bHighPrecision) { return series().longitude(JD, bHighPrecision); }
double CAAVenus::EclipticLatitude(double JD, bool bHighPrecision) { return series().latitude(JD, bHighPrecision); }
double CAAVenus::RadiusVector(double JD, bool bHighPrecision) { return series().radiusVector(JD, bHighPrecision); }

}  // namespace Telk
