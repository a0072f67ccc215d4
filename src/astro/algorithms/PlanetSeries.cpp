/*
 * Converts a PlanetSeries into degrees and AU. Each operation picks the complete function or the
 * abridged table by bHighPrecision, converts the resulting radians to degrees, and maps the
 * longitude into [0, 360) and the latitude with MapToMinus90To90Range.
 */
#include "astro/algorithms/PlanetSeries.h"

#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAVSOP87.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

double abridged(double JD, const VSOP87Coefficient2* table, std::size_t size)
{
    // Dividing by 1e8 means a raw sum of 100000000 becomes 1 radian or 1 AU; bAngle stays false,
    // and range reduction happens afterwards in degrees.
    return CAAVSOP87::Calculate(JD, table, size, false) / 100000000;
}

}  // namespace

double PlanetSeries::longitude(double JD, bool bHighPrecision) const
{
    const double l = bHighPrecision ? fullL(JD) : abridged(JD, L, nL);
    return CT::MapTo0To360Range(CT::RadiansToDegrees(l));
}

double PlanetSeries::latitude(double JD, bool bHighPrecision) const
{
    const double b = bHighPrecision ? fullB(JD) : abridged(JD, B, nB);
    return CT::MapToMinus90To90Range(CT::RadiansToDegrees(b));
}

double PlanetSeries::radiusVector(double JD, bool bHighPrecision) const
{
    return bHighPrecision ? fullR(JD) : abridged(JD, R, nR);
}

}  // namespace Telk
