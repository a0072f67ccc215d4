/*
 * Derives the geocentric Sun from the Earth's heliocentric series: its longitude is the Earth's
 * plus 180 degrees and its latitude is the Earth's negated. The geometric values feed the FK5
 * correction. The FK5 values feed the apparent longitude and the mean-equinox rectangular
 * coordinates. The J2000 values become rectangular ecliptic coordinates that CAAFK5 rotates into
 * equatorial frames. Every operation re-evaluates the Earth series it needs, and only the
 * any-equinox result is kept, per thread, for a repeat of the same arguments.
 */
#include "astro/algorithms/CAASun.h"

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAEarth.h"
#include "astro/algorithms/CAAFK5.h"
#include "astro/algorithms/CAANutation.h"
#include "astro/algorithms/LastResult.h"

namespace Telk {

namespace {
using CT = CAACoordinateTransformation;
}  // namespace

double CAASun::GeometricEclipticLongitude(double JD, bool bHighPrecision)
{
    // Reduced to [0, 360) because adding 180 to a longitude of, say, 270 gives 450.
    return CT::MapTo0To360Range(CAAEarth::EclipticLongitude(JD, bHighPrecision) + 180);
}

double CAASun::GeometricEclipticLatitude(double JD, bool bHighPrecision)
{
    return -CAAEarth::EclipticLatitude(JD, bHighPrecision);
}

double CAASun::GeometricEclipticLongitudeJ2000(double JD, bool bHighPrecision)
{
    return CT::MapTo0To360Range(CAAEarth::EclipticLongitudeJ2000(JD, bHighPrecision) + 180);
}

double CAASun::GeometricEclipticLatitudeJ2000(double JD, bool bHighPrecision)
{
    return -CAAEarth::EclipticLatitudeJ2000(JD, bHighPrecision);
}

double CAASun::GeometricFK5EclipticLongitude(double JD, bool bHighPrecision)
{
    // Both geometric values are computed because the longitude correction depends on the latitude
    // as well.
    const double Longitude = GeometricEclipticLongitude(JD, bHighPrecision);
    const double Latitude = GeometricEclipticLatitude(JD, bHighPrecision);
    return Longitude + CAAFK5::CorrectionInLongitude(Longitude, Latitude, JD);
}

double CAASun::GeometricFK5EclipticLatitude(double JD, bool bHighPrecision)
{
    // The latitude correction needs only the longitude, and it takes the uncorrected one, as the
    // longitude case does.
    const double Longitude = GeometricEclipticLongitude(JD, bHighPrecision);
    const double Latitude = GeometricEclipticLatitude(JD, bHighPrecision);
    return Latitude + CAAFK5::CorrectionInLatitude(Longitude, JD);
}

double CAASun::ApparentEclipticLongitude(double JD, bool bHighPrecision)
{
    double Longitude = GeometricFK5EclipticLongitude(JD, bHighPrecision);
    // Nutation in longitude arrives in arcseconds; DMSToDegrees with zero degrees and minutes
    // turns it into degrees.
    Longitude += CT::DMSToDegrees(0, 0, CAANutation::NutationInLongitude(JD));

    const double R = CAAEarth::RadiusVector(JD, bHighPrecision);
    // Aberration: the high-precision branch scales the Sun's daily motion by R. Near J2000.0 with
    // R = 1, 0.005775518 * 3548.193 gives about -20.49 arcseconds, close to the fixed 20.4898 / R
    // arcseconds of the low-precision branch.
    if (bHighPrecision)
        Longitude += CT::DMSToDegrees(0, 0, -0.005775518 * R * VariationGeometricEclipticLongitude(JD));
    else
        Longitude -= CT::DMSToDegrees(0, 0, 20.4898 / R);
    return Longitude;
}

double CAASun::ApparentEclipticLatitude(double JD, bool bHighPrecision)
{
    // Neither nutation nor aberration is applied to the latitude, so the apparent value equals the
    // FK5 one.
    return GeometricFK5EclipticLatitude(JD, bHighPrecision);
}

double CAASun::VariationGeometricEclipticLongitude(double JD)
{
    // tau counts Julian millennia from J2000.0 and the sine arguments are in degrees, so at tau =
    // 0 each term reduces to its amplitude times the sine of its constant phase.
    const double tau = (JD - 2451545) / 365250;
    const double tau2 = tau * tau;
    const double tau3 = tau2 * tau;
    auto s = [](double degrees) { return std::sin(CT::DegreesToRadians(degrees)); };
    return 3548.193 + 118.568 * s(87.5287 + 359993.7286 * tau) + 2.476 * s(85.0561 + 719987.4571 * tau)
        + 1.376 * s(27.8502 + 4452671.1152 * tau) + 0.119 * s(73.1375 + 450368.8564 * tau)
        + 0.114 * s(337.2264 + 329644.6718 * tau) + 0.086 * s(222.54 + 659289.3436 * tau)
        + 0.078 * s(162.8136 + 9224659.7915 * tau) + 0.054 * s(82.5823 + 1079981.1857 * tau)
        + 0.052 * s(171.5189 + 225184.4282 * tau) + 0.034 * s(30.3214 + 4092677.3866 * tau)
        + 0.033 * s(119.8105 + 337181.4711 * tau) + 0.023 * s(247.5418 + 299295.6151 * tau)
        + 0.023 * s(325.1526 + 315559.556 * tau) + 0.021 * s(155.1241 + 675553.2846 * tau)
        + 7.311 * tau * s(333.4515 + 359993.7286 * tau) + 0.305 * tau * s(330.9814 + 719987.4571 * tau)
        + 0.010 * tau * s(328.517 + 1079981.1857 * tau) + 0.309 * tau2 * s(241.4518 + 359993.7286 * tau)
        + 0.021 * tau2 * s(205.0482 + 719987.4571 * tau) + 0.004 * tau2 * s(297.861 + 4452671.1152 * tau)
        + 0.010 * tau3 * s(154.7066 + 359993.7286 * tau);
}

CAA3DCoordinate CAASun::EquatorialRectangularCoordinatesMeanEquinox(double JD, bool bHighPrecision)
{
    const double Longitude = CT::DegreesToRadians(GeometricFK5EclipticLongitude(JD, bHighPrecision));
    const double Latitude = CT::DegreesToRadians(GeometricFK5EclipticLatitude(JD, bHighPrecision));
    const double R = CAAEarth::RadiusVector(JD, bHighPrecision);
    // Rotating by the mean obliquity, without nutation, keeps these coordinates on the mean
    // equator and equinox of date.
    const double epsilon = CT::DegreesToRadians(CAANutation::MeanObliquityOfEcliptic(JD));

    CAA3DCoordinate value;
    value.X = R * std::cos(Latitude) * std::cos(Longitude);
    value.Y = R * (std::cos(Latitude) * std::sin(Longitude) * std::cos(epsilon) - std::sin(Latitude) * std::sin(epsilon));
    value.Z = R * (std::cos(Latitude) * std::sin(Longitude) * std::sin(epsilon) + std::sin(Latitude) * std::cos(epsilon));
    return value;
}

CAA3DCoordinate CAASun::EclipticRectangularCoordinatesJ2000(double JD, bool bHighPrecision)
{
    const double Longitude = CT::DegreesToRadians(GeometricEclipticLongitudeJ2000(JD, bHighPrecision));
    const double Latitude = CT::DegreesToRadians(GeometricEclipticLatitudeJ2000(JD, bHighPrecision));
    // The Earth's heliocentric distance is also the Sun's geocentric distance, so it serves as the
    // length of the vector.
    const double R = CAAEarth::RadiusVector(JD, bHighPrecision);

    CAA3DCoordinate value;
    const double coslatitude = std::cos(Latitude);
    value.X = R * coslatitude * std::cos(Longitude);
    value.Y = R * coslatitude * std::sin(Longitude);
    value.Z = R * std::sin(Latitude);
    return value;
}

CAA3DCoordinate CAASun::EquatorialRectangularCoordinatesJ2000(double JD, bool bHighPrecision)
{
    return CAAFK5::ConvertVSOPToFK5J2000(EclipticRectangularCoordinatesJ2000(JD, bHighPrecision));
}

CAA3DCoordinate CAASun::EquatorialRectangularCoordinatesB1950(double JD, bool bHighPrecision)
{
    return CAAFK5::ConvertVSOPToFK5B1950(EclipticRectangularCoordinatesJ2000(JD, bHighPrecision));
}

CAA3DCoordinate CAASun::EquatorialRectangularCoordinatesAnyEquinox(double JD, double JDEquinox,
                                                                   bool bHighPrecision)
{
    // Asked once per comet when a list of them is placed for one moment.
    thread_local LastResult<CAA3DCoordinate, 3> last;
    // The key holds only doubles, so the flag is stored as 1.0 or 0.0. A repeat of the same JD,
    // equinox and flag returns the kept result without evaluating the series again.
    return last.get({JD, JDEquinox, bHighPrecision ? 1.0 : 0.0}, [&] {
        return CAAFK5::ConvertVSOPToFK5AnyEquinox(EquatorialRectangularCoordinatesJ2000(JD, bHighPrecision),
                                                  JDEquinox);
    });
}

}  // namespace Telk
