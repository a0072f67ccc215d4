/*
 * Tests the Ex correction. The first two tests cover which values setParam accepts for rangeDeg,
 * easeInner and easeOuter, and show that a refused call leaves the ease untouched. The ease test
 * reads influence at its knots and at the range. The remaining tests cover forward: identity with
 * no samples, the full correction at a sample, inverse-distance weights that a far sample dilutes,
 * and first-axis distance taken around the turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "pointing/corrections/PaeAlgorithmEx.h"
#include "pointing/corrections/ExpectParam.h"
#include "pointing/corrections/PaeSampleFixtures.h"

using namespace Telk;
using Telk::Test::sampleList;

// Per these cases, rangeDeg must lie in [0.001, 180] and not be nan, and both ease values must lie
// strictly between 0 and 1.
TEST(PaeAlgorithmEx, ParameterRanges)
{
    struct Case {
        const char* key;
        const char* value;
        bool accepted;
    };
    const Case cases[] = {
        {"rangeDeg", "0.0005", false}, {"rangeDeg", "0.001", true},     {"rangeDeg", "180", true},
        {"rangeDeg", "180.01", false}, {"rangeDeg", "nan", false},      {"easeInner", "0", false},
        {"easeInner", "0.0001", true}, {"easeInner", "0.9999", true},   {"easeOuter", "1", false},
        {"easeOuter", "0.0001", true}, {"easeOuter", "-0.2", false},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh object, so a value accepted in one case cannot affect the next.
        PaeAlgorithmEx ex(sampleList());
        Telk::Test::expectParam(ex, c.key, c.value, c.accepted);
    }
}

TEST(PaeAlgorithmEx, RejectedParametersKeepThePreviousEase)
{
    PaeAlgorithmEx ex(sampleList());
    ex.setParam({{"rangeDeg", "40"}});
    // Taken after a non-default range, so an exact match at the end shows that no refused call
    // touched the ease.
    const double before = ex.influence(0.3);
    // The valid rangeDeg of 120 comes in the same call as a bad easeOuter and must not be kept
    // either: a call applies all of its keys or none.
    EXPECT_THROW(ex.setParam({{"rangeDeg", "120"}, {"easeOuter", "2"}}), std::out_of_range);
    // Text that is not a number is refused with invalid_argument, not out_of_range.
    EXPECT_THROW(ex.setParam({{"rangeDeg", "abc"}}), std::invalid_argument);
    // Inner and outer summing to 1 put two knots of the cubic on one place.
    EXPECT_THROW(ex.setParam({{"easeInner", "0.5"}, {"easeOuter", "0.5"}}), std::out_of_range);
    EXPECT_EQ(ex.influence(0.3), before);
}

TEST(PaeAlgorithmEx, EasePassesItsKnotsAndEndsAtTheRange)
{
    PaeAlgorithmEx ex(sampleList());
    const double r = M_PI / 2;  // default 90 degrees
    EXPECT_NEAR(ex.influence(0), 1.0, 1e-12);
    EXPECT_NEAR(ex.influence(0.57 * r), 0.75, 1e-12);
    EXPECT_NEAR(ex.influence(0.89 * r), 0.25, 1e-12);
    EXPECT_NEAR(ex.influence(r), 0.0, 1e-12);
    // Just past the range the ease is exactly zero, with no tail of the cubic left over.
    EXPECT_EQ(ex.influence(std::nextafter(r, 4.0)), 0.0);
    EXPECT_EQ(ex.influence(3.0), 0.0);
}

TEST(PaeAlgorithmEx, EmptyListIsTheIdentity)
{
    PaeAlgorithmEx ex(sampleList());
    const U_ASTRO_COORD p{1.2, -0.4};
    EXPECT_EQ(ex.forward(p), p);
}

TEST(PaeAlgorithmEx, AtASampleItsFullCorrectionApplies)
{
    // At zero distance the first sample takes the whole weight, so the result is exactly (0.5 +
    // 0.01, 0.2 - 0.02).
    PaeAlgorithmEx ex(sampleList({{0.5, 0.2, 0.01, -0.02}, {0.6, 0.2, 0.05, 0.05}}));
    const U_ASTRO_COORD r = ex.forward({0.5, 0.2});
    EXPECT_DOUBLE_EQ(r.coord1, 0.51);
    EXPECT_DOUBLE_EQ(r.coord2, 0.18);
}

TEST(PaeAlgorithmEx, SampleBeyondTheRangeOnlyDilutesTheWeights)
{
    // The far sample (squared distance 4 > pi/2) adds no correction of its
    // own but still takes its share of the inverse-distance weights.
    PaeAlgorithmEx ex(sampleList({{0.1, 0, 0.01, 0.02}, {0, 2, 5.0, 5.0}}));
    // These are squared distances: 0.1^2 = 0.01 to the near sample and 2^2 = 4 to the far one.
    // This gives w0 = 1e4 / (1e4 + 1/16) ≈ 0.99999375.
    const double s0 = 0.01, s1 = 4.0;
    const double w0 = (1 / (s0 * s0)) / (1 / (s0 * s0) + 1 / (s1 * s1));
    const double k = w0 * ex.influence(s0);
    const U_ASTRO_COORD r = ex.forward({0, 0});
    EXPECT_NEAR(r.coord1, k * 0.01, 1e-15);
    EXPECT_NEAR(r.coord2, k * 0.02, 1e-15);
    EXPECT_LT(w0, 1.0);
}

TEST(PaeAlgorithmEx, FirstAxisDistanceWrapsAroundTheTurn)
{
    // A sample just before +pi acts on a point just past -pi as if they sat
    // 0.02 rad apart, not a whole turn.
    PaeAlgorithmEx across(sampleList({{M_PI - 0.01, 0.3, 0.004, 0.002}}));
    // The reference sits 0.02 from its query point with no seam between them.
    PaeAlgorithmEx plain(sampleList({{0.0, 0.3, 0.004, 0.002}}));
    const U_ASTRO_COORD a = across.forward({-M_PI + 0.01, 0.3});
    const U_ASTRO_COORD b = plain.forward({0.02, 0.3});
    EXPECT_NEAR(a.coord1 - (-M_PI + 0.01), b.coord1 - 0.02, 1e-12);
    EXPECT_NEAR(a.coord2 - 0.3, b.coord2 - 0.3, 1e-12);
    // Checks that the correction is clearly non-zero, so the equality at the line above compares
    // something real.
    EXPECT_GT(b.coord1 - 0.02, 0.003);
}
