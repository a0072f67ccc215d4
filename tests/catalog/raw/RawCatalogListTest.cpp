/*
 * Checks the raw catalogue lists against the small test database: named stars, double stars, named
 * deep-sky objects and Solar System bodies. Each test builds lists over a shared
 * SwitchableLanguage, a HandPlacedSky that counts and can reshape J2000-to-date conversions, and
 * an AstroDatabase. It then reads all() or allShared() and compares names, magnitudes and value
 * rows. The language tests use the conversion counter to detect rereads: if the count is
 * unchanged, the list answered from its per-language cache. The last test reads on a second thread
 * while the language flips, and checks that every read is one whole load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <thread>

#include "catalog/CatalogTestSupport.h"
#include "catalog/database/AstroDatabase.h"
#include "catalog/raw/DoubleStarCatalogList.h"
#include "catalog/raw/NamedDsoCatalogList.h"
#include "catalog/raw/NamedStarCatalogList.h"
#include "catalog/raw/SolarSystemCatalogList.h"

using namespace Telk;
using namespace catalogtest;

namespace {

// Collects names into a multiset, so comparisons ignore order but still notice a name that appears
// twice.
std::multiset<std::string> names(const std::vector<AstroObj>& objects)
{
    std::multiset<std::string> out;
    for (const AstroObj& o : objects)
        out.insert(o.name);
    return out;
}

// Returns the first object with exactly this name. A missing name throws, so the test fails with
// that name in the message instead of dereferencing the end iterator.
const AstroObj& named(const std::vector<AstroObj>& objects, const std::string& name)
{
    const auto it = std::find_if(objects.begin(), objects.end(), [&](const AstroObj& o) { return o.name == name; });
    if (it == objects.end())
        throw std::runtime_error("no object named " + name);
    return *it;
}

// Each test gets fresh shared objects, so a language switch or a custom j2000ToNow never leaks
// into another test. The database reads small.sqlite through the same language object the tests
// switch.
class RawCatalogListTest : public ::testing::Test {
protected:
    std::shared_ptr<SwitchableLanguage> language = std::make_shared<SwitchableLanguage>("en");
    std::shared_ptr<HandPlacedSky> sky = std::make_shared<HandPlacedSky>();
    std::shared_ptr<AstroDatabase> db =
        std::make_shared<AstroDatabase>(language, std::make_shared<AssetFileUtil>(fixtureDb("small.sqlite")));
};

TEST_F(RawCatalogListTest, NamedStarsCarryTheirMainNameConstellationAndDesignation)
{
    NamedStarCatalogList stars(sky, db);
    // Ten names, including three Centaurus stars that appear under their Bayer designation.
    const std::vector<AstroObj> all = stars.all();
    EXPECT_EQ(names(all), (std::multiset<std::string> {"Polaris", "Rigel", "Betelgeuse", "Polaris Galacticus Borealis",
                                                        "Mizar", "Plain Star", "Vega", "ε Cen", "θ Cen", "η Cen"}));
    struct Row {
        const char* name;
        float vmag;
        const char* constellation;
        const char* bayer;
    };
    const Row rows[] = {
        {"Vega", 0.03f, "Lyra", "α Lyr"},                      // the finer of the two magnitudes
        {"Polaris Galacticus Borealis", 4.94f, "Coma Berenices", "31 Com"},  // Flamsteed without Bayer
        {"Plain Star", 6.0f, "Coma Berenices", " "},           // neither: one blank
        {"ε Cen", 2.3f, "Centaurus", "ε Cen"},                 // bright, no proper name
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const AstroObj& o = named(all, r.name);
        EXPECT_FLOAT_EQ(o.vmag, r.vmag);
        EXPECT_EQ(o.valueLoc(AstroObjKey::Constellation), r.constellation);
        EXPECT_EQ(o.valueLoc(AstroObjKey::BayerDesignation), r.bayer);
        // Exactly two value rows, constellation and designation, so no other key slips into a
        // named star.
        EXPECT_EQ(o.values.size(), 2u);
    }
    // Named stars are not held to the deep-sky magnitude limit, whereas the double-star list below
    // answers true.
    EXPECT_FALSE(stars.useDsoVmagLimit());
}

TEST_F(RawCatalogListTest, PositionOfDateComesFromTheJ2000OneThroughTheCalculator)
{
    // A fixed shift makes the expected position of date exact: Vega's rdjNow must equal its
    // rdj2000 plus 0.01 in the first coordinate and minus 0.002 in the second.
    sky->j2000ToNow = [](U_ASTRO_COORD c) { return U_ASTRO_COORD {c.coord1 + 0.01, c.coord2 - 0.002}; };
    NamedStarCatalogList stars(sky, db);
    const AstroObj vega = named(stars.all(), "Vega");
    // The J2000 position must be the database values times kDeg, untouched by the shift; the 1e-12
    // tolerance allows only rounding.
    EXPECT_NEAR(vega.rdj2000.coord1, 279.234735 * kDeg, 1e-12);
    EXPECT_NEAR(vega.rdj2000.coord2, 38.783692 * kDeg, 1e-12);
    EXPECT_NEAR(vega.rdjNow.coord1, vega.rdj2000.coord1 + 0.01, 1e-12);
    EXPECT_NEAR(vega.rdjNow.coord2, vega.rdj2000.coord2 - 0.002, 1e-12);
}

TEST_F(RawCatalogListTest, LanguageChangeRereadsOnceOtherwiseTheCacheAnswers)
{
    NamedStarCatalogList stars(sky, db);
    NamedDsoCatalogList dso(sky, db, false);
    EXPECT_EQ(named(stars.all(), "Vega").valueLoc(AstroObjKey::Constellation), "Lyra");
    // Snapshot of the conversion counter: a second all() that leaves it unchanged proves the
    // answer came from the cache.
    const int conversions = sky->j2000Conversions;
    stars.all();
    EXPECT_EQ(sky->j2000Conversions, conversions);

    // After the switch the next all() must reread, so star names and constellations come back in
    // German.
    language->switchTo("de");
    const std::vector<AstroObj> german = stars.all();
    EXPECT_EQ(named(german, "Wega").valueLoc(AstroObjKey::Constellation), "Leier");
    EXPECT_TRUE(names(german).count("Polarstern"));
    // No German deep-sky names: English names, German constellations.
    EXPECT_EQ(named(dso.all(), "North America Nebula").valueLoc(AstroObjKey::Constellation), "Schwan");
    // Both lists have now loaded German once, so further reads must cost no conversions.
    const int afterGerman = sky->j2000Conversions;
    stars.all();
    dso.all();
    EXPECT_EQ(sky->j2000Conversions, afterGerman);

    // The shared hand-out is the cached load itself, the same one until the
    // next change of language; an earlier hand-out stays as it was.
    const std::shared_ptr<const std::vector<AstroObj>> shared = stars.allShared();
    EXPECT_EQ(stars.allShared(), shared);
    EXPECT_EQ(names(*shared), names(stars.all()));
    language->switchTo("en");
    const std::shared_ptr<const std::vector<AstroObj>> english = stars.allShared();
    // The switch back to English produces a new load and so a different pointer. The German vector
    // stays readable through the shared_ptr still held here.
    EXPECT_NE(english, shared);
    EXPECT_TRUE(names(*english).count("Vega"));
    EXPECT_TRUE(names(*shared).count("Wega"));
}

TEST_F(RawCatalogListTest, DoubleStarsBestTonightKeepTenArcsecondsAndWider)
{
    // The third argument turns on the best-tonight filter; both lists read the same database.
    DoubleStarCatalogList all(sky, db, false);
    DoubleStarCatalogList best(sky, db, true);
    EXPECT_EQ(names(all.all()), (std::multiset<std::string> {"HIP 1001", "β Cyg", "61 Cyg", "Vega"}));
    EXPECT_EQ(names(best.all()), (std::multiset<std::string> {"β Cyg", "61 Cyg", "Vega"}));

    const std::vector<AstroObj> objects = all.all();
    // HIP 1001 at 9.99 is the only separation under ten arcseconds, which is why the best list
    // drops it while β Cyg at exactly 10 stays.
    const std::map<std::string, std::string> separations {
        {"HIP 1001", "9.99"}, {"β Cyg", "10"}, {"61 Cyg", "123457"}, {"Vega", "12.5"}};
    for (const auto& [name, text] : separations)
        EXPECT_EQ(named(objects, name).valueLoc(AstroObjKey::Separation), text) << name;
    EXPECT_EQ(named(objects, "Vega").valueLoc(AstroObjKey::PositionAngle), "71");
    EXPECT_EQ(named(objects, "Vega").valueLoc(AstroObjKey::Constellation), "Lyra");
    // An unknown position angle gives no row rather than an empty one.
    EXPECT_EQ(named(objects, "61 Cyg").values.count(AstroObjKey::PositionAngle), 0u);
    // Double stars, unlike named stars and Solar System bodies, are held to the deep-sky magnitude
    // limit.
    EXPECT_TRUE(all.useDsoVmagLimit());
}

TEST_F(RawCatalogListTest, DeepSkyObjectsOnePerNameWithTheirCatalogueNumbers)
{
    NamedDsoCatalogList all(sky, db, false);
    NamedDsoCatalogList best(sky, db, true);
    // Two names for M 31 give two objects, one per name, and both carry the same catalogue
    // numbers.
    EXPECT_EQ(names(all.all()), (std::multiset<std::string> {"Andromeda Galaxy", "Andromeda Nebula", "Threshold Nebula",
                                                              "Beyond Nebula", "Orion Nebula",
                                                              "North America Nebula"}));
    // Magnitude 7.0 stays, 7.01 does not.
    EXPECT_EQ(names(best.all()), (std::multiset<std::string> {"Andromeda Galaxy", "Andromeda Nebula",
                                                               "Threshold Nebula", "Orion Nebula",
                                                               "North America Nebula"}));

    const std::vector<AstroObj> objects = all.all();
    // This object has only NGC and Caldwell numbers; catalogues it lacks must leave no row at all.
    const AstroObj& nan = named(objects, "North America Nebula");
    EXPECT_EQ(nan.valueLoc(AstroObjKey::NgcNumber), "7000");
    EXPECT_EQ(nan.valueLoc(AstroObjKey::CaldwellNumber), "20");
    EXPECT_EQ(nan.values.count(AstroObjKey::MessierNumber), 0u);
    EXPECT_EQ(nan.values.count(AstroObjKey::IcNumber), 0u);
    for (const char* name : {"Andromeda Galaxy", "Andromeda Nebula"}) {
        const AstroObj& m31 = named(objects, name);
        EXPECT_EQ(m31.valueLoc(AstroObjKey::MessierNumber), "31") << name;
        EXPECT_EQ(m31.valueLoc(AstroObjKey::NgcNumber), "224") << name;
        EXPECT_EQ(m31.valueLoc(AstroObjKey::Constellation), "Andromeda") << name;
        EXPECT_FLOAT_EQ(m31.vmag, 3.4f);
    }
}

// Magnitudes by body number (Sun, Mercury, Venus, Moon, Mars, Jupiter,
// Saturn, Uranus, Neptune).
class FixedSolarSystem : public ISolarSystem {
public:
    // get indexes this array by the body's integer value, so there is one entry per body in enum
    // order. The entries 7.0 and 7.01 sit either side of the best-tonight limit.
    std::array<float, kSolarSysObjCount> vmag {-26.7f, 7.0f, -4.0f, -12.0f, 7.01f,
                                                std::numeric_limits<float>::quiet_NaN(), 0.5f, 5.7f, 7.8f};
    AstroObj get(SolarSysObj body) override
    {
        AstroObj o;
        // Names carry only the body number, so order can be checked without any translated planet
        // names.
        o.name = "body " + std::to_string(static_cast<int>(body));
        o.vmag = vmag[static_cast<int>(body)];
        return o;
    }
};

TEST(SolarSystemCatalogList, BestTonightLeavesOutBodiesFainterThanSeven)
{
    auto bodies = std::make_shared<FixedSolarSystem>();
    SolarSystemCatalogList all(bodies, false);
    SolarSystemCatalogList best(bodies, true);
    // all() must list the bodies in enum order, 0 through 8, not sorted by magnitude.
    std::vector<std::string> order;
    for (const AstroObj& o : all.all())
        order.push_back(o.name);
    EXPECT_EQ(order, (std::vector<std::string> {"body 0", "body 1", "body 2", "body 3", "body 4", "body 5", "body 6",
                                                "body 7", "body 8"}));
    // Mars at 7.01 and Neptune at 7.8 go; Mercury at exactly 7.0 and
    // Jupiter without a magnitude stay.
    EXPECT_EQ(names(best.all()), (std::multiset<std::string> {"body 0", "body 1", "body 2", "body 3", "body 5",
                                                               "body 6", "body 7"}));
    // The counter is checked right after loadAsync returns, so loaded must have fired once and
    // synchronously, with no event loop running.
    int loaded = 0;
    best.loaded.append([&] { ++loaded; });
    best.loadAsync();
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(best.useDsoVmagLimit());
}

// A worker thread reads while the user switches languages: every answer is
// one whole load in one language.
TEST_F(RawCatalogListTest, ReadersOnTwoThreadsGetWholeLoads)
{
    NamedStarCatalogList stars(sky, db);
    std::atomic<bool> stop {false};
    std::atomic<int> bad {0};
    std::atomic<int> reads {0};
    std::thread worker([&] {
        while (!stop) {
            const std::multiset<std::string> n = names(stars.all());
            // A torn read would mix languages or lose names, so each read must contain all ten
            // names and exactly one of english and german must hold.
            const bool english = n.count("Vega") == 1 && n.count("Polaris") == 1;
            const bool german = n.count("Wega") == 1 && n.count("Polarstern") == 1;
            if (n.size() != 10 || english == german)
                ++bad;
            ++reads;
        }
    });
    // Each switch is followed by a read on this thread, which forces a reload while the worker is
    // reading.
    for (int i = 0; i < 40; ++i) {
        language->switchTo(i % 2 ? "en" : "de");
        stars.all();
    }
    // Waits for at least twenty worker reads, so the check is not empty if the switching finishes
    // first.
    while (reads < 20)
        std::this_thread::yield();
    stop = true;
    worker.join();
    EXPECT_EQ(bad, 0);
}

}  // namespace
