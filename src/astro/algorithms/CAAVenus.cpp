#include "astro/algorithms/CAAVenus.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAVSOP87.h"
#include "astro/algorithms/CAAVSOP87D_Venus.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// The abridged tables hold their amplitudes in units of 1e-8.
double abridged(double JD, const VSOP87Coefficient2* table, std::size_t size)
{
    return CAAVSOP87::Calculate(JD, table, size, false) / 100000000;
}

}  // namespace

double CAAVenus::EclipticLongitude(double JD, bool bHighPrecision)
{
    const double L = bHighPrecision ? CAAVSOP87D_Venus::L(JD)
                                    : abridged(JD, AATables::Venus_L, AATables::Venus_L_Size);
    return CT::MapTo0To360Range(CT::RadiansToDegrees(L));
}

double CAAVenus::EclipticLatitude(double JD, bool bHighPrecision)
{
    const double B = bHighPrecision ? CAAVSOP87D_Venus::B(JD)
                                    : abridged(JD, AATables::Venus_B, AATables::Venus_B_Size);
    return CT::MapToMinus90To90Range(CT::RadiansToDegrees(B));
}

double CAAVenus::RadiusVector(double JD, bool bHighPrecision)
{
    return bHighPrecision ? CAAVSOP87D_Venus::R(JD) : abridged(JD, AATables::Venus_R, AATables::Venus_R_Size);
}

}  // namespace Telk
