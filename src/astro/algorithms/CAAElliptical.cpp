/*
 * Computes geocentric places for the Sun and the major planets, for bodies given by orbital
 * elements, and closed-form orbit quantities. The planetary path takes the Earth's heliocentric
 * place once and runs a light-time loop over heliocentricPlace, forming the vector from the Earth
 * to the body. It then applies aberration, the FK5 corrections and nutation, and rotates the
 * result to equatorial coordinates with the true obliquity. The element path gives
 * AAOrbitPlace::calculate a callback that solves Kepler's equation for true anomaly and radius at
 * the Julian day it is handed.
 */
#include "astro/algorithms/CAAElliptical.h"

#include <cmath>

#include "astro/algorithms/AAOrbitPlace.h"
#include "astro/algorithms/CAAAberration.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAEarth.h"
#include "astro/algorithms/CAAFK5.h"
#include "astro/algorithms/CAAJupiter.h"
#include "astro/algorithms/CAAKepler.h"
#include "astro/algorithms/CAAMars.h"
#include "astro/algorithms/CAAMercury.h"
#include "astro/algorithms/CAANeptune.h"
#include "astro/algorithms/CAANutation.h"
#include "astro/algorithms/CAASaturn.h"
#include "astro/algorithms/CAAUranus.h"
#include "astro/algorithms/CAAVenus.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

// Days of light travel per AU of distance: 1 AU gives 0.0057755183 days, about 499 seconds.
const double kLightTimePerAU = 0.0057755183;

// The SUN case returns the Earth's heliocentric place, and Calculate negates it to get the Sun as
// seen from the Earth.
void heliocentricPlace(CAAElliptical::Object object, double JD, bool bHighPrecision, double& L, double& B, double& R)
{
    switch (object) {
    case CAAElliptical::SUN:
        L = CAAEarth::EclipticLongitude(JD, bHighPrecision);
        B = CAAEarth::EclipticLatitude(JD, bHighPrecision);
        R = CAAEarth::RadiusVector(JD, bHighPrecision);
        return;
    case CAAElliptical::MERCURY:
        L = CAAMercury::EclipticLongitude(JD, bHighPrecision);
        B = CAAMercury::EclipticLatitude(JD, bHighPrecision);
        R = CAAMercury::RadiusVector(JD, bHighPrecision);
        return;
    case CAAElliptical::VENUS:
        L = CAAVenus::EclipticLongitude(JD, bHighPrecision);
        B = CAAVenus::EclipticLatitude(JD, bHighPrecision);
        R = CAAVenus::RadiusVector(JD, bHighPrecision);
        return;
    case CAAElliptical::MARS:
        L = CAAMars::EclipticLongitude(JD, bHighPrecision);
        B = CAAMars::EclipticLatitude(JD, bHighPrecision);
        R = CAAMars::RadiusVector(JD, bHighPrecision);
        return;
    case CAAElliptical::JUPITER:
        L = CAAJupiter::EclipticLongitude(JD, bHighPrecision);
        B = CAAJupiter::EclipticLatitude(JD, bHighPrecision);
        R = CAAJupiter::RadiusVector(JD, bHighPrecision);
        return;
    case CAAElliptical::SATURN:
        L = CAASaturn::EclipticLongitude(JD, bHighPrecision);
        B = CAASaturn::EclipticLatitude(JD, bHighPrecision);
        R = CAASaturn::RadiusVector(JD, bHighPrecision);
        return;
    case CAAElliptical::URANUS:
        L = CAAUranus::EclipticLongitude(JD, bHighPrecision);
        B = CAAUranus::EclipticLatitude(JD, bHighPrecision);
        R = CAAUranus::RadiusVector(JD, bHighPrecision);
        return;
    case CAAElliptical::NEPTUNE:
        L = CAANeptune::EclipticLongitude(JD, bHighPrecision);
        B = CAANeptune::EclipticLatitude(JD, bHighPrecision);
        R = CAANeptune::RadiusVector(JD, bHighPrecision);
        return;
    }
    // Reached only for a value outside the enum. The NaN distance makes Calculate leave its loop
    // after one pass with NaN places.
    L = B = R = std::nan("");
}

}  // namespace

double CAAElliptical::DistanceToLightTime(double Distance) { return Distance * kLightTimePerAU; }

