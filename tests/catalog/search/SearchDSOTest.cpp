/*
 * Tests SearchDSO, which looks up one deep-sky object by catalogue and number in the test database
 * and offers a go-to to the connected mount. CountingDatabase wraps the real database and counts
 * each connection asked for, so a test can prove a lookup was or was not made. The fixture wires a
 * memory store, fake clock, hand-placed sky and fake sun into CatalogSettings. The sky's altitude
 * and the settings' observe-sun flag decide whether a found object may be slewed to.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "catalog/CatalogTestSupport.h"
#include "catalog/database/AstroDatabase.h"
#include "catalog/CatalogSettings.h"
#include "catalog/search/SearchDSO.h"
#include "common/MemoryKVStore.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/FakeMount.h"

using namespace Telk;
using namespace catalogtest;

namespace {

// Counts the connections asked for: one per statement.
class CountingDatabase : public IAstroDatabase {
public:
    explicit CountingDatabase(std::shared_ptr<IAstroDatabase> inner) : inner_(std::move(inner)) {}
    QSqlDatabase database() override
    {
        // Counts before forwarding, so every request for a connection is seen whatever the
        // statement then does.
        ++statements;
        return inner_->database();
    }
    // Localised column names are forwarded without counting.
    QString localizedColumn(const QString& t, const QString& p) override { return inner_->localizedColumn(t, p); }
    int statements = 0;

private:
    std::shared_ptr<IAstroDatabase> inner_;
};

class SearchDSOTest : public ::testing::Test {
protected:
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<HandPlacedSky> sky = std::make_shared<HandPlacedSky>();
    std::shared_ptr<FakeSunVisibility> sun = std::make_shared<FakeSunVisibility>();
    std::shared_ptr<CatalogSettings> settings =
        std::make_shared<CatalogSettings>(store, clock, std::make_shared<AltRange>(store), sky, sun);
    std::shared_ptr<SwitchableLanguage> language = std::make_shared<SwitchableLanguage>("en");
    std::shared_ptr<CountingDatabase> db = std::make_shared<CountingDatabase>(
        std::make_shared<AstroDatabase>(language, std::make_shared<AssetFileUtil>(fixtureDb("small.sqlite"))));
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    // Declared last, so it is built after the settings and the counting database it uses.
    SearchDSO search {db, clock, std::make_shared<PlainFormat>(), sky, connection, settings};
};

TEST_F(SearchDSOTest, FindsByEachCatalogueNumber)
{
    struct Case {
        DeepSkyCatalog_::E catalog;
        int number;
        const char* name;  // null: nothing found
        const char* messier;
        const char* caldwell;
        const char* ngc;
        const char* ic;
    };
    // Each case sets the catalogue, then the number, and checks the found name and all four
    // catalogue-number texts. A null name means searchSuccess is false and every text is empty; M
    // 110 and number 0 are such cases.
    const Case cases[] = {
        {DeepSkyCatalog_::IdM, 31, "Andromeda Galaxy", "31", "", "224", ""},
        {DeepSkyCatalog_::IdNgc, 224, "Andromeda Galaxy", "31", "", "224", ""},
        {DeepSkyCatalog_::IdNgc, 7000, "North America Nebula", "", "20", "7000", ""},
        {DeepSkyCatalog_::IdC, 20, "North America Nebula", "", "20", "7000", ""},
        // No proper name: catalogue and number, no blank.
        {DeepSkyCatalog_::IdNgc, 1, "NGC1", "", "", "1", ""},
        {DeepSkyCatalog_::IdIc, 5, "IC5", "", "", "", "5"},
        // Two objects share C 14: the first one (NGC 869).
        {DeepSkyCatalog_::IdC, 14, "C14", "", "14", "869", ""},
        {DeepSkyCatalog_::IdM, 110, nullptr, "", "", "", ""},
        {DeepSkyCatalog_::IdM, 0, nullptr, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.catalog << " " << c.number);
        search.setDsoType(c.catalog);
        search.setNumberID(c.number);
        EXPECT_EQ(search.searchSuccess(), c.name != nullptr);
        const AstroObj o = search.getAstroObj();
        EXPECT_EQ(o.name, c.name ? c.name : "");
        EXPECT_EQ(o.valueLoc(AstroObjKey::MessierNumber), c.messier);
        EXPECT_EQ(o.valueLoc(AstroObjKey::CaldwellNumber), c.caldwell);
        EXPECT_EQ(o.valueLoc(AstroObjKey::NgcNumber), c.ngc);
        EXPECT_EQ(o.valueLoc(AstroObjKey::IcNumber), c.ic);
    }
}

TEST_F(SearchDSOTest, ShowsNameMagnitudePlaceAndConstellation)
{
    search.setDsoType(DeepSkyCatalog_::IdNgc);
    search.setNumberID(7000);
    // The place to the arcsecond (azimuth and altitude, no compass label).
    EXPECT_EQ(search.show(),
              (AstroListUIItem {"North America Nebula", "Magnitude: 4.0", "azAlt_00 az 315 alt 44", "Cygnus", true}));
    // IC 5 has neither a visual nor a blue magnitude: no magnitude is shown.
    search.setDsoType(DeepSkyCatalog_::IdIc);
    search.setNumberID(5);
    ASSERT_TRUE(search.searchSuccess());
    EXPECT_EQ(search.show().b, "");
    search.setDsoType(DeepSkyCatalog_::IdNgc);
    search.setNumberID(7000);
    // The J2000 place must be the database values times kDeg to within 1e-9.
    const AstroObj o = search.getAstroObj();
    EXPECT_NEAR(o.rdj2000.coord1, 314.696021 * kDeg, 1e-9);
    EXPECT_NEAR(o.rdj2000.coord2, 44.330001 * kDeg, 1e-9);
    EXPECT_TRUE(search.slewToOk());

    // Cleared field: nothing is asked of the database, nothing shown.
    const int statements = db->statements;
    // The statement count taken just before shows that -1 runs no query.
    search.setNumberID(-1);
    EXPECT_EQ(db->statements, statements);
    EXPECT_EQ(search.show(), AstroListUIItem {});
    EXPECT_FALSE(search.searchSuccess());
    EXPECT_FALSE(search.slewToOk());
    EXPECT_EQ(search.getAstroObj().name, "");
}

TEST_F(SearchDSOTest, FoundButRefusedBelowTheHorizonOrNearTheSun)
{
    search.setDsoType(DeepSkyCatalog_::IdM);
    // A negative altitude for every object: it is found but may not be slewed to.
    sky->toAzAlt = [](U_ASTRO_COORD c) { return U_ASTRO_COORD {c.coord1, -0.2}; };
    search.setNumberID(42);
    EXPECT_TRUE(search.searchSuccess());
    EXPECT_FALSE(search.slewToOk());

    sky->toAzAlt = [](U_ASTRO_COORD c) { return U_ASTRO_COORD {c.coord1, 0.5}; };
    // With the object up but near the sun, slewing stays refused until observing the sun is
    // enabled; refresh re-evaluates without a new number.
    sun->isNear = [](U_ASTRO_COORD) { return true; };
    search.refresh();
    EXPECT_TRUE(search.searchSuccess());
    EXPECT_FALSE(search.slewToOk());
    settings->setEnableObserveSun(true);
    search.refresh();
    EXPECT_TRUE(search.slewToOk());
}

TEST_F(SearchDSOTest, UnchangedCatalogueStillLooksUpAgain)
{
    search.setNumberID(31);
    QSignalSpy spy(&search, &ISearchDSO::valueChanged);
    const int statements = db->statements;
    // Re-setting the current catalogue must still count as a change, giving one valueChanged and
    // exactly one more statement.
    search.setDsoType(search.dsoType());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(db->statements, statements + 1);
}

TEST_F(SearchDSOTest, NamesFollowTheLanguage)
{
    search.setNumberID(31);
    // refresh reruns the lookup, so the name comes back from the French column.
    language->switchTo("fr");
    search.refresh();
    EXPECT_EQ(search.show().a, "Galaxie d'Andromède");
    EXPECT_EQ(search.show().d, "Andromeda");  // no French constellation names
}

TEST_F(SearchDSOTest, GoToSendsTheObjectFoundAtItsPlaceOfDate)
{
    // A fixed shift lets the sent position be checked exactly: the J2000 place plus 0.003 and plus
    // 0.001.
    sky->j2000ToNow = [](U_ASTRO_COORD c) { return U_ASTRO_COORD {c.coord1 + 0.003, c.coord2 + 0.001}; };
    auto mount = std::make_shared<MountTest::FakeMount>();

    // Nothing found, or no mount: nothing is sent.
    search.startGoTo();
    search.setDsoType(DeepSkyCatalog_::IdNgc);
    search.setNumberID(7000);
    search.startGoTo();
    connection->setMount(mount);
    search.setNumberID(9999);
    search.startGoTo();
    EXPECT_TRUE(mount->targets().empty());

    search.setNumberID(7000);
    search.startGoTo();
    ASSERT_EQ(mount->targets().size(), 1u);
    const MountTarget sent = mount->targets()[0];
    EXPECT_EQ(sent.name, "North America Nebula");
    // The mount receives the position of date, not the J2000 one, with sidereal tracking.
    EXPECT_EQ(sent.coord.type, RDJNow);
    EXPECT_NEAR(sent.coord.coord.coord1, 314.696021 * kDeg + 0.003, 1e-9);
    EXPECT_NEAR(sent.coord.coord.coord2, 44.330001 * kDeg + 0.001, 1e-9);
    EXPECT_EQ(sent.trackingRate, TrackingRate::Sidereal);
}

}  // namespace
