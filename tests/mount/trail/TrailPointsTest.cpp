#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "common/TestAngles.h"
#include "mount/trail/NextTrailPointFinder.h"
#include "mount/trail/TestTrailPointsGenerator.h"
#include "mount/trail/TrailPoints.h"
#include "mount/trail/TrailPointsParam.h"

using namespace Telk;
using namespace Telk::Test::Angles;

namespace {

TrailPoints storedPoints(int n, bool useAbsSpeed, std::uint32_t intervalUs = 250000)
{
    TrailPoints t;
    t.useAbsSpeed = useAbsSpeed;
    t.intervalUs = intervalUs;
    t.firstIndex = 10;
    t.startUnixMs = 1000;
    for (int k = 0; k < n; ++k)
        t.points.push_back({0.1 * k, -0.2 * k});
    return t;
}

}  // namespace

TEST(TrailPoints, LeadInAndLeadOutShiftWhatIsFollowed)
{
    const TrailPoints plain = storedPoints(4, false);
    EXPECT_EQ(plain.length(), 4u);
    EXPECT_EQ(plain.getAxisPos(0), plain.points[0]);
    EXPECT_EQ(plain.unixMs(0), 1000);
    EXPECT_EQ(plain.unixMs(3), 1750);
    EXPECT_EQ(plain.paramIndex(0), 10u);
    EXPECT_THROW(plain.getSpeedRps(0), std::logic_error);

    const TrailPoints lead = storedPoints(4, true);
    EXPECT_EQ(lead.length(), 1u);
    EXPECT_EQ(lead.getAxisPos(0), lead.points[1]);
    EXPECT_EQ(lead.unixMs(0), 1250);
    EXPECT_EQ(lead.paramIndex(0), 11u);
    EXPECT_EQ(storedPoints(3, true).length(), 0u);
    EXPECT_EQ(storedPoints(0, true).length(), 0u);

    // Times round to the nearest ms.
    EXPECT_EQ(storedPoints(4, false, 1500).unixMs(3), 1005);  // 4.5 ms
    EXPECT_EQ(storedPoints(4, true, 1500).unixMs(0), 1002);   // 1.5 ms
    EXPECT_EQ(storedPoints(4, false, 1400).unixMs(1), 1001);  // 1.4 ms
}

TEST(TrailPoints, SpeedOfALinearTrailIsItsStepOverItsInterval)
{
    struct Case {
        std::uint32_t intervalUs;
        double step1, step2;
    };
    const Case cases[] = {{1000000, 0.001, -0.002}, {50000, 3e-5, 7e-6}, {4000000, -0.5, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intervalUs);
        TrailPoints t;
        t.useAbsSpeed = true;
        t.intervalUs = c.intervalUs;
        for (int k = 0; k < 8; ++k)
            t.points.push_back({1.2 + c.step1 * k, -0.3 + c.step2 * k});
        ASSERT_EQ(t.length(), 5u);
        for (std::uint32_t i = 0; i < t.length(); ++i) {
            const U_ASTRO_COORD v = t.getSpeedRps(i);
            EXPECT_NEAR(v.coord1, c.step1 * 1e6 / c.intervalUs, 1e-9);
            EXPECT_NEAR(v.coord2, c.step2 * 1e6 / c.intervalUs, 1e-9);
        }
    }
    // The cubic rate is exact for a cubic, at the second-earliest point:
    // p(k) = k^3 has p'(1) = 3; arguments run latest first.
    EXPECT_DOUBLE_EQ(TrailPoints::cubicSpeedInterpolate(27, 8, 1, 0), 3.0);
}

