/*
 * Gives the Earth's heliocentric ecliptic coordinates by delegating to one of two PlanetSeries
 * bundles, each pairing full series functions with abridged coefficient tables, and adds a cubic
 * polynomial for the Sun's mean anomaly.
 */
#include "astro/algorithms/CAAEarth.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/PlanetSeries.h"
#include "astro/algorithms/CAAVSOP87B_Earth.h"
#include "astro/algorithms/CAAVSOP87D_Earth.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// Of date: the complete series VSOP87 D; referred to J2000: VSOP87 B.
const PlanetSeries& ofDate()
{
    // A function-local static is built once, on the first call; C++ makes that initialization
    // thread-safe, and all callers share the returned reference.
    static const PlanetSeries s{&CAAVSOP87D_Earth::L, &CAAVSOP87D_Earth::B, &CAAVSOP87D_Earth::R,
                                AATables::Earth_L, AATables::Earth_L_Size,
                                AATables::Earth_B, AATables::Earth_B_Size,
                                AATables::Earth_R, AATables::Earth_R_Size};
    return s;
}

const PlanetSeries& j2000()
{
    // The functions below read only longitude and latitude from this bundle; the radius vector
    // always comes from ofDate().
    static const PlanetSeries s{&CAAVSOP87B_Earth::L, &CAAVSOP87B_Earth::B, &CAAVSOP87B_Earth::R,
                                AATables::EarthJ2000_L, AATables::EarthJ2000_L_Size,
                                AATables::EarthJ2000_B, AATables::EarthJ2000_B_Size,
                                AATables::Earth_R, AATables::Earth_R_Size};
    return s;
}

}  // namespace

double CAAEarth::EclipticLongitude(double JD, bool bHighPrecision) { return ofDate().longitude(JD, bHighPrecision); }
double CAAEarth::EclipticLatitude(double JD, bool bHighPrecision) { return ofDate().latitude(JD, bHighPrecision); }
double CAAEarth::RadiusVector(double JD, bool bHighPrecision) { return ofDate().radiusVector(JD, bHighPrecision); }

double CAAEarth::SunMeanAnomaly(double JD)
{
    // T is Julian centuries of 36525 days from JD 2451545. At that JD the result is 357.5291092
    // degrees, and the cubic is wrapped into 0..360.
    const double T = (JD - 2451545) / 36525;
    const double T2 = T * T;
    const double T3 = T2 * T;
    return CT::MapTo0To360Range(357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000);
}

double CAAEarth::EclipticLongitudeJ2000(double JD, bool bHighPrecision) { return j2000().longitude(JD, bHighPrecision); }
double CAAEarth::EclipticLatitudeJ2000(double JD, bool bHighPrecision) { return j2000().latitude(JD, bHighPrecision); }

}  // namespace Telk
