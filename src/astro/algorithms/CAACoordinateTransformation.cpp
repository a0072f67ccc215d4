/*
 * Converts positions among the equatorial, ecliptic, horizontal and galactic frames, and reduces
 * angles to standard ranges. Each converter turns degree or hour inputs into radians and gets the
 * longitude-like result from atan2, which keeps the quadrant. It gets the latitude-like result
 * from asin, then converts back and reduces with the range helpers below. Epsilon and Latitude are
 * given in degrees.
 */
#include "astro/algorithms/CAACoordinateTransformation.h"

#include <cmath>

namespace Telk {

namespace {
// The galactic pole at declination 27.4 degrees.
const double kSinPoleDec = 0.46019978478385165;
const double kCosPoleDec = 0.8878153851364013;
}  // namespace

CAA2DCoordinate CAACoordinateTransformation::Equatorial2Ecliptic(double Alpha, double Delta, double Epsilon)
{
    Alpha = HoursToRadians(Alpha);
    Delta = DegreesToRadians(Delta);
    Epsilon = DegreesToRadians(Epsilon);
    CAA2DCoordinate ecliptic;
    ecliptic.X = MapTo0To360Range(RadiansToDegrees(
        std::atan2(std::sin(Alpha) * std::cos(Epsilon) + std::tan(Delta) * std::sin(Epsilon), std::cos(Alpha))));
    ecliptic.Y = RadiansToDegrees(
        std::asin(std::sin(Delta) * std::cos(Epsilon) - std::cos(Delta) * std::sin(Epsilon) * std::sin(Alpha)));
    return ecliptic;
}

CAA2DCoordinate CAACoordinateTransformation::Ecliptic2Equatorial(double Lambda, double Beta, double Epsilon)
{
    Lambda = DegreesToRadians(Lambda);
    Beta = DegreesToRadians(Beta);
    Epsilon = DegreesToRadians(Epsilon);
    CAA2DCoordinate equatorial;
    equatorial.X = MapTo0To24Range(RadiansToHours(
        std::atan2(std::sin(Lambda) * std::cos(Epsilon) - std::tan(Beta) * std::sin(Epsilon), std::cos(Lambda))));
    equatorial.Y = RadiansToDegrees(
        std::asin(std::sin(Beta) * std::cos(Epsilon) + std::cos(Beta) * std::sin(Epsilon) * std::sin(Lambda)));
    return equatorial;
}

CAA2DCoordinate CAACoordinateTransformation::Equatorial2Horizontal(double LocalHourAngle, double Delta,
                                                                   double Latitude)
{
    const double H = HoursToRadians(LocalHourAngle);
    Delta = DegreesToRadians(Delta);
    Latitude = DegreesToRadians(Latitude);
    CAA2DCoordinate horizontal;
    // Azimuth counts from the south. On the meridian (H = 0) with Delta below Latitude, the second
    // atan2 argument is positive, which gives 0.
    horizontal.X = MapTo0To360Range(RadiansToDegrees(
        std::atan2(std::sin(H), std::cos(H) * std::sin(Latitude) - std::tan(Delta) * std::cos(Latitude))));
    horizontal.Y = RadiansToDegrees(
        std::asin(std::sin(Latitude) * std::sin(Delta) + std::cos(Latitude) * std::cos(Delta) * std::cos(H)));
    return horizontal;
}

CAA2DCoordinate CAACoordinateTransformation::Horizontal2Equatorial(double Azimuth, double Altitude,
                                                                   double Latitude)
{
    Azimuth = DegreesToRadians(Azimuth);
    Altitude = DegreesToRadians(Altitude);
    Latitude = DegreesToRadians(Latitude);
    CAA2DCoordinate equatorial;
    // X here is the local hour angle in hours, not right ascension, reduced into [0, 24).
    equatorial.X = MapTo0To24Range(RadiansToHours(std::atan2(
        std::sin(Azimuth), std::cos(Azimuth) * std::sin(Latitude) + std::tan(Altitude) * std::cos(Latitude))));
    equatorial.Y = RadiansToDegrees(std::asin(std::sin(Latitude) * std::sin(Altitude)
                                              - std::cos(Latitude) * std::cos(Altitude) * std::cos(Azimuth)));
    return equatorial;
}

CAA2DCoordinate CAACoordinateTransformation::Equatorial2Galactic(double Alpha, double Delta)
{
    const double u = DegreesToRadians(192.25 - HoursToDegrees(Alpha));
    Delta = DegreesToRadians(Delta);
    CAA2DCoordinate galactic;
    const double x = std::atan2(std::sin(u), std::cos(u) * kSinPoleDec - std::tan(Delta) * kCosPoleDec);
    // x lies in (-180, 180] degrees, so 303 - x lies in [123, 483); one subtraction of 360 brings
    // it into [0, 360).
    galactic.X = 303 - RadiansToDegrees(x);
    if (galactic.X >= 360)
        galactic.X -= 360;
    galactic.Y = RadiansToDegrees(std::asin(std::sin(Delta) * kSinPoleDec + std::cos(Delta) * kCosPoleDec * std::cos(u)));
    return galactic;
}

CAA2DCoordinate CAACoordinateTransformation::Galactic2Equatorial(double l, double b)
{
    const double u = DegreesToRadians(l - 123);
    b = DegreesToRadians(b);
    CAA2DCoordinate equatorial;
    const double y = std::atan2(std::sin(u), std::cos(u) * kSinPoleDec - std::tan(b) * kCosPoleDec);
    // y in (-180, 180] gives alpha in (-167.75, 192.25], and adding 360 once when negative makes
    // it [0, 360) before the hour conversion.
    double alpha = RadiansToDegrees(y) + 12.25;
    if (alpha < 0)
        alpha += 360;
    equatorial.X = DegreesToHours(alpha);
    equatorial.Y = RadiansToDegrees(std::asin(std::sin(b) * kSinPoleDec + std::cos(b) * kCosPoleDec * std::cos(u)));
    return equatorial;
}

double CAACoordinateTransformation::MapTo0To360Range(double Degrees)
{
    // fmod keeps the sign of its first argument. So -30 stays -30, which the step below turns into
    // 330, and 725 gives 5.
    double value = std::fmod(Degrees, 360);
    if (value < 0)
        value += 360;
    return value;
}

double CAACoordinateTransformation::MapToMinus90To90Range(double Degrees)
{
    // Folds the angle onto [-90, 90] the way a latitude would: 100 gives 80, 200 gives -20, 300
    // gives -60 and 270 gives -90.
    double value = MapTo0To360Range(Degrees);
    if (value > 270)
        value -= 360;
    else if (value > 90)
        value = 180 - value;
    return value;
}

double CAACoordinateTransformation::MapTo0To24Range(double HourAngle)
{
    double value = std::fmod(HourAngle, 24);
    if (value < 0)
        value += 24;
    return value;
}

double CAACoordinateTransformation::MapTo0To2PIRange(double Angle)
{
    // This is the same fmod-then-add reduction in radians, so -1 gives about 5.283.
    const double twoPi = 6.283185307179586;
    double value = std::fmod(Angle, twoPi);
    if (value < 0)
        value += twoPi;
    return value;
}

double CAACoordinateTransformation::DMSToDegrees(double Degrees, double Minutes, double Seconds, bool bPositive)
{
    // The sign comes from bPositive, not from Degrees: (10, 30, 0, false) gives -10.5, while (-10,
    // 30, 0, true) gives -9.5.
    if (bPositive)
        return Degrees + Minutes / 60 + Seconds / 3600;
    return -Degrees - Minutes / 60 - Seconds / 3600;
}

}  // namespace Telk
