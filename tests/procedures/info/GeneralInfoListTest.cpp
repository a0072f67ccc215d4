/*
 * Checks the general information page's list: a fixed 14-row, five-section model filled from a
 * stepped sky fake, an echoing formatter, the mount connection, scripted alignment terms and a
 * clock fixed at one instant. The fixture's MountRig starts with no mount, so each test calls
 * rig.connect() before it expects mount-driven rows. Rows are read back through the list model's
 * roles. setUpdating stands for the page being shown. It gates both rebuilds on position reports
 * and the mount's periodic position reads, and each test that turns it on turns it off again
 * before it ends.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/ui/AppVersion.h"
#include "astro/AstroTestSupport.h"
#include "procedures/fakes/ProceduresTestSupport.h"
#include "procedures/info/GeneralInfoList.h"

namespace Telk {
namespace {

using namespace ProceduresTest;

struct GeneralInfoListTest : ::testing::Test {
    std::string value(int row) { return cell(row, QmlSectionListModel::ValueRole); }
    std::string title(int row) { return cell(row, QmlSectionListModel::TitleRole); }
    // Reads one role of one row as a std::string; an invalid QVariant reads as an empty string,
    // which is how rows without a value compare equal to "".
    std::string cell(int row, int role)
    {
        QmlSectionListModel* m = list.listModel();
        return m->data(m->index(row), role).toString().toStdString();
    }
    // Only the fake mount's setPeriodicPositionRead calls, in the order made, each as its call
    // text with the argument, for example "setPeriodicPositionRead(true)".
    std::vector<std::string> periodicReads() { return rig.mount->callsOf("setPeriodicPositionRead"); }

    MountRig rig;
    // Kept by the fixture so a test can set id, ch and tilt (in arc-minutes) before list.refresh()
    // reads them.
    std::shared_ptr<FakeAlignmentTerms> terms = std::make_shared<FakeAlignmentTerms>();
    // Declared after rig and terms because it takes rig.connection and terms; members are built in
    // declaration order. The fixed clock keeps the time rows the same on every run.
    GeneralInfoList list{std::make_shared<SteppedSky>(), std::make_shared<EchoFormat>(), rig.connection, terms,
                         std::make_shared<astrotest::FakeAstroClock>(1700000000000LL)};
};

// The rows exist from construction: setUpdating is never called here.
TEST_F(GeneralInfoListTest, HoldsFourteenRowsInFiveSectionsBeforeAnyPageShowsIt)
{
    QmlSectionListModel* model = list.listModel();
    ASSERT_EQ(model->rowCount(), 14);
    std::vector<int> sectionStarts;
    for (int r = 0; r < 14; ++r) {
        if (model->data(model->index(r), QmlSectionListModel::FirstItemInSectionRole).toBool())
            sectionStarts.push_back(r);
    }
    EXPECT_EQ(sectionStarts, std::vector<int>({0, 4, 6, 10, 12}));
    EXPECT_EQ(cell(0, QmlSectionListModel::CategoryRole), "Coordinates");
    EXPECT_EQ(cell(4, QmlSectionListModel::CategoryRole), "Polaris");
    EXPECT_EQ(cell(6, QmlSectionListModel::CategoryRole), "Time");
    EXPECT_EQ(cell(10, QmlSectionListModel::CategoryRole), "Alignment");
    EXPECT_EQ(cell(12, QmlSectionListModel::CategoryRole), "Version");
}

// Rows 0 to 3 and 13 need a mount; the Polaris, time, version and alignment rows are filled from
// the fakes even with none connected.
TEST_F(GeneralInfoListTest, WithoutAMountOnlyTheMountsRowsAreEmpty)
{
    for (int r : {0, 1, 2, 3, 13})
        EXPECT_EQ(value(r), "") << title(r);
    EXPECT_EQ(value(4), single("pscopePos_00", 0.75));
    EXPECT_EQ(value(5), single("ha_01", 0.5));
    EXPECT_EQ(value(6), single("ha_000", 1.5));
    EXPECT_EQ(value(7), single("ha_000", 1.25));
    EXPECT_EQ(value(8), "time_000");
    EXPECT_EQ(value(9), "time_000tz");
    EXPECT_EQ(title(12), "App");
    EXPECT_EQ(value(12), AppVersion().versionText().toStdString());
    EXPECT_EQ(value(10), "ID=00.0\u2032   CH=00.0\u2032   NP=00.0\u2032") << "no alignment: every term 0";
}

// The page is not shown here, so the position report alone rebuilds nothing; list.refresh()
// rebuilds explicitly.
TEST_F(GeneralInfoListTest, AConnectedMountFillsThePositionsAndTheMotorBoardVersion)
{
    rig.connect();
    rig.mount->reportPosition({2.0, 1.0}, {0.3, 0.4});
    terms->id = 65.3;
    terms->ch = -30;
    terms->tilt = 1.5;
    list.refresh();

    // The mount reported axes {2.0, 1.0} and H.A./Dec {0.3, 0.4}. The Az/Alt and R.A./Dec rows are
    // that H.A./Dec converted by SteppedSky::as. The alignment rows have no title: 65.3′ shows as
    // 1°05.3′, CH -30 as -30.0′, tilt 1.5 as 01.5′, and the unset NP, Mel and Maz as 00.0′.
    const U_ASTRO_COORD hd{0.3, 0.4};
    const struct {
        int row;
        const char* title;
        std::string value;
    } rows[] = {
        {0, "Azimuth/Altitude", pair("azAlt_00", SteppedSky::as(hd, HDObsv, AzAltObsv))},
        {1, "H.A./Dec", pair("haDec_000", hd)},
        {2, "R.A./Dec", pair("haDec_000", SteppedSky::as(hd, HDObsv, RDJNow))},
        {3, "Axis", pair("axis_000", {2.0, 1.0})},
        {10, "", "ID=1\u00B005.3\u2032   CH=-30.0\u2032   NP=00.0\u2032"},
        {11, "", "Mel=00.0\u2032   Maz=00.0\u2032   Tilt=01.5\u2032"},
        {13, "Motor Board", "3.2.0B"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(title(r.row), r.title);
        EXPECT_EQ(value(r.row), r.value) << r.title;
    }
}

// While hidden, a report neither emits dataChanged nor changes row 1. Showing the page rebuilds
// once, synchronously, so exactly one dataChanged is counted. Reports after that rebuild through
// the event loop, hence waitUntil.
TEST_F(GeneralInfoListTest, PositionReportsRebuildTheRowsOnlyWhileThePageShowsThem)
{
    rig.connect();
    QSignalSpy refreshed(list.listModel(), &QAbstractItemModel::dataChanged);
    rig.mount->reportPosition({2.0, 1.0}, {0.3, 0.4});
    // Runs any queued rebuild, so the zero count below is not merely early.
    pumpEvents();
    EXPECT_EQ(refreshed.count(), 0);
    EXPECT_EQ(value(1), "") << "still the rows of before the mount";

    list.setUpdating(true);
    const int atStart = refreshed.count();
    EXPECT_EQ(atStart, 1) << "showing the page rebuilds at once";
    rig.mount->reportPosition({2.0, 1.0}, {0.5, 0.6});
    EXPECT_TRUE(waitUntil([&] { return refreshed.count() > atStart; }));
    EXPECT_EQ(value(1), pair("haDec_000", {0.5, 0.6}));
    list.setUpdating(false);
}

// Periodic reads follow two inputs together: the page being shown and a mount being present. Each
// switch of either one sends at most one call.
TEST_F(GeneralInfoListTest, TheMountReadsItsPositionPeriodicallyOnlyWhileThePageShows)
{
    list.setUpdating(true);
    EXPECT_TRUE(periodicReads().empty()) << "no mount yet";
    rig.connect();
    EXPECT_EQ(periodicReads(), std::vector<std::string>({"setPeriodicPositionRead(true)"}))
        << "a mount connected while the page shows";
    list.setUpdating(false);
    EXPECT_EQ(periodicReads().back(), "setPeriodicPositionRead(false)");

    rig.disconnect();
    rig.mount->clearCalls();
    rig.connect();
    // A mount connected while the page is hidden gets no periodic-read call at all.
    EXPECT_TRUE(periodicReads().empty()) << "the page is not shown";

    // The connection replaces the mount on its own thread.
    list.setUpdating(true);
    rig.mount->clearCalls();
    // The mount is replaced from another thread: first none, then the same mount again. pumpEvents
    // delivers the queued handling, and only one enabling call is expected, none for the null
    // mount.
    std::thread([&] { rig.connection->setMount(nullptr); rig.connection->setMount(rig.mount); }).join();
    pumpEvents();
    EXPECT_EQ(periodicReads(), std::vector<std::string>({"setPeriodicPositionRead(true)"}));
    list.setUpdating(false);
}

TEST_F(GeneralInfoListTest, RebuildsKeepTheViewsRowsAndPassTheModelTester)
{
    // A Fatal tester aborts at the first inconsistency between the model's signals and its data.
    QAbstractItemModelTester tester(list.listModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy layout(list.listModel(), &QAbstractItemModel::layoutChanged);
    QSignalSpy data(list.listModel(), &QAbstractItemModel::dataChanged);
    list.setUpdating(true);
    rig.connect();
    rig.mount->reportPosition({2.0, 1.0}, {0.5, 0.6});
    // At least two: one from setUpdating(true) and one from the rebuild after the report.
    EXPECT_TRUE(waitUntil([&] { return data.count() >= 2; }));
    rig.disconnect();
    list.refresh();
    list.setUpdating(false);
    // Rebuilds only announce data changes, since the 14 rows stay put whether or not a mount is
    // connected.
    EXPECT_EQ(layout.count(), 0) << "the row count never changes";
}

}  // namespace
}  // namespace Telk
