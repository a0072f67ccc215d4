#include "astro/algorithms/CAAMars.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAVSOP87.h"
#include "astro/algorithms/CAAVSOP87D_Mars.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// The abridged tables hold their amplitudes in units of 1e-8.
double abridged(double JD, const VSOP87Coefficient2* table, std::size_t size)
{
    return CAAVSOP87::Calculate(JD, table, size, false) / 100000000;
}

}  // namespace

double CAAMars::EclipticLongitude(double JD, bool bHighPrecision)
{
    const double L = bHighPrecision ? CAAVSOP87D_Mars::L(JD)
                                    : abridged(JD, AATables::Mars_L, AATables::Mars_L_Size);
    return CT::MapTo0To360Range(CT::RadiansToDegrees(L));
}

double CAAMars::EclipticLatitude(double JD, bool bHighPrecision)
{
    const double B = bHighPrecision ? CAAVSOP87D_Mars::B(JD)
                                    : abridged(JD, AATables::Mars_B, AATables::Mars_B_Size);
    return CT::MapToMinus90To90Range(CT::RadiansToDegrees(B));
}

double CAAMars::RadiusVector(double JD, bool bHighPrecision)
{
    return bHighPrecision ? CAAVSOP87D_Mars::R(JD) : abridged(JD, AATables::Mars_R, AATables::Mars_R_Size);
}

}  // namespace Telk
