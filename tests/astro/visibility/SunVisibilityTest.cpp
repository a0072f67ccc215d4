/*
 * Checks SunVisibility, which gives a position's angular distance from the Sun only when it is
 * within 5° and tells whether the Sun is above the horizon. It fetches the Sun from an
 * ISolarSystem and keeps that position for up to kMaxAgeMs of the clock. Tests therefore advance
 * the FakeAstroClock past that age before a newly placed Sun can take effect. HandPlacedSun
 * supplies a fixed position, counts its fetches and can throw, while offset builds test points at
 * an exact distance and bearing. The last test uses the real SolarSystem at a fixed site.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "astro/AstroTestSupport.h"
#include "astro/coords/AstroCalc.h"
#include "astro/location/Location2.h"
#include "astro/solar/SolarSystem.h"
#include "astro/visibility/SunVisibility.h"
#include "core/math/Angles.h"

using namespace Telk;
using astrotest::FakeAstroClock;
using astrotest::FakeLanguageManager;
using astrotest::kDeg;

namespace {

// A Sun placed by hand.
class HandPlacedSun : public ISolarSystem {
public:
    AstroObj get(SolarSysObj body) override
    {
        // Counted before the failure check, so a call that throws still counts as a fetch.
        ++calls;
        // With fail set, each call throws std::logic_error instead of returning a position.
        if (fail)
            throw std::logic_error("Read null Nullable");
        AstroObj o;
        o.rdjNow = sun;
        // Only the Sun gets kind 2, the same kind the real SolarSystem gives it.
        o.kind = body == SolarSysObj::Sun ? 2 : 0;
        return o;
    }
    // The Sun's position of date in radians; tests move the Sun by assigning to this field.
    U_ASTRO_COORD sun {1.0, 0.0};
    int calls = 0;
    bool fail = false;
};

// The point at the given angular distance and bearing from `from`.
U_ASTRO_COORD offset(U_ASTRO_COORD from, double dist, double bearing)
{
    // Computes a spherical destination point, where bearing 0 moves towards the north pole and π/2
    // towards increasing right ascension; from (0, 0) at 5° with bearing 0 this gives (0, 5°).
    const double dec = std::asin(std::sin(from.coord2) * std::cos(dist)
                                 + std::cos(from.coord2) * std::sin(dist) * std::cos(bearing));
    // The right-ascension offset comes from atan2, which keeps the correct quadrant; at dec 0 and
    // bearing π/2 it is atan2(sin 5°, cos 5°) = 5°.
    const double ra = from.coord1
        + std::atan2(std::sin(bearing) * std::sin(dist) * std::cos(from.coord2),
                     std::cos(dist) - std::sin(from.coord2) * std::sin(dec));
    return {ra, dec};
}

class SunVisibilityTest : public ::testing::Test {
protected:
    std::shared_ptr<Location2> location = std::make_shared<Location2>(nullptr);
    std::shared_ptr<FakeAstroClock> clock = std::make_shared<FakeAstroClock>(1750507200000LL);  // 2025-06-21 12:00 UT
    std::shared_ptr<AstroCalc> calc = std::make_shared<AstroCalc>(location, clock);
    std::shared_ptr<HandPlacedSun> hand = std::make_shared<HandPlacedSun>();
};

// Also for the batch of a list's rebuild, which answers as the single
// question does for each position (one declination apart from the Sun by
// exactly the limit included: bearings 0 and 180).
TEST_F(SunVisibilityTest, NearAtFiveDegreesNotBeyond)
{
    SunVisibility sv(calc, hand, clock);
    for (double sunDec : {0.0, 23.44, -23.44, 60.0, 87.0}) {
        hand->sun = {2.5, sunDec * kDeg};
        // Advance past the cache age so that the newly placed Sun is fetched instead of the
        // previous one.
        clock->advanceMs(SunVisibility::kMaxAgeMs + 1);
        std::vector<U_ASTRO_COORD> batch;
        for (double bearing = 0; bearing < 360; bearing += 30) {
            SCOPED_TRACE(testing::Message() << sunDec << " " << bearing);
            // A point exactly 5° away counts as near, and the reported angle is within 1e-12 of
            // the true one.
            const Nullable<double> at = sv.nearSunDegree(offset(hand->sun, 5.000 * kDeg, bearing * kDeg));
            ASSERT_TRUE(at.hasValue());
            EXPECT_NEAR(at.value(), 5 * kDeg, 1e-12);
            // One thousandth of a degree past the limit reads null.
            EXPECT_TRUE(sv.nearSunDegree(offset(hand->sun, 5.001 * kDeg, bearing * kDeg)).isNull());
            EXPECT_NEAR(sv.nearSunDegree(offset(hand->sun, 0.3 * kDeg, bearing * kDeg)).value(), 0.3 * kDeg, 1e-12);
            for (double dist : {0.3, 4.999, 5.000, 5.001, 40.0})
                batch.push_back(offset(hand->sun, dist * kDeg, bearing * kDeg));
        }
        // A point with a NaN right ascension goes at the end of the batch; both the single and the
        // batch answers must be null for it.
        batch.push_back({std::nan(""), 0.1});
        const std::vector<Nullable<double>> near = sv.nearSunDegrees(batch);
        ASSERT_EQ(near.size(), batch.size());
        for (std::size_t i = 0; i < batch.size(); ++i) {
            // Batch and single calls must agree element by element, both in presence and in exact
            // value.
            const Nullable<double> one = sv.nearSunDegree(batch[i]);
            ASSERT_EQ(near[i].hasValue(), one.hasValue()) << sunDec << " " << i;
            if (one.hasValue())
                EXPECT_EQ(near[i].value(), one.value());
        }
    }
}

TEST_F(SunVisibilityTest, OnTheSunAndNotANumber)
{
    SunVisibility sv(calc, hand, clock);
    const Nullable<double> on = sv.nearSunDegree(hand->sun);
    ASSERT_TRUE(on.hasValue());
    // On the Sun itself the distance is exactly 0, not just close to it.
    EXPECT_EQ(on.value(), 0.0);
    EXPECT_TRUE(sv.nearSunDegree({std::nan(""), 0.1}).isNull());
    EXPECT_TRUE(sv.nearSunDegree({1.0, std::nan("")}).isNull());

    // A Sun with a NaN position makes every distance null.
    hand->sun = {std::nan(""), 0.0};
    SunVisibility noSun(calc, hand, clock);
    EXPECT_TRUE(noSun.nearSunDegree({1.0, 0.0}).isNull());
}

TEST_F(SunVisibilityTest, CachedPositionFollowsTheClock)
{
    SunVisibility sv(calc, hand, clock);
    // Both queries share one fetch of the Sun.
    sv.nearSunDegree({0, 0});
    sv.sunAboveHorizon();
    EXPECT_EQ(hand->calls, 1);
    // Still 1 s short of the cache age, so no new fetch happens.
    clock->advanceMs(SunVisibility::kMaxAgeMs - 1000);
    sv.nearSunDegree({0, 0});
    EXPECT_EQ(hand->calls, 1);
    hand->sun = {1.5, 0.0};
    // Now 1 s past the age, so the Sun is fetched again, and the point 0.01 rad north of the new
    // position reads 0.01.
    clock->advanceMs(2000);
    EXPECT_NEAR(sv.nearSunDegree({1.5, 0.01}).value(), 0.01, 1e-12);
    EXPECT_EQ(hand->calls, 2);
    // A clock set back is a new time as well.
    hand->sun = {1.6, 0.0};
    clock->advanceMs(-86400000);
    // The point 0.02 rad north of the position placed after the step back reads 0.02, which shows
    // the Sun was fetched again.
    EXPECT_NEAR(sv.nearSunDegree({1.6, 0.02}).value(), 0.02, 1e-12);
}

TEST_F(SunVisibilityTest, FailureLeavesNothingCachedAndReachesTheCaller)
{
    SunVisibility sv(calc, hand, clock);
    hand->fail = true;
    // The exception passes through SunVisibility unchanged.
    EXPECT_THROW(sv.nearSunDegree({0, 0}), std::logic_error);
    hand->fail = false;
    // The failed call stored nothing, so the next call fetches again and succeeds.
    EXPECT_TRUE(sv.nearSunDegree(hand->sun).hasValue());
}

TEST_F(SunVisibilityTest, RealSunAcrossDaysAndAboveTheHorizon)
{
    CLocation munich;
    munich.longitudeRad = -11.58 * kDeg;  // east
    munich.latitudeRad = 48.14 * kDeg;
    location->setLocation(munich);
    // The real SolarSystem shares its clock and calculator with SunVisibility, so both see the
    // same time.
    auto ss = std::make_shared<SolarSystem>(clock, calc, std::make_shared<FakeLanguageManager>());
    SunVisibility sv(calc, ss, clock);

    // Where the Sun will stand tomorrow is about a degree away today ...
    clock->advanceMs(86400000);
    const U_ASTRO_COORD tomorrow = ss->get(SolarSysObj::Sun).rdjNow;
    clock->advanceMs(-86400000);
    // This is the first query, made at today's time, so the Sun is fetched now; 0.95° ± 0.1° is
    // expected.
    EXPECT_NEAR(sv.nearSunDegree(tomorrow).value(), 0.95 * kDeg, 0.1 * kDeg);
    // ... and on the spot tomorrow, though the object lives on.
    clock->advanceMs(86400000);
    // After the one-day step, the same SunVisibility measures from the Sun's new position, so
    // tomorrow's point lies within 0.001°.
    EXPECT_LT(sv.nearSunDegree(tomorrow).value(), 0.001 * kDeg);

    clock->setUnixMs(1750503600000LL);  // 2025-06-21 11:00 UT, local noon
    EXPECT_TRUE(sv.sunAboveHorizon());
    clock->setUnixMs(1750546800000LL);  // 2025-06-21 23:00 UT, local midnight
    EXPECT_FALSE(sv.sunAboveHorizon());
    // Southern winter midnight and noon.
    munich.latitudeRad = -48.14 * kDeg;
    location->setLocation(munich);
    // Only the latitude changed, at the same time as before, and the answer follows the new
    // location at once.
    EXPECT_FALSE(sv.sunAboveHorizon());
    clock->setUnixMs(1750503600000LL);
    EXPECT_TRUE(sv.sunAboveHorizon());
}

}  // namespace
