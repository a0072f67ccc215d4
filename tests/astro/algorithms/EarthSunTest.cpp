#include <gtest/gtest.h>

#include <cmath>

#include "astro/algorithms/CAAAberration.h"
#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAEarth.h"
#include "astro/algorithms/CAASun.h"

using namespace Telk;
using CT = CAACoordinateTransformation;

namespace {
const double kJ2000 = 2451545.0;
const double kArcsec = 1.0 / 3600;
}  // namespace

TEST(CAAEarthTest, RadiusVectorAtJ2000)
{
    const double low = CAAEarth::RadiusVector(kJ2000, false);
    const double high = CAAEarth::RadiusVector(kJ2000, true);
    EXPECT_NEAR(low, 0.98333, 5e-6);
    EXPECT_NEAR(high, low, 1e-6);
}

TEST(CAAEarthTest, AbridgedAndCompleteSeriesAgree)
{
    for (double JD = 2415020.0; JD < 2488070.0; JD += 1234.5) {
        EXPECT_NEAR(CAAEarth::EclipticLongitude(JD, false), CAAEarth::EclipticLongitude(JD, true), 2 * kArcsec);
        EXPECT_NEAR(CAAEarth::EclipticLatitude(JD, false), CAAEarth::EclipticLatitude(JD, true), 1 * kArcsec);
        EXPECT_NEAR(CAAEarth::RadiusVector(JD, false), CAAEarth::RadiusVector(JD, true), 2e-6);
        EXPECT_NEAR(CAAEarth::EclipticLongitudeJ2000(JD, false), CAAEarth::EclipticLongitudeJ2000(JD, true), 2 * kArcsec);
        EXPECT_NEAR(CAAEarth::EclipticLatitudeJ2000(JD, false), CAAEarth::EclipticLatitudeJ2000(JD, true), 1 * kArcsec);
    }
    EXPECT_NEAR(CAAEarth::SunMeanAnomaly(kJ2000), 357.5291092, 1e-9);
}

