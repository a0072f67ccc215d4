/*
 * Sums the nutation series in longitude and obliquity and derives the mean and true obliquity of
 * the ecliptic. Each sum rebuilds the five fundamental angles from JD and walks
 * AATables::Nutation. For every row it combines the integer multipliers into one argument and the
 * amplitudes into one term. TrueObliquityOfEcliptic adds the obliquity sum, in arcseconds, to the
 * mean obliquity in degrees. The right ascension and declination routines take nutations the
 * caller has already computed.
 */
#include "astro/algorithms/CAANutation.h"

#include <cmath>

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAACoordinateTransformation.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

struct FundamentalArguments {
    double T, D, M, Mprime, F, omega;  // degrees, T in Julian centuries
};

FundamentalArguments fundamentalArguments(double JD)
{
    // T is in Julian centuries from JD 2451545.0. Each angle is a cubic in T, reduced to [0, 360)
    // degrees.
    const double T = (JD - 2451545.0) / 36525;
    const double T2 = T * T;
    const double T3 = T2 * T;
    FundamentalArguments a;
    a.T = T;
    a.D = CT::MapTo0To360Range(297.85036 + 445267.11148 * T - 0.0019142 * T2 + T3 / 189474);
    a.M = CT::MapTo0To360Range(357.52772 + 35999.05034 * T - 0.0001603 * T2 - T3 / 300000);
    a.Mprime = CT::MapTo0To360Range(134.96298 + 477198.867398 * T + 0.0086972 * T2 + T3 / 56250);
    a.F = CT::MapTo0To360Range(93.27191 + 483202.017538 * T - 0.0036825 * T2 + T3 / 327270);
    a.omega = CT::MapTo0To360Range(125.04452 - 1934.136261 * T + 0.0020708 * T2 + T3 / 450000);
    return a;
}

double argumentRadians(const NutationCoefficient& c, const FundamentalArguments& a)
{
    // The row's multipliers select which combination of the five angles forms this term's
    // argument.
    return CT::DegreesToRadians(a.D * c.D + a.M * c.M + a.Mprime * c.Mprime + a.F * c.F + a.omega * c.omega);
}

}  // namespace

double CAANutation::NutationInLongitude(double JD)
{
    const FundamentalArguments a = fundamentalArguments(JD);
    double value = 0;
    for (std::size_t i = 0; i < AATables::NutationSize; ++i) {
        const NutationCoefficient& c = AATables::Nutation[i];
        // Each amplitude changes linearly with T, and the factor 0.0001 brings the sum to
        // arcseconds.
        value += (c.sincoeff1 + c.sincoeff2 * a.T) * std::sin(argumentRadians(c, a)) * 0.0001;
    }
    return value;
}

double CAANutation::NutationInObliquity(double JD)
{
    const FundamentalArguments a = fundamentalArguments(JD);
    double value = 0;
    for (std::size_t i = 0; i < AATables::NutationSize; ++i) {
        const NutationCoefficient& c = AATables::Nutation[i];
        value += (c.coscoeff1 + c.coscoeff2 * a.T) * std::cos(argumentRadians(c, a)) * 0.0001;
    }
    return value;
}

double CAANutation::NutationInRightAscension(double Alpha, double Delta, double Obliquity,
                                             double NutationInLongitude, double NutationInObliquity)
{
    Alpha = CT::HoursToRadians(Alpha);
    Delta = CT::DegreesToRadians(Delta);
    Obliquity = CT::DegreesToRadians(Obliquity);
    // The result is linear in both nutations, so it comes out in their unit. At Alpha 0 and Delta
    // 0 it reduces to cos(Obliquity) times NutationInLongitude.
    return (std::cos(Obliquity) + std::sin(Obliquity) * std::sin(Alpha) * std::tan(Delta)) * NutationInLongitude
        - std::cos(Alpha) * std::tan(Delta) * NutationInObliquity;
}

double CAANutation::NutationInDeclination(double Alpha, double Obliquity, double NutationInLongitude,
                                          double NutationInObliquity)
{
    Alpha = CT::HoursToRadians(Alpha);
    Obliquity = CT::DegreesToRadians(Obliquity);
    // At Alpha 0 this is sin(Obliquity) times NutationInLongitude; at Alpha 6 h it is
    // NutationInObliquity alone.
    return std::sin(Obliquity) * std::cos(Alpha) * NutationInLongitude + std::sin(Alpha) * NutationInObliquity;
}

double CAANutation::MeanObliquityOfEcliptic(double JD)
{
    // U counts units of 10000 Julian years (3652500 days) from JD 2451545.0. At that date U is 0
    // and the result is exactly 23°26'21.448".
    const double U = (JD - 2451545.0) / 3652500;
    // Horner form of -4680.93 U - 1.55 U^2 + 1999.25 U^3 ... + 2.45 U^10 (arcseconds).
    const double series =
        U * (-4680.93 + U * (-1.55 + U * (1999.25 + U * (-51.38 + U * (-249.67 + U * (-39.05 + U * (7.12 + U * (27.87 + U * (5.79 + U * 2.45)))))))));
    return CT::DMSToDegrees(23, 26, 21.448) + CT::DMSToDegrees(0, 0, series);
}

double CAANutation::TrueObliquityOfEcliptic(double JD)
{
    // Both calls recompute the fundamental angles from the same JD.
    return MeanObliquityOfEcliptic(JD) + CT::DMSToDegrees(0, 0, NutationInObliquity(JD));
}

}  // namespace Telk
