/*
 * Reads the database file shipped with the application through the catalogue lists, as the
 * application does. It checks named positions to within one arcminute, the number of rows each
 * list yields, and localized names. The fixture builds one database on an English
 * SwitchableLanguage; a test that switches language does so before building the list it reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "catalog/CatalogTestSupport.h"
#include "catalog/database/AstroDatabase.h"
#include "catalog/raw/DoubleStarCatalogList.h"
#include "catalog/raw/NamedDsoCatalogList.h"
#include "catalog/raw/NamedStarCatalogList.h"

using namespace Telk;
using namespace catalogtest;

namespace {

// Coordinates are in the unit kDeg converts degrees into, so one arcminute is a sixtieth of that.
constexpr double kArcmin = kDeg / 60.0;

// Angular distance by the spherical law of cosines, with coord1 as right ascension and coord2 as
// declination. Rounding can push the cosine just past ±1, where acos would return NaN; clamping
// makes identical points give 0.
double separation(U_ASTRO_COORD a, U_ASTRO_COORD b)
{
    const double c = std::sin(a.coord2) * std::sin(b.coord2)
        + std::cos(a.coord2) * std::cos(b.coord2) * std::cos(a.coord1 - b.coord1);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

class ShippedDatabase : public ::testing::Test {
protected:
    std::shared_ptr<SwitchableLanguage> language = std::make_shared<SwitchableLanguage>("en");
    std::shared_ptr<HandPlacedSky> sky = std::make_shared<HandPlacedSky>();
    std::shared_ptr<AstroDatabase> db =
        std::make_shared<AstroDatabase>(language, std::make_shared<AssetFileUtil>(MZ_SHIPPED_SKYOBJ));
};

// Positions (J2000) as published: M 31 and Vega from SIMBAD; NGC 7000, a
// nebula of two degrees whose centre catalogues place differently, from
// the deep-sky catalogue the database is built from.
TEST_F(ShippedDatabase, WellKnownObjectsHaveTheirNamesAndPositions)
{
    struct Expected {
        bool star;
        const char* name;
        double raDeg;
        double decDeg;
        const char* constellation;
    };
    // The third argument false reads every named object; true gives the bright subset counted
    // below (277 against 1210).
    const std::vector<AstroObj> dso = NamedDsoCatalogList(sky, db, false).all();
    const std::vector<AstroObj> stars = NamedStarCatalogList(sky, db).all();
    const Expected expected[] = {
        {false, "Andromeda Galaxy", 10.684708, 41.268750, "Andromeda"},
        {false, "North America Nebula", 314.696021, 44.330001, "Cygnus"},
        {true, "Vega", 279.234735, 38.783689, "Lyra"},
        {true, "Polaris", 37.954561, 89.264109, "Ursa Minor"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const std::vector<AstroObj>& list = e.star ? stars : dso;
        // Matched by exact name; the ASSERT ends this object's check if the name is missing.
        const auto it = std::find_if(list.begin(), list.end(), [&](const AstroObj& o) { return o.name == e.name; });
        ASSERT_NE(it, list.end());
        EXPECT_LT(separation(it->rdj2000, {e.raDeg * kDeg, e.decDeg * kDeg}), 1 * kArcmin);
        EXPECT_EQ(it->valueLoc(AstroObjKey::Constellation), e.constellation);
    }
}

TEST_F(ShippedDatabase, ListsHoldEveryRowOfTheirTables)
{
    EXPECT_EQ(NamedStarCatalogList(sky, db).all().size(), 688u);
    EXPECT_EQ(NamedDsoCatalogList(sky, db, false).all().size(), 1210u);
    // 276 name rows of objects with V 7.0 or brighter, and Dreyer's Nebula,
    // which has only a B magnitude (7.70 - 0.77).
    EXPECT_EQ(NamedDsoCatalogList(sky, db, true).all().size(), 277u);
    EXPECT_EQ(DoubleStarCatalogList(sky, db, false).all().size(), 22962u);
    // Bright stars without a proper name are there to align on.
    const std::vector<AstroObj> stars = NamedStarCatalogList(sky, db).all();
    // Each of these names must occur exactly once in the list.
    for (const char* name : {"ε Cen", "α Lup", "β Hyi", "α Tuc", "γ Hya"})
        EXPECT_EQ(std::count_if(stars.begin(), stars.end(), [&](const AstroObj& o) { return o.name == name; }), 1)
            << name;
}

TEST_F(ShippedDatabase, JapaneseNamesWhereTheSourceHasThem)
{
    // Switched before the list is built, so names and constellations come out in Japanese.
    language->switchTo("ja");
    const std::vector<AstroObj> stars = NamedStarCatalogList(sky, db).all();
    EXPECT_TRUE(std::any_of(stars.begin(), stars.end(), [](const AstroObj& o) {
        return o.name == "ベガ" && o.valueLoc(AstroObjKey::Constellation) == "こと";
    }));
}

}  // namespace
