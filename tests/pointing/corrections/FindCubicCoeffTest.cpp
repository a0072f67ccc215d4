#include <gtest/gtest.h>

#include <cmath>

#include "pointing/corrections/FindCubicCoeff.h"

using namespace Telk;

TEST(FindCubicCoeff, RecoversTheCubicThroughFourPoints)
{
    struct Case {
        double x[4];
        double c[4];
    };
    // 0 first needs a row swap (its x^3 entry is zero); the ease knots and
    // a negative, unsorted set come from the callers' kinds of abscissae.
    const Case cases[] = {
        {{0, 0.25, 0.5, 0.75}, {2, -3, 0.5, 1}},
        {{0, 0.8953, 1.3980, 1.5708}, {0.3, -0.9, -0.2, 1}},
        {{-2, 3, -0.5, 1}, {-1, 0, 4, -7}},
        {{1, 2, 3, 4}, {0, 0, 0, 5}},
    };
    for (const auto& c : cases) {
        double y[4];
        for (int r = 0; r < 4; ++r)
            y[r] = cubicAt(c.c, c.x[r]);
        double got[4];
        findCubicCoeff(c.x, y, got);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[k], c.c[k], 1e-9) << "coefficient " << k;
    }
}

TEST(FindCubicCoeff, RepeatedAbscissaGivesNaN)
{
    const double x[4] = {0, 0.5, 0.5, 1};
    const double y[4] = {1, 0.75, 0.25, 0};
    double c[4];
    findCubicCoeff(x, y, c);
    for (double v : c)
        EXPECT_TRUE(std::isnan(v));
}
