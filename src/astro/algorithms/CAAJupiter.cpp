#include "astro/algorithms/CAAJupiter.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAVSOP87.h"
#include "astro/algorithms/CAAVSOP87D_Jupiter.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// The abridged tables hold their amplitudes in units of 1e-8.
double abridged(double JD, const VSOP87Coefficient2* table, std::size_t size)
{
    return CAAVSOP87::Calculate(JD, table, size, false) / 100000000;
}

}  // namespace

double CAAJupiter::EclipticLongitude(double JD, bool bHighPrecision)
{
    const double L = bHighPrecision ? CAAVSOP87D_Jupiter::L(JD)
                                    : abridged(JD, AATables::Jupiter_L, AATables::Jupiter_L_Size);
    return CT::MapTo0To360Range(CT::RadiansToDegrees(L));
}

double CAAJupiter::EclipticLatitude(double JD, bool bHighPrecision)
{
    const double B = bHighPrecision ? CAAVSOP87D_Jupiter::B(JD)
                                    : abridged(JD, AATables::Jupiter_B, AATables::Jupiter_B_Size);
    return CT::MapToMinus90To90Range(CT::RadiansToDegrees(B));
}

double CAAJupiter::RadiusVector(double JD, bool bHighPrecision)
{
    return bHighPrecision ? CAAVSOP87D_Jupiter::R(JD) : abridged(JD, AATables::Jupiter_R, AATables::Jupiter_R_Size);
}

}  // namespace Telk
