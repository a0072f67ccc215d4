#include <gtest/gtest.h>

#include <atomic>

#include "astro/AstroTestSupport.h"
#include "astro/location/Location2.h"
#include "astro/location/MagneticDeclination.h"
#include "core/math/GeomagneticField.h"

using namespace Telk;
using astrotest::kDeg;

namespace {

class SettableClock : public IClock {
public:
    long long unixMs() const override { return ms; }
    std::atomic<long long> ms {1735689600000LL};  // 2025-01-01
};

CLocation site(double latDeg, double eastLongDeg, double altitude = 0)
{
    CLocation l;
    l.latitudeRad = latDeg * kDeg;
    l.longitudeRad = -eastLongDeg * kDeg;  // the site keeps longitude positive west
    l.altitudeMeter = altitude;
    return l;
}

double model(double latDeg, double eastLongDeg, double altitude, long long ms)
{
    return GeomagneticField(float(latDeg), float(eastLongDeg), float(altitude), ms).getDeclination();
}

TEST(MagneticDeclination, ModelAtTheSiteKeptUntilTheSiteChanges)
{
    auto clock = std::make_shared<SettableClock>();
    auto location = std::make_shared<Location2>(std::make_shared<MemoryKVStore>());
    location->setLocation(site(48, 11.5, 500));
    MagneticDeclination declination(clock, location);

    const double munich = declination.declinationDeg();
    EXPECT_NEAR(munich, model(48, 11.5, 500, clock->ms), 1e-6);
    // East of Greenwich in central Europe the needle points east of north;
    // the mirrored site west of Greenwich would not give the same value.
    EXPECT_GT(munich, 0);
    EXPECT_GT(std::abs(munich - model(48, -11.5, 500, clock->ms)), 1.0);

    // Years later at the same site: still the cached value.
    clock->ms += 10LL * 365 * 86400 * 1000;
    EXPECT_EQ(declination.declinationDeg(), munich);

    location->setLocation(site(40, -105));
    EXPECT_NEAR(declination.declinationDeg(), model(40, -105, 0, clock->ms), 1e-6);
}

}  // namespace
