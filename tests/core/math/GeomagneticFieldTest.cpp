/*
 * Checks GeomagneticField's declination against tabled values at two altitudes and two times, then
 * checks clamping at and beyond the poles, the equivalence of east and west longitudes, and change
 * over time. Times are given as Unix milliseconds, built by epochMs from a local-time calendar
 * date and shifted by atYears.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "core/math/GeomagneticField.h"

using namespace Telk;

namespace {

// 2010-01-01 00:00 local standard time, the model's epoch.
long long epochMs()
{
    // tm_year counts years from 1900. Setting tm_isdst to zero makes mktime read the time as
    // standard time, so daylight saving does not shift the result by an hour.
    std::tm tm = {};
    tm.tm_year = 110;
    tm.tm_mday = 1;
    tm.tm_isdst = 0;
    return static_cast<long long>(std::mktime(&tm)) * 1000;
}

// 31536000000 ms is 365 days (365 × 86400 × 1000), so 2.5 years lands 912.5 days after the epoch,
// with no leap days counted.
long long atYears(double years) { return epochMs() + static_cast<long long>(years * 31536000000.0); }

}  // namespace

TEST(GeomagneticFieldTest, DeclinationMatchesPublishedModelTestValues)
{
    // The published WMM2010 test values (degrees, two decimals).
    struct Case {
        double years;
        float altitudeM, lat, lon, declination;
    };
    const Case cases[] = {
        {0.0, 0, 80, 0, -6.13},         {0.0, 0, 0, 120, 0.97},         {0.0, 0, -80, 240, 70.21},
        {0.0, 100000, 80, 0, -6.57},    {0.0, 100000, 0, 120, 0.94},    {0.0, 100000, -80, 240, 69.62},
        {2.5, 0, 80, 0, -5.21},         {2.5, 0, 0, 120, 0.88},         {2.5, 0, -80, 240, 70.04},
        {2.5, 100000, 80, 0, -5.63},    {2.5, 100000, 0, 120, 0.86},    {2.5, 100000, -80, 240, 69.45},
    };
    for (const Case& c : cases) {
        const GeomagneticField field(c.lat, c.lon, c.altitudeM, atYears(c.years));
        // The 0.006 tolerance covers the ±0.005 rounding of two-decimal values plus float error.
        EXPECT_NEAR(field.getDeclination(), c.declination, 0.006)
            << "2010+" << c.years << " h=" << c.altitudeM << " lat=" << c.lat << " lon=" << c.lon;
    }
}

TEST(GeomagneticFieldTest, PolesAndLongitudeConventions)
{
    // At the pole the latitude is taken as 89.99999 degrees: finite.
    for (float lat : {90.0f, -90.0f, 95.0f}) {
        // 95 degrees is out of range and is clamped like the poles themselves.
        const float d = GeomagneticField(lat, 10, 0, atYears(1)).getDeclination();
        EXPECT_TRUE(std::isfinite(d)) << lat;
        // Each result must equal the one computed at exactly ±89.99999.
        EXPECT_FLOAT_EQ(d, GeomagneticField(lat > 0 ? 89.99999f : -89.99999f, 10, 0, atYears(1)).getDeclination());
    }
    // East longitudes: 240 east is 120 west.
    EXPECT_NEAR(GeomagneticField(-80, 240, 0, atYears(0)).getDeclination(),
                GeomagneticField(-80, -120, 0, atYears(0)).getDeclination(), 1e-3);
    // The secular variation moves the field between the epochs.
    EXPECT_GT(std::fabs(GeomagneticField(80, 0, 0, atYears(0)).getDeclination()
                        - GeomagneticField(80, 0, 0, atYears(2.5)).getDeclination()),
              0.5);
}
