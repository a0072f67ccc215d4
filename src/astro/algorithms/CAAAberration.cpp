/*
 * Supplies the Earth's velocity, either from a summed periodic table or, for high precision, from
 * the VSOP87 derivative, and turns it into annual-aberration corrections. EquatorialAberration
 * projects that velocity onto the direction of the position and divides by the speed of light in
 * the same units. EclipticAberration does not use the velocity; it uses a closed formula around
 * the Sun's geometric longitude.
 */
#include "astro/algorithms/CAAAberration.h"

#include <cmath>

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAFK5.h"
#include "astro/algorithms/CAASun.h"
#include "astro/algorithms/CAAVSOP87A_Earth.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// The speed of light in 1e-8 AU per day.
const double kLightSpeed = 17314463350.0;

CAA3DCoordinate earthVelocityFromTable(double JD)
{
    // T counts Julian centuries from JD 2451545, so JD 2488070 gives T = 1. Each argument below is
    // linear in T, in radians, and each table row combines them with its integer multipliers.
    const double T = (JD - 2451545) / 36525;
    const double L2 = 3.1761467 + 1021.3285546 * T;
    const double L3 = 1.7534703 + 628.3075849 * T;
    const double L4 = 6.2034809 + 334.0612431 * T;
    const double L5 = 0.5995465 + 52.9690965 * T;
    const double L6 = 0.8740168 + 21.3299095 * T;
    const double L7 = 5.4812939 + 7.4781599 * T;
    const double L8 = 5.3118863 + 3.8133036 * T;
    const double Ldash = 3.8103444 + 8399.6847337 * T;
    const double D = 5.1984667 + 7771.3771486 * T;
    const double Mdash = 2.3555559 + 8328.6914289 * T;
    const double F = 1.6279052 + 8433.4661601 * T;

    CAA3DCoordinate velocity;
    for (std::size_t i = 0; i < AATables::AberrationSize; ++i) {
        const AberrationCoefficient& c = AATables::Aberration[i];
        const double A = c.L2 * L2 + c.L3 * L3 + c.L4 * L4 + c.L5 * L5 + c.L6 * L6 + c.L7 * L7 + c.L8 * L8
            + c.Ldash * Ldash + c.D * D + c.Mdash * Mdash + c.F * F;
        const double sinA = std::sin(A);
        const double cosA = std::cos(A);
        // Each coefficient plus its rate times T lets a row's amplitudes drift with time; the sums
        // are in the table's 1e-8 AU per day.
        velocity.X += (c.xsin + c.xsint * T) * sinA + (c.xcos + c.xcost * T) * cosA;
        velocity.Y += (c.ysin + c.ysint * T) * sinA + (c.ycos + c.ycost * T) * cosA;
        velocity.Z += (c.zsin + c.zsint * T) * sinA + (c.zcos + c.zcost * T) * cosA;
    }
    return velocity;
}

}  // namespace

CAA3DCoordinate CAAAberration::EarthVelocity(double JD, bool bHighPrecision)
{
    if (!bHighPrecision)
        return earthVelocityFromTable(JD);
    CAA3DCoordinate ecliptic;
    ecliptic.X = CAAVSOP87A_Earth::X_DASH(JD);
    ecliptic.Y = CAAVSOP87A_Earth::Y_DASH(JD);
    ecliptic.Z = CAAVSOP87A_Earth::Z_DASH(JD);
    CAA3DCoordinate velocity = CAAFK5::ConvertVSOPToFK5J2000(ecliptic);
    // Scaling by 1e8 puts the converted derivative in the header's 1e-8 AU per day, so both paths
    // return one unit.
    velocity.X *= 100000000;
    velocity.Y *= 100000000;
    velocity.Z *= 100000000;
    return velocity;
}

CAA2DCoordinate CAAAberration::EquatorialAberration(double Alpha, double Delta, double JD, bool bHighPrecision)
{
    Alpha = CT::HoursToRadians(Alpha);
    Delta = CT::DegreesToRadians(Delta);
    const double cosAlpha = std::cos(Alpha);
    const double sinAlpha = std::sin(Alpha);
    const double cosDelta = std::cos(Delta);
    const double sinDelta = std::sin(Delta);

    const CAA3DCoordinate v = EarthVelocity(JD, bHighPrecision);
    CAA2DCoordinate aberration;
    // Velocity and kLightSpeed share units, so their ratio is an angle in radians before
    // conversion; the right-ascension term also divides by cos Delta.
    aberration.X = CT::RadiansToHours((v.Y * cosAlpha - v.X * sinAlpha) / (kLightSpeed * cosDelta));
    aberration.Y = CT::RadiansToDegrees(-(((v.X * cosAlpha) + (v.Y * sinAlpha)) * sinDelta - v.Z * cosDelta) / kLightSpeed);
    return aberration;
}

CAA2DCoordinate CAAAberration::EclipticAberration(double Lambda, double Beta, double JD, bool bHighPrecision)
{
    const double T = (JD - 2451545) / 36525;
    const double T2 = T * T;
    const double Kappa = 20.49552;  // arcseconds
    const double e = 0.016708634 - 0.000042037 * T - 0.0000001267 * T2;
    const double pi = CT::DegreesToRadians(102.93735 + 1.71946 * T + 0.00046 * T2);
    const double SunLongitude = CT::DegreesToRadians(CAASun::GeometricEclipticLongitude(JD, bHighPrecision));
    Lambda = CT::DegreesToRadians(Lambda);
    Beta = CT::DegreesToRadians(Beta);

    CAA2DCoordinate aberration;
    // Kappa is in arcseconds, so dividing by 3600 gives the degrees the header promises.
    aberration.X = (-Kappa * std::cos(SunLongitude - Lambda) + e * Kappa * std::cos(pi - Lambda)) / std::cos(Beta) / 3600;
    aberration.Y = -Kappa * std::sin(Beta) * (std::sin(SunLongitude - Lambda) - e * std::sin(pi - Lambda)) / 3600;
    return aberration;
}

}  // namespace Telk
