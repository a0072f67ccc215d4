// Which stars the alignment pick lists offer, rated, filtered and sorted.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <limits>
#include <string>
#include <vector>

#include "procedures/align/AlignTestSupport.h"
#include "catalog/CatalogSettings.h"
#include "common/MemoryKVStore.h"
#include "procedures/align/AlignStarCalculator.h"

using namespace Telk;
using aligntest::kDeg;
using catalogtest::placed;

namespace {

struct Rig {
    Rig()
    {
        calc = std::make_shared<AlignStarCalculator>(stars, planets, rater, sky, settings,
                                                     std::make_shared<catalogtest::PlainFormat>(), polar, altRange);
    }

    std::vector<std::string> names(int index012)
    {
        const std::vector<AstroListUIItem>& l =
            index012 == 0 ? calc->list0() : index012 == 1 ? calc->list1() : calc->list2();
        std::vector<std::string> out;
        for (const AstroListUIItem& i : l)
            out.push_back(i.a);
        return out;
    }

    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<AltRange> altRange = std::make_shared<AltRange>(store);
    std::shared_ptr<aligntest::SeenAsPlacedSky> sky = std::make_shared<aligntest::SeenAsPlacedSky>();
    std::shared_ptr<CatalogSettings> settings = std::make_shared<CatalogSettings>(
        store, std::make_shared<catalogtest::FakeClock>(), altRange, sky,
        std::make_shared<catalogtest::FakeSunVisibility>());
    std::shared_ptr<catalogtest::ScriptedRawList> stars = std::make_shared<catalogtest::ScriptedRawList>();
    std::shared_ptr<aligntest::PlacedSolarSystem> planets = std::make_shared<aligntest::PlacedSolarSystem>();
    std::shared_ptr<aligntest::ScriptedRater> rater = std::make_shared<aligntest::ScriptedRater>();
    std::shared_ptr<aligntest::ScriptedPolarAligner> polar = std::make_shared<aligntest::ScriptedPolarAligner>();
    std::shared_ptr<AlignStarCalculator> calc;
};

using Names = std::vector<std::string>;

}  // namespace

// Only objects brighter than magnitude 3 that the rater accepts are
// candidates; a magnitude that is not a number is not refused by the test.
TEST(AlignStarCalculator, CandidatesAreBrighterThanMagnitudeThreeAndAcceptedByTheRater)
{
    Rig r;
    r.stars->objects = {placed("Exactly3", 3.0f, 10, 40), placed("Almost3", 2.99f, 20, 40),
                        placed("NoMag", std::numeric_limits<float>::quiet_NaN(), 30, 40),
                        placed("Bright", -1.0f, 40, 40), placed("Refused", 1.0f, 50, 40)};
    r.rater->q1 = [](const AlignStar_Ground& g) { return std::uint8_t(g.Az == 50 * kDeg ? 0 : 3); };
    r.settings->setSortOrder(CatalogSortOrder_::Name);

    r.calc->calculate0(AlignmentType_::Star1);
    EXPECT_EQ(r.names(0), (Names{"Almost3", "Bright", "NoMag"}));
    EXPECT_EQ(r.calc->list0()[0].d, "Quality: 3");
}

