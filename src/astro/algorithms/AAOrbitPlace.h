/*
 * Computes a body's heliocentric and geocentric place from its orbit orientation and a
 * caller-supplied solver for true anomaly and radius. The angles are converted to radians once,
 * and the Sun's rectangular position is taken at JD. A two-pass loop then evaluates the body. The
 * first pass, at JD, fills the heliocentric fields and the true geocentric place; the second, at
 * JD minus the light time, fills the astrometric place. Elongation and phase angle finish the
 * record.
 */
#pragma once

#include <cmath>

#include "astro/algorithms/CAA3DCoordinate.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAANutation.h"
#include "astro/algorithms/CAASun.h"

namespace Telk {
namespace AAOrbitPlace {

// The geometry shared by the elliptical and the near-parabolic solution:
// from the orientation of the orbit and a function giving the true anomaly
// v (radians) and radius r (AU) at a Julian day, the heliocentric and the
// geocentric place, with one light-time correction. Details is one of the
// two details records (same fields).
template <typename Details, typename AnomalyAndRadius>
Details calculate(double JD, double i, double w, double omega, double JDEquinox, bool bHighPrecision,
                  AnomalyAndRadius anomalyAndRadius)
{
    using CT = CAACoordinateTransformation;
    Details details;

    const double epsilon = CT::DegreesToRadians(CAANutation::MeanObliquityOfEcliptic(JDEquinox));
    const double sinEpsilon = std::sin(epsilon);
    const double cosEpsilon = std::cos(epsilon);
    // i, w and omega arrive in degrees and are overwritten with radians; they are by-value copies,
    // so the caller's values are untouched.
    omega = CT::DegreesToRadians(omega);
    const double sinOmega = std::sin(omega);
    const double cosOmega = std::cos(omega);
    i = CT::DegreesToRadians(i);
    const double sini = std::sin(i);
    const double cosi = std::cos(i);
    w = CT::DegreesToRadians(w);

    const double F = cosOmega;
    const double G = sinOmega * cosEpsilon;
    const double H = sinOmega * sinEpsilon;
    const double P = -sinOmega * cosi;
    const double Q = cosOmega * cosi * cosEpsilon - sini * sinEpsilon;
    const double R = cosOmega * cosi * sinEpsilon + sini * cosEpsilon;
    // a, b, c and A, B, C recast the six products F..R as amplitude and phase. Each rectangular
    // axis below is then r times the amplitude times the sine of the phase plus w plus v, for
    // example r·a·sin(A + w + v).
    const double a = std::sqrt(F * F + P * P);
    const double b = std::sqrt(G * G + Q * Q);
    const double c = std::sqrt(H * H + R * R);
    const double A = std::atan2(F, P);
    const double B = std::atan2(G, Q);
    const double C = std::atan2(H, R);

    // The Sun is taken once, at JD, and reused in both passes; only the body is moved back for
    // light time.
    const CAA3DCoordinate sun = CAASun::EquatorialRectangularCoordinatesAnyEquinox(JD, JDEquinox, bHighPrecision);

    double JD0 = JD;
    double r = 0;
    for (int pass = 0; pass < 2; ++pass) {
        double v = 0;
        anomalyAndRadius(JD0, v, r);

        const double x = r * a * std::sin(A + w + v);
        const double y = r * b * std::sin(B + w + v);
        const double z = r * c * std::sin(C + w + v);

        if (pass == 0) {
            details.HeliocentricRectangularEquatorial.X = x;
            details.HeliocentricRectangularEquatorial.Y = y;
            details.HeliocentricRectangularEquatorial.Z = z;

            const double u = w + v;
            const double cosu = std::cos(u);
            const double sinu = std::sin(u);
            details.HeliocentricRectangularEcliptical.X = r * (cosOmega * cosu - sinOmega * sinu * cosi);
            details.HeliocentricRectangularEcliptical.Y = r * (sinOmega * cosu + cosOmega * sinu * cosi);
            details.HeliocentricRectangularEcliptical.Z = r * sini * sinu;
            details.HeliocentricEclipticLongitude = CT::MapTo0To360Range(CT::RadiansToDegrees(
                std::atan2(details.HeliocentricRectangularEcliptical.Y, details.HeliocentricRectangularEcliptical.X)));
            details.HeliocentricEclipticLatitude =
                CT::RadiansToDegrees(std::asin(details.HeliocentricRectangularEcliptical.Z / r));
        }

        // Adding the Sun's geocentric rectangular position to the body's heliocentric one gives
        // the body as seen from the Earth.
        const double xi = sun.X + x;
        const double eta = sun.Y + y;
        const double zeta = sun.Z + z;
        const double alpha = std::atan2(eta, xi);
        const double delta = std::atan2(zeta, std::sqrt(xi * xi + eta * eta));
        const double distance = std::sqrt(xi * xi + eta * eta + zeta * zeta);
        // 0.0057755183 is light's travel time in days per AU, so 2 AU gives about 0.01155 days,
        // some 16.6 minutes.
        const double lightTime = distance * 0.0057755183;

        if (pass == 0) {
            details.TrueGeocentricRA = CT::MapTo0To24Range(CT::RadiansToHours(alpha));
            details.TrueGeocentricDeclination = CT::RadiansToDegrees(delta);
            details.TrueGeocentricDistance = distance;
            details.TrueGeocentricLightTime = lightTime;
            // The second pass evaluates the orbit at the moment the light now arriving left the
            // body.
            JD0 = JD - lightTime;
        } else {
            details.AstrometricGeocentricRA = CT::MapTo0To24Range(CT::RadiansToHours(alpha));
            details.AstrometricGeocentricDeclination = CT::RadiansToDegrees(delta);
            details.AstrometricGeocentricDistance = distance;
            details.AstrometricGeocentricLightTime = lightTime;
        }
    }

    const double RES = std::sqrt(sun.X * sun.X + sun.Y * sun.Y + sun.Z * sun.Z);
    const double Delta = details.AstrometricGeocentricDistance;
    // Both angles come from the law of cosines on the Sun–Earth–body triangle, using r from the
    // second pass and the astrometric distance.
    details.Elongation = CT::RadiansToDegrees(std::acos((RES * RES + Delta * Delta - r * r) / (2 * RES * Delta)));
    details.PhaseAngle = CT::RadiansToDegrees(std::acos((r * r + Delta * Delta - RES * RES) / (2 * r * Delta)));
    return details;
}

}  // namespace AAOrbitPlace
}  // namespace Telk