CAAEllipticalPlanetaryDetails CAAElliptical::Calculate(double JD, Object object, bool bHighPrecision)
{
    CAAEllipticalPlanetaryDetails details;

    // The Earth is taken once at JD with no light-time shift; each pass subtracts it from the
    // body's heliocentric vector.
    const double L0 = CT::DegreesToRadians(CAAEarth::EclipticLongitude(JD, bHighPrecision));
    const double B0 = CT::DegreesToRadians(CAAEarth::EclipticLatitude(JD, bHighPrecision));
    const double R0 = CAAEarth::RadiusVector(JD, bHighPrecision);
    const double cosB0 = std::cos(B0);

    // Light-time iteration: repeat while the body moves noticeably during
    // the light time.
    double JD0 = JD;
    double prevL = 0, prevB = 0, prevR = 0;
    double x = 0, y = 0, z = 0, distance = 0;
    bool first = true;
    bool repeat = true;
    while (repeat) {
        // The Sun stands at the heliocentric origin whenever its light left
        // it, so its geometric direction is the Earth's at JD; taking the
        // Earth at JD - light time would count the aberration (added below)
        // a second time, about 20 arcseconds.
        double L = 0, B = 0, R = 0;
        heliocentricPlace(object, object == SUN ? JD : JD0, bHighPrecision, L, B, R);
        // The loop stops once a pass changes L and B by at most 0.00001 degree and R by at most
        // 0.000001 AU. The first pass cannot decide, so there are at least two passes. For the Sun
        // the JD never changes, so it stops after exactly two passes unless a NaN distance breaks
        // out first.
        if (!first)
            repeat = std::fabs(L - prevL) > 0.00001 || std::fabs(B - prevB) > 0.00001 || std::fabs(R - prevR) > 0.000001;
        prevL = L;
        prevB = B;
        prevR = R;

        const double Lr = CT::DegreesToRadians(L);
        const double Br = CT::DegreesToRadians(B);
        if (object == SUN) {
            // Negating the Earth's heliocentric vector gives the Sun's geocentric vector, and its
            // length is the Earth's radius vector.
            x = -R * std::cos(Br) * std::cos(Lr);
            y = -R * std::cos(Br) * std::sin(Lr);
            z = -R * std::sin(Br);
            distance = R;
        } else {
            // Heliocentric values are kept from the pass at JD itself, before any light-time
            // shift.
            if (first) {
                details.TrueHeliocentricLongitude = L;
                details.TrueHeliocentricLatitude = B;
                details.TrueHeliocentricDistance = R;
            }
            x = R * std::cos(Br) * std::cos(Lr) - R0 * cosB0 * std::cos(L0);
            y = R * std::cos(Br) * std::sin(Lr) - R0 * cosB0 * std::sin(L0);
            z = R * std::sin(Br) - R0 * std::sin(B0);
            distance = std::sqrt(x * x + y * y + z * z);
        }

        // The first pass uses JD with no light time, so it gives the true, geometric place. Later
        // passes overwrite x, y and z for the apparent place.
        if (first) {
            details.TrueGeocentricRectangularEcliptical.X = x;
            details.TrueGeocentricRectangularEcliptical.Y = y;
            details.TrueGeocentricRectangularEcliptical.Z = z;
            details.TrueGeocentricLongitude = CT::MapTo0To360Range(CT::RadiansToDegrees(std::atan2(y, x)));
            details.TrueGeocentricLatitude = CT::RadiansToDegrees(std::atan2(z, std::sqrt(x * x + y * y)));
            details.TrueGeocentricDistance = distance;
            details.TrueLightTime = DistanceToLightTime(distance);
        }
        first = false;
        if (std::isnan(distance))
            break;
        // The next pass evaluates the body when its light left it: a distance of 1.5 AU puts JD0
        // about 0.00866 days earlier.
        JD0 = JD - DistanceToLightTime(distance);
    }

    // The last x, y and z from the loop give the light-time corrected place before the corrections
    // below are applied.
    details.ApparentGeocentricLongitude = CT::MapTo0To360Range(CT::RadiansToDegrees(std::atan2(y, x)));
    details.ApparentGeocentricLatitude = CT::RadiansToDegrees(std::atan2(z, std::sqrt(x * x + y * y)));
    details.ApparentGeocentricDistance = distance;
    details.ApparentLightTime = DistanceToLightTime(distance);

    // Aberration, then the FK5 frame (both corrections from the aberrated
    // place), then nutation in longitude.
    const CAA2DCoordinate aberration = CAAAberration::EclipticAberration(
        details.ApparentGeocentricLongitude, details.ApparentGeocentricLatitude, JD, bHighPrecision);
    details.ApparentGeocentricLongitude += aberration.X;
    details.ApparentGeocentricLatitude += aberration.Y;
    const double fk5Longitude =
        CAAFK5::CorrectionInLongitude(details.ApparentGeocentricLongitude, details.ApparentGeocentricLatitude, JD);
    const double fk5Latitude = CAAFK5::CorrectionInLatitude(details.ApparentGeocentricLongitude, JD);
    details.ApparentGeocentricLongitude += fk5Longitude;
    details.ApparentGeocentricLatitude += fk5Latitude;
    // Nutation in longitude comes in arcseconds and is converted to degrees here; the latitude
    // gets no nutation term.
    details.ApparentGeocentricLongitude += CT::DMSToDegrees(0, 0, CAANutation::NutationInLongitude(JD));

    // The same true obliquity rotates both the apparent and the true ecliptic places to right
    // ascension and declination.
    const double epsilon = CAANutation::TrueObliquityOfEcliptic(JD);
    const CAA2DCoordinate apparent = CAACoordinateTransformation::Ecliptic2Equatorial(
        details.ApparentGeocentricLongitude, details.ApparentGeocentricLatitude, epsilon);
    details.ApparentGeocentricRA = apparent.X;
    details.ApparentGeocentricDeclination = apparent.Y;
    const CAA2DCoordinate geometric = CAACoordinateTransformation::Ecliptic2Equatorial(
        details.TrueGeocentricLongitude, details.TrueGeocentricLatitude, epsilon);
    details.TrueGeocentricRA = geometric.X;
    details.TrueGeocentricDeclination = geometric.Y;
    return details;
}

