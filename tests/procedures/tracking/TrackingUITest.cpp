/*
 * Checks that TrackingUI reads the mount's tracking flag and rate as one status choice, turns a
 * choice back into mount calls in a fixed order, names the point-and-track target, and announces
 * changes. MountRig supplies the connection and a fake mount whose state the tests set and whose
 * recorded calls they read. The ui is built over rig.connection before anything connects, so each
 * test starts with no mount.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "procedures/fakes/ProceduresTestSupport.h"
#include "procedures/tracking/TrackingUI.h"

namespace Telk {
namespace {

using ProceduresTest::MountRig;

struct TrackingUITest : ::testing::Test {
    MountRig rig;
    TrackingUI ui{rig.connection};
};

TEST_F(TrackingUITest, ReadsTheMountsTrackingAsOneChoice)
{
    // With no mount connected, the status falls back to Idle.
    EXPECT_EQ(ui.trackingStatus(), TrackingStatus_::Idle) << "no mount";
    rig.connect();

    MountTarget vega;
    vega.name = "Vega";
    // Tracking off reads as Idle whatever rate is set, so the flag decides before the rate does.
    // Tracking on with no rate reads as PointAndTrack.
    const struct {
        bool tracking;
        Nullable<TrackingRate> rate;
        TrackingStatus_::E status;
    } cases[] = {
        {false, TrackingRate::Lunar, TrackingStatus_::Idle},
        {true, TrackingRate::Sidereal, TrackingStatus_::Sidereal},
        {true, TrackingRate::Lunar, TrackingStatus_::Lunar},
        {true, TrackingRate::Solar, TrackingStatus_::Solar},
        {true, {}, TrackingStatus_::PointAndTrack},
    };
    for (const auto& c : cases) {
        // Each case rewrites both fields, so no case depends on what the one before left in the
        // fake mount.
        rig.mount->with([&](MountTest::FakeMount::State& s) {
            s.tracking = c.tracking;
            s.trackingRate = c.rate;
        });
        EXPECT_EQ(ui.trackingStatus(), c.status);
    }
}

TEST_F(TrackingUITest, AChoiceSetsTheRateBeforeSwitchingTrackingOn)
{
    rig.connect();
    // The expected calls show Sidereal, Lunar and Solar recorded as rates 0, 1 and 2. Idle only
    // switches tracking off. PointAndTrack and the out-of-range value 9 make no call at all.
    const struct {
        TrackingStatus_::E choice;
        std::vector<std::string> calls;
    } cases[] = {
        {TrackingStatus_::Sidereal, {"setTrackingRate(0)", "setTrackingEnabled(true)"}},
        {TrackingStatus_::Lunar, {"setTrackingRate(1)", "setTrackingEnabled(true)"}},
        {TrackingStatus_::Solar, {"setTrackingRate(2)", "setTrackingEnabled(true)"}},
        {TrackingStatus_::Idle, {"setTrackingEnabled(false)"}},
        // Point-and-track is chosen on an object's page, not here.
        {TrackingStatus_::PointAndTrack, {}},
        {static_cast<TrackingStatus_::E>(9), {}},
    };
    for (const auto& c : cases) {
        // Clearing the calls first means each case sees only its own calls.
        rig.mount->clearCalls();
        ui.setTrackingStatus(c.choice);
        EXPECT_EQ(rig.mount->calls(), c.calls) << c.choice;
    }

    // After a disconnect a choice reaches no mount, so nothing is recorded.
    rig.disconnect();
    rig.mount->clearCalls();
    ui.setTrackingStatus(TrackingStatus_::Sidereal);
    EXPECT_TRUE(rig.mount->calls().empty());
}

TEST_F(TrackingUITest, NamesThePointAndTrackTarget)
{
    EXPECT_EQ(ui.pointAndTrackTarget(), "");
    rig.connect();
    // A connected mount with no target still gives an empty name.
    EXPECT_EQ(ui.pointAndTrackTarget(), "");
    MountTarget m31;
    m31.name = "M 31";
    rig.mount->setPointAndTrackTarget(m31);
    EXPECT_EQ(ui.pointAndTrackTarget(), "M 31");
}

TEST_F(TrackingUITest, AnnouncesEveryMountChangeAndEveryChangeOfTheMountsTracking)
{
    // The spy is made before connect, so the connect itself is counted.
    QSignalSpy changed(&ui, &TrackingUI::trackingStatusChanged);
    rig.connect();
    EXPECT_EQ(changed.count(), 1);
    rig.mount->setTrackingEnabled(true);
    EXPECT_EQ(changed.count(), 2);

    // The mount applies its settings on its own threads; the page hears it
    // on its thread.
    std::thread([&] { rig.mount->setTrackingEnabled(false); }).join();
    // A change made on another thread reaches the spy only through the event loop, so the test
    // waits for it instead of checking at once.
    EXPECT_TRUE(ProceduresTest::waitUntil([&] { return changed.count() == 3; }));

    rig.disconnect();
    // The disconnect is the fourth announcement, and the status then reads Idle.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(ui.trackingStatus(), TrackingStatus_::Idle);
}

}  // namespace
}  // namespace Telk
