/*
 * Checks Location2, which loads an observer's longitude, latitude, mock-latitude flag, altitude
 * and temperature from a key-value store under the loc.* keys and saves them on each setLocation.
 * Values are cleaned on load and on set: latitude is clamped to the poles, longitude is reduced to
 * the range from -π up to π, and non-finite or out-of-range fields keep the previous or default
 * value. Each set notifies a callback list and a Qt signal, and a null store keeps the location
 * only in memory.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <atomic>
#include <cmath>
#include <thread>

#include "astro/AstroTestSupport.h"
#include "astro/coords/CoordConversions.h"
#include "astro/location/Location2.h"

using namespace Telk;
using astrotest::kDeg;
using astrotest::MemoryKVStore;

namespace {

// An empty store yields a zero location at 10 °C in the northern hemisphere, and construction
// writes nothing.
TEST(Location, FreshStoreGivesDefaults)
{
    auto store = std::make_shared<MemoryKVStore>();
    Location2 loc(store);
    EXPECT_EQ(loc.location(), CLocation {});
    EXPECT_EQ(loc.longitudeRad(), 0.0);
    EXPECT_EQ(loc.latitudeRad(), 0.0);
    EXPECT_FALSE(loc.mockLatitude());
    EXPECT_EQ(loc.altitudeMeter(), 0.0);
    EXPECT_EQ(loc.temperatureCelsius(), 10.0);
    EXPECT_TRUE(loc.isNorthernHemisphere());
    EXPECT_EQ(store->writeCount(), 0);
}

TEST(Location, LoadsStoredValuesAndTheyReachRefraction)
{
    auto store = std::make_shared<MemoryKVStore>();
    store->saveDouble("loc.long", 1.25);
    store->saveDouble("loc.lat", -0.5);
    store->saveBool("loc.mock_lat", true);
    store->saveDouble("loc.alt", 800);
    store->saveDouble("loc.temp_cel", -5);
    Location2 loc(store);
    const CLocation l = loc.location();
    EXPECT_EQ(l.longitudeRad, 1.25);
    EXPECT_EQ(l.latitudeRad, -0.5);
    EXPECT_TRUE(l.mockLatitude);
    EXPECT_EQ(l.altitudeMeter, 800);
    EXPECT_EQ(l.temperatureCelsius, -5);
    EXPECT_FALSE(loc.isNorthernHemisphere());
    // The chain's refraction uses the stored height and temperature.
    const AstroCoords c = CalcCoords_FB({{0.3, 0.0}, AzAlt}, AzAltObsv, {}, l, 0, 0);
    EXPECT_EQ(c.get(AzAltObsv).value().coord, AzAlt_TrueToObserved({0.3, 0.0}, 800, -5));
}

TEST(Location, SetSavesAllKeysAndNotifiesOnceEachTimeEvenWhenUnchanged)
{
    auto store = std::make_shared<MemoryKVStore>();
    Location2 loc(store);
    // Two listeners are checked: callbacks appended to locationChanged and the Qt signal
    // locationChanged_q.
    QSignalSpy spy(&loc, &ILocation::locationChanged_q);
    int callbacks = 0;
    loc.locationChanged.append([&] { ++callbacks; });

    CLocation l;
    l.longitudeRad = 122.42 * kDeg;
    l.latitudeRad = 37.77 * kDeg;
    l.altitudeMeter = 15;
    l.temperatureCelsius = 18;
    loc.setLocation(l);
    EXPECT_EQ(loc.location(), l);
    // One set writes all five keys.
    EXPECT_EQ(store->writeCount(), 5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(spy.count(), 1);

    // Setting identical values writes the five keys again and notifies again; there is no change
    // check.
    loc.setLocation(l);
    EXPECT_EQ(store->writeCount(), 10);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(spy.count(), 2);

    Location2 reloaded(store);
    EXPECT_EQ(reloaded.location(), l);
}

TEST(Location, HemisphereBoundaryAndHemisphereOnlyInput)
{
    // A null store still keeps values in memory, and a latitude just below zero already counts as
    // southern.
    Location2 loc(nullptr);
    CLocation l;
    l.latitudeRad = -0.0001;
    loc.setLocation(l);
    EXPECT_FALSE(loc.isNorthernHemisphere());
    l.latitudeRad = -M_PI / 4;
    // With mockLatitude set the latitude is kept as given and the flag reads back true.
    l.mockLatitude = true;
    loc.setLocation(l);
    EXPECT_TRUE(loc.mockLatitude());
    EXPECT_EQ(loc.latitudeRad(), -M_PI / 4);
}

TEST(Location, BadValuesNeverReachTheCalculators)
{
    auto store = std::make_shared<MemoryKVStore>();
    Location2 loc(store);
    CLocation good;
    good.longitudeRad = -10 * kDeg;
    good.latitudeRad = 45 * kDeg;
    good.altitudeMeter = 300;
    good.temperatureCelsius = 12;
    loc.setLocation(good);

    // Each row first restores the good location, so rejected fields keep its values: NaN longitude
    // stays -10°, infinite latitude 45°, NaN altitude 300 m, and -400 °C stays 12 °C. Longitude
    // wraps by whole turns, 370° to 10° and 190° to -170°.
    struct Case {
        const char* what;
        CLocation in;
        CLocation kept;
    } cases[] = {
        {"latitude beyond the north pole", {0.1, 95 * kDeg, false, 0, 10}, {0.1, M_PI / 2, false, 0, 10}},
        {"latitude beyond the south pole", {0.1, -3.0, false, 0, 10}, {0.1, -M_PI / 2, false, 0, 10}},
        {"longitude past a full turn", {370 * kDeg, 0.2, false, 0, 10}, {10 * kDeg, 0.2, false, 0, 10}},
        {"longitude of 190 deg west", {190 * kDeg, 0.2, false, 0, 10}, {-170 * kDeg, 0.2, false, 0, 10}},
        {"not a number keeps the old field",
         {std::nan(""), INFINITY, false, std::nan(""), -400},
         {-10 * kDeg, 45 * kDeg, false, 300, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loc.setLocation(good);
        loc.setLocation(c.in);
        const CLocation l = loc.location();
        EXPECT_NEAR(l.longitudeRad, c.kept.longitudeRad, 1e-12);
        EXPECT_EQ(l.latitudeRad, c.kept.latitudeRad);
        EXPECT_EQ(l.altitudeMeter, c.kept.altitudeMeter);
        EXPECT_EQ(l.temperatureCelsius, c.kept.temperatureCelsius);
        // What is stored is what is kept.
        EXPECT_NEAR(store->loadDouble("loc.long", 99), l.longitudeRad, 0);
        EXPECT_EQ(store->loadDouble("loc.lat", 99), l.latitudeRad);
    }

    // A damaged settings file is cleaned on load too.
    store->saveDouble("loc.lat", 7.0);
    // On load -300 °C is replaced by the default 10 °C, while a latitude of 7 rad is clamped to
    // π/2.
    store->saveDouble("loc.temp_cel", -300);
    Location2 fromFile(store);
    EXPECT_EQ(fromFile.latitudeRad(), M_PI / 2);
    EXPECT_EQ(fromFile.temperatureCelsius(), 10.0);

    // A stored longitude of more turns than an int counts loads reduced.
    for (double stored : {2e10, -2e10, 1e300}) {
        store->saveDouble("loc.long", stored);
        Location2 reloaded(store);
        const double lon = reloaded.longitudeRad();
        EXPECT_GE(lon, -M_PI) << stored;
        EXPECT_LT(lon, M_PI) << stored;
        // Below 1e11 the reduced angle must point the same way within 2e-5 in sine and cosine;
        // 1e300 only has to land in range.
        if (std::fabs(stored) < 1e11) {
            EXPECT_NEAR(std::sin(lon), std::sin(stored), 2e-5) << stored;
            EXPECT_NEAR(std::cos(lon), std::cos(stored), 2e-5) << stored;
        }
    }
}

TEST(Location, ReadersOnOtherThreadsSeeWholeValues)
{
    Location2 loc(nullptr);
    const CLocation a {0.1, 0.2, false, 100, 5};
    const CLocation b {-0.3, -0.4, true, 2000, 30};
    std::atomic<bool> stop {false};
    std::atomic<int> torn {0};
    // The reader spins on location() while the main thread alternates two locations 20000 times;
    // any result other than a, b or the initial default is a mix of fields from different writes.
    std::thread reader([&] {
        while (!stop) {
            const CLocation l = loc.location();
            // The default is accepted because the reader may run before the first set.
            if (l != a && l != b && l != CLocation {})
                ++torn;
        }
    });
    for (int i = 0; i < 20000; ++i)
        loc.setLocation(i % 2 ? a : b);
    stop = true;
    reader.join();
    EXPECT_EQ(torn, 0);
}

}  // namespace
