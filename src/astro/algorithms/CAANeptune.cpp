#include "astro/algorithms/CAANeptune.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAVSOP87.h"
#include "astro/algorithms/CAAVSOP87D_Neptune.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// The abridged tables hold their amplitudes in units of 1e-8.
double abridged(double JD, const VSOP87Coefficient2* table, std::size_t size)
{
    return CAAVSOP87::Calculate(JD, table, size, false) / 100000000;
}

}  // namespace

double CAANeptune::EclipticLongitude(double JD, bool bHighPrecision)
{
    const double L = bHighPrecision ? CAAVSOP87D_Neptune::L(JD)
                                    : abridged(JD, AATables::Neptune_L, AATables::Neptune_L_Size);
    return CT::MapTo0To360Range(CT::RadiansToDegrees(L));
}

double CAANeptune::EclipticLatitude(double JD, bool bHighPrecision)
{
    const double B = bHighPrecision ? CAAVSOP87D_Neptune::B(JD)
                                    : abridged(JD, AATables::Neptune_B, AATables::Neptune_B_Size);
    return CT::MapToMinus90To90Range(CT::RadiansToDegrees(B));
}

double CAANeptune::RadiusVector(double JD, bool bHighPrecision)
{
    return bHighPrecision ? CAAVSOP87D_Neptune::R(JD) : abridged(JD, AATables::Neptune_R, AATables::Neptune_R_Size);
}

}  // namespace Telk
