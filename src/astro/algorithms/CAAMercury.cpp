#include "astro/algorithms/CAAMercury.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAVSOP87.h"
#include "astro/algorithms/CAAVSOP87D_Mercury.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// The abridged tables hold their amplitudes in units of 1e-8.
double abridged(double JD, const VSOP87Coefficient2* table, std::size_t size)
{
    return CAAVSOP87::Calculate(JD, table, size, false) / 100000000;
}

}  // namespace

double CAAMercury::EclipticLongitude(double JD, bool bHighPrecision)
{
    const double L = bHighPrecision ? CAAVSOP87D_Mercury::L(JD)
                                    : abridged(JD, AATables::Mercury_L, AATables::Mercury_L_Size);
    return CT::MapTo0To360Range(CT::RadiansToDegrees(L));
}

double CAAMercury::EclipticLatitude(double JD, bool bHighPrecision)
{
    const double B = bHighPrecision ? CAAVSOP87D_Mercury::B(JD)
                                    : abridged(JD, AATables::Mercury_B, AATables::Mercury_B_Size);
    return CT::MapToMinus90To90Range(CT::RadiansToDegrees(B));
}

double CAAMercury::RadiusVector(double JD, bool bHighPrecision)
{
    return bHighPrecision ? CAAVSOP87D_Mercury::R(JD) : abridged(JD, AATables::Mercury_R, AATables::Mercury_R_Size);
}

}  // namespace Telk
