/*
 * Converts between distance and equatorial horizontal parallax and moves geocentric places to
 * topocentric ones. Each position routine takes rho sin phi' and rho cos phi' from CAAGlobe, the
 * body's parallax from asin(kSinSolarParallax / Distance), and apparent Greenwich sidereal time
 * from CAASidereal. The equatorial routines turn that sidereal time into a local hour angle.
 * Equatorial2TopocentricDelta returns first-order corrections, while Equatorial2Topocentric
 * returns the rigorous place.
 */
#include "astro/algorithms/CAAParallax.h"

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAGlobe.h"
#include "astro/algorithms/CAASidereal.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// sin of the Sun's equatorial horizontal parallax, 8.794 arcseconds.
const double kSinSolarParallax = 4.263451510385646e-5;

// The local hour angle in radians; longitude positive west.
double localHourAngle(double Alpha, double Longitude, double JD)
{
    const double theta = CAASidereal::ApparentGreenwichSiderealTime(JD);
    // Longitude in degrees over 15 gives hours; with west positive, subtracting it turns Greenwich
    // time into local time before Alpha is removed.
    return CT::HoursToRadians(theta - Longitude / 15 - Alpha);
}

}  // namespace

CAA2DCoordinate CAAParallax::Equatorial2TopocentricDelta(double Alpha, double Delta, double Distance,
                                                         double Longitude, double Latitude, double Height, double JD)
{
    const double RhoSinThetaPrime = CAAGlobe::RhoSinThetaPrime(Latitude, Height);
    const double RhoCosThetaPrime = CAAGlobe::RhoCosThetaPrime(Latitude, Height);
    // For a Distance of 1 AU, pi is 8.794 arcseconds, here in radians.
    const double pi = std::asin(kSinSolarParallax / Distance);
    const double H = localHourAngle(Alpha, Longitude, JD);
    const double cosH = std::cos(H);
    const double sinH = std::sin(H);
    Delta = CT::DegreesToRadians(Delta);
    const double cosDelta = std::cos(Delta);

    CAA2DCoordinate delta;
    // First-order shifts that use pi as its own sine. X is in hours and Y in degrees, both to be
    // added to Alpha and Delta. X divides by cos Delta, so it grows without bound toward the
    // poles.
    delta.X = CT::RadiansToHours(-pi * RhoCosThetaPrime * sinH / cosDelta);
    delta.Y = CT::RadiansToDegrees(-pi * (RhoSinThetaPrime * cosDelta - RhoCosThetaPrime * cosH * std::sin(Delta)));
    return delta;
}

CAA2DCoordinate CAAParallax::Equatorial2Topocentric(double Alpha, double Delta, double Distance, double Longitude,
                                                    double Latitude, double Height, double JD)
{
    const double RhoSinThetaPrime = CAAGlobe::RhoSinThetaPrime(Latitude, Height);
    const double RhoCosThetaPrime = CAAGlobe::RhoCosThetaPrime(Latitude, Height);
    // NaN for a distance below the Earth's radius, as for every bad input.
    const double sinpi = std::sin(std::asin(kSinSolarParallax / Distance));
    const double H = localHourAngle(Alpha, Longitude, JD);
    const double cosH = std::cos(H);
    const double sinH = std::sin(H);
    Delta = CT::DegreesToRadians(Delta);
    const double cosDelta = std::cos(Delta);

    // DeltaAlpha is in radians, and atan2 keeps its quadrant; with sinpi 0 it is 0 and the place
    // is unchanged.
    const double DeltaAlpha = std::atan2(-RhoCosThetaPrime * sinpi * sinH, cosDelta - RhoCosThetaPrime * sinpi * cosH);
    CAA2DCoordinate topocentric;
    topocentric.X = CT::MapTo0To24Range(Alpha + CT::RadiansToHours(DeltaAlpha));
    // Declination comes straight from atan2, with the cos DeltaAlpha factor in place of a separate
    // asin.
    topocentric.Y = CT::RadiansToDegrees(std::atan2((std::sin(Delta) - RhoSinThetaPrime * sinpi) * std::cos(DeltaAlpha),
                                                    cosDelta - RhoCosThetaPrime * sinpi * cosH));
    return topocentric;
}

CAATopocentricEclipticDetails CAAParallax::Ecliptic2Topocentric(double Lambda, double Beta, double Semidiameter,
                                                                double Distance, double Epsilon, double Latitude,
                                                                double Height, double JD)
{
    const double S = CAAGlobe::RhoSinThetaPrime(Latitude, Height);
    const double C = CAAGlobe::RhoCosThetaPrime(Latitude, Height);
    Lambda = CT::DegreesToRadians(Lambda);
    Beta = CT::DegreesToRadians(Beta);
    Epsilon = CT::DegreesToRadians(Epsilon);
    Semidiameter = CT::DegreesToRadians(Semidiameter);
    const double sine = std::sin(Epsilon);
    const double cose = std::cos(Epsilon);
    const double cosBeta = std::cos(Beta);
    const double sinBeta = std::sin(Beta);
    // Greenwich sidereal time is used as given, since this routine takes no longitude.
    const double theta = CT::HoursToRadians(CAASidereal::ApparentGreenwichSiderealTime(JD));
    const double sintheta = std::sin(theta);
    const double sinpi = std::sin(std::asin(kSinSolarParallax / Distance));

    // N is the shared denominator of the longitude, latitude and semidiameter formulas below.
    const double N = std::cos(Lambda) * cosBeta - C * sinpi * std::cos(theta);
    CAATopocentricEclipticDetails details;
    const double lambdaDash = std::atan2(std::sin(Lambda) * cosBeta - sinpi * (S * sine + C * cose * sintheta), N);
    details.Lambda = CT::MapTo0To360Range(CT::RadiansToDegrees(lambdaDash));
    const double betaDash = std::atan(std::cos(lambdaDash) * (sinBeta - sinpi * (S * cose - C * sine * sintheta)) / N);
    details.Beta = CT::RadiansToDegrees(betaDash);
    // The semidiameter is returned in degrees, like the input it was converted from.
    details.Semidiameter = CT::RadiansToDegrees(std::asin(std::cos(betaDash) * std::cos(lambdaDash) * std::sin(Semidiameter) / N));
    return details;
}

double CAAParallax::ParallaxToDistance(double Parallax)
{
    // Inverse of DistanceToParallax: a parallax of 8.794/3600 degrees gives 1 AU.
    return kSinSolarParallax / std::sin(CT::DegreesToRadians(Parallax));
}

double CAAParallax::DistanceToParallax(double Distance)
{
    return CT::RadiansToDegrees(std::asin(kSinSolarParallax / Distance));
}

}  // namespace Telk