// The Sun and the Moon are offered only as the first star of a 1-star
// alignment; the planets always.
TEST(AlignStarCalculator, SunAndMoonOnlyInTheOneStarFirstList)
{
    Rig r;
    r.planets->bodies[SolarSysObj::Sun] = placed("Sun", -26.7f, 100, 30);
    r.planets->bodies[SolarSysObj::Moon] = placed("Moon", -12.0f, 110, 30);
    r.planets->bodies[SolarSysObj::Jupiter] = placed("Jupiter", -2.5f, 120, 30);
    r.planets->bodies[SolarSysObj::Uranus] = placed("Uranus", -2.0f, 130, 30);  // never offered
    r.stars->objects = {placed("Vega", 0.0f, 140, 30)};
    r.settings->setSortOrder(CatalogSortOrder_::Name);

    struct Case {
        const char* what;
        std::function<void()> calculate;
        int list;
        Names want;
    };
    const Case cases[] = {
        {"1-star first", [&] { r.calc->calculate0(AlignmentType_::Star1); }, 0, {"Jupiter", "Moon", "Sun", "Vega"}},
        {"2-star first", [&] { r.calc->calculate0(AlignmentType_::Star2); }, 0, {"Jupiter", "Vega"}},
        {"2-star second", [&] { r.calc->calculate1(AlignmentType_::Star2, {"Vega", {140 * kDeg, 30 * kDeg}}); }, 1,
         {"Jupiter", "Vega"}},
        {"polar", [&] { r.calc->calculatePolarAlignment(); }, 0, {"Jupiter", "Vega"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.calculate();
        EXPECT_EQ(r.names(c.list), c.want);
    }
}

// A first star is listed only when some candidate makes a usable pair (or,
// for three stars, a usable triple) with it; later lists carry the rating
// of the pair or triple with the stars already picked.
TEST(AlignStarCalculator, ListsKeepStarsThatCompleteAnAlignment)
{
    Rig r;
    r.stars->objects = {placed("A", 1.0f, 10, 30), placed("B", 1.0f, 100, 30), placed("C", 1.0f, 200, 30),
                        placed("Lone", 1.0f, 300, 30)};
    r.settings->setSortOrder(CatalogSortOrder_::Name);
    const auto isLone = [](const AlignStar_Ground& g) { return g.Az == 300 * kDeg; };
    const auto isB = [](const AlignStar_Ground& g) { return g.Az == 100 * kDeg; };
    const auto isC = [](const AlignStar_Ground& g) { return g.Az == 200 * kDeg; };
    // Pairs: any two different stars but Lone, rated 4 (2 stars) or 3 (3
    // stars). Triples: C third, B never first, C never second; rated 2.
    std::vector<int> starCounts;
    r.rater->q2 = [&](const AlignStar_Ground& s1, const AlignStar_Ground& s2, int n) {
        starCounts.push_back(n);
        return std::uint8_t(isLone(s1) || isLone(s2) || s1.Az == s2.Az ? 0 : (n == 2 ? 4 : 3));
    };
    r.rater->q3 = [&](const AlignStar_Ground& s1, const AlignStar_Ground& s2, const AlignStar_Ground& s3) {
        return std::uint8_t(isC(s3) && !isB(s1) && !isC(s2) ? 2 : 0);
    };
    const AlignStar a{"A", {10 * kDeg, 30 * kDeg}}, b{"B", {100 * kDeg, 30 * kDeg}};

    r.calc->calculate0(AlignmentType_::Star2);
    EXPECT_EQ(r.names(0), (Names{"A", "B", "C"}));
    EXPECT_EQ(r.calc->list0()[0].d, "Quality: 5") << "a first star keeps its own rating";
    EXPECT_EQ(starCounts.back(), 2);

    r.calc->calculate1(AlignmentType_::NorthLevel, a);
    EXPECT_EQ(r.names(1), (Names{"B", "C"}));
    EXPECT_EQ(r.calc->list1()[0].d, "Quality: 4");

    r.calc->calculate0(AlignmentType_::Star3);
    EXPECT_EQ(r.names(0), (Names{"A", "C"})) << "B pairs but starts no triple";
    EXPECT_EQ(starCounts.back(), 3);

    r.calc->calculate1(AlignmentType_::Star3, a);
    EXPECT_EQ(r.names(1), (Names{"B"})) << "C as second star leaves no third";
    EXPECT_EQ(r.calc->list1()[0].d, "Quality: 3");

    r.calc->calculate2(AlignmentType_::Star3, a, b);
    EXPECT_EQ(r.names(2), (Names{"C"}));
    EXPECT_EQ(r.calc->list2()[0].d, "Quality: 2");
}

TEST(AlignStarCalculator, BrightestStarAlignmentWantsAFirstStarOfMagnitudeOnePointFive)
{
    Rig r;
    r.stars->objects = {placed("Bright", 1.5f, 10, 30), placed("Dimmer", 1.51f, 100, 30)};
    r.settings->setSortOrder(CatalogSortOrder_::Name);

    r.calc->calculate0(AlignmentType_::BrightestStar);
    EXPECT_EQ(r.names(0), (Names{"Bright"}));
    r.calc->calculate1(AlignmentType_::BrightestStar, {"Bright", {10 * kDeg, 30 * kDeg}});
    EXPECT_EQ(r.names(1), (Names{"Bright", "Dimmer"}));
}

TEST(AlignStarCalculator, SortOrders)
{
    Rig r;
    // The azimuth order starts at 337.5 degrees and runs clockwise.
    r.stars->objects = {placed("b10", 1.0f, 10, 30),     placed("a350", 1.0f, 350, 30),
                        placed("c337.4", 0.5f, 337.4, 30), placed("d337.5", 0.5f, 337.5, 30),
                        placed("B180", 2.0f, 180, 30),   placed("e0", 0.5f, 0, 30)};
    // Equal magnitudes come by descending rating.
    r.rater->q1 = [](const AlignStar_Ground& g) { return std::uint8_t(g.Az < 1 * kDeg ? 5 : 2); };

    struct Case {
        CatalogSortOrder_::E order;
        Names want;
    };
    const Case cases[] = {
        {CatalogSortOrder_::Az, {"d337.5", "a350", "e0", "b10", "B180", "c337.4"}},
        {CatalogSortOrder_::Name, {"B180", "a350", "b10", "c337.4", "d337.5", "e0"}},
        {CatalogSortOrder_::Vmag, {"e0", "c337.4", "d337.5", "b10", "a350", "B180"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        r.settings->setSortOrder(c.order);
        r.calc->calculate0(AlignmentType_::Star1);
        Names got = r.names(0);
        if (c.order == CatalogSortOrder_::Vmag) {
            // c337.4 and d337.5 share magnitude and rating: either order.
            ASSERT_EQ(got.size(), 6u);
            if (got[1] == "d337.5")
                std::swap(got[1], got[2]);
            if (got[3] == "a350")
                std::swap(got[3], got[4]);
        }
        EXPECT_EQ(got, c.want);
    }
}

// A magnitude that is not a number passes the candidate test; sorting by
// magnitude must still give a proper order (it goes last).
TEST(AlignStarCalculator, AStarWithoutMagnitudeSortsLast)
{
    Rig r;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < 40; ++i)
        r.stars->objects.push_back(placed("s" + std::to_string(i), i % 3 == 0 ? nan : 2.0f - 0.1f * (i % 7), i, 30));
    r.settings->setSortOrder(CatalogSortOrder_::Vmag);
    r.calc->calculate0(AlignmentType_::Star1);
    const Names got = r.names(0);
    ASSERT_EQ(got.size(), 40u);
    bool seenNan = false;
    float last = -100;
    for (const std::string& n : got) {
        const int i = std::stoi(n.substr(1));
        if (i % 3 == 0) {
            seenNan = true;
            continue;
        }
        EXPECT_FALSE(seenNan) << n << " after a star without magnitude";
        const float m = 2.0f - 0.1f * (i % 7);
        EXPECT_GE(m, last);
        last = m;
    }
}

// A published row passes the catalogue filters, the Go-To altitude window
// (always) and the search text; listItem reads through what is shown.
TEST(AlignStarCalculator, FiltersAndSearch)
{
    Rig r;
    r.stars->objects = {placed("Vega", 0.0f, 10, 30), placed("Deneb", 1.2f, 20, 30), placed("Altair", 0.8f, 30, 30),
                        placed("Zenithal", 0.5f, 40, 80), placed("Low", 0.5f, 50, -5)};
    r.settings->setSortOrder(CatalogSortOrder_::Name);
    r.settings->setEnableAltRangeViewFilter(false);

    r.calc->calculate0(AlignmentType_::Star1);
    EXPECT_EQ(r.names(0), (Names{"Altair", "Deneb", "Vega"})) << "above 75 and below 0 degrees never listed";

    r.settings->setEnableVmagFilter(true);
    r.settings->setMaxStarVmag(1.0f);
    r.calc->calculate0(AlignmentType_::Star1);
    EXPECT_EQ(r.names(0), (Names{"Altair", "Vega"}));

    r.calc->setSearchText_(0, "VEG");
    EXPECT_EQ(r.names(0), (Names{"Vega"}));
    const AlignStar picked = r.calc->listItem(0, 0);
    EXPECT_EQ(picked.name, "Vega");
    EXPECT_EQ(picked.coord, (U_ASTRO_COORD{10 * kDeg, 30 * kDeg}));

    r.calc->setSearchText_(0, "");
    EXPECT_EQ(r.names(0), (Names{"Altair", "Vega"}));
    const AstroListUIItem& row = r.calc->list0()[1];
    EXPECT_EQ(row.b, "Magnitude: 0.0");
    EXPECT_EQ(row.c, "az 10 alt 30");
    EXPECT_EQ(row.d, "Quality: 5");
    EXPECT_TRUE(row.isEnableListItem);
}

// The pick page reads each list as an item model (one role, "modelData"):
// always the published rows, a search told as changed and removed or added
// rows, never as a reset, so the page keeps the rows it has made.
TEST(AlignStarCalculator, ItemModelsShowThePublishedRowsWithoutAReset)
{
    Rig r;
    r.stars->objects = {placed("Vega", 0.0f, 10, 30), placed("Altair", 0.8f, 100, 30)};
    r.calc->setDisplayed(0, true);
    r.calc->calculate0(AlignmentType_::Star1);
    QAbstractItemModel* model = r.calc->rows0();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->roleNames().values(), (QList<QByteArray>{"modelData"}));
    const int role = model->roleNames().key("modelData");
    auto rowsOf = [&] {
        std::vector<AstroListUIItem> rows;
        for (int i = 0; i < model->rowCount(); ++i)
            rows.push_back(model->data(model->index(i, 0), role).value<AstroListUIItem>());
        return rows;
    };
    EXPECT_EQ(rowsOf(), r.calc->list0());
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    r.calc->setSearchText_(0, "alt");
    EXPECT_EQ(rowsOf(), r.calc->list0());
    EXPECT_EQ(model->rowCount(), 1);
    r.calc->setSearchText_(0, "");
    EXPECT_EQ(rowsOf(), r.calc->list0());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_NE(r.calc->rows1(), model);
    EXPECT_EQ(r.calc->rows1()->rowCount(), 0);
}

// calculate1 of a 1-star and calculate2 of a 2-star alignment have no list
// to build: the old one stays, unsignalled.
TEST(AlignStarCalculator, LaterListsOfShorterAlignmentsStayUntouched)
{
    Rig r;
    r.stars->objects = {placed("A", 1.0f, 10, 30), placed("B", 1.0f, 100, 30), placed("C", 1.0f, 200, 30)};
    const AlignStar a{"A", {10 * kDeg, 30 * kDeg}}, b{"B", {100 * kDeg, 30 * kDeg}};
    r.calc->calculate1(AlignmentType_::Star3, a);
    r.calc->calculate2(AlignmentType_::Star3, a, b);
    const Names list1 = r.names(1), list2 = r.names(2);
    ASSERT_FALSE(list1.empty());
    ASSERT_FALSE(list2.empty());
    r.stars->objects.clear();

    QSignalSpy changed1(r.calc.get(), &IAlignStarCalculator::list1Changed);
    QSignalSpy changed2(r.calc.get(), &IAlignStarCalculator::list2Changed);
    r.calc->calculate1(AlignmentType_::Star1, a);
    r.calc->calculate2(AlignmentType_::Star2, a, b);
    EXPECT_EQ(r.names(1), list1);
    EXPECT_EQ(r.names(2), list2);
    EXPECT_EQ(changed1.count(), 0);
    EXPECT_EQ(changed2.count(), 0);
}

// Lists on screen follow the catalogue settings; the others are published
// when they are shown again.
TEST(AlignStarCalculator, DisplayedListsFollowTheCatalogueSettings)
{
    Rig r;
    r.stars->objects = {placed("A", 2.0f, 10, 30), placed("B", 1.0f, 100, 30)};
    r.settings->setSortOrder(CatalogSortOrder_::Name);
    r.calc->calculate0(AlignmentType_::Star2);
    r.calc->calculate1(AlignmentType_::Star2, {"A", {10 * kDeg, 30 * kDeg}});
    ASSERT_EQ(r.names(0), (Names{"A", "B"}));
    ASSERT_EQ(r.names(1), (Names{"A", "B"}));

    QSignalSpy changed0(r.calc.get(), &IAlignStarCalculator::list0Changed);
    QSignalSpy changed1(r.calc.get(), &IAlignStarCalculator::list1Changed);
    r.calc->setDisplayed(0, true);
    r.calc->setDisplayed(0, true);
    r.calc->setDisplayed(7, true);
    EXPECT_EQ(changed0.count(), 1) << "published once on becoming displayed";

    r.settings->setSortOrder(CatalogSortOrder_::Vmag);
    EXPECT_EQ(changed0.count(), 2);
    EXPECT_EQ(changed1.count(), 0);
    EXPECT_EQ(r.names(0), (Names{"B", "A"}));
    EXPECT_EQ(r.names(1), (Names{"A", "B"}));

    r.calc->setDisplayed(1, true);
    EXPECT_EQ(r.names(1), (Names{"B", "A"}));
    r.calc->setDisplayed(0, false);
    r.settings->setSortOrder(CatalogSortOrder_::Name);
    EXPECT_EQ(changed0.count(), 2);
    EXPECT_EQ(r.names(1), (Names{"A", "B"}));
}
