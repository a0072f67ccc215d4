/*
 * Tests CatalogSettings over an in-memory key-value store, a settable clock, an altitude range
 * sharing that store, a hand-placed sky and a scripted Sun check. The tests cover the defaults on
 * an empty store and the rule that a setter writes and announces only a real change, through both
 * the callback list and the Qt signal. They also check the magnitude and altitude list filters and
 * the Go-To refusals, with altitude checked before the Sun. The last tests cover the Sun
 * permission's hourly expiry and sort-order numbers outside the enumeration.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <limits>

#include "CatalogTestSupport.h"
#include "catalog/CatalogSettings.h"
#include "common/HoldsEveryInt.h"
#include "common/LogCapture.h"
#include "common/MemoryKVStore.h"

using namespace Telk;
using namespace catalogtest;

namespace {

// 2025-06-21 10:20:00 UTC.
constexpr long long kMorningMs = 1750501200000LL;
// Dividing a Unix time in milliseconds by this gives the hour count that the Sun permission's
// expiry is stored in.
constexpr long long kHourMs = 3600 * 1000LL;

class CatalogSettingsTest : public ::testing::Test {
protected:
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(kMorningMs);
    std::shared_ptr<AltRange> altRange = std::make_shared<AltRange>(store);
    std::shared_ptr<HandPlacedSky> sky = std::make_shared<HandPlacedSky>();
    std::shared_ptr<FakeSunVisibility> sun = std::make_shared<FakeSunVisibility>();
    CatalogSettings settings {store, clock, altRange, sky, sun};

    // The counter is registered in SetUp, after construction, so it counts only the changes the
    // tests make.
    int notifications = 0;
    void SetUp() override { settings.settingsChanged.append([this] { ++notifications; }); }

    static AstroObj objectAt(float vmag, double altDeg)
    {
        AstroObj o;
        o.vmag = vmag;
        o.rdjNow = {1.0, altDeg * kDeg};  // the hand-placed sky reads it as azimuth/altitude
        return o;
    }
};

TEST_F(CatalogSettingsTest, FreshStoreGivesTheDefaults)
{
    EXPECT_EQ(settings.sortOrder(), CatalogSortOrder_::Vmag);
    EXPECT_FALSE(settings.enableVmagFilter());
    EXPECT_FLOAT_EQ(settings.maxStarVmag(), 2.0f);
    EXPECT_FLOAT_EQ(settings.maxDsoVmag(), 7.0f);
    EXPECT_TRUE(settings.enableAltRangeViewFilter());
    EXPECT_FALSE(settings.enableObserveSun());
    // Reading the defaults must not write to the store.
    EXPECT_EQ(store->writeCount(), 0);
}

TEST_F(CatalogSettingsTest, NewValueIsStoredAndAnnouncedOnceEqualValueNotAtAll)
{
    // Each case pairs a setter with a new value, the same setter with that value again, and a
    // check that reads the raw stored key.
    struct Case {
        const char* key;
        std::function<void()> setNew;
        std::function<void()> setSame;
        std::function<bool()> storedAsSet;
    };
    const Case cases[] = {
        {"cat.order", [&] { settings.setSortOrder(CatalogSortOrder_::Az); },
         [&] { settings.setSortOrder(CatalogSortOrder_::Az); }, [&] { return store->loadInt("cat.order", -1) == 2; }},
        {"filter.vmag.on", [&] { settings.setEnableVmagFilter(true); }, [&] { settings.setEnableVmagFilter(true); },
         [&] { return store->loadBool("filter.vmag.on", false); }},
        {"filter.vmag.dimmest", [&] { settings.setMaxStarVmag(6.5f); }, [&] { settings.setMaxStarVmag(6.5f); },
         [&] { return store->loadDouble("filter.vmag.dimmest", 0) == 6.5; }},
        {"filter.vmag.dimmest_dso", [&] { settings.setMaxDsoVmag(11.2f); }, [&] { settings.setMaxDsoVmag(11.2f); },
         [&] { return store->loadDouble("filter.vmag.dimmest_dso", 0) == double(11.2f); }},
        {"filter.altitude", [&] { settings.setEnableAltRangeViewFilter(false); },
         [&] { settings.setEnableAltRangeViewFilter(false); }, [&] { return !store->loadBool("filter.altitude", true); }},
    };
    // The spy counts the Qt signal, so the final check proves that each callback notification came
    // with exactly one signal.
    QSignalSpy spy(&settings, &ICatalogSettings::settingsChanged_q);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const int writes = store->writeCount();
        const int before = notifications;
        c.setNew();
        EXPECT_TRUE(c.storedAsSet());
        EXPECT_EQ(store->writeCount(), writes + 1);
        EXPECT_EQ(notifications, before + 1);
        c.setSame();
        EXPECT_EQ(store->writeCount(), writes + 1);
        EXPECT_EQ(notifications, before + 1);
    }
    EXPECT_EQ(spy.count(), notifications);
}

TEST_F(CatalogSettingsTest, MagnitudeFilterUsesTheLimitOfTheListKind)
{
    settings.setEnableVmagFilter(true);
    // With the altitude filter off, only magnitude decides whether an object is hidden.
    settings.setEnableAltRangeViewFilter(false);
    struct Case {
        float vmag;
        bool dsoLimit;
        bool hidden;
    };
    // Both limits include their own value: stars up to 2.0 and the other list up to 7.0 stay
    // shown, while 2.1 and 7.01 are hidden.
    const Case cases[] = {
        {2.0f, false, false}, {2.1f, false, true}, {6.9f, true, false}, {7.0f, true, false}, {7.01f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vmag << (c.dsoLimit ? " against the other limit" : " against the star limit"));
        EXPECT_EQ(settings.isFilteredFromList(objectAt(c.vmag, 45), c.dsoLimit, {}), c.hidden);
    }
    settings.setEnableVmagFilter(false);
    EXPECT_FALSE(settings.isFilteredFromList(objectAt(15.0f, 45), false, {}));
}

TEST_F(CatalogSettingsTest, AltitudeFilterHidesWhileTheGoToLimitAlwaysRefuses)
{
    // The altitude works out to -0.01 rad, about -0.57 degrees, just below the range's minimum of
    // 0.
    const AstroObj low = objectAt(1.0f, -0.01 / kDeg);
    EXPECT_TRUE(settings.isFilteredFromList(low, false, {}));
    // The altitude given by the caller wins over the conversion.
    EXPECT_FALSE(settings.isFilteredFromList(low, false, U_ASTRO_COORD {0, 0.0}));

    settings.setEnableAltRangeViewFilter(false);
    EXPECT_FALSE(settings.isFilteredFromList(low, false, {}));
    // Turning the view filter off only shows the object; a Go-To to it is still refused.
    EXPECT_EQ(settings.slewToProhibition(low.rdjNow, {}), Nullable<SlewToProhibition_::E>(SlewToProhibition_::AltitudeOutOfRange));
}

TEST_F(CatalogSettingsTest, GoToProhibitionByAltitudeThenSun)
{
    using P = Nullable<SlewToProhibition_::E>;
    const P none;
    const P alt = SlewToProhibition_::AltitudeOutOfRange;
    const P nearSun = SlewToProhibition_::TooCloseToSun;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double altDeg;
        bool nearTheSun;
        bool sunPermission;
        P expected;
    };
    // The minimum and maximum are both inclusive, NaN counts as out of range, the altitude refusal
    // wins over the Sun's, and the Sun permission lifts only the Sun refusal.
    const Case cases[] = {
        {"well inside", 45, false, false, none},
        {"at the minimum", 0, false, false, none},
        {"just below the minimum", -1e-9, false, false, alt},
        {"at the maximum of 75", 75, false, false, none},
        {"above the maximum", 80, false, false, alt},
        {"above the maximum with the Sun permission", 80, false, true, alt},
        {"not a number", nan, false, false, alt},
        {"near the Sun", 30, true, false, nearSun},
        {"near the Sun with the permission", 30, true, true, none},
        {"near the Sun and too low", -5, true, false, alt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sun->isNear = [&](U_ASTRO_COORD) { return c.nearTheSun; };
        settings.setEnableObserveSun(c.sunPermission);
        const U_ASTRO_COORD raDec {2.0, 0.3};
        EXPECT_EQ(settings.slewToProhibition(raDec, U_ASTRO_COORD {1.0, c.altDeg * kDeg}), c.expected);
    }

    // The batch of a list's rebuild answers every position as the single
    // question does, with and without the permission.
    for (bool permission : {false, true}) {
        SCOPED_TRACE(permission);
        settings.setEnableObserveSun(permission);
        // Only right ascensions above 10 count as near the Sun, so the cases marked near the Sun
        // get 12 and the others 2.
        sun->isNear = [](U_ASTRO_COORD raDec) { return raDec.coord1 > 10; };
        std::vector<U_ASTRO_COORD> raDecs, azAlts;
        for (const Case& c : cases) {
            raDecs.push_back({c.nearTheSun ? 12.0 : 2.0, 0.3});
            azAlts.push_back({1.0, c.altDeg * kDeg});
        }
        // The batch must give one answer per position, each equal to the single-position call.
        const std::vector<P> batch = settings.slewToProhibitions(raDecs, azAlts);
        ASSERT_EQ(batch.size(), raDecs.size());
        for (size_t i = 0; i < batch.size(); ++i)
            EXPECT_EQ(batch[i], settings.slewToProhibition(raDecs[i], azAlts[i])) << cases[i].what;
    }
}

TEST_F(CatalogSettingsTest, SunPermissionLapsesAtTheStartOfTheTwelfthHour)
{
    settings.setEnableObserveSun(true);
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(store->loadBool("observe.sun", false));
    // Given at 10:20 UTC: hour 486250 since 1970, kept until 22:00.
    EXPECT_EQ(store->loadInt("observe.sun.expiryUnixHour", 0), int(kMorningMs / kHourMs) + 12);

    // The last millisecond before the expiry hour begins: 10:20 plus 11 h 39 min 59.999 s.
    clock->set(kMorningMs + 11 * kHourMs + 39 * 60000 + 59999);  // 21:59:59.999
    EXPECT_TRUE(settings.enableObserveSun());
    clock->set(kMorningMs + 11 * kHourMs + 40 * 60000);  // 22:00
    EXPECT_FALSE(settings.enableObserveSun());
    EXPECT_EQ(notifications, 1);  // the lapse announces nothing

    // The flag is still set in the store; switching on again renews it.
    const int writes = store->writeCount();
    settings.setEnableObserveSun(true);
    EXPECT_TRUE(settings.enableObserveSun());
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(store->writeCount(), writes + 1);
    // The renewal starts from the current hour, which is now the morning hour + 12, so the expiry
    // becomes the morning hour + 24.
    EXPECT_EQ(store->loadInt("observe.sun.expiryUnixHour", 0), int(kMorningMs / kHourMs) + 24);

    // On while on: nothing.
    settings.setEnableObserveSun(true);
    EXPECT_EQ(notifications, 2);

    // Off keeps the expiry but ends the permission.
    settings.setEnableObserveSun(false);
    EXPECT_FALSE(settings.enableObserveSun());
    EXPECT_EQ(notifications, 3);
    EXPECT_EQ(store->loadInt("observe.sun.expiryUnixHour", 0), int(kMorningMs / kHourMs) + 24);
}

TEST_F(CatalogSettingsTest, ChangedAltitudeRangeCountsAsASettingsChange)
{
    QSignalSpy spy(&settings, &ICatalogSettings::settingsChanged_q);
    altRange->setMaxAlt(60 * kDeg);
    // A maximum of 95 degrees is refused, so only the first call counts as a change.
    altRange->setMaxAlt(95 * kDeg);  // refused: no change
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(spy.count(), 1);
    // And the new limit is the one a Go-To meets.
    EXPECT_TRUE(settings.slewToProhibition({0, 0}, U_ASTRO_COORD {0, 61 * kDeg}).hasValue());
}

// The list page writes whatever number it holds: one that is no order is
// turned away with a log line, and the order chosen before stays, neither
// stored over nor announced.
TEST_F(CatalogSettingsTest, ANumberThatIsNoOrderIsTurnedAway)
{
    static_assert(Telk::Test::HoldsEveryInt<CatalogSortOrder_::E>::value);
    // The order is set through the Qt property, the way the list page writes it.
    ASSERT_TRUE(settings.setProperty("sortOrder", int(CatalogSortOrder_::Az)));
    ASSERT_EQ(settings.sortOrder(), CatalogSortOrder_::Az);
    QSignalSpy spy(&settings, &ICatalogSettings::settingsChanged_q);
    const int before = notifications;
    // Az is stored as 2, so 3 lies just past the valid orders, and -1 just before them; the int
    // extremes test overflow-sized input.
    for (const int n : {-1, 3, 9, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(n);
        Telk::Test::LogCapture log;
        settings.setProperty("sortOrder", n);
        EXPECT_EQ(settings.sortOrder(), CatalogSortOrder_::Az);
        EXPECT_EQ(store->loadInt("cat.order", -1), int(CatalogSortOrder_::Az));
        // Each refusal must log the number followed by "refused".
        EXPECT_TRUE(log.contains(std::to_string(n) + " refused"));
    }
    EXPECT_EQ(notifications, before);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(CatalogSettingsTest, StoredSortOrderOutsideTheEnumerationOrdersByMagnitude)
{
    // The stored order is read at construction: 7 falls back to magnitude order, while 1 is taken
    // as Name.
    store->saveInt("cat.order", 7);
    CatalogSettings fresh(store, clock, altRange, sky, sun);
    EXPECT_EQ(fresh.sortOrder(), CatalogSortOrder_::Vmag);
    store->saveInt("cat.order", 1);
    CatalogSettings named(store, clock, altRange, sky, sun);
    EXPECT_EQ(named.sortOrder(), CatalogSortOrder_::Name);
}

}  // namespace
