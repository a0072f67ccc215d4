/*
 * Tests AstroCalc, which binds the free coordinate conversions to a shared Location2 and an astro
 * clock and reads both anew on each call. Most expectations compare AstroCalc's result with the
 * free function given the same Julian date and the same longitude or latitude. This checks
 * sidereal times, horizon conversions, conversion chains, batch az/alt placement over a
 * PreparedRaDec, future positions and the polar scope helpers. Location and clock are shared
 * pointers, so tests change them after construction and expect the next call to see the change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>
#include <stdexcept>

#include "astro/AstroTestSupport.h"
#include "astro/coords/AstroCalc.h"
#include "astro/coords/CoordConversions.h"
#include "astro/location/Location2.h"
#include "astro/coords/PreparedRaDec.h"
#include "core/math/Angles.h"

using namespace Telk;
using astrotest::FakeAstroClock;
using astrotest::kDeg;

namespace {

class AstroCalcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CLocation l;
        // Longitude is positive west here, so a western site is entered with a positive value.
        l.longitudeRad = 71.06 * kDeg;  // Boston, positive west
        l.latitudeRad = 42.36 * kDeg;
        location->setLocation(l);
        clock->setJD(2460848.4166666665);
    }
    std::shared_ptr<Location2> location = std::make_shared<Location2>(nullptr);
    std::shared_ptr<FakeAstroClock> clock = std::make_shared<FakeAstroClock>();
    AstroCalc calc {location, clock};
};

TEST_F(AstroCalcTest, ReadsPlaceAndTimeAtEachCall)
{
    // Exact equality holds because the same inputs go through the same functions.
    EXPECT_EQ(calc.lmstRad(), LMSTRad(clock->jd(), location->longitudeRad()));
    EXPECT_EQ(calc.gmstRad(), GMSTRad(clock->jd()));
    const double before = calc.lmstRad();
    CLocation l = location->location();
    // Taking 15 degrees off a west-positive longitude moves the site one hour east, so local
    // sidereal time grows by exactly 15 degrees.
    l.longitudeRad -= 15 * kDeg;  // one hour further east
    location->setLocation(l);
    EXPECT_NEAR(NormalizedRad0_2PI(calc.lmstRad() - before), 15 * kDeg, 1e-9);
    // One more clock hour adds a sidereal hour of about 15.041 degrees, which gives the total of
    // about 30.0411 degrees.
    clock->advanceMs(3600000);
    EXPECT_NEAR(NormalizedRad0_2PI(calc.lmstRad() - before), 30.0411 * kDeg, 1e-4);

    EXPECT_EQ(calc.haDecToAzAlt({0.3, 0.2}), haDecToAzAlt({0.3, 0.2}, location->latitudeRad()));
    EXPECT_EQ(calc.azAltToHADec({0.3, 0.2}), azAltToHADec({0.3, 0.2}, location->latitudeRad()));
    EXPECT_EQ(calc.haDecToAlt({0.3, 0.2}), haDecToAlt({0.3, 0.2}, location->latitudeRad()));
}

TEST_F(AstroCalcTest, SameKindIsReturnedUnchangedAndChainsFill)
{
    const AstroCoord src {{1.1, -0.2}, AzAltObsv};
    EXPECT_EQ(calc.calcCoord(src, AzAltObsv), src);
    // From RDJ2000 to HDObsv the chain passes every kind, so all six slots come back filled.
    const AstroCoords all = calc.calcCoords({{1.1, -0.2}, RDJ2000}, HDObsv);
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(all.get(static_cast<CoordType>(k)).hasValue()) << k;
    // With zero own motion, the J2000 entry point agrees with the general chain.
    const AstroCoords fromJ2000 = calc.calcCoordsFromRDJ2000({1.1, -0.2}, RDJNow, 0, 0);
    EXPECT_EQ(fromJ2000.get(RDJNow).value().coord, all.get(RDJNow).value().coord);
    // Own motion only in the J2000 entry point.
    const AstroCoords moving = calc.calcCoordsFromRDJ2000({1.1, -0.2}, RDJNow, 100, 0);
    // An own motion of 100 in the first argument moves the right ascension of date upward.
    EXPECT_GT(moving.get(RDJNow).value().coord.coord1, all.get(RDJNow).value().coord.coord1);
    // At the J2000 epoch precession vanishes, so RDJNow equals the input exactly.
    EXPECT_EQ(calc.calcCoords_AtTime({{1.1, -0.2}, RDJ2000}, HD, 2451545.0).get(RDJNow).value().coord,
              (U_ASTRO_COORD {1.1, -0.2}));
}

// A list places thousands of objects at once: the batch gives, to the bit,
// what the conversion gives one object at a time, for the objects asked
// (in the order asked), over the whole sky, the poles and both sides of the
// meridian, and at another place and moment.
TEST_F(AstroCalcTest, BatchPlacementIsTheOneByOneConversion)
{
    std::vector<U_ASTRO_COORD> sky;
    for (double ra = 0; ra < 360; ra += 7.5)
        for (double dec : {-90.0, -89.99, -45.0, -0.001, 0.0, 12.5, 42.36, 80.0, 90.0})
            sky.push_back({ra * kDeg, dec * kDeg});
    // The largest double below 2 pi checks the wrap at the end of the right ascension range.
    sky.push_back({std::nextafter(2 * M_PI, 0.0), 0.3});
    sky.push_back({calc.lmstRad(), 0.2});  // on the meridian now
    const PreparedRaDec prepared(sky);
    std::vector<std::size_t> which;
    // Indices run downward and skip every third one, so the batch must follow the asked order and
    // leave gaps alone.
    for (std::size_t i = sky.size(); i-- > 0;)
        if (i % 3 != 1)
            which.push_back(i);

    // Between the two rounds the site moves to the southern hemisphere and time moves on by five
    // hours and 17 ms. A sidereal time or latitude kept from the first round would therefore break
    // the second.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::vector<U_ASTRO_COORD> batch = calc.calcAzAltNow(prepared, which);
        ASSERT_EQ(batch.size(), which.size());
        for (std::size_t k = 0; k < which.size(); ++k) {
            const U_ASTRO_COORD one = calc.calcCoord({sky[which[k]], RDJNow}, AzAlt).coord;
            // Bit for bit (operator== would also take -0 for 0).
            EXPECT_EQ(std::memcmp(&batch[k], &one, sizeof one), 0) << which[k];
        }
        CLocation south;
        south.longitudeRad = -151.2 * kDeg;
        south.latitudeRad = -33.9 * kDeg;
        location->setLocation(south);
        clock->advanceMs(5 * 3600 * 1000 + 17);
    }
    // An empty index list yields an empty result.
    EXPECT_TRUE(calc.calcAzAltNow(prepared, {}).empty());
}

TEST_F(AstroCalcTest, FutureFollowsTheSkyOfNow)
{
    const AstroCoord star {{2.0, 0.4}, RDJNow};
    const AstroCoord now = calc.calcCoord(star, HDObsv);
    // Zero milliseconds ahead must match the present conversion.
    const AstroCoord zero = calc.calcCoord_Future(star, HDObsv, 0);
    EXPECT_NEAR(zero.coord.coord1, now.coord.coord1, 1e-9);
    EXPECT_NEAR(zero.coord.coord2, now.coord.coord2, 1e-9);

    // The star standing at this azimuth and altitude now, one hour later.
    const AstroCoord here {{1.0, 0.6}, AzAlt};
    // The az/alt point is first taken to the hour angle of the star standing there. An hour later
    // that star's hour angle has grown by about 15.041 degrees, while its declination stays the
    // same.
    const AstroCoord hdNow = calc.calcCoord(here, HD);
    const AstroCoord hdLater = calc.calcCoord_Future(here, HD, 3600000);
    EXPECT_NEAR(NormalizedRadPI_PI(hdLater.coord.coord1 - hdNow.coord.coord1) / kDeg, 15.041, 1e-3);
    EXPECT_NEAR(hdLater.coord.coord2, hdNow.coord.coord2, 1e-12);
    const AstroCoord azLater = calc.calcCoord_Future(here, AzAlt, 3600000);
    EXPECT_EQ(azLater.type, AzAlt);
    // An hour later the same star stands more than 5 degrees away from where it stands now.
    EXPECT_GT(angularSeparation(azLater.coord, here.coord), 5 * kDeg);
}

TEST_F(AstroCalcTest, PolarisHourAngle)
{
    const double ha = calc.calcPolarisHaRad();
    // The Polaris hour angle is kept in [-pi, pi).
    EXPECT_GE(ha, -M_PI);
    EXPECT_LT(ha, M_PI);
    EXPECT_NEAR(ha, RARadToHARad(PolarisJNowRaRad(clock->jd()), clock->jd(), location->longitudeRad()), 1e-12);
    EXPECT_EQ(calc.calcPolarisPolarScopeClockRad(),
              CalcPolarisPolarScopeClockRad(clock->jd(), location->longitudeRad()));
    EXPECT_EQ(calc.calcOctansPolarScopeInfo()[2].coord2,
              CalcOctansPolarScopeInfo(clock->jd(), location->longitudeRad())[2].coord2);
}

TEST_F(AstroCalcTest, BadTargetsAndMissingClock)
{
    try {
        // Kind 7 lies outside the six kinds; the logic_error it raises carries an empty message.
        calc.calcCoord({{0, 0}, RDJNow}, static_cast<CoordType>(7));
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "");
    }
    EXPECT_THROW(calc.calcCoord_Future({{0, 0}, RDJNow}, static_cast<CoordType>(9), 0), std::logic_error);

    // Without a clock, AzAltObsv to HDObsv still works because it needs only the latitude. RDJNow
    // to HD needs a Julian date, so reading the empty Nullable throws.
    AstroCalc noClock(location, nullptr);
    const AstroCoords hd = noClock.calcCoords({{0.5, 0.3}, AzAltObsv}, HDObsv);
    EXPECT_EQ(hd.get(HDObsv).value().coord, azAltToHADec({0.5, 0.3}, location->latitudeRad()));
    try {
        noClock.calcCoords({{0.5, 0.3}, RDJNow}, HD);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Read null Nullable");
    }
}

}  // namespace
