/*
 * Checks the object information list, which shows one catalogue object at a time. astroObjShow
 * replaces the rows (name, a magnitude if known, the object's own texts, six positions and the
 * rise, transit and set times or one visibility row) and decides the slew prohibition once.
 * refresh only recomputes the rows of the object already shown. startGoTo passes the object to the
 * centring routine; startPointAndTrack calls the mount itself. The visibility, catalogue settings
 * and centring routine are scripted or recording fakes, held as shared_ptr so tests can set and
 * read them, and the mount starts disconnected.
 */
#include <QSignalSpy>
#include <algorithm>
#include <limits>
#include <gtest/gtest.h>

#include "astro/settings/AltRange.h"
#include "procedures/fakes/ProceduresTestSupport.h"
#include "procedures/info/ObjectInfoList.h"

namespace Telk {
namespace {

using namespace ProceduresTest;

// Every object gets the same coordinates, so expected position texts are derived from {1.0, 0.5}
// with SteppedSky::as. No own texts are set here; tests add them through values.
AstroObj object(const char* name, int kind = 0)
{
    AstroObj o;
    o.name = name;
    o.rdjNow = {1.0, 0.5};
    o.rdj2000 = {0.9, 0.45};
    o.vmag = 3.5f;
    o.kind = kind;
    return o;
}

struct ObjectInfoListTest : ::testing::Test {
    // Titles of all rows in model order, including the empty titles of untitled rows.
    std::vector<std::string> titles()
    {
        std::vector<std::string> out;
        QmlSectionListModel* m = list.listModel();
        for (int r = 0; r < m->rowCount(); ++r)
            out.push_back(m->data(m->index(r), QmlSectionListModel::TitleRole).toString().toStdString());
        return out;
    }
    std::string value(int row)
    {
        QmlSectionListModel* m = list.listModel();
        return m->data(m->index(row), QmlSectionListModel::ValueRole).toString().toStdString();
    }

