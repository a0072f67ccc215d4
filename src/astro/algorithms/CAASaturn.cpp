/*
 * Gives Saturn's heliocentric longitude and latitude in degrees and radius vector in AU by
 * forwarding each call to one PlanetSeries, where bHighPrecision picks the complete VSOP87D
 * functions or the abridged tables.
 */
#include "astro/algorithms/CAASaturn.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87D_Saturn.h"
#include "astro/algorithms/PlanetSeries.h"

namespace Telk {

namespace {

const PlanetSeries& series()
{
    // Built once, on the first call from any of the three operations, and shared by all three
    // afterwards.
    static const PlanetSeries s{&CAAVSOP87D_Saturn::L, &CAAVSOP87D_Saturn::B, &CAAVSOP87D_Saturn::R,
                                AATables::Saturn_L, AATables::Saturn_L_Size,
                                AATables::Saturn_B, AATables::Saturn_B_Size,
                                AATables::Saturn_R, AATables::Saturn_R_Size};
    return s;
}

}  // namespace

double CAASaturn::EclipticLongitude(double JD, bool bHighPrecision) { return series().longitude(JD, bHighPrecision); }
double CAASaturn::EclipticLatitude(double JD, bool bHighPrecision) { return series().latitude(JD, bHighPrecision); }
double CAASaturn::RadiusVector(double JD, bool bHighPrecision) { return series().radiusVector(JD, bHighPrecision); }

}  // namespace Telk
