#include "astro/algorithms/CAAEarth.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAVSOP87.h"
#include "astro/algorithms/CAAVSOP87B_Earth.h"
#include "astro/algorithms/CAAVSOP87D_Earth.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// The abridged tables hold their amplitudes in units of 1e-8.
double abridged(double JD, const VSOP87Coefficient2* table, std::size_t size)
{
    return CAAVSOP87::Calculate(JD, table, size, false) / 100000000;
}

}  // namespace

double CAAEarth::EclipticLongitude(double JD, bool bHighPrecision)
{
    const double L = bHighPrecision ? CAAVSOP87D_Earth::L(JD)
                                    : abridged(JD, AATables::Earth_L, AATables::Earth_L_Size);
    return CT::MapTo0To360Range(CT::RadiansToDegrees(L));
}

double CAAEarth::EclipticLatitude(double JD, bool bHighPrecision)
{
    const double B = bHighPrecision ? CAAVSOP87D_Earth::B(JD)
                                    : abridged(JD, AATables::Earth_B, AATables::Earth_B_Size);
    return CT::MapToMinus90To90Range(CT::RadiansToDegrees(B));
}

double CAAEarth::RadiusVector(double JD, bool bHighPrecision)
{
    return bHighPrecision ? CAAVSOP87D_Earth::R(JD) : abridged(JD, AATables::Earth_R, AATables::Earth_R_Size);
}

double CAAEarth::SunMeanAnomaly(double JD)
{
    const double T = (JD - 2451545) / 36525;
    const double T2 = T * T;
    const double T3 = T2 * T;
    return CT::MapTo0To360Range(357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000);
}

double CAAEarth::EclipticLongitudeJ2000(double JD, bool bHighPrecision)
{
    const double L = bHighPrecision ? CAAVSOP87B_Earth::L(JD)
                                    : abridged(JD, AATables::EarthJ2000_L, AATables::EarthJ2000_L_Size);
    return CT::MapTo0To360Range(CT::RadiansToDegrees(L));
}

double CAAEarth::EclipticLatitudeJ2000(double JD, bool bHighPrecision)
{
    const double B = bHighPrecision ? CAAVSOP87B_Earth::B(JD)
                                    : abridged(JD, AATables::EarthJ2000_B, AATables::EarthJ2000_B_Size);
    return CT::MapToMinus90To90Range(CT::RadiansToDegrees(B));
}

}  // namespace Telk
