#include "astro/algorithms/CAAUranus.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAVSOP87.h"
#include "astro/algorithms/CAAVSOP87D_Uranus.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// The abridged tables hold their amplitudes in units of 1e-8.
double abridged(double JD, const VSOP87Coefficient2* table, std::size_t size)
{
    return CAAVSOP87::Calculate(JD, table, size, false) / 100000000;
}

}  // namespace

double CAAUranus::EclipticLongitude(double JD, bool bHighPrecision)
{
    const double L = bHighPrecision ? CAAVSOP87D_Uranus::L(JD)
                                    : abridged(JD, AATables::Uranus_L, AATables::Uranus_L_Size);
    return CT::MapTo0To360Range(CT::RadiansToDegrees(L));
}

double CAAUranus::EclipticLatitude(double JD, bool bHighPrecision)
{
    const double B = bHighPrecision ? CAAVSOP87D_Uranus::B(JD)
                                    : abridged(JD, AATables::Uranus_B, AATables::Uranus_B_Size);
    return CT::MapToMinus90To90Range(CT::RadiansToDegrees(B));
}

double CAAUranus::RadiusVector(double JD, bool bHighPrecision)
{
    return bHighPrecision ? CAAVSOP87D_Uranus::R(JD) : abridged(JD, AATables::Uranus_R, AATables::Uranus_R_Size);
}

}  // namespace Telk
