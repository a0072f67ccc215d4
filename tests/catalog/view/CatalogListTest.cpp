/*
 * Checks CatalogList, which turns a scripted catalogue into rows of name, magnitude, place, and
 * separation or constellation. The rows are filtered by search text and settings, sorted in the
 * settings' order, and disabled where a Go-To would be refused. Settings are built over an
 * in-memory store, a fake clock, an altitude range, a hand-placed sky and a fake Sun test, so each
 * test decides positions and refusals. The view rebuilds only while displayed; raw->loads counts
 * catalogue reads, and deferred with finishLoad holds a load open to expose the loading state.
 * Rows are checked through list(), getAstroObj and the item model from rowModel.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <limits>

#include "catalog/CatalogTestSupport.h"
#include "catalog/view/CatalogList.h"
#include "catalog/CatalogSettings.h"
#include "common/MemoryKVStore.h"
#include "core/ui/LanguageManager.h"

using namespace Telk;
using namespace catalogtest;

namespace {

class CatalogListTest : public ::testing::Test {
protected:
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<AltRange> altRange = std::make_shared<AltRange>(store);
    std::shared_ptr<HandPlacedSky> sky = std::make_shared<HandPlacedSky>();
    std::shared_ptr<FakeSunVisibility> sun = std::make_shared<FakeSunVisibility>();
    // Settings changes are what drive rebuilds in the view.
    std::shared_ptr<CatalogSettings> settings = std::make_shared<CatalogSettings>(store, clock, altRange, sky, sun);
    // objects is what the next load hands over; loads counts reads; deferred holds a load until
    // finishLoad.
    std::shared_ptr<ScriptedRawList> raw = std::make_shared<ScriptedRawList>();
    // Nothing is built until the first setDisplayed(true).
    CatalogList view {raw, sky, std::make_shared<PlainFormat>(), settings};

    // Column a of each row holds the object's name.
    std::vector<std::string> shownNames() const
    {
        std::vector<std::string> out;
        for (const AstroListUIItem& row : view.list())
            out.push_back(row.a);
        return out;
    }
};

TEST_F(CatalogListTest, SearchMatchesNameOrConstellationInAnyAsciiCase)
{
    // Meissa's constellation is written in capitals and must still match.
    raw->objects = {placed("Betelgeuse", 0.5f, 100, 30, "Orion"), placed("Rigel", 0.1f, 110, 20, "Orion"),
                    placed("Orion Nebula", 4.0f, 105, 25, "Orion"), placed("Vega", 0.0f, 300, 60, "Lyra"),
                    placed("Meissa", 3.4f, 101, 35, "ORION")};
    view.setDisplayed(true);
    EXPECT_EQ(shownNames().size(), 5u);
    for (const char* text : {"orion", "ORION", "oRiOn"}) {
        SCOPED_TRACE(text);
        view.setSearchText(text);
        // Vega is dropped. The rest keep the default order by magnitude: 0.1, 0.5, 3.4, 4.0.
        EXPECT_EQ(shownNames(), (std::vector<std::string> {"Rigel", "Betelgeuse", "Meissa", "Orion Nebula"}));
    }
    // "neb" matches only a name, not a constellation.
    view.setSearchText("neb");
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"Orion Nebula"}));
    view.setSearchText("");
    EXPECT_EQ(shownNames().size(), 5u);
}

TEST_F(CatalogListTest, SameSearchTextDoesNotRebuildACapitalDoes)
{
    raw->objects = {placed("Betelgeuse", 0.5f, 100, 30, "Orion"), placed("Vega", 0.0f, 300, 60, "Lyra")};
    view.setDisplayed(true);
    view.setSearchText("orion");
    QSignalSpy spy(&view, &ICatalogList::listChanged);
    // Identical text emits nothing.
    view.setSearchText("orion");
    EXPECT_EQ(spy.count(), 0);
    // A capital makes the text differ, so the list rebuilds even though the matches stay the same.
    view.setSearchText("Orion");
    EXPECT_EQ(spy.count(), 2);  // loading, then loaded
    EXPECT_FALSE(view.loadingList());
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"Betelgeuse"}));
}

// Every key typed rebuilds: the catalogue is read again, the objects the
// text keeps are placed now and their refusals asked now, and the view
// passes through loading (no rows) to loaded.
TEST_F(CatalogListTest, TypingRebuildsFromTheCatalogueAsItIsNow)
{
    raw->objects = {placed("Betelgeuse", 0.5f, 100, 30, "Orion"), placed("Bellatrix", 1.6f, 95, 28, "Orion"),
                    placed("Vega", 0.0f, 300, 60, "Lyra")};
    view.setDisplayed(true);
    // Counts reads from after the first showing.
    const int loads = raw->loads;
    // The catalogue changes after display, so only a fresh read can show the new object and the
    // moved one.
    raw->objects.push_back(placed("Betelgeuse B", 1.9f, 100, 30, "Orion"));
    raw->objects[0] = placed("Betelgeuse", 0.5f, 200, 40, "Orion");
    // The predicate compares the first coordinate with 150°. Only Betelgeuse, now placed at 200,
    // falls past it; Betelgeuse B at 100 does not.
    sun->isNear = [](U_ASTRO_COORD c) { return c.coord1 > 150 * kDeg; };

    std::vector<std::pair<bool, size_t>> seen;  // (loading, rows) at each notice
    // Records the loading flag and row count at each notice.
    QObject::connect(&view, &ICatalogList::listChanged, [&] { seen.push_back({view.loadingList(), view.list().size()}); });
    view.setSearchText("bet");
    EXPECT_EQ(raw->loads, loads + 1);
    EXPECT_EQ(seen, (std::vector<std::pair<bool, size_t>> {{true, 0}, {false, 2}}));
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"Betelgeuse", "Betelgeuse B"}));
    // Column c shows the new place, so the position is computed at rebuild time.
    EXPECT_EQ(view.list()[0].c, "az 200 alt 40");
    EXPECT_FALSE(view.list()[0].isEnableListItem) << "too close to the Sun now";
    EXPECT_TRUE(view.list()[1].isEnableListItem);
    EXPECT_EQ(view.getAstroObj(1).name, "Betelgeuse B");
    // Index 2 is past the two rows and gives an object with an empty name.
    EXPECT_EQ(view.getAstroObj(2).name, "") << "two rows only";
    // A shorter text is a new read, not a widening of the old rows. Bellatrix at 1.6 falls between
    // 0.5 and 1.9.
    view.setSearchText("b");
    EXPECT_EQ(raw->loads, loads + 2);
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"Betelgeuse", "Bellatrix", "Betelgeuse B"}));
    EXPECT_EQ(view.getAstroObj(1).name, "Bellatrix") << "the object of the row shown";
}

// While hidden the rows stay as they were; while the catalogue is still
// coming the text waits for it.
TEST_F(CatalogListTest, TextTypedWhileHiddenOrLoadingAppliesWhenTheRowsCome)
{
    raw->objects = {placed("Vega", 0.0f, 300, 60, "Lyra"), placed("Deneb", 1.25f, 80, 50, "Cygnus")};
    view.setDisplayed(true);
    // Hidden after one build, so later changes reach only the kept rows.
    view.setDisplayed(false);
    view.setSearchText("cyg");
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"Vega", "Deneb"}));
    view.setDisplayed(true);
    // Showing again applies the text typed while hidden.
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"Deneb"}));

    // The next load stays open until finishLoad.
    raw->deferred = true;
    // A sort change starts a rebuild, which now waits on the open load.
    settings->setSortOrder(CatalogSortOrder_::Name);
    ASSERT_TRUE(view.loadingList());
    // Text typed during the load leaves the list empty and loading.
    view.setSearchText("ly");
    EXPECT_TRUE(view.list().empty());
    EXPECT_TRUE(view.loadingList());
    // The pending text applies to the delivered rows: "ly" matches only Lyra.
    raw->finishLoad();
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"Vega"}));
}

// What the page's list view reads: the shown rows, one role "modelData";
// a new search is told as changed rows plus rows added or removed at the
// end, never as a reset, so that the view keeps the rows it made.
TEST_F(CatalogListTest, TheItemModelShowsTheSameRowsWithoutAReset)
{
    raw->objects = {placed("Betelgeuse", 0.5f, 100, 30, "Orion"), placed("Bellatrix", 1.6f, 95, 28, "Orion"),
                    placed("Vega", 0.0f, 300, 60, "Lyra")};
    view.setDisplayed(true);
    // The item model belongs to the view.
    QAbstractItemModel* model = view.rowModel();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->roleNames().values(), (QList<QByteArray> {"modelData"}));
    const int role = model->roleNames().key("modelData");
    // Reads every row back through the single role.
    auto rowsOfModel = [&] {
        std::vector<AstroListUIItem> rows;
        for (int i = 0; i < model->rowCount(); ++i)
            rows.push_back(model->data(model->index(i, 0), role).value<AstroListUIItem>());
        return rows;
    };
    EXPECT_EQ(rowsOfModel(), view.list());

    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // Three rows become two, Betelgeuse and Bellatrix. The model removes row 2 alone and reports
    // rows 0 to 1 as changed.
    view.setSearchText("b");
    EXPECT_EQ(rowsOfModel(), view.list());
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 2);  // the last row went
    EXPECT_EQ(removed.at(0).at(2).toInt(), 2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>().row(), 1);  // the two left were filled anew
    // Two rows become three again, by a single insertion.
    view.setSearchText("");
    EXPECT_EQ(rowsOfModel(), view.list());
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(resets.count(), 0);

    // A catalogue that answers later: no rows while it loads.
    raw->deferred = true;
    // While the load is open the model holds no rows.
    view.setSearchText("veg");
    EXPECT_EQ(model->rowCount(), 0);
    raw->finishLoad();
    EXPECT_EQ(rowsOfModel(), view.list());
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(resets.count(), 0);
}

// A row's texts are those of its rebuild: a hidden view keeps them through
// a change of language; the next rebuild writes them in the new one, in
// the list and in the item model alike.
TEST_F(CatalogListTest, RowsKeepTheLanguageOfTheirRebuild)
{
    // A separation value puts "Separation (arcsec): value" in column d in place of the
    // constellation.
    AstroObj pair = placed("Albireo", 3.1f, 90, 45, "Cygnus");
    pair.setValueLoc(AstroObjKey::Separation, "34.6");
    raw->objects = {pair};
    view.setDisplayed(true);
    view.setDisplayed(false);
    // This translator turns each text into "[text text]", so a rebuilt row can be told apart from
    // a kept one.
    LanguageManager::DoubleLengthTranslator otherLanguage;
    QCoreApplication::installTranslator(&otherLanguage);
    // Read while hidden, before any rebuild, so it is still in the old language.
    const std::string hidden = view.list().at(0).d;
    view.setDisplayed(true);
    const std::string rebuilt = view.list().at(0).d;
    QAbstractItemModel* model = view.rowModel();
    const AstroListUIItem modelRow = model->data(model->index(0, 0), model->roleNames().key("modelData")).value<AstroListUIItem>();
    // Removed before the checks, so a failing check cannot leave it installed.
    QCoreApplication::removeTranslator(&otherLanguage);
    EXPECT_EQ(hidden, "Separation (arcsec): 34.6");
    EXPECT_EQ(rebuilt, "[Separation (arcsec) Separation (arcsec)]: 34.6");
    EXPECT_EQ(modelRow.d, rebuilt);
}

TEST_F(CatalogListTest, SortOrders)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    raw->objects = {placed("alpha", 3.0f, 10, 10), placed("Zeta", 1.0f, 340, 20), placed("Beta", 2.0f, 330, 30),
                    placed("Gamma", -1.0f, 100, 40), placed("Delta", 5.0f, 200, 50)};
    struct Case {
        CatalogSortOrder_::E order;
        std::vector<std::string> expected;
    };
    // By magnitude, ascending: −1, 1, 2, 3, 5.
    const Case cases[] = {
        {CatalogSortOrder_::Vmag, {"Gamma", "Zeta", "Beta", "alpha", "Delta"}},
        // Byte order: every capital before any small letter.
        {CatalogSortOrder_::Name, {"Beta", "Delta", "Gamma", "Zeta", "alpha"}},
        // From 337.5 degrees clockwise: 340, 10, 100, 200, then 330 last.
        {CatalogSortOrder_::Az, {"Zeta", "alpha", "Gamma", "Delta", "Beta"}},
    };
    view.setDisplayed(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        settings->setSortOrder(c.order);
        EXPECT_EQ(shownNames(), c.expected);
    }

    // Many objects without a magnitude or an azimuth sort last and do not
    // upset the sort.
    raw->objects.clear();
    // i % 3 == 0 gives no magnitude for 20 objects, leaving 40 with one. i % 4 == 0 gives no
    // azimuth for 15 objects, leaving 45 with one.
    for (int i = 0; i < 60; ++i) {
        AstroObj o = placed("o" + std::to_string(i), i % 3 ? float(i) : std::numeric_limits<float>::quiet_NaN(),
                            i % 4 ? i * 5.0 : nan, 10);
        raw->objects.push_back(o);
    }
    settings->setSortOrder(CatalogSortOrder_::Vmag);
    ASSERT_EQ(view.list().size(), 60u);
    // The smallest magnitude present is that of i = 1.
    EXPECT_EQ(view.getAstroObj(0).vmag, 1.0f);
    EXPECT_FALSE(std::isnan(view.getAstroObj(39).vmag));
    // Rows 0 to 39 hold the 40 magnitudes, and rows 40 to 59 the 20 without.
    EXPECT_TRUE(std::isnan(view.getAstroObj(40).vmag) && std::isnan(view.getAstroObj(59).vmag));
    settings->setSortOrder(CatalogSortOrder_::Az);
    ASSERT_EQ(view.list().size(), 60u);
    EXPECT_TRUE(std::isnan(view.getAstroObj(59).rdjNow.coord1));
    // Row 44 is the 45th, the last with an azimuth.
    EXPECT_FALSE(std::isnan(view.getAstroObj(44).rdjNow.coord1));
}

TEST_F(CatalogListTest, RowsShowNameMagnitudePlaceAndSeparationOrConstellation)
{
    AstroObj pair = placed("Albireo", 3.1f, 90, 45, "Cygnus");
    pair.setValueLoc(AstroObjKey::Separation, "34.6");
    // Nameless has no constellation, so its column d is empty. Unmeasured has no magnitude, so it
    // sorts last with an empty column b.
    raw->objects = {pair, placed("Deneb", 1.25f, 80, 50, "Cygnus"), placed("Nameless", 5.0f, 70, 40),
                    placed("Unmeasured", AstroObj::kNoVmag, 60, 30)};
    view.setDisplayed(true);
    ASSERT_EQ(view.list().size(), 4u);
    EXPECT_EQ(view.list()[3].a, "Unmeasured");
    EXPECT_EQ(view.list()[3].b, "");
    // A magnitude of 1.25 shows as "1.2", at one decimal.
    EXPECT_EQ(view.list()[0], (AstroListUIItem {"Deneb", "1.2", "az 80 alt 50", "Cygnus", true}));
    EXPECT_EQ(view.list()[1], (AstroListUIItem {"Albireo", "3.1", "az 90 alt 45", "Separation (arcsec): 34.6", true}));
    EXPECT_EQ(view.list()[2].d, "");
}

TEST_F(CatalogListTest, RowsAreDisabledWhereAGoToWouldBeRefused)
{
    // With the filter off, objects outside the altitude limits are listed but disabled.
    settings->setEnableAltRangeViewFilter(false);
    // Low at −5° and High at 80° fall outside the limits read from the empty store; Sunny, at
    // azimuth 30, is the only object near the Sun.
    raw->objects = {placed("Low", 1.0f, 10, -5), placed("High", 2.0f, 20, 80), placed("Sunny", 3.0f, 30, 20),
                    placed("Fine", 4.0f, 40, 30)};
    sun->isNear = [](U_ASTRO_COORD p) { return std::abs(p.coord1 - 30 * kDeg) < 1e-9; };
    view.setDisplayed(true);
    std::vector<bool> enabled;
    for (const AstroListUIItem& row : view.list())
        enabled.push_back(row.isEnableListItem);
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"Low", "High", "Sunny", "Fine"}));
    EXPECT_EQ(enabled, (std::vector<bool> {false, false, false, true}));

    // The Sun permission rebuilds the list; the altitude limits still hold.
    settings->setEnableObserveSun(true);
    enabled.clear();
    for (const AstroListUIItem& row : view.list())
        enabled.push_back(row.isEnableListItem);
    EXPECT_EQ(enabled, (std::vector<bool> {false, false, true, true}));

    // With the altitude filter on, the low object is not listed at all.
    settings->setEnableAltRangeViewFilter(true);
    // Low is dropped, while High is still listed.
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"High", "Sunny", "Fine"}));
}

TEST_F(CatalogListTest, HiddenViewKeepsItsRowsAndRebuildsWhenShownAgain)
{
    raw->objects = {placed("Vega", 0.0f, 300, 60, "Lyra")};
    auto other = std::make_shared<ScriptedRawList>();
    other->objects = {placed("Deneb", 1.25f, 80, 50, "Cygnus")};
    // A second view over another catalogue, sharing the same settings.
    CatalogList shown(other, sky, std::make_shared<PlainFormat>(), settings);
    shown.setDisplayed(true);
    view.setDisplayed(true);
    view.setDisplayed(false);
    const int loads = raw->loads;
    const int otherLoads = other->loads;

    raw->objects.push_back(placed("Altair", 0.8f, 200, 50, "Aquila"));
    // The change reaches both views; only the shown one reads again.
    settings->setMaxStarVmag(6.5f);
    EXPECT_EQ(raw->loads, loads);            // hidden: not rebuilt
    EXPECT_EQ(other->loads, otherLoads + 1);  // shown: rebuilt once
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"Vega"}));

    // Showing again costs one read and picks up Altair.
    view.setDisplayed(true);
    EXPECT_EQ(raw->loads, loads + 1);
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"Vega", "Altair"}));
}

TEST_F(CatalogListTest, ListIsEmptyAndLoadingUntilTheCatalogueIsReady)
{
    raw->deferred = true;
    raw->objects = {placed("C/2023 A3", 3.0f, 250, 10)};
    view.setDisplayed(true);
    EXPECT_TRUE(view.loadingList());
    EXPECT_TRUE(view.list().empty());
    raw->finishLoad();
    EXPECT_FALSE(view.loadingList());
    EXPECT_EQ(shownNames(), (std::vector<std::string> {"C/2023 A3"}));
}

TEST_F(CatalogListTest, ObjectOfARowAndNothingForAnIndexOutsideTheRows)
{
    raw->objects = {placed("Deneb", 1.25f, 80, 50, "Cygnus"), placed("Vega", 0.0f, 300, 60, "Lyra")};
    view.setDisplayed(true);
    // The magnitude order puts Vega, at 0.0, before Deneb, at 1.25.
    EXPECT_EQ(view.getAstroObj(0).name, "Vega");
    EXPECT_EQ(view.getAstroObj(1).valueLoc(AstroObjKey::Constellation), "Cygnus");
    // Negative, one past the end and far past the end all give an empty object.
    for (int bad : {-1, 2, 1000})
        EXPECT_EQ(view.getAstroObj(bad).name, "") << bad;
}

}  // namespace
