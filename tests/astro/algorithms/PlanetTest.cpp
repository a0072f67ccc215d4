/*
 * Checks CAAElliptical::Calculate for the planets and the Sun, and the abridged against the
 * complete VSOP-style series. Venus is pinned to a textbook apparent place. Mercury, Venus and
 * Mars have their longitude, latitude and radius compared directly over about two centuries. The
 * outer planets are compared only through their apparent place. The SUN case must agree with
 * CAAEarth and CAASun.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/algorithms/CAAEarth.h"
#include "astro/algorithms/CAAElliptical.h"
#include "astro/algorithms/CAAMars.h"
#include "astro/algorithms/CAAMercury.h"
#include "astro/algorithms/CAASun.h"
#include "astro/algorithms/CAAVenus.h"

using namespace Telk;

namespace {
const double kArcsec = 1.0 / 3600;
}  // namespace

TEST(CAAEllipticalPlanetTest, VenusApparentPlace)
{
    // 1992 December 20, 0h TD, complete series (textbook example):
    // 21h04m41.454s, -18 53' 16.84".
    const CAAEllipticalPlanetaryDetails d = CAAElliptical::Calculate(2448976.5, CAAElliptical::VENUS, true);
    // Right ascension is in hours, so 0.01/3600 is a hundredth of a second of time.
    EXPECT_NEAR(d.ApparentGeocentricRA, 21 + 4.0 / 60 + 41.454 / 3600, 0.01 / 3600);
    EXPECT_NEAR(d.ApparentGeocentricDeclination, -(18 + 53.0 / 60 + 16.84 / 3600), 0.1 * kArcsec);
    EXPECT_NEAR(d.TrueGeocentricDistance, 0.910845, 2e-6);
    // The light time is the apparent distance times 0.0057755183 days per AU: about 0.91095 AU
    // gives 0.0052612 days.
    EXPECT_NEAR(d.ApparentLightTime, 0.0052612, 1e-7);
    // The light-time loop ended once the motion during the light time was
    // below the tolerances; apparent and true places differ by about that
    // motion (Venus moves about 1.6 degrees a day).
    EXPECT_NEAR(d.ApparentLightTime, d.ApparentGeocentricDistance * 0.0057755183, 1e-15);
    // Apparent and true distance differ by Venus's motion during the light time, which is well
    // under 0.001 AU.
    EXPECT_LT(std::fabs(d.ApparentGeocentricDistance - d.TrueGeocentricDistance), 0.001);

    // With the abridged series: L 26.11428, B -2.62070, R 0.724603.
    const CAAEllipticalPlanetaryDetails low = CAAElliptical::Calculate(2448976.5, CAAElliptical::VENUS, false);
    // Heliocentric values are in degrees and AU.
    EXPECT_NEAR(low.TrueHeliocentricLongitude, 26.11428, 1e-5);
    EXPECT_NEAR(low.TrueHeliocentricLatitude, -2.62070, 1e-5);
    EXPECT_NEAR(low.TrueHeliocentricDistance, 0.724603, 1e-6);
    // The abridged series may move the apparent place by up to 0.1 s of time and 1 arcsecond.
    EXPECT_NEAR(low.ApparentGeocentricRA, d.ApparentGeocentricRA, 0.1 / 3600);
    EXPECT_NEAR(low.ApparentGeocentricDeclination, d.ApparentGeocentricDeclination, 1 * kArcsec);
}

TEST(CAAEllipticalPlanetTest, AbridgedAndCompleteSeriesAgree)
{
    // Each pointer takes (JD, complete-series flag), so one loop can test all three planets.
    struct Planet {
        const char* name;
        double (*L)(double, bool);
        double (*B)(double, bool);
        double (*R)(double, bool);
    };
    const Planet planets[] = {
        {"Mercury", CAAMercury::EclipticLongitude, CAAMercury::EclipticLatitude, CAAMercury::RadiusVector},
        {"Venus", CAAVenus::EclipticLongitude, CAAVenus::EclipticLatitude, CAAVenus::RadiusVector},
        {"Mars", CAAMars::EclipticLongitude, CAAMars::EclipticLatitude, CAAMars::RadiusVector},
    };
    for (const Planet& p : planets)
        for (double JD = 2415020.0; JD < 2488070.0; JD += 2345.6) {
            double dL = std::fabs(p.L(JD, false) - p.L(JD, true));
            // Longitudes can straddle 0/360. For example, 359.9995 and 0.0003 differ by 359.9992
            // raw, and min(359.9992, 0.0008) gives 0.0008.
            dL = std::min(dL, 360 - dL);
            EXPECT_LT(dL, 3 * kArcsec) << p.name << " " << JD;
            EXPECT_NEAR(p.B(JD, false), p.B(JD, true), 3 * kArcsec) << p.name;
            EXPECT_NEAR(p.R(JD, false), p.R(JD, true), 2e-5) << p.name;
        }
    for (auto object : {CAAElliptical::JUPITER, CAAElliptical::SATURN, CAAElliptical::URANUS, CAAElliptical::NEPTUNE}) {
        const CAAEllipticalPlanetaryDetails hi = CAAElliptical::Calculate(2460000.5, object, true);
        const CAAEllipticalPlanetaryDetails lo = CAAElliptical::Calculate(2460000.5, object, false);
        // Right ascension is multiplied by 15 so that the arcsecond tolerance applies in degrees.
        EXPECT_NEAR(hi.ApparentGeocentricRA * 15, lo.ApparentGeocentricRA * 15, 5 * kArcsec) << object;
        EXPECT_NEAR(hi.ApparentGeocentricDeclination, lo.ApparentGeocentricDeclination, 5 * kArcsec) << object;
    }
}

TEST(CAAEllipticalPlanetTest, SunFromThePlanetaryForm)
{
    const double JD = 2448908.5;
    for (bool high : {false, true}) {
        // For SUN the heliocentric fields are zero and the geocentric ones mirror the Earth's.
        const CAAEllipticalPlanetaryDetails d = CAAElliptical::Calculate(JD, CAAElliptical::SUN, high);
        // The geocentric latitude is the Earth's heliocentric latitude negated, and the distance
        // is the Earth's radius vector.
        EXPECT_NEAR(d.TrueGeocentricLatitude, -CAAEarth::EclipticLatitude(JD, high), 1e-12);
        EXPECT_DOUBLE_EQ(d.TrueGeocentricDistance, CAAEarth::RadiusVector(JD, high));
        EXPECT_EQ(d.TrueHeliocentricLongitude, 0);
        EXPECT_EQ(d.TrueHeliocentricLatitude, 0);
        EXPECT_EQ(d.TrueHeliocentricDistance, 0);
        // The apparent longitude is the Sun's own, aberration counted once
        // (the Sun does not move during the light time).
        EXPECT_NEAR(d.ApparentGeocentricLongitude, CAASun::ApparentEclipticLongitude(JD, high), 0.1 * kArcsec);
        // Both apparent coordinates must match CAASun to 0.1 arcsecond.
        EXPECT_NEAR(d.ApparentGeocentricLatitude, CAASun::ApparentEclipticLatitude(JD, high), 0.1 * kArcsec);
    }
}