    MountRig rig;
    std::shared_ptr<ScriptedVisibility> visibility = std::make_shared<ScriptedVisibility>();
    std::shared_ptr<RecordingGotoCenter> gotoCenter = std::make_shared<RecordingGotoCenter>();
    std::shared_ptr<ScriptedCatalogSettings> settings = std::make_shared<ScriptedCatalogSettings>();
    // Declared last so it is built after the fakes it takes.
    ObjectInfoList list{std::make_shared<SteppedSky>(), std::make_shared<EchoFormat>(),
                        std::make_shared<AltRange>(nullptr), rig.connection, visibility, gotoCenter, settings};
};

// With no object shown yet, neither showing the page nor refresh produces rows.
TEST_F(ObjectInfoListTest, IsEmptyUntilAnObjectIsShown)
{
    list.setUpdating(true);
    EXPECT_EQ(list.listModel()->rowCount(), 0);
    list.refresh();
    EXPECT_EQ(list.listModel()->rowCount(), 0);
    list.setUpdating(false);
}

TEST_F(ObjectInfoListTest, ListsNameMagnitudeTheObjectsOwnTextsTheSixPositionsAndItsRiseAndSet)
{
    AstroObj m42 = object("M 42");
    m42.values[AstroObjKey::Type] = "Nebula";
    m42.values[AstroObjKey::Constellation] = "Orion";
    // kvList gives each own text as a [title, value] string list; the expected titles and values
    // are read from it, so the test needs no knowledge of how the two keys are ordered or named.
    const QVariantList pairs = m42.kvList();
    list.astroObjShow(m42);

    const std::vector<std::string> expected = {
        "Name", "Magnitude",
        pairs[0].toStringList()[0].toStdString(), pairs[1].toStringList()[0].toStdString(),
        "R.A./Dec (now)", "R.A./Dec (J2000)", "H.A./Dec (apparent)", "Azimuth/Altitude (apparent)", "H.A./Dec",
        "Azimuth/Altitude", "Rise Time", "Transit Time", "Set Time"};
    // 13 rows: name, magnitude, two own texts, six positions and three visibility times.
    EXPECT_EQ(titles(), expected);

    const U_ASTRO_COORD now{1.0, 0.5};
    EXPECT_EQ(value(0), "M 42");
    EXPECT_EQ(value(1), single("vmag", 3.5));
    EXPECT_EQ(value(2), pairs[0].toStringList()[1].toStdString());
    EXPECT_EQ(value(4), pair("haDec_000", now));
    EXPECT_EQ(value(5), pair("haDec_000", {0.9, 0.45}));
    EXPECT_EQ(value(6), pair("haDec_000", SteppedSky::as(now, RDJNow, HDObsv)));
    EXPECT_EQ(value(7), pair("azAlt_00", SteppedSky::as(now, RDJNow, AzAltObsv)));
    EXPECT_EQ(value(8), pair("haDec_000", SteppedSky::as(now, RDJNow, HD)));
    EXPECT_EQ(value(9), pair("azAlt_00", SteppedSky::as(now, RDJNow, AzAlt)));
    EXPECT_EQ(value(10), single("hour_00am", 19.5));
    EXPECT_EQ(value(12), single("hour_00am", 7.0));

    const QmlSectionListModel* m = list.listModel();
    std::vector<std::string> sections;
    for (int r = 0; r < m->rowCount(); ++r) {
        if (m->data(m->index(r), QmlSectionListModel::FirstItemInSectionRole).toBool())
            sections.push_back(m->data(m->index(r), QmlSectionListModel::CategoryRole).toString().toStdString());
    }
    // Sections are listed only at rows marked first in section, so three sections means the own
    // texts share the Basic Information section with name and magnitude.
    EXPECT_EQ(sections, std::vector<std::string>({"Basic Information", "Coordinates", "Visibility"}));
}

TEST_F(ObjectInfoListTest, AnObjectWithoutAKnownMagnitudeHasNoMagnitudeRow)
{
    // The catalogue writes 99 where no magnitude is known; the rest of the
    // list, the object's own texts included, keeps its order.
    const struct {
        float vmag;
        bool shown;
    } cases[] = {{-26.7f, true}, {0.0f, true}, {18.4f, true}, {AstroObj::kNoVmag, false},
                 {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const auto& c : cases) {
        AstroObj ngc = object("NGC 2169");
        ngc.vmag = c.vmag;
        ngc.values[AstroObjKey::Type] = "Open cluster";
        list.astroObjShow(ngc);
        const std::vector<std::string> t = titles();
        // One own text here: 12 rows with magnitude (1 + 1 + 1 + 6 + 3), 11 without.
        ASSERT_EQ(t.size(), c.shown ? 12u : 11u) << c.vmag;
        EXPECT_EQ(std::count(t.begin(), t.end(), "Magnitude"), c.shown ? 1 : 0) << c.vmag;
        EXPECT_EQ(value(0), "NGC 2169");
        if (c.shown) {
            EXPECT_EQ(t[1], "Magnitude");
            EXPECT_EQ(value(1), single("vmag", c.vmag));
        }
        const int own = c.shown ? 2 : 1;
        EXPECT_EQ(value(own), "Open cluster") << c.vmag;
        // The own text is directly followed by the first position row, whether or not the
        // magnitude row is present.
        EXPECT_EQ(t[static_cast<std::size_t>(own) + 1], "R.A./Dec (now)") << c.vmag;
    }
}

// A visibility state of 1 or 2 replaces the three time rows with one untitled text row. Polaris
// has no own texts, so 1 + 1 + 6 + 1 = 9 rows, and the text is in row 8.
TEST_F(ObjectInfoListTest, AnObjectThatNeverSetsOrNeverRisesHasOneUntitledRow)
{
    const struct {
        int state;
        const char* text;
    } cases[] = {{1, "Always above horizon"}, {2, "Always below horizon"}};
    for (const auto& c : cases) {
        visibility->info.state = c.state;
        list.astroObjShow(object("Polaris"));
        ASSERT_EQ(list.listModel()->rowCount(), 9);
        EXPECT_EQ(titles().back(), "");
        EXPECT_EQ(value(8), c.text);
    }
}

// The prohibition is asked for once per astroObjShow and announced through objectChanged_q.
// refresh neither asks again nor clears it; an object with no prohibition gives an invalid
// QVariant.
TEST_F(ObjectInfoListTest, TheRefusalIsDecidedOncePerObjectShown)
{
    QSignalSpy changed(&list, &ObjectInfoList::objectChanged_q);
    settings->prohibition = [](U_ASTRO_COORD) { return Nullable<SlewToProhibition_::E>(SlewToProhibition_::TooCloseToSun); };
    list.astroObjShow(object("Mercury"));
    EXPECT_EQ(list.slewToProhibition(), QVariant(static_cast<int>(SlewToProhibition_::TooCloseToSun)));
    EXPECT_EQ(changed.count(), 1);

    // The sky moves on; the refusal stays until another object is shown.
    settings->prohibition = [](U_ASTRO_COORD) { return Nullable<SlewToProhibition_::E>(); };
    list.refresh();
    EXPECT_EQ(list.slewToProhibition(), QVariant(static_cast<int>(SlewToProhibition_::TooCloseToSun)));
    EXPECT_EQ(settings->prohibitionQuestions, 1);

    list.astroObjShow(object("Vega"));
    EXPECT_FALSE(list.slewToProhibition().isValid());
    EXPECT_EQ(changed.count(), 2);
}

// Without a mount, startGoTo starts nothing. Once connected, the target carries the name, the
// object's now-position in the RDJNow frame and a rate chosen from kind: 0 sidereal, 1 lunar, 2
// solar.
TEST_F(ObjectInfoListTest, GoToHandsTheObjectToTheCentringRoutineWithTheRateThatFollowsIt)
{
    list.astroObjShow(object("Moon", 1));
    list.startGoTo();
    EXPECT_TRUE(gotoCenter->started.empty()) << "no mount";

    rig.connect();
    const struct {
        int kind;
        TrackingRate rate;
    } cases[] = {{0, TrackingRate::Sidereal}, {1, TrackingRate::Lunar}, {2, TrackingRate::Solar}};
    for (const auto& c : cases) {
        list.astroObjShow(object("Body", c.kind));
        list.startGoTo();
        ASSERT_FALSE(gotoCenter->started.empty());
        const MountTarget& t = gotoCenter->started.back();
        EXPECT_EQ(t.name, "Body");
        EXPECT_EQ(t.coord, (AstroCoord{{1.0, 0.5}, RDJNow}));
        EXPECT_EQ(t.trackingRate, c.rate);
    }
    EXPECT_TRUE(rig.mount->calls().empty()) << "the routine starts the Go-To, not the list";
}

// The call without a mount records nothing. After connecting, the target is set before tracking is
// switched on, in that order, and the centring routine is not used.
TEST_F(ObjectInfoListTest, PointAndTrackSetsTheTargetBeforeSwitchingTrackingOn)
{
    list.astroObjShow(object("M 31"));
    list.startPointAndTrack();
    rig.connect();
    list.startPointAndTrack();
    EXPECT_EQ(rig.mount->calls(),
              std::vector<std::string>({"setPointAndTrackTarget(M 31,0)", "setTrackingEnabled(true)"}));
    EXPECT_TRUE(gotoCenter->started.empty());
}

}  // namespace
}  // namespace Telk
