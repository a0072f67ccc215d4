/*
 * Tests the trail-points test object: its sweep settings, and that start() hands a generated
 * hour-angle sweep to the mount held by a writable connection.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "mount/connect/WritableMountConnection.h"
#include "common/WaitUntil.h"
#include "mount/fakes/MountWorld.h"
#include "mount/test/TestTrailPoints.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;

TEST(TestTrailPoints, SweepSettingsAnnounceEveryChange)
{
    TestTrailPoints t(std::make_shared<WritableMountConnection>());
    EXPECT_EQ(t.absRateDps(), 0.125);
    EXPECT_EQ(t.intervalMs(), 50u);
    EXPECT_EQ(t.haStartDeg(), -20.0);
    EXPECT_EQ(t.haEndDeg(), 20.0);
    QSignalSpy changed(&t, &TestTrailPoints::valueChanged);
    t.setAbsRateDps(0.5);
    t.setIntervalMs(200);
    t.setHaStartDeg(-5.0);
    t.setHaEndDeg(5.0);
    t.setHaEndDeg(5.0);
    // Five setter calls give five valueChanged signals, so setting the same end angle again is
    // still announced.
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(t.property("intervalMs").toUInt(), 200u);
    EXPECT_EQ(t.property("haStartDeg").toDouble(), -5.0);
}

TEST(TestTrailPoints, StartMakesTheConnectedMountFollowTheTestTrail)
{
    auto connection = std::make_shared<WritableMountConnection>();
    TestTrailPoints t(connection);
    // Nothing connected: nothing happens.
    t.start();

    MountWorld world;
    // An emulated EQ mount, checked to take trail points before it is put on the connection.
    auto mount = world.makeEmulatedMount(MountMode_::EQ);
    ASSERT_TRUE(mount);
    ASSERT_TRUE(mount->canTrackTrailPoints());
    connection->setMount(mount);
    t.setAbsRateDps(1.0);
    t.setIntervalMs(500);
    t.setHaStartDeg(-10.0);
    t.setHaEndDeg(10.0);
    t.start();
    // The mount's task info is polled until it appears, as it may appear only after start()
    // returns.
    ASSERT_TRUE(pollUntil([&] { return mount->trailPointsTaskInfo().hasValue(); }));
    const TrailPointsTaskInfo info = mount->trailPointsTaskInfo().value();
    EXPECT_EQ(info.objectName, "Test target");
    // 20 degrees at 1 degree per second, a point every half second.
    TestTrailSweep sweep{1.0, 500, -10.0, 10.0};
    // The mount must receive exactly the points the generator makes from the same rate, interval
    // and hour-angle range.
    EXPECT_EQ(info.totalPoints, TestTrailPointsGenerator::generateHDObsvEastWest(sweep).points.size());
    // 20 degrees at 1 degree per second takes 20 s, and at 500 ms per point that is 40 intervals.
    EXPECT_GE(info.totalPoints, 40u);
    // The run's end is marked, so that its outcome can be shown (this
    // trail cannot be reached in time here and ends at once).
    ASSERT_TRUE(pollUntil([&] { return mount->trailPointsTaskInfo().value().ended; }));
    // Leaves the connection without a mount, as it began.
    connection->setMount(nullptr);
}