CAAEllipticalObjectDetails CAAElliptical::Calculate(double JD, const CAAEllipticalObjectElements& elements,
                                                    bool bHighPrecision)
{
    // Mean motion is in degrees per day, so M below is in degrees.
    const double n = MeanMotionFromSemiMajorAxis(elements.a);
    const double e = elements.e;
    const double a = elements.a;
    const double T = elements.T;
    return AAOrbitPlace::calculate<CAAEllipticalObjectDetails>(
        JD, elements.i, elements.w, elements.omega, elements.JDEquinox, bHighPrecision,
        [n, e, a, T](double JD0, double& v, double& r) {
            const double M = n * (JD0 - T);
            // The eccentric anomaly comes back in degrees and is converted to radians. It yields
            // the true anomaly v in radians through tan(v/2) = sqrt((1+e)/(1-e)) tan(E/2), and the
            // radius r in AU. At perihelion, JD0 = T gives M = 0; E = 0 solves Kepler's equation
            // there, so v = 0 and r = a(1 - e).
            const double E = CT::DegreesToRadians(CAAKepler::Calculate(M, e, 53));
            v = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(E / 2));
            r = a * (1 - e * std::cos(E));
        });
}

// For a = 1 this is 0.9856076686 degrees per day; a = 4 divides it by 8.
double CAAElliptical::MeanMotionFromSemiMajorAxis(double a) { return 0.9856076686 / (a * std::sqrt(a)); }

// With r = a = 1 this gives 42.1219 * sqrt(0.5) = 29.785, which matches VelocityAtPerihelion for e
// = 0 and a = 1.
double CAAElliptical::InstantaneousVelocity(double r, double a) { return 42.1219 * std::sqrt(1 / r - 1 / (2 * a)); }

double CAAElliptical::VelocityAtPerihelion(double e, double a)
{
    // The perihelion and aphelion speeds differ only by the inverted eccentricity ratio; e = 0
    // makes both equal to 29.7847 / sqrt(a).
    return 29.7847 / std::sqrt(a) * std::sqrt((1 + e) / (1 - e));
}

double CAAElliptical::VelocityAtAphelion(double e, double a)
{
    return 29.7847 / std::sqrt(a) * std::sqrt((1 - e) / (1 + e));
}

double CAAElliptical::LengthOfEllipse(double e, double a)
{
    // Ramanujan's approximation, using the semi-minor axis b. For e = 0 and a = 1 it gives pi * (6
    // - 4) = 2 pi, the circumference of a unit circle.
    const double b = a * std::sqrt(1 - e * e);
    return CT::PI() * (3 * (a + b) - std::sqrt((a + 3 * b) * (3 * a + b)));
}

double CAAElliptical::CometMagnitude(double g, double delta, double k, double r)
{
    // delta and r must be positive for log10; k scales the heliocentric term.
    return g + 5 * std::log10(delta) + k * std::log10(r);
}

double CAAElliptical::MinorPlanetMagnitude(double H, double delta, double G, double r, double PhaseAngle)
{
    // At phase angle 0, t = 0, so both phase functions are 1 and the magnitude reduces to H + 5
    // log10(r * delta); G weights the two functions.
    const double t = std::tan(CT::DegreesToRadians(PhaseAngle) / 2);
    const double phi1 = std::exp(-3.33 * std::pow(t, 0.63));
    const double phi2 = std::exp(-1.87 * std::pow(t, 1.22));
    return H + 5 * std::log10(r * delta) - 2.5 * std::log10((1 - G) * phi1 + G * phi2);
}

}  // namespace Telk
