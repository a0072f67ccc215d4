/*
 * Checks the angle helpers against worked values: normalisation into [0, 2π) and [-π, π),
 * decomposition into whole turns, rounding and angular separation, including inputs that fall
 * exactly on or just below a range's boundary.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Angles.h"

using namespace Telk;

TEST(Angles, NormalisationTable)
{
    const double pi = M_PI;
    struct Case { double got; double want; };
    // Each case pairs a call with its expected value; normalizedRad and normalizedDeg take the
    // range's lower bound first, so normalizedRad(-π, 3π/2) gives -π/2 and normalizedDeg(0, 360)
    // wraps a full turn to 0.
    const Case cases[] = {
        {NormalizedRad0_2PI(-0.1), 2 * pi - 0.1},
        {NormalizedRad0_2PI(2 * pi), 0.0},
        {NormalizedRadPI_PI(pi), -pi},
        {NormalizedRadPI_PI(-pi), -pi},
        {NormalizedRadPI_PI(3 * pi / 2), -pi / 2},
        {normalizedRad(-pi, 3 * pi / 2), -pi / 2},
        {normalizedRad(0, -0.1), 2 * pi - 0.1},
        {normalizedRad(1.25, 1.25), 1.25},
        {normalizedDeg(-180, 270), -90},
        {normalizedDeg(0, 360), 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.got, c.want, 1e-12);

    // -0.1 rad lies one turn below zero, so it splits into revs -1 and rad 2π - 0.1.
    const RevsNorm r = decomposeRevsNorm(-0.1);
    EXPECT_EQ(r.revs, -1);
    EXPECT_NEAR(r.rad, 2 * pi - 0.1, 1e-12);
}

TEST(Angles, StaysInsideRangeAtTheSeams)
{
    // Values just below a whole turn must not come out as exactly 2*pi.
    for (double x : {-1e-17, -1e-300, std::nextafter(2 * M_PI, 0.0), 4 * M_PI - 1e-16}) {
        const double r = NormalizedRad0_2PI(x);
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 2 * M_PI);
        const double s = NormalizedRadPI_PI(x);
        EXPECT_GE(s, -M_PI);
        EXPECT_LT(s, M_PI);
    }
    EXPECT_TRUE(std::isnan(NormalizedRad0_2PI(std::nan(""))));
}

TEST(Angles, RoundHalfAwayFromZero)
{
    // Halves go away from zero for both signs, so 2.5 gives 3 and -2.5 gives -3.
    EXPECT_EQ(Round(2.5), 3);
    EXPECT_EQ(Round(-2.5), -3);
    EXPECT_EQ(Round(0.0), 0);
    EXPECT_EQ(Round(2.4999), 2);
}

TEST(Angles, AngularSeparation)
{
    const U_ASTRO_COORD a{1.0, 0.5};
    EXPECT_EQ(angularSeparation(a, a), 0.0);  // clamped, never NaN
    EXPECT_NEAR(angularSeparation({0, 0}, {M_PI / 2, 0}), M_PI / 2, 1e-15);
    EXPECT_NEAR(angularSeparation({0, M_PI / 2}, {2.0, -M_PI / 2}), M_PI, 1e-15);
    // A longitude a whole turn apart is the same point, so the separation is zero; the looser
    // tolerance allows for that near-zero result.
    EXPECT_NEAR(angularSeparation({0.3, 0.2}, {0.3 + 2 * M_PI, 0.2}), 0.0, 1e-7);
}
