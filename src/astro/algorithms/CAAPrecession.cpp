/*
 * Moves equatorial and ecliptic places between equinoxes and applies proper motion. The two
 * equatorial routines differ only in their polynomial angles and share rotate for the rotation
 * itself; PrecessEcliptic has its own angles. Both the starting epoch JD0 and the target JD are
 * Julian days. The angles are cubics in the elapsed time t, with coefficients that depend on T at
 * JD0. The proper-motion routines either shift the angles linearly or move the star along a
 * straight line in space.
 */
#include "astro/algorithms/CAAPrecession.h"

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// Every polynomial below yields arcseconds, so each angle passes through this before use.
double arcsecToRadians(double arcsec) { return CT::DegreesToRadians(CT::DMSToDegrees(0, 0, arcsec)); }

// Rotates (alpha, delta) in radians by the precession angles sigma, theta
// (radians); returns atan2(A, B) and C.
void rotate(double alpha, double delta, double sigma, double theta, double& atanAB, double& C)
{
    // sigma is added to alpha before the tilt by theta, and the caller adds the remaining angle
    // afterwards. With sigma and theta 0, A = cos delta sin alpha, B = cos delta cos alpha and C =
    // sin delta, which returns the input.
    const double A = std::cos(delta) * std::sin(alpha + sigma);
    const double B =
        std::cos(theta) * std::cos(delta) * std::cos(alpha + sigma) - std::sin(theta) * std::sin(delta);
    C = std::sin(theta) * std::cos(delta) * std::cos(alpha + sigma) + std::cos(theta) * std::sin(delta);
    atanAB = std::atan2(A, B);
}

}  // namespace

CAA2DCoordinate CAAPrecession::PrecessEquatorial(double Alpha, double Delta, double JD0, double JD)
{
    const double T = (JD0 - 2451545.0) / 36525;
    const double T2 = T * T;
    // t is the span from JD0 to JD. When JD equals JD0 every angle is 0, and the position comes
    // back unchanged, with right ascension wrapped to [0, 24).
    const double t = (JD - JD0) / 36525;
    const double t2 = t * t;
    const double t3 = t2 * t;

    const double sigma = arcsecToRadians((2306.2181 + 1.39656 * T - 0.000139 * T2) * t
                                         + (0.30188 - 0.000344 * T) * t2 + 0.017998 * t3);
    const double zeta = arcsecToRadians((2306.2181 + 1.39656 * T - 0.000139 * T2) * t
                                        + (1.09468 + 0.000066 * T) * t2 + 0.018203 * t3);
    const double theta = arcsecToRadians((2004.3109 - 0.8533 * T - 0.000217 * T2) * t
                                         - (0.42665 + 0.000217 * T) * t2 - 0.041833 * t3);
    double atanAB = 0;
    double C = 0;
    rotate(CT::HoursToRadians(Alpha), CT::DegreesToRadians(Delta), sigma, theta, atanAB, C);

    CAA2DCoordinate value;
    value.X = CT::MapTo0To24Range(CT::RadiansToHours(atanAB + zeta));
    // asin of C keeps the declination within [-90, 90].
    value.Y = CT::RadiansToDegrees(std::asin(C));
    return value;
}

CAA2DCoordinate CAAPrecession::PrecessEquatorialFK4(double Alpha, double Delta, double JD0, double JD)
{
    // Both T and t are in units of 36524.2199 days, T counted from 2415020.3135.
    const double T = (JD0 - 2415020.3135) / 36524.2199;
    const double t = (JD - JD0) / 36524.2199;
    const double t2 = t * t;
    const double t3 = t2 * t;

    const double sigmaArcsec = (2304.250 + 1.396 * T) * t + 0.302 * t2 + 0.018 * t3;
    const double sigma = arcsecToRadians(sigmaArcsec);
    const double zeta = arcsecToRadians(sigmaArcsec + 0.791 * t2 + 0.001 * t3);
    const double theta = arcsecToRadians((2004.682 - 0.853 * T) * t - 0.426 * t2 - 0.042 * t3);
    double atanAB = 0;
    double C = 0;
    rotate(CT::HoursToRadians(Alpha), CT::DegreesToRadians(Delta), sigma, theta, atanAB, C);

    CAA2DCoordinate value;
    // The sum is treated as hours, so this term adds 0.0775 + 0.0850 T seconds of time after the
    // rotation.
    value.X = CT::MapTo0To24Range(CT::RadiansToHours(atanAB + zeta) + CT::DMSToDegrees(0, 0, 0.0775 + 0.0850 * T));
    value.Y = CT::RadiansToDegrees(std::asin(C));
    return value;
}

