#include <gtest/gtest.h>

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAFK5.h"
#include "astro/algorithms/CAANutation.h"
#include "astro/algorithms/CAAPrecession.h"

using namespace Telk;
using CT = CAACoordinateTransformation;

namespace {
const double kJ2000 = 2451545.0;
const double kArcsec = 1.0 / 3600;
}  // namespace

TEST(CAANutationTest, ObliquityAndNutation)
{
    EXPECT_NEAR(CAANutation::MeanObliquityOfEcliptic(kJ2000), 23.4392911, 1e-7);
    EXPECT_NEAR(CAANutation::NutationInLongitude(kJ2000), -13.923, 0.001);
    EXPECT_NEAR(CAANutation::NutationInObliquity(kJ2000), -5.774, 0.001);

    // 1987 April 10, 0h TD (textbook example): -3.788", +9.443", mean
    // obliquity 23 26' 27.407", true obliquity 23 26' 36.850".
    const double JD = 2446895.5;
    EXPECT_NEAR(CAANutation::NutationInLongitude(JD), -3.788, 0.001);
    EXPECT_NEAR(CAANutation::NutationInObliquity(JD), 9.443, 0.001);
    EXPECT_NEAR(CAANutation::MeanObliquityOfEcliptic(JD), CT::DMSToDegrees(23, 26, 27.407), 0.001 * kArcsec);
    EXPECT_NEAR(CAANutation::TrueObliquityOfEcliptic(JD), CT::DMSToDegrees(23, 26, 36.850), 0.002 * kArcsec);

    // The corrections of right ascension and declination reduce to the
    // plain rotation on the equator at alpha 0.
    EXPECT_NEAR(CAANutation::NutationInRightAscension(0, 0, 23.44, 10, 5), 10 * std::cos(CT::DegreesToRadians(23.44)), 1e-12);
    EXPECT_NEAR(CAANutation::NutationInDeclination(6, 23.44, 10, 5), 5, 1e-12);
}

TEST(CAAPrecessionTest, EquatorialAndEclipticPrecession)
{
    // theta Persei, J2000 place with proper motion applied, to 2028 November
    // 13.19 TD (textbook example): 2h46m11.331s, +49 20' 54.54".
    const CAA2DCoordinate p =
        CAAPrecession::PrecessEquatorial(2 + 44.0 / 60 + 12.975 / 3600, 49 + 13.0 / 60 + 39.90 / 3600, kJ2000, 2462088.69);
    EXPECT_NEAR(p.X, 2 + 46.0 / 60 + 11.331 / 3600, 0.001 / 3600);
    EXPECT_NEAR(p.Y, 49 + 20.0 / 60 + 54.54 / 3600, 0.01 * kArcsec);

    const CAA2DCoordinate same = CAAPrecession::PrecessEquatorial(-1.5, 12.3, 2460000.0, 2460000.0);
    EXPECT_NEAR(same.X, 22.5, 1e-12);
    EXPECT_NEAR(same.Y, 12.3, 1e-12);

    // Forward and back again.
    const CAA2DCoordinate fwd = CAAPrecession::PrecessEquatorial(5.5, -40, kJ2000, 2469807.5);
    const CAA2DCoordinate bwd = CAAPrecession::PrecessEquatorial(fwd.X, fwd.Y, 2469807.5, kJ2000);
    EXPECT_NEAR(bwd.X, 5.5, 1e-7);
    EXPECT_NEAR(bwd.Y, -40, 1e-6);

    // Venus's ecliptic place from J2000 to -214 June 30.0 (textbook example).
    const CAA2DCoordinate ecl = CAAPrecession::PrecessEcliptic(149.48194, 1.76549, kJ2000, 1643074.5);
    EXPECT_NEAR(ecl.X, 118.704, 0.0005);
    EXPECT_NEAR(ecl.Y, 1.615, 0.0005);

    // FK4 from B1950 to J2000 moves a star by about the precession of 50 years.
    const CAA2DCoordinate fk4 = CAAPrecession::PrecessEquatorialFK4(0, 0, 2433282.4235, kJ2000);
    EXPECT_NEAR(fk4.X * 15 * 3600, 3.075 * 50 * 15 + 0.0775 * 15 * 1.5, 60);
    EXPECT_NEAR(fk4.Y * 3600, 20.04 * 50, 5);
}

TEST(CAAPrecessionTest, ProperMotion)
{
    // A declination carried past the pole folds back; the right ascension
    // stays as it was.
    const CAA2DCoordinate pole = CAAPrecession::AdjustPositionUsingUniformProperMotion(1, 3.0, 89.9, 0, 0.2 * 3600);
    EXPECT_NEAR(pole.X, 3.0, 1e-12);
    EXPECT_NEAR(pole.Y, 89.9, 1e-9);
    const CAA2DCoordinate ra = CAAPrecession::AdjustPositionUsingUniformProperMotion(100, 23.99, 0, 1, 0);
    EXPECT_NEAR(ra.X, 23.99 + 100.0 / 3600 - 24, 1e-12);

    // Motion in space without radial velocity equals the uniform proper
    // motion over a short time.
    const CAA2DCoordinate space = CAAPrecession::AdjustPositionUsingMotionInSpace(2.64, 0, 10, 6.75, -16.7, -0.03847, -1.2053);
    const CAA2DCoordinate uniform = CAAPrecession::AdjustPositionUsingUniformProperMotion(10, 6.75, -16.7, -0.03847, -1.2053);
    EXPECT_NEAR(space.X, uniform.X, 1e-6);
    EXPECT_NEAR(space.Y, uniform.Y, 1e-5);

    // Alpha in degrees: passing hours gives another answer.
    const CAA2DCoordinate deg = CAAPrecession::EquatorialPMToEcliptic(90, 20, 0, 1, 1, 23.44);
    const CAA2DCoordinate hours = CAAPrecession::EquatorialPMToEcliptic(6, 20, 0, 1, 1, 23.44);
    EXPECT_GT(std::fabs(deg.X - hours.X) + std::fabs(deg.Y - hours.Y), 0.01);
}

TEST(CAAFK5Test, FrameCorrections)
{
    const CAA3DCoordinate v{0.3, -0.8, 0.5};
    const CAA3DCoordinate same = CAAFK5::ConvertVSOPToFK5AnyEquinox(v, kJ2000);
    EXPECT_DOUBLE_EQ(same.X, v.X);
    EXPECT_DOUBLE_EQ(same.Y, v.Y);
    EXPECT_DOUBLE_EQ(same.Z, v.Z);

    // Rotations keep the length.
    for (const CAA3DCoordinate& r : {CAAFK5::ConvertVSOPToFK5J2000(v), CAAFK5::ConvertVSOPToFK5B1950(v),
                                     CAAFK5::ConvertVSOPToFK5AnyEquinox(v, 2488070.0)}) {
        EXPECT_NEAR(std::sqrt(r.X * r.X + r.Y * r.Y + r.Z * r.Z), std::sqrt(0.98), 1e-9);
    }

    // On the ecliptic the longitude correction is the constant -0.09033".
    EXPECT_NEAR(CAAFK5::CorrectionInLongitude(120, 0, 2448908.5), -0.09033 * kArcsec, 1e-12);
    EXPECT_NEAR(std::fabs(CAAFK5::CorrectionInLatitude(0, kJ2000)), 0.03916 * kArcsec, 1e-12);
}
