/*
 * Checks Visibility's rise, transit and set report against a location, a real AstroCalc and a fake
 * clock held at one instant. Each test moves the observer to a latitude, asks for an object's info
 * at that instant, and compares the state code and the three local times (hours in [0, 24)) with
 * values worked out from spherical geometry. The last test drives the working record's steps one
 * at a time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "astro/AstroTestSupport.h"
#include "astro/coords/AstroCalc.h"
#include "astro/location/Location2.h"
#include "astro/visibility/Visibility.h"

using namespace Telk;
using astrotest::FakeAstroClock;
using astrotest::kDeg;

namespace {

class VisibilityTest : public ::testing::Test {
protected:
    // Only the latitude changes between cases; the longitude stays at -8.5 degrees, so local
    // sidereal time, and with it every transit time, is the same for all latitudes.
    void setLatitude(double deg)
    {
        CLocation l;
        l.latitudeRad = deg * kDeg;
        l.longitudeRad = -8.5 * kDeg;
        location->setLocation(l);
    }
    // The local clock time now, in hours.
    double localNowHours() const
    {
        const std::time_t t = clock->time_t();
        std::tm tm {};
        localtime_r(&t, &tm);
        return tm.tm_hour + tm.tm_min / 60.0 + tm.tm_sec / 3600.0;
    }
    // Signed difference a - b folded into [-12, 12) hours, so times on either side of midnight
    // count as close: a = 0.5, b = 23.5 gives fmod -23, below -12, so +24 gives 1.
    static double hoursApart(double a, double b)
    {
        double d = std::fmod(a - b, 24.0);
        if (d < -12)
            d += 24;
        if (d >= 12)
            d -= 24;
        return d;
    }

    std::shared_ptr<Location2> location = std::make_shared<Location2>(nullptr);
    std::shared_ptr<FakeAstroClock> clock = std::make_shared<FakeAstroClock>(1750536000000LL);  // 2025-06-21 20:00 UT
    std::shared_ptr<AstroCalc> calc = std::make_shared<AstroCalc>(location, clock);
    Visibility vis {location, calc, clock};
};

TEST_F(VisibilityTest, RealmByLatitudeAndDeclination)
{
    // State 1 is never setting, 2 never rising, 0 rising and setting; at latitude 40 the limit is
    // declination ±50 (90 - 40), and the limit itself already counts as never setting or never
    // rising.
    struct Case {
        double lat, dec;
        int state;
    } cases[] = {
        {40, 50, 1}, {40, -50, 2}, {40, 49, 0}, {40, -49, 0}, {-40, -50, 1}, {-40, 50, 2}, {-40, 0, 0},
        {0, 89, 0},  {0, -89, 0},  {0, 90, 1},  {0, -90, 2},  {90, 0.5, 1}, {-90, 0.5, 2},
    };
    for (const auto& c : cases) {
        setLatitude(c.lat);
        const VisibilityInfo v = vis.GetVisibilityInfo_Now({1.0, c.dec * kDeg});
        EXPECT_EQ(v.state, c.state) << c.lat << " " << c.dec;
        // Objects that never cross the horizon must report all three times as zero, not values
        // left over from an earlier case.
        if (v.state != 0) {
            EXPECT_EQ(v.riseTime, 0.0);
            EXPECT_EQ(v.transitTime, 0.0);
            EXPECT_EQ(v.setTime, 0.0);
        }
    }
}

TEST_F(VisibilityTest, TransitNowAndRiseSetAroundIt)
{
    setLatitude(0);
    const double lst = calc->lmstRad();
    // A right ascension equal to local sidereal time puts the object on the meridian at the
    // clock's instant, so its transit is now.
    const VisibilityInfo v = vis.GetVisibilityInfo_Now({lst, 0.0});
    ASSERT_EQ(v.state, 0);
    EXPECT_NEAR(hoursApart(v.transitTime, localNowHours()), 0.0, 0.001);
    // On the equator a star on the celestial equator is up for 12 h plus
    // twice the 34' of refraction (and a little for the sidereal day).
    const double halfArc = std::acos(std::sin(-34.0 / 60 * kDeg)) / kDeg * 0.9972685 / 15;
    EXPECT_NEAR(hoursApart(v.transitTime, v.riseTime), halfArc, 0.001);
    EXPECT_NEAR(hoursApart(v.setTime, v.transitTime), halfArc, 0.001);
    for (double t : {v.riseTime, v.transitTime, v.setTime}) {
        EXPECT_GE(t, 0.0);
        EXPECT_LT(t, 24.0);
    }

    // Three sidereal hours east of the meridian: transit in 3 sidereal hours.
    const VisibilityInfo later = vis.GetVisibilityInfo_Now({lst + 45 * kDeg, 0.3});
    EXPECT_NEAR(hoursApart(later.transitTime, localNowHours()), 3 * 0.9972685, 0.001);
}

TEST_F(VisibilityTest, HalfADayFromTheMeridianStaysWithinHalfADay)
{
    setLatitude(35);
    const double lst = calc->lmstRad();
    // Offsets on both sides of 180 degrees must each give a transit about 11.967 hours (12
    // sidereal hours) away, never close to a full day.
    for (double off : {179.99, 180.0, 180.01}) {
        // fmod keeps the right ascension in [0, 2π) after the offset is added.
        const VisibilityInfo v = vis.GetVisibilityInfo_Now({std::fmod(lst + off * kDeg, 2 * M_PI), 0.2});
        const double apart = std::fabs(hoursApart(v.transitTime, localNowHours()));
        EXPECT_NEAR(apart, 12 * 0.9972685, 0.01) << off;
    }
}

TEST_F(VisibilityTest, NoRiseAtTheStandardAltitudeIsReportedNotStale)
{
    setLatitude(40);
    const VisibilityInfo ordinary = vis.GetVisibilityInfo_Now({1.0, 20 * kDeg});
    ASSERT_EQ(ordinary.state, 0);
    // A nonzero rise time here shows that the zeros checked below are not simply a default.
    ASSERT_NE(ordinary.riseTime, 0.0);
    // 49.8 deg passes the horizon test but stays above -34' all day.
    const VisibilityInfo edge = vis.GetVisibilityInfo_Now({1.0, 49.8 * kDeg});
    // With refraction, cosH0 = (sin(-34') - sin40 sin49.8) / (cos40 cos49.8) ≈ -0.501 / 0.4945 ≈
    // -1.013, below -1, so the object is reported as never setting.
    EXPECT_EQ(edge.state, 1);
    EXPECT_EQ(edge.riseTime, 0.0);
    EXPECT_EQ(edge.transitTime, 0.0);
    EXPECT_EQ(edge.setTime, 0.0);
    // Its mirror image rises thanks to refraction.
    EXPECT_EQ(vis.GetVisibilityInfo_Now({1.0, -49.8 * kDeg}).state, 0);
}

TEST_F(VisibilityTest, WorkingRecordSteps)
{
    pos_struct p;
    // Three whole days plus 7200 s: the days are dropped, leaving 2 sidereal hours.
    p.sidereal_sec = 3 * 86400 + 7200;
    vis.get_sidereal_time(&p);
    EXPECT_FLOAT_EQ(p.lstHours, 2.0f);
    p.lati_deg = -40;
    p.decDeg = -50;
    // At latitude -40 the realm step returns 1 for never setting and -1 for never rising, unlike
    // the 2 that GetVisibilityInfo_Now reports for the latter.
    EXPECT_EQ(vis.check_if_in_rise_and_set_realm(&p), 1);
    p.decDeg = 50;
    EXPECT_EQ(vis.check_if_in_rise_and_set_realm(&p), -1);
    p.decDeg = 10;
    EXPECT_EQ(vis.check_if_in_rise_and_set_realm(&p), 0);
    // 1 means a rise and set exist; the -1 below comes with cosH0 under -1, as worked out above.
    EXPECT_EQ(vis.calc_rising_and_setting_time(&p), 1);
    p.lati_deg = 40;
    p.decDeg = 49.8f;
    EXPECT_EQ(vis.calc_rising_and_setting_time(&p), -1);
    EXPECT_LT(p.cosH0, -1.0f);
}

}  // namespace
