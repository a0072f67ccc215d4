/*
 * Checks the static helpers of CAACoordinateTransformation: range reduction, sexagesimal and unit
 * conversion, and the ecliptic, equatorial, horizontal and galactic conversions. Right ascension
 * and hour angle go in and come out in hours, while other angles are in degrees. Each conversion
 * pair is run forward and back over a grid and must return its inputs, and a few cases pin
 * textbook values or edge cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"

using namespace Telk;
using CT = CAACoordinateTransformation;

TEST(CAACoordinateTransformationTest, RangeReductions)
{
    // -30 + 360 = 330, while 720 is two whole turns and must give 0, not 360.
    EXPECT_DOUBLE_EQ(CT::MapTo0To360Range(-30), 330);
    EXPECT_DOUBLE_EQ(CT::MapTo0To360Range(720), 0);
    EXPECT_DOUBLE_EQ(CT::MapTo0To360Range(359.999), 359.999);
    // 100 lies 10 degrees past the pole and folds back to 80, and 300 points the same way as -60.
    EXPECT_DOUBLE_EQ(CT::MapToMinus90To90Range(100), 80);
    EXPECT_DOUBLE_EQ(CT::MapToMinus90To90Range(300), -60);
    EXPECT_DOUBLE_EQ(CT::MapToMinus90To90Range(-10), -10);
    // -1 + 24 = 23, and 49 - 2 × 24 = 1.
    EXPECT_DOUBLE_EQ(CT::MapTo0To24Range(-1), 23);
    EXPECT_DOUBLE_EQ(CT::MapTo0To24Range(49), 1);
    EXPECT_NEAR(CT::MapTo0To2PIRange(-0.5), 6.283185307179586 - 0.5, 1e-15);
    // A NaN input must come back as NaN.
    EXPECT_TRUE(std::isnan(CT::MapTo0To360Range(NAN)));
}

TEST(CAACoordinateTransformationTest, SexagesimalAndUnits)
{
    // 23 + 26/60 + 21.448/3600 = 23 + 0.4333333 + 0.0059578 = 23.4392911, and the false flag in
    // the next check negates the whole value.
    EXPECT_NEAR(CT::DMSToDegrees(23, 26, 21.448), 23.4392911111, 1e-10);
    EXPECT_NEAR(CT::DMSToDegrees(23, 26, 21.448, false), -23.4392911111, 1e-10);
    EXPECT_DOUBLE_EQ(CT::DMSToDegrees(0, 0, 36), 0.01);
    EXPECT_NEAR(CT::RadiansToDegrees(CT::DegreesToRadians(123.456)), 123.456, 1e-12);
    EXPECT_NEAR(CT::HoursToRadians(12), CT::PI(), 1e-15);
    EXPECT_NEAR(CT::RadiansToHours(CT::PI()), 12, 1e-14);
    EXPECT_DOUBLE_EQ(CT::HoursToDegrees(2), 30);
    EXPECT_DOUBLE_EQ(CT::DegreesToHours(30), 2);
}

TEST(CAACoordinateTransformationTest, EclipticAndEquatorialAreInverse)
{
    // Pollux, J2000 (textbook example): lambda 113.215630, beta 6.684170.
    const double alpha = 7 + 45.0 / 60 + 18.946 / 3600;
    const double delta = 28 + 1.0 / 60 + 34.26 / 3600;
    // alpha is in hours and the obliquity is in degrees.
    const CAA2DCoordinate ecl = CT::Equatorial2Ecliptic(alpha, delta, 23.4392911);
    EXPECT_NEAR(ecl.X, 113.215630, 2e-6);
    EXPECT_NEAR(ecl.Y, 6.684170, 2e-6);
    const CAA2DCoordinate back = CT::Ecliptic2Equatorial(ecl.X, ecl.Y, 23.4392911);
    EXPECT_NEAR(back.X, alpha, 1e-12);
    EXPECT_NEAR(back.Y, delta, 1e-12);

    // Declinations stop at ±85 and right ascensions start at 0.25, which keeps the grid off the
    // poles and the 0/24 seam.
    for (double ra = 0.25; ra < 24; ra += 1.7)
        for (double dec = -85; dec <= 85; dec += 17) {
            const CAA2DCoordinate e = CT::Equatorial2Ecliptic(ra, dec, 23.44);
            const CAA2DCoordinate q = CT::Ecliptic2Equatorial(e.X, e.Y, 23.44);
            EXPECT_NEAR(q.X, ra, 1e-10);
            EXPECT_NEAR(q.Y, dec, 1e-10);
        }

    // A right ascension just below 0 comes back just below 24, never negative.
    const CAA2DCoordinate justBelow = CT::Ecliptic2Equatorial(359.9999, 0, 23.44);
    EXPECT_GT(justBelow.X, 23.9999);
    EXPECT_LT(justBelow.X, 24);
}

TEST(CAACoordinateTransformationTest, HorizontalAndGalactic)
{
    for (double H = 0.5; H < 24; H += 2.3)
        for (double dec = -60; dec <= 60; dec += 20) {
            const CAA2DCoordinate hor = CT::Equatorial2Horizontal(H, dec, 38.92);
            EXPECT_GE(hor.X, 0);
            EXPECT_LE(hor.X, 360);  // a tiny negative angle maps to 360 by rounding
            const CAA2DCoordinate eq = CT::Horizontal2Equatorial(hor.X, hor.Y, 38.92);
            EXPECT_NEAR(eq.X, H, 1e-9);
            EXPECT_NEAR(eq.Y, dec, 1e-9);
        }
    // Azimuth counts from the south: an object on the meridian south of the
    // zenith has azimuth 0.
    const CAA2DCoordinate south = CT::Equatorial2Horizontal(0, 0, 45);
    // At latitude 45, an object with hour angle 0 and declination 0 is on the meridian 45 degrees
    // from the zenith, so its altitude is 90 - 45 = 45.
    EXPECT_NEAR(south.X, 0, 1e-12);
    EXPECT_NEAR(south.Y, 45, 1e-12);

    // 192.25 degrees is divided by 15 to pass hours, and with declination 27.4 this point must map
    // to galactic latitude 90.
    const CAA2DCoordinate pole = CT::Equatorial2Galactic(192.25 / 15, 27.4);
    EXPECT_NEAR(pole.Y, 90, 1e-9);
    for (double l = 5; l < 360; l += 47)
        for (double b = -70; b <= 70; b += 35) {
            const CAA2DCoordinate eq = CT::Galactic2Equatorial(l, b);
            const CAA2DCoordinate gal = CT::Equatorial2Galactic(eq.X, eq.Y);
            EXPECT_NEAR(gal.X, l, 1e-9);
            EXPECT_NEAR(gal.Y, b, 1e-9);
        }
}
