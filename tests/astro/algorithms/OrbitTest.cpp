#include <gtest/gtest.h>

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAADate.h"
#include "astro/algorithms/CAAElliptical.h"
#include "astro/algorithms/CAAKepler.h"
#include "astro/algorithms/CAANearParabolic.h"

using namespace Telk;
using CT = CAACoordinateTransformation;

namespace {

const double kJ2000 = 2451545.0;
const double kArcsec = 1.0 / 3600;

double length(const CAA3DCoordinate& c) { return std::sqrt(c.X * c.X + c.Y * c.Y + c.Z * c.Z); }

CAAEllipticalObjectElements encke()
{
    CAAEllipticalObjectElements e;
    e.a = 2.2091404;
    e.e = 0.8502196;
    e.i = 11.94524;
    e.omega = 334.75006;
    e.w = 186.23352;
    e.T = CAADate(1990, 10, 28.54502, true).Julian();
    e.JDEquinox = kJ2000;
    return e;
}

}  // namespace

TEST(CAAKeplerTest, EccentricAnomaly)
{
    struct Case {
        double M, e;
        int iterations;
        double E;
    };
    const Case cases[] = {
        {5, 0.1, 53, 5.554589},  {-5, 0.1, 53, -5.554589}, {200, 0, 53, -160}, {365, 0.1, 53, 5.554589},
        {100, 0.1, 0, 90},       {200, 0.1, 0, -90},       {0, 0.5, 53, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CAAKepler::Calculate(c.M, c.e, c.iterations), c.E, 5e-7) << c.M << " " << c.e;

    // The solution satisfies the equation even for e close to 1.
    for (double e : {0.3, 0.9, 0.99, 0.999999})
        for (double M = -179; M < 180; M += 13.7) {
            const double E = CT::DegreesToRadians(CAAKepler::Calculate(M, e, 53));
            EXPECT_NEAR(E - e * std::sin(E), CT::DegreesToRadians(M), 1e-12) << M << " " << e;
        }
}

TEST(CAAEllipticalTest, CometEnckeAstrometricPlace)
{
    // 1990 October 6.0 TD (textbook example): 10h34m14.2s, +19 09' 31",
    // elongation 40.51 degrees.
    const CAAEllipticalObjectDetails d = CAAElliptical::Calculate(2448170.5, encke(), false);
    EXPECT_NEAR(d.AstrometricGeocentricRA, 10 + 34.0 / 60 + 14.2 / 3600, 0.1 / 3600);
    EXPECT_NEAR(d.AstrometricGeocentricDeclination, 19 + 9.0 / 60 + 31.0 / 3600, 1 * kArcsec);
    EXPECT_NEAR(d.Elongation, 40.51, 0.01);
    EXPECT_NEAR(d.AstrometricGeocentricLightTime, d.AstrometricGeocentricDistance * 0.0057755183, 1e-15);
    // One light-time correction: the astrometric place is the place a light
    // time earlier.
    EXPECT_NE(d.AstrometricGeocentricDistance, d.TrueGeocentricDistance);
    EXPECT_NEAR(d.AstrometricGeocentricDistance, d.TrueGeocentricDistance, 0.01);

    // Heliocentric longitude and latitude describe the ecliptic vector.
    const CAA3DCoordinate& h = d.HeliocentricRectangularEcliptical;
    EXPECT_NEAR(CT::MapTo0To360Range(CT::RadiansToDegrees(std::atan2(h.Y, h.X))), d.HeliocentricEclipticLongitude, 1e-9);
    EXPECT_NEAR(length(h), length(d.HeliocentricRectangularEquatorial), 1e-12);
}

TEST(CAAEllipticalTest, SpecialPlaces)
{
    // At perihelion E = v = 0 and r = a (1 - e).
    CAAEllipticalObjectElements el = encke();
    const CAAEllipticalObjectDetails peri = CAAElliptical::Calculate(el.T, el, false);
    EXPECT_NEAR(length(peri.HeliocentricRectangularEcliptical), el.a * (1 - el.e), 1e-12);

    // A body that barely moves (huge orbit): true and astrometric places
    // coincide, though the light time is millions of days.
    el.a = 1e12;
    el.e = 0.5;
    const CAAEllipticalObjectDetails still = CAAElliptical::Calculate(el.T + 1000, el, false);
    EXPECT_GT(still.TrueGeocentricLightTime, 1e9);
    EXPECT_NEAR(still.AstrometricGeocentricDistance / still.TrueGeocentricDistance, 1, 1e-9);
    EXPECT_NEAR(still.AstrometricGeocentricRA, still.TrueGeocentricRA, 1e-8);
    EXPECT_NEAR(still.AstrometricGeocentricDeclination, still.TrueGeocentricDeclination, 1e-8);

    // Bad elements give NaN fields, not an exception.
    el.e = 1.5;
    EXPECT_TRUE(std::isnan(CAAElliptical::Calculate(el.T + 10, el, false).AstrometricGeocentricRA));
}

TEST(CAAEllipticalTest, OrbitQuantitiesAndMagnitudes)
{
    EXPECT_NEAR(CAAElliptical::MeanMotionFromSemiMajorAxis(1), 0.9856076686, 1e-15);
    EXPECT_NEAR(CAAElliptical::DistanceToLightTime(1), 0.0057755183, 1e-15);
    // Halley's comet (textbook example): 54.52 and 0.91 km/s; the orbit is
    // about 77.94 AU long, which the approximation gives as 77.06 (it is
    // exact for a circle).
    EXPECT_NEAR(CAAElliptical::VelocityAtPerihelion(0.96727426, 17.9400782), 54.52, 0.01);
    EXPECT_NEAR(CAAElliptical::VelocityAtAphelion(0.96727426, 17.9400782), 0.91, 0.01);
    EXPECT_NEAR(CAAElliptical::LengthOfEllipse(0.96727426, 17.9400782), 77.06, 0.01);
    EXPECT_NEAR(CAAElliptical::LengthOfEllipse(0, 2), 4 * M_PI, 1e-12);
    EXPECT_NEAR(CAAElliptical::InstantaneousVelocity(1, 17.9400782), 41.53, 0.01);
    EXPECT_NEAR(CAAElliptical::CometMagnitude(5.5, 10, 10, 100), 5.5 + 5 + 20, 1e-12);
    EXPECT_NEAR(CAAElliptical::MinorPlanetMagnitude(7, 1, 0.15, 1, 0), 7, 1e-12);
    EXPECT_GT(CAAElliptical::MinorPlanetMagnitude(7, 1, 0.15, 1, 40), 7);
}

TEST(CAANearParabolicTest, ParabolaAndTheEllipticalLimit)
{
    CAANearParabolicObjectElements el;
    el.q = 0.5;
    el.e = 1;
    el.i = 30;
    el.w = 40;
    el.omega = 50;
    el.T = 2460000.5;
    el.JDEquinox = kJ2000;
    double v = -1, r = -1;
    CAANearParabolic::CalculateTrueAnomalyAndRadius(el.T, el, v, r);
    EXPECT_DOUBLE_EQ(v, 0);
    EXPECT_DOUBLE_EQ(r, 0.5);

    // A parabola obeys Barker's equation: t k sqrt(1 / (2 q^3)) = w + w^3 / 3
    // with w = tan(v / 2), and r = q (1 + w^2).
    CAANearParabolic::CalculateTrueAnomalyAndRadius(el.T + 100, el, v, r);
    const double w = std::tan(v / 2);
    EXPECT_NEAR(100 * 0.01720209895 * std::sqrt(1 / (2 * 0.125)), w + w * w * w / 3, 1e-12);
    EXPECT_NEAR(r, 0.5 * (1 + w * w), 1e-12);

    // At e = 0.98, where the comet list switches between them, both
    // solutions give nearly the same place (the closed form is approximate).
    el.e = 0.98;
    CAAEllipticalObjectElements ell;
    ell.a = el.q / (1 - el.e);
    ell.e = el.e;
    ell.i = el.i;
    ell.w = el.w;
    ell.omega = el.omega;
    ell.T = el.T;
    ell.JDEquinox = kJ2000;
    const double JD = el.T + 30;
    const CAANearParabolicObjectDetails np = CAANearParabolic::Calculate(JD, el, false);
    const CAAEllipticalObjectDetails ep = CAAElliptical::Calculate(JD, ell, false);
    EXPECT_NEAR(np.AstrometricGeocentricRA * 15, ep.AstrometricGeocentricRA * 15, 5.0 / 3600);
    EXPECT_NEAR(np.AstrometricGeocentricDeclination, ep.AstrometricGeocentricDeclination, 5.0 / 3600);
    EXPECT_NEAR(np.AstrometricGeocentricDistance, ep.AstrometricGeocentricDistance, 1e-5);
    EXPECT_NEAR(np.PhaseAngle, ep.PhaseAngle, 0.001);
    EXPECT_NEAR(CAANearParabolic::cbrt(27), 3, 1e-15);
}