TEST(CAASunTest, PlaceOfTheSun)
{
    // 1992 October 13.0 TD with the abridged series (textbook example):
    // L = 19.907372, R = 0.99760775, apparent longitude 199 54' 21.818".
    const double JD = 2448908.5;
    EXPECT_NEAR(CAAEarth::EclipticLongitude(JD, false), 19.907372, 1e-6);
    EXPECT_NEAR(CAAEarth::RadiusVector(JD, false), 0.99760775, 1e-8);
    EXPECT_NEAR(CAASun::ApparentEclipticLongitude(JD, false), CT::DMSToDegrees(199, 54, 21.818), 0.01 * kArcsec);
    EXPECT_NEAR(CAAEarth::EclipticLatitude(JD, false), -0.644 * kArcsec, 0.001 * kArcsec);
    EXPECT_EQ(CAASun::ApparentEclipticLatitude(JD, false), CAASun::GeometricFK5EclipticLatitude(JD, false));
    // The complete series with the variation-based aberration agree.
    EXPECT_NEAR(CAASun::ApparentEclipticLongitude(JD, true), CT::DMSToDegrees(199, 54, 21.818), 0.5 * kArcsec);

    for (bool high : {false, true}) {
        EXPECT_EQ(CAASun::GeometricEclipticLatitude(JD, high), -CAAEarth::EclipticLatitude(JD, high));
        EXPECT_NEAR(CAASun::GeometricEclipticLongitude(JD, high),
                    CT::MapTo0To360Range(CAAEarth::EclipticLongitude(JD, high) + 180), 1e-12);
    }
    // Around the March equinox the apparent longitude is not reduced again
    // after aberration and nutation: for a few minutes it is just below 0.
    bool sawNegative = false;
    for (double t = 2451623.3; t < 2451624.3; t += 1.0 / 1440) {
        const double lambda = CAASun::ApparentEclipticLongitude(t, false);
        EXPECT_TRUE(lambda > 359 || lambda < 1);
        sawNegative = sawNegative || lambda < 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_NEAR(CAASun::VariationGeometricEclipticLongitude(JD), 3548.3, 200);
}

TEST(CAASunTest, RectangularCoordinates)
{
    const double JD = 2448908.5;
    for (bool high : {false, true}) {
        const CAA3DCoordinate j2000 = CAASun::EquatorialRectangularCoordinatesJ2000(JD, high);
        const CAA3DCoordinate any = CAASun::EquatorialRectangularCoordinatesAnyEquinox(JD, kJ2000, high);
        EXPECT_DOUBLE_EQ(any.X, j2000.X);
        EXPECT_DOUBLE_EQ(any.Y, j2000.Y);
        EXPECT_DOUBLE_EQ(any.Z, j2000.Z);
        const double R = CAAEarth::RadiusVector(JD, high);
        for (const CAA3DCoordinate& c : {j2000, CAASun::EquatorialRectangularCoordinatesMeanEquinox(JD, high),
                                         CAASun::EquatorialRectangularCoordinatesB1950(JD, high),
                                         CAASun::EclipticRectangularCoordinatesJ2000(JD, high)})
            EXPECT_NEAR(std::sqrt(c.X * c.X + c.Y * c.Y + c.Z * c.Z), R, 1e-9);
    }
    // Textbook example, abridged series: mean equinox of date
    // (-0.9379952, -0.3116544, -0.1351215) and J2000 (-0.9373959,
    // -0.3131679, -0.1357792).
    const CAA3DCoordinate mean = CAASun::EquatorialRectangularCoordinatesMeanEquinox(JD, false);
    EXPECT_NEAR(mean.X, -0.9379952, 1e-7);
    EXPECT_NEAR(mean.Y, -0.3116544, 1e-7);
    EXPECT_NEAR(mean.Z, -0.1351215, 1e-7);
    const CAA3DCoordinate j2000 = CAASun::EquatorialRectangularCoordinatesJ2000(JD, false);
    EXPECT_NEAR(j2000.X, -0.9373959, 1e-7);
    EXPECT_NEAR(j2000.Y, -0.3131679, 1e-7);
    EXPECT_NEAR(j2000.Z, -0.1357792, 1e-7);
}

TEST(CAAAberrationTest, EarthVelocityAndAberration)
{
    // The table is barycentric, the derivative of the series heliocentric:
    // they differ by the Sun's own motion around the barycentre (up to about
    // 1300 units of 1e-8 AU per day), small against the 1.7e6 of the speed.
    for (double JD : {kJ2000, 2448908.5, 2462088.69}) {
        const CAA3DCoordinate low = CAAAberration::EarthVelocity(JD, false);
        const CAA3DCoordinate high = CAAAberration::EarthVelocity(JD, true);
        EXPECT_NEAR(low.X, high.X, 1500);
        EXPECT_NEAR(low.Y, high.Y, 1500);
        EXPECT_NEAR(low.Z, high.Z, 1500);
        const double speed = std::sqrt(low.X * low.X + low.Y * low.Y + low.Z * low.Z);
        EXPECT_NEAR(speed, 1.72e6, 0.04e6);
    }

    // theta Persei, 2028 November 13.19 TD (textbook example): +30.045" in
    // right ascension, +6.697" in declination with the classical formula;
    // the velocity method agrees to a tenth of an arcsecond.
    const CAA2DCoordinate ab =
        CAAAberration::EquatorialAberration(2 + 46.0 / 60 + 11.331 / 3600, 49 + 20.0 / 60 + 54.54 / 3600, 2462088.69, false);
    EXPECT_NEAR(ab.X * 15 * 3600, 30.045, 0.1);
    EXPECT_NEAR(ab.Y * 3600, 6.697, 0.1);

    // In ecliptic terms the Sun itself is displaced by -20.5" in longitude.
    const double JD = 2448908.5;
    const CAA2DCoordinate sun = CAAAberration::EclipticAberration(CAASun::GeometricEclipticLongitude(JD, false), 0, JD, false);
    EXPECT_NEAR(sun.X * 3600, -20.5, 0.4);
    EXPECT_NEAR(sun.Y, 0, 1e-12);
}
