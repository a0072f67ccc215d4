/*
 * Checks that TrailPointsStatus shows the mount's reported position as two lines of text,
 * formatted through EchoFormat after SteppedSky converts them. It also checks that valueChanged is
 * emitted only while the count of open pop-ups is positive. incActive and decActive move that
 * count. report() sends one position and pumps events, so the status hears it on the test's
 * thread.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "procedures/fakes/ProceduresTestSupport.h"
#include "procedures/tracking/TrailPointsStatus.h"

namespace Telk {
namespace {

using namespace ProceduresTest;

struct TrailPointsStatusTest : ::testing::Test {
    MountRig rig;
    std::shared_ptr<SteppedSky> sky = std::make_shared<SteppedSky>();
    TrailPointsStatus status{rig.connection, std::make_shared<EchoFormat>(), sky};

    // A position report of the mount, delivered on the pages' thread.
    void report() { rig.mount->reportPosition({1.0, 0.2}, {0.3, 0.4}); pumpEvents(); }
};

TEST_F(TrailPointsStatusTest, ShowsWhereTheMountPointsAsSkyPositionAndObservedAzimuthAltitude)
{
    // Both lines are empty before any mount or report.
    EXPECT_EQ(status.targetPosition1(), "");
    EXPECT_EQ(status.targetPosition2(), "");
    rig.connect();
    report();
    // Only the second reported pair, {0.3, 0.4}, appears in the expected text, taken as HDObsv and
    // converted to RDJNow, or to AzAltObsv for the second line.
    EXPECT_EQ(status.targetPosition1().toStdString(),
              pair("haDec_000", SteppedSky::as({0.3, 0.4}, HDObsv, RDJNow)));
    EXPECT_EQ(status.targetPosition2().toStdString(),
              pair("azAlt_000", SteppedSky::as({0.3, 0.4}, HDObsv, AzAltObsv)));
}

TEST_F(TrailPointsStatusTest, RefreshesOnPositionReportsOnlyWhileAPopUpIsOpen)
{
    rig.connect();
    QSignalSpy changed(&status, &TrailPointsStatus::valueChanged);
    report();
    EXPECT_EQ(changed.count(), 0) << "no pop-up open";

    // Each change of the count that leaves it positive announces: 0→1, 1→2 and 2→1 give three
    // signals.
    status.incActive();
    status.incActive();
    status.decActive();
    EXPECT_EQ(changed.count(), 3);
    report();
    EXPECT_EQ(changed.count(), 4) << "one pop-up still open";

    // Going from 1 to 0 emits nothing, and reports that come afterwards are ignored.
    status.decActive();
    EXPECT_EQ(changed.count(), 4) << "closing the last one says nothing";
    report();
    EXPECT_EQ(changed.count(), 4);
}

// The mount taken from the pages (a Disconnect, a lost controller) while a
// pop-up is open: the pop-up is told, and shows no position, not the last.
TEST_F(TrailPointsStatusTest, AMountThatGoesLeavesNoPositionShown)
{
    rig.connect();
    report();
    status.incActive();
    ASSERT_NE(status.targetPosition1(), "");
    QSignalSpy changed(&status, &TrailPointsStatus::valueChanged);
    // A disconnect while a pop-up is open emits once and clears both lines.
    rig.disconnect();
    pumpEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(status.targetPosition1(), "");
    EXPECT_EQ(status.targetPosition2(), "");

    status.decActive();
    changed.clear();
    rig.connect();
    pumpEvents();
    // With the count back at zero, a reconnect is not announced.
    EXPECT_EQ(changed.count(), 0) << "no pop-up open";
}

TEST_F(TrailPointsStatusTest, AnUnbalancedCloseIsCarriedOver)
{
    rig.connect();
    QSignalSpy changed(&status, &TrailPointsStatus::valueChanged);
    status.decActive();  // -1
    status.incActive();  // 0: was negative, says nothing
    EXPECT_EQ(changed.count(), 0);
    report();
    EXPECT_EQ(changed.count(), 0);
    status.incActive();  // 1
    report();
    // The two signals are the count reaching 1 and the report that followed.
    EXPECT_EQ(changed.count(), 2);
}

}  // namespace
}  // namespace Telk