CAA2DCoordinate CAAPrecession::PrecessEcliptic(double Lambda, double Beta, double JD0, double JD)
{
    const double T = (JD0 - 2451545.0) / 36525;
    const double T2 = T * T;
    const double t = (JD - JD0) / 36525;
    const double t2 = t * t;
    const double t3 = t2 * t;

    const double eta = arcsecToRadians((47.0029 - 0.06603 * T + 0.000598 * T2) * t
                                       + (-0.03302 + 0.000598 * T) * t2 + 0.000060 * t3);
    // pi has a part that does not depend on t. At t 0, eta and p are 0 and atan2(A, B) is pi -
    // lambda, so p + pi - atan2(A, B) gives back lambda.
    const double pi = arcsecToRadians(629554.9824 + 3289.4789 * T + 0.60622 * T2
                                      - (869.8089 + 0.50491 * T) * t + 0.03536 * t2);
    const double p = arcsecToRadians((5029.0966 + 2.22226 * T - 0.000042 * T2) * t
                                     + (1.11113 - 0.000042 * T) * t2 - 0.000006 * t3);
    const double lambda = CT::DegreesToRadians(Lambda);
    const double beta = CT::DegreesToRadians(Beta);

    const double A = std::cos(eta) * std::cos(beta) * std::sin(pi - lambda) - std::sin(eta) * std::sin(beta);
    const double B = std::cos(beta) * std::cos(pi - lambda);
    const double C = std::cos(eta) * std::sin(beta) + std::sin(eta) * std::cos(beta) * std::sin(pi - lambda);

    CAA2DCoordinate value;
    value.X = CT::MapTo0To360Range(CT::RadiansToDegrees(p + pi - std::atan2(A, B)));
    value.Y = CT::RadiansToDegrees(std::asin(C));
    return value;
}

CAA2DCoordinate CAAPrecession::AdjustPositionUsingUniformProperMotion(double t, double Alpha, double Delta,
                                                                      double PMAlpha, double PMDelta)
{
    CAA2DCoordinate value;
    // PMAlpha is taken in seconds of time per year and PMDelta in arcseconds per year, with t in
    // years. For example, 0.5 s/yr over 100 years adds 50 s, about 0.01389 h.
    value.X = CT::MapTo0To24Range(Alpha + PMAlpha * t / 3600);
    value.Y = CT::MapToMinus90To90Range(Delta + PMDelta * t / 3600);
    return value;
}

CAA2DCoordinate CAAPrecession::AdjustPositionUsingMotionInSpace(double r, double DeltaR, double t, double Alpha,
                                                                double Delta, double PMAlpha, double PMDelta)
{
    DeltaR /= 977792;   // parsecs per year
    // 13751 is 206265 / 15, so PMAlpha arrives in seconds of time per year and PMDelta in
    // arcseconds per year.
    PMAlpha /= 13751;   // radians per year
    PMDelta /= 206265;  // radians per year
    Alpha = CT::HoursToRadians(Alpha);
    Delta = CT::DegreesToRadians(Delta);

    // Rectangular coordinates in the unit of r; r must be nonzero because the velocity divides by
    // it.
    const double x = r * std::cos(Delta) * std::cos(Alpha);
    const double y = r * std::cos(Delta) * std::sin(Alpha);
    const double z = r * std::sin(Delta);
    const double dx = x / r * DeltaR - z * PMDelta * std::cos(Alpha) - y * PMAlpha;
    const double dy = y / r * DeltaR - z * PMDelta * std::sin(Alpha) + x * PMAlpha;
    const double dz = z / r * DeltaR + r * PMDelta * std::cos(Delta);
    // Straight-line motion over t years, with the velocity fixed at its starting value.
    const double x2 = x + t * dx;
    const double y2 = y + t * dy;
    const double z2 = z + t * dz;

    CAA2DCoordinate value;
    value.X = CT::MapTo0To24Range(CT::RadiansToHours(std::atan2(y2, x2)));
    // atan2 against the projected length keeps the declination in [-90, 90] without clamping.
    value.Y = CT::RadiansToDegrees(std::atan2(z2, std::sqrt(x2 * x2 + y2 * y2)));
    return value;
}

CAA2DCoordinate CAAPrecession::EquatorialPMToEcliptic(double Alpha, double Delta, double Beta, double PMAlpha,
                                                      double PMDelta, double Epsilon)
{
    Epsilon = CT::DegreesToRadians(Epsilon);
    // Alpha is taken in degrees here, unlike the other routines, which take hours.
    Alpha = CT::DegreesToRadians(Alpha);
    Delta = CT::DegreesToRadians(Delta);
    Beta = CT::DegreesToRadians(Beta);

    const double cosb = std::cos(Beta);
    const double sinEpsilon = std::sin(Epsilon);
    const double K = std::cos(Epsilon) * std::cos(Delta) + sinEpsilon * std::sin(Delta) * std::sin(Alpha);

    CAA2DCoordinate value;
    // Both results are linear in the proper motions and keep their unit. The division by cos Beta
    // leaves them undefined at Beta of ±90 degrees.
    value.X = (PMDelta * sinEpsilon * std::cos(Alpha) + PMAlpha * std::cos(Delta) * K) / (cosb * cosb);
    value.Y = (PMDelta * K - PMAlpha * sinEpsilon * std::cos(Alpha) * std::cos(Delta)) / cosb;
    return value;
}

}  // namespace Telk
