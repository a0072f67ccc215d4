#include "astro/algorithms/CAANeptune.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87D_Neptune.h"
#include "astro/algorithms/PlanetSeries.h"

namespace Telk {

namespace {

const PlanetSeries& series()
{
    static const PlanetSeries s{&CAAVSOP87D_Neptune::L, &CAAVSOP87D_Neptune::B, &CAAVSOP87D_Neptune::R,
                                AATables::Neptune_L, AATables::Neptune_L_Size,
                                AATables::Neptune_B, AATables::Neptune_B_Size,
                                AATables::Neptune_R, AATables::Neptune_R_Size};
    return s;
}

}  // namespace

double CAANeptune::EclipticLongitude(double JD, bool bHighPrecision) { return series().longitude(JD, bHighPrecision); }
double CAANeptune::EclipticLatitude(double JD, bool bHighPrecision) { return series().latitude(JD, bHighPrecision); }
double CAANeptune::RadiusVector(double JD, bool bHighPrecision) { return series().radiusVector(JD, bHighPrecision); }

}  // namespace Telk
