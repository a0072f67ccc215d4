/*
 * Tests TpsInterpolator and PaeAlgorithmTPS. For the interpolator, it checks that a fit passes
 * through its data and obeys the side conditions on its weights. It also checks that an affine
 * field lands wholly in the affine part, that grid-form data pairs every x with every y, and that
 * mismatched lengths raise an exact message. For PaeAlgorithmTPS, it checks identity with no
 * samples, zero correction at the anchor positions, and a sample replacing an anchor it sits on.
 * It also checks that backward undoes forward, that coinciding samples are merged into their mean,
 * and that a non-finite fit logs and falls back to no correction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>

#include "common/LogCapture.h"
#include "pointing/corrections/PaeAlgorithmTPS.h"
#include "pointing/corrections/PaeSampleFixtures.h"
#include "pointing/corrections/TpsInterpolator.h"

using namespace Telk;
using Telk::Test::LogCapture;
using Telk::Test::sampleList;
using Telk::Test::skySamples;

namespace {

// Returns the correction alone, forward's result minus the input.
U_ASTRO_COORD correction(const IPaeAlgorithm& alg, U_ASTRO_COORD p)
{
    const U_ASTRO_COORD r = alg.forward(p);
    return {r.coord1 - p.coord1, r.coord2 - p.coord2};
}

// Twelve positions where a fit is expected to give zero correction. Four are the corners at +-2pi;
// the other eight sit at +-pi along the +-2pi edges.
const U_ASTRO_COORD kAnchorPositions[] = {
    {2 * M_PI, 2 * M_PI}, {-2 * M_PI, 2 * M_PI}, {2 * M_PI, -2 * M_PI}, {-2 * M_PI, -2 * M_PI},
    {M_PI, 2 * M_PI},     {2 * M_PI, M_PI},      {-M_PI, 2 * M_PI},     {-2 * M_PI, M_PI},
    {M_PI, -2 * M_PI},    {2 * M_PI, -M_PI},     {-M_PI, -2 * M_PI},    {-2 * M_PI, -M_PI},
};

}  // namespace

TEST(TpsInterpolator, PassesThroughEveryPointWithWeightsFreeOfTheAffinePart)
{
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> pos(-3, 3), val(-0.01, 0.01);
    std::vector<double> x, y, z;
    for (int i = 0; i < 40; ++i) {
        x.push_back(pos(gen));
        y.push_back(pos(gen));
        z.push_back(val(gen));
    }
    TpsInterpolator tps;
    tps.setData(x.begin(), x.end(), y.begin(), y.end(), z.begin(), z.end());
    // Stops the test at this point so that the checks below never read a non-finite fit.
    ASSERT_TRUE(tps.finite());
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(tps.evaluate(x[i], y[i]), z[i], 1e-10) << "point " << i;
    // The side conditions checked here require the weights, and the weights times x and times y,
    // each to sum to zero. They keep the radial part free of any affine term.
    double sw = 0, swx = 0, swy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sw += tps.weights()[i];
        swx += tps.weights()[i] * x[i];
        swy += tps.weights()[i] * y[i];
    }
    EXPECT_NEAR(sw, 0, 1e-12);
    EXPECT_NEAR(swx, 0, 1e-12);
    EXPECT_NEAR(swy, 0, 1e-12);

    // An affine field is reproduced by the affine part alone.
    for (size_t i = 0; i < x.size(); ++i)
        z[i] = 0.5 - 2 * x[i] + 0.25 * y[i];
    tps.setData(x.begin(), x.end(), y.begin(), y.end(), z.begin(), z.end());
    // affine() holds the constant, the x coefficient and the y coefficient, in that order.
    EXPECT_NEAR(tps.affine()[0], 0.5, 1e-10);
    EXPECT_NEAR(tps.affine()[1], -2, 1e-10);
    EXPECT_NEAR(tps.affine()[2], 0.25, 1e-10);
    // 0.5 - 2 * 1.1 + 0.25 * -0.7 = -1.875: away from the data the affine part alone gives the
    // value.
    EXPECT_NEAR(tps.evaluate(1.1, -0.7), 0.5 - 2.2 - 0.175, 1e-10);
}

TEST(TpsInterpolator, GridFormPairsEveryXWithEveryY)
{
    // With 3 x values and 2 y values, 6 z values select grid form. The index is x_index * 2 +
    // y_index, so (1, 0) gives index 2, 0.3, and (2, 1) gives index 5, 0.6.
    const std::vector<double> gx{0, 1, 2}, gy{0, 1}, gz{0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    TpsInterpolator grid;
    grid.setData(gx.begin(), gx.end(), gy.begin(), gy.end(), gz.begin(), gz.end());
    // x varies slowest: (1, 0) holds the third value, (2, 1) the last.
    EXPECT_NEAR(grid.evaluate(1, 0), 0.3, 1e-12);
    EXPECT_NEAR(grid.evaluate(2, 1), 0.6, 1e-12);

    // Four values match neither the equal-length form, since x and y differ in length, nor the
    // product length of 6.
    const std::vector<double> bad{1, 2, 3, 4};
    try {
        grid.setData(gx.begin(), gx.end(), gy.begin(), gy.end(), bad.begin(), bad.end());
        FAIL() << "mismatched lengths accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Interpolator data format is not supported. The x, y, and z data containers should all be "
                     "the same length, or the length of the z container should be equal to the product of the "
                     "length of the x and y containers.");
    }
}

TEST(PaeAlgorithmTPS, EmptyListIsTheIdentityBothWays)
{
    PaeAlgorithmTPS tps(sampleList());
    const U_ASTRO_COORD p{0.3, -1.1};
    EXPECT_EQ(tps.forward(p), p);
    EXPECT_EQ(tps.backward(p), p);
}

TEST(PaeAlgorithmTPS, SingleSampleAtTheOriginIsPinnedByTheAnchors)
{
    // With one sample, only the anchors hold the spline down. They keep the correction at zero at
    // their positions to within 1e-14.
    PaeAlgorithmTPS tps(sampleList({{0, 0, 0.003, -0.004}}));
    const U_ASTRO_COORD r = tps.forward({0, 0});
    EXPECT_NEAR(r.coord1, 0.003, 1e-15);
    EXPECT_NEAR(r.coord2, -0.004, 1e-15);
    for (const U_ASTRO_COORD& a : kAnchorPositions) {
        const U_ASTRO_COORD c = correction(tps, a);
        EXPECT_NEAR(c.coord1, 0, 1e-14) << a.coord1 << ", " << a.coord2;
        EXPECT_NEAR(c.coord2, 0, 1e-14) << a.coord1 << ", " << a.coord2;
    }
}

TEST(PaeAlgorithmTPS, SampleOnAnAnchorReplacesIt)
{
    const std::vector<PaeSample> samples{{0, 0, 0.003, 0}, {M_PI, 2 * M_PI, 0.002, 0.001}};
    // A sample at (pi, 2pi) takes the place of that anchor, so the two samples join 11 of the 12
    // anchors. The spline then carries the sample's correction there instead of zero.
    EXPECT_EQ(PaeAlgorithmTPS::pointSet(samples, false).xs.size(), 2u + 11u);
    PaeAlgorithmTPS tps(sampleList(samples));
    const U_ASTRO_COORD c = correction(tps, {M_PI, 2 * M_PI});
    EXPECT_NEAR(c.coord1, 0.002, 1e-12);
    EXPECT_NEAR(c.coord2, 0.001, 1e-12);
}

TEST(PaeAlgorithmTPS, BackwardUndoesForward)
{
    // Every third of the 30 samples is used as a centre.
    const auto samples = skySamples(30, 11);
    PaeAlgorithmTPS tps(sampleList(samples));
    for (size_t i = 0; i < samples.size(); i += 3) {
        // At a sample the two splines meet exactly; near it, they agree to
        // about a thousandth of the correction.
        const struct {
            double dx, dy, tol;
        } offsets[] = {{0, 0, 1e-10}, {0.02, -0.01, 1e-5}, {-0.05, 0.03, 1e-5}};
        for (const auto& o : offsets) {
            const U_ASTRO_COORD p{samples[i].x + o.dx, samples[i].y + o.dy};
            // This is a round trip through both fits. Each fit is exact at the samples, so the
            // tight tolerance only applies when the offset is zero.
            const U_ASTRO_COORD back = tps.backward(tps.forward(p));
            EXPECT_NEAR(back.coord1, p.coord1, o.tol) << "sample " << i << " offset " << o.dx;
            EXPECT_NEAR(back.coord2, p.coord2, o.tol) << "sample " << i << " offset " << o.dx;
        }
    }
}

TEST(PaeAlgorithmTPS, CoincidingSamplesAreMergedIntoTheirMean)
{
    // Two syncs at one axis position would make the kernel matrix singular.
    const struct {
        std::vector<PaeSample> samples;
        U_ASTRO_COORD at, want;
    } cases[] = {
        {{{0.4, 0.2, 0.002, 0.0}, {0.4, 0.2, 0.004, 0.002}}, {0.4, 0.2}, {0.003, 0.001}},
        {{{0.4, 0.2, 0.001, 0.0}, {-1, 0.5, 0.002, 0.002}, {0.4, 0.2, 0.002, 0.0}, {0.4, 0.2, 0.006, 0.003}},
         {0.4, 0.2},
         {0.003, 0.001}},
        // Coinciding only on the corrected side, which backward fits.
        {{{0.0, 0.0, 0.01, 0.0}, {0.01, 0.0, 0.0, 0.0}}, {0.01, 0.0}, {-0.005, 0.0}},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        PaeAlgorithmTPS tps(sampleList(cases[k].samples));
        // In case 2, 0 + 0.01 and 0.01 + 0 both give the corrected position 0.01. Backward fits on
        // corrected positions, so it sees the two samples as one, with mean correction 0.005.
        // Subtracting that gives -0.005. Case 1 averages three samples: (0.001 + 0.002 + 0.006) /
        // 3 = 0.003 and 0.003 / 3 = 0.001.
        const bool viaBackward = k == 2;
        const U_ASTRO_COORD p = cases[k].at;
        const U_ASTRO_COORD r = viaBackward ? tps.backward(p) : tps.forward(p);
        // A fit over unmerged duplicates would show up here as non-finite values.
        ASSERT_TRUE(std::isfinite(r.coord1) && std::isfinite(r.coord2)) << "case " << k;
        EXPECT_NEAR(r.coord1 - p.coord1, cases[k].want.coord1, 1e-12) << "case " << k;
        EXPECT_NEAR(r.coord2 - p.coord2, cases[k].want.coord2, 1e-12) << "case " << k;
    }
}

TEST(PaeAlgorithmTPS, NonFiniteFitFallsBackToNoCorrection)
{
    // A sample whose correction is not a number poisons the whole fit.
    PaeAlgorithmTPS tps(sampleList({{0.4, 0.2, NAN, 0.0}, {-1, 0.5, 0.002, 0.002}}));
    // Created after the object, so the expected message must be logged during forward or backward,
    // not in the constructor.
    LogCapture log;
    const U_ASTRO_COORD p{-1, 0.5};
    // Exact equality: the fallback returns the input untouched in both directions.
    EXPECT_EQ(tps.forward(p), p);
    EXPECT_EQ(tps.backward(p), p);
    EXPECT_TRUE(log.contains("no correction applied"));
}
