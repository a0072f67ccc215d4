#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "pointing/corrections/PaeAlgorithmIn.h"
#include "pointing/corrections/ExpectParam.h"
#include "pointing/corrections/PaeSampleFixtures.h"

using namespace Telk;
using Telk::Test::sampleList;

namespace {

constexpr double kDeg = M_PI / 180;
// Lagrange weight of a node next to the point, half-way between the middle
// nodes of four equally spaced ones: the others carry zero.
constexpr double kHalfWay = 0.5625;

U_ASTRO_COORD correction(const PaeAlgorithmIn& in, U_ASTRO_COORD p)
{
    const U_ASTRO_COORD r = in.forward(p);
    return {r.coord1 - p.coord1, r.coord2 - p.coord2};
}

}  // namespace

TEST(PaeAlgorithmIn, RegionCountRange)
{
    const struct {
        const char* value;
        bool accepted;
    } cases[] = {{"1", false}, {"2", true}, {"360", true}, {"361", false}, {"-24", false}};
    for (const auto& c : cases) {
        PaeAlgorithmIn in(sampleList());
        Telk::Test::expectParam(in, "regions", c.value, c.accepted);
    }
}

TEST(PaeAlgorithmIn, EmptyListIsTheIdentity)
{
    PaeAlgorithmIn in(sampleList());
    const U_ASTRO_COORD p{-2.5, 0.7};
    EXPECT_EQ(in.forward(p), p);
}

TEST(PaeAlgorithmIn, InterpolatesBicubicallyBetweenCellCentres)
{
    // Default 24 regions, 15 degrees a cell. The sample falls in the cell
    // centred on (30, 30) degrees; every other cell is zero.
    const double d1 = 0.004, d2 = -0.002;
    PaeAlgorithmIn in(sampleList({{33 * kDeg, 26 * kDeg, d1, d2}}));
    const struct {
        double x, y;  // degrees
        double share;
    } cases[] = {
        {30, 30, 1.0},
        {45, 30, 0.0},
        {30, 45, 0.0},
        {37.5, 30, kHalfWay},
        {30, 22.5, kHalfWay},
        {37.5, 37.5, kHalfWay * kHalfWay},
        {30 + 360, 30, 1.0},  // a whole turn on the first axis is the same place
        {30, 30 - 360, 1.0},  // and on the second
    };
    for (const auto& c : cases) {
        const U_ASTRO_COORD r = correction(in, {c.x * kDeg, c.y * kDeg});
        EXPECT_NEAR(r.coord1, c.share * d1, 1e-12) << c.x << ", " << c.y;
        EXPECT_NEAR(r.coord2, c.share * d2, 1e-12) << c.x << ", " << c.y;
    }
}

TEST(PaeAlgorithmIn, GridWrapsAcrossTheFirstAxisSeam)
{
    // The sample's cell is centred on pi; points half a cell either side,
    // written on either side of the +-pi seam, all see it.
    PaeAlgorithmIn in(sampleList({{M_PI, 30 * kDeg, 0.003, 0.001}}));
    for (double x : {M_PI - 7.5 * kDeg, -M_PI - 7.5 * kDeg, -M_PI + 7.5 * kDeg})
        EXPECT_NEAR(correction(in, {x, 30 * kDeg}).coord1, kHalfWay * 0.003, 1e-12) << x;
}

TEST(PaeAlgorithmIn, LaterSampleInACellReplacesTheEarlier)
{
    PaeAlgorithmIn in(sampleList({{30 * kDeg, 30 * kDeg, 0.001, 0.001}, {31 * kDeg, 29 * kDeg, 0.005, -0.003}}));
    const U_ASTRO_COORD r = correction(in, {30 * kDeg, 30 * kDeg});
    EXPECT_NEAR(r.coord1, 0.005, 1e-12);
    EXPECT_NEAR(r.coord2, -0.003, 1e-12);
}

TEST(PaeAlgorithmIn, SampleChangesAndRegionCountRebuildTheGrid)
{
    auto list = sampleList({{30 * kDeg, 30 * kDeg, 0.002, 0}});
    PaeAlgorithmIn in(list);
    const U_ASTRO_COORD at60{60 * kDeg, 30 * kDeg};
    EXPECT_NEAR(correction(in, at60).coord1, 0.0, 1e-15);  // grid and cubics now cached

    list->push_back({60 * kDeg, 30 * kDeg, 0.004, 0});
    EXPECT_NEAR(correction(in, at60).coord1, 0.004, 1e-12);

    // 12 regions: 45 degrees is half-way between the centres 30 and 60.
    in.setParam({{"regions", "12"}});
    EXPECT_NEAR(correction(in, {45 * kDeg, 30 * kDeg}).coord1, kHalfWay * (0.002 + 0.004), 1e-12);

    list->write({});
    EXPECT_NEAR(correction(in, at60).coord1, 0.0, 1e-15);
}

TEST(PaeAlgorithmIn, PositionsThatAreNotNumbersHaveNoCell)
{
    // Such a sample is left out of the grid instead of landing in a cell
    // picked by an undefined conversion; such a query passes through.
    PaeAlgorithmIn in(sampleList({{NAN, 30 * kDeg, 0.5, 0.5}, {30 * kDeg, 30 * kDeg, 0.002, 0.001}}));
    const U_ASTRO_COORD r = correction(in, {30 * kDeg, 30 * kDeg});
    EXPECT_NEAR(r.coord1, 0.002, 1e-12);
    EXPECT_NEAR(r.coord2, 0.001, 1e-12);
    const U_ASTRO_COORD q = in.forward({INFINITY, 0.1});
    EXPECT_EQ(q.coord1, INFINITY);
    EXPECT_EQ(q.coord2, 0.1);
}
