/*
 * Gives Mercury's heliocentric longitude, latitude and radius vector through one PlanetSeries that
 * joins the complete VSOP87D evaluators with the abridged Mercury tables and their sizes.
 */
#include "astro/algorithms/CAAMercury.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87D_Mercury.h"
#include "astro/algorithms/PlanetSeries.h"

namespace Telk {

namespace {

const PlanetSeries& series()
{
    // A function-local static, so the series object is built once on first use and shared by the
    // three methods, which only pass JD and the precision flag through.
    static const PlanetSeries s{&CAAVSOP87D_Mercury::L, &CAAVSOP87D_Mercury::B, &CAAVSOP87D_Mercury::R,
                                AATables::Mercury_L, AATables::Mercury_L_Size,
                                AATables::Mercury_B, AATables::Mercury_B_Size,
                                AATables::Mercury_R, AATables::Mercury_R_Size};
    return s;
}

}  // namespace

double CAAMercury::EclipticLongitude(double JD, bool bHighPrecision) { return series().longitude(JD, bHighPrecision); }
double CAAMercury::EclipticLatitude(double JD, bool bHighPrecision) { return series().latitude(JD, bHighPrecision); }
double CAAMercury::RadiusVector(double JD, bool bHighPrecision) { return series().radiusVector(JD, bHighPrecision); }

}  // namespace Telk