TEST(NextTrailPointFinder, PicksByTimeAndNeverRepeatsAPoint)
{
    // Points every 250 ms from t = 10000, five of them.
    NextTrailPointFinder f{10000, 250000, 5, 0};
    struct Case {
        std::int64_t tMs;
        Nullable<TrailPointAt> expected;
    };
    const Case cases[] = {
        {0, TrailPointAt{0, 10000}},       // before the start: the first unused point
        {10000, TrailPointAt{0, 10000}},
        {10249, TrailPointAt{0, 10000}},   // due one is still the earlier
        {10250, TrailPointAt{1, 10250}},
        {10999, TrailPointAt{3, 10750}},
        {11000, TrailPointAt{4, 11000}},
        {11250, Nullable<TrailPointAt>()},  // past the last point
        {99999999999, Nullable<TrailPointAt>()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.findNext(c.tMs), c.expected) << c.tMs;

    f.recordUsedPoint(2);
    EXPECT_EQ(f.nextMinIndex, 3u);
    EXPECT_EQ(f.findNext(0).value(), (TrailPointAt{3, 10750}));
    EXPECT_THROW(f.recordUsedPoint(2), std::logic_error);
    EXPECT_THROW(f.recordUsedPoint(0), std::logic_error);
    f.recordUsedPoint(4);
    EXPECT_FALSE(f.findNext(0));

    // An interval that is not whole ms: a point's time is truncated.
    const NextTrailPointFinder odd{0, 1500, 10, 0};
    EXPECT_EQ(odd.findNext(4).value(), (TrailPointAt{2, 3}));
}

TEST(TrailPointsParam, RefusesTrailsTheTimeModelCannotHold)
{
    struct Case {
        std::uint32_t intervalUs;
        std::size_t points;
        bool refused;
    };
    const Case cases[] = {
        {50000, 85899, false},         // 4294.9 s
        {4294967295u, 2, false},       // last offset exactly 2^32 - 1 us
        {2147483648u, 3, true},        // last offset 2^32 us: would wrap to 0
        {1000000, 4296, true},         // 71.6 min
        {0, 2, true},                  // every point at one time
        {0, 1, false},                 // a single point needs no interval
        {0, 0, false},
    };
    for (const Case& c : cases) {
        TrailPointsParam p;
        p.name = "ISS";
        p.intervalUs = c.intervalUs;
        p.points.resize(c.points);
        EXPECT_EQ(!p.refusal().empty(), c.refused) << c.intervalUs << " us x " << c.points << ": " << p.refusal();
    }
    TrailPointsParam longOne;
    longOne.name = "ISS";
    longOne.intervalUs = 1000000;
    longOne.points.resize(6001);
    EXPECT_EQ(longOne.refusal(),
              "trail \"ISS\" lasts 100.0 min (6001 points every 1000000 us); at most 71.6 min can be followed");
}

TEST(TestTrailPointsGenerator, SweepsInHourAngleAtTheRate)
{
    TestTrailSweep sweep;  // 0.125 deg/s, 50 ms, -20 to 20 deg
    const TrailPointsParam p = TestTrailPointsGenerator::generateHDObsvEastWest(sweep);
    EXPECT_EQ(p.coordKind, TrailPointsParam::kHaDecObserved);
    EXPECT_TRUE(p.inRadians);
    EXPECT_EQ(p.intervalUs, 50000u);
    ASSERT_EQ(p.points.size(), 6400u);  // 40 deg at 0.00625 deg per point
    EXPECT_NEAR(p.points[0].coord1, -20 * kPi / 180, 1e-12);
    EXPECT_NEAR(p.points[1].coord1 - p.points[0].coord1, 0.00625 * kPi / 180, 1e-12);
    EXPECT_NEAR(p.points[6399].coord2, kPi / 4, 1e-12);

    // West to east: the step takes the sign of the sweep, whatever the
    // rate's sign.
    TestTrailSweep back{-1.0, 1000, 10.0, 7.5};
    const TrailPointsParam q = TestTrailPointsGenerator::generateHDObsvEastWest(back);
    ASSERT_EQ(q.points.size(), 2u);
    EXPECT_NEAR(q.points[1].coord1, 9.0 * kPi / 180, 1e-12);

    const TrailPoints axis = TestTrailPointsGenerator::generateAxis1(back, 7, 5000);
    EXPECT_FALSE(axis.useAbsSpeed);
    EXPECT_EQ(axis.firstIndex, 7u);
    EXPECT_EQ(axis.startUnixMs, 5000);
    EXPECT_EQ(axis.intervalUs, 1000000u);
    ASSERT_EQ(axis.points.size(), 2u);
    EXPECT_EQ(axis.points[1].coord1, q.points[1].coord1);
    EXPECT_EQ(axis.points[1].coord2, kPi / 4);

    // A sweep that does not move, or a rate of 0, has no points; one too
    // long for a trail stops one point past the limit, to be refused.
    EXPECT_EQ(TestTrailPointsGenerator::linear_count_degPerStep(sweep, 5, 5, 1).count, 0u);
    EXPECT_EQ(TestTrailPointsGenerator::linear_count_degPerStep(sweep, 0, 5, 0).count, 0u);
    TestTrailSweep slow{1e-9, 50, 0, 90};
    TrailPointsParam tooLong = TestTrailPointsGenerator::generateHDObsvEastWest(slow);
    EXPECT_EQ(tooLong.points.size(), 85901u);
    EXPECT_FALSE(tooLong.refusal().empty());
    tooLong.points.pop_back();
    EXPECT_TRUE(tooLong.refusal().empty());

    const TrailPointsParam deg = TestTrailPointsGenerator::generateHDObsvDeg(
        [](double f) { return -30 + 60 * f; }, [](double f) { return 10 * f; }, 4, 200);
    EXPECT_FALSE(deg.inRadians);
    EXPECT_EQ(deg.intervalUs, 200000u);
    ASSERT_EQ(deg.points.size(), 4u);
    EXPECT_EQ(deg.points[2], (U_ASTRO_COORD{0.0, 5.0}));
    EXPECT_TRUE(TestTrailPointsGenerator::generateHDObsvDeg([](double) { return 0.0; }, [](double) { return 0.0; },
                                                           0, 200)
                    .points.empty());
}
