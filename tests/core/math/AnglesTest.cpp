#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

#include "core/math/Angles.h"

using namespace Telk;

TEST(Angles, NormalisationTable)
{
    const double pi = M_PI;
    struct Case { double got; double want; };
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

    const RevsNorm r = decomposeRevsNorm(-0.1);
    EXPECT_EQ(r.revs, -1);
    EXPECT_NEAR(r.rad, 2 * pi - 0.1, 1e-12);
}

namespace {

// Both reductions of x land inside their ranges.
void expectReducedIntoRange(double x)
{
    SCOPED_TRACE(x);
    const double r = NormalizedRad0_2PI(x);
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 2 * M_PI);
    const double s = NormalizedRadPI_PI(x);
    EXPECT_GE(s, -M_PI);
    EXPECT_LT(s, M_PI);
}

}  // namespace

TEST(Angles, StaysInsideRangeAtTheSeams)
{
    // Values just below a whole turn must not come out as exactly 2*pi.
    for (double x : {-1e-17, -1e-300, std::nextafter(2 * M_PI, 0.0), 4 * M_PI - 1e-16})
        expectReducedIntoRange(x);
    EXPECT_TRUE(std::isnan(NormalizedRad0_2PI(std::nan(""))));
}

// Angles of more turns than an int counts (a damaged settings file holds
// anything) are still reduced into range, to the same direction.
TEST(Angles, HugeAnglesAreReduced)
{
    for (double x : {2e10, -2e10, 1.5e12, -7e15, 1e300, -1e300, DBL_MAX, -DBL_MAX,
                     2147483648.0 * 2 * M_PI, -2147483649.0 * 2 * M_PI}) {
        expectReducedIntoRange(x);
        const RevsNorm d = decomposeRevsNorm(x);
        EXPECT_EQ(d.revs, x > 0 ? INT_MAX : INT_MIN) << x;
        EXPECT_EQ(d.rad, NormalizedRad0_2PI(x)) << x;
    }
    // Where a double still resolves the angle, it is the same direction
    // (within what dividing by a rounded 2pi leaves over that many turns).
    for (double x : {2e10, -2e10, 123456789012.5}) {
        const double r = NormalizedRad0_2PI(x);
        EXPECT_NEAR(std::sin(r), std::sin(x), 2e-5) << x;
        EXPECT_NEAR(std::cos(r), std::cos(x), 2e-5) << x;
    }
    EXPECT_TRUE(std::isnan(NormalizedRad0_2PI(INFINITY)));
    EXPECT_TRUE(std::isnan(NormalizedRadPI_PI(-INFINITY)));
}

TEST(Angles, RoundHalfAwayFromZero)
{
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
    EXPECT_NEAR(angularSeparation({0.3, 0.2}, {0.3 + 2 * M_PI, 0.2}), 0.0, 1e-7);
}
