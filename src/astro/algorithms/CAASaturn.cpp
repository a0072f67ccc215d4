#include "astro/algorithms/CAASaturn.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAVSOP87.h"
#include "astro/algorithms/CAAVSOP87D_Saturn.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// The abridged tables hold their amplitudes in units of 1e-8.
double abridged(double JD, const VSOP87Coefficient2* table, std::size_t size)
{
    return CAAVSOP87::Calculate(JD, table, size, false) / 100000000;
}

}  // namespace

double CAASaturn::EclipticLongitude(double JD, bool bHighPrecision)
{
    const double L = bHighPrecision ? CAAVSOP87D_Saturn::L(JD)
                                    : abridged(JD, AATables::Saturn_L, AATables::Saturn_L_Size);
    return CT::MapTo0To360Range(CT::RadiansToDegrees(L));
}

double CAASaturn::EclipticLatitude(double JD, bool bHighPrecision)
{
    const double B = bHighPrecision ? CAAVSOP87D_Saturn::B(JD)
                                    : abridged(JD, AATables::Saturn_B, AATables::Saturn_B_Size);
    return CT::MapToMinus90To90Range(CT::RadiansToDegrees(B));
}

double CAASaturn::RadiusVector(double JD, bool bHighPrecision)
{
    return bHighPrecision ? CAAVSOP87D_Saturn::R(JD) : abridged(JD, AATables::Saturn_R, AATables::Saturn_R_Size);
}

}  // namespace Telk
