// The pages' models over the real mount object on the link's emulator, as
// start-up wires them: Go-To from the object information page through the
// centring page to the sync, the slew pad, the tracking choice and the
// information page.
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "mount/fakes/MountWorld.h"
#include "astro/AstroTestSupport.h"
#include "procedures/fakes/ProceduresTestSupport.h"
#include "procedures/goto/CenteringUIStub.h"
#include "procedures/goto/GotoCenterRoutine.h"
#include "procedures/goto/GotoStatus.h"
#include "procedures/info/GeneralInfoList.h"
#include "procedures/info/InfoText.h"
#include "procedures/info/ObjectInfoList.h"
#include "procedures/slew/SlewingControl.h"
#include "procedures/tracking/TrackingUI.h"

namespace Telk {
namespace {

using namespace ProceduresTest;
using Test::pollUntil;

// Radians per degree (pi / 180), used to turn the test's degrees into the radians the world
// expects.
constexpr double kDeg = 0.017453292519943295;

// The emulated EQ mount is put on the shared connection once all members exist; the centring
// stub's show and pop signals drive shownName and pageOpen, and every Go-To end is appended to
// arrivals.
struct OnEmulatedMount : ::testing::Test {
    OnEmulatedMount()
    {
        mount = world.makeEmulatedMount(MountMode_::EQ);
        connection->setMount(mount);
        centring.connect(stub.get(), &CenteringUIStub::shouldShow, &centring,
                         [this](QString name, QString) { shownName = name.toStdString(); pageOpen = true; });
        centring.connect(stub.get(), &CenteringUIStub::shouldInclusivePop, &centring, [this] { pageOpen = false; });
        QObject::connect(gotoStatus.get(), &IGotoStatus::goToEnded, &centring,
                         [this](bool arrived) { arrivals.push_back(arrived); });
    }
    // Detaches the mount from the connection before the members that hold the connection are
    // destroyed.
    ~OnEmulatedMount() override { connection->setMount(nullptr); }

    AstroObj objectAt(const char* name, double azDeg, double altDeg)
    {
        AstroObj o;
        o.name = name;
        o.rdjNow = world.rdJNowAt(azDeg * kDeg, altDeg * kDeg);
        o.rdj2000 = o.rdjNow;
        return o;
    }

    MountTest::MountWorld world;
    std::shared_ptr<Mount> mount;
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::shared_ptr<EchoFormat> format = std::make_shared<EchoFormat>();
    std::shared_ptr<MountTest::RecordingMessageSink> messages = std::make_shared<MountTest::RecordingMessageSink>();
    std::shared_ptr<SlewingControl> slewing = std::make_shared<SlewingControl>(connection);
    std::shared_ptr<CenteringUIStub> stub = std::make_shared<CenteringUIStub>(slewing, world.astroCalc, format);
    std::shared_ptr<GotoCenterRoutine> routine = std::make_shared<GotoCenterRoutine>(connection, stub, messages);
    std::shared_ptr<GotoStatus> gotoStatus = std::make_shared<GotoStatus>(connection, format, world.astroCalc);
    std::shared_ptr<ScriptedCatalogSettings> catalogSettings = std::make_shared<ScriptedCatalogSettings>();
    ObjectInfoList objectInfo{world.astroCalc, format, world.altRange, connection,
                              std::make_shared<ScriptedVisibility>(), routine, catalogSettings};
    TrackingUI tracking{connection};

    QObject centring;
    std::string shownName;
    bool pageOpen = false;
    std::vector<bool> arrivals;
};

TEST_F(OnEmulatedMount, AGoToFromTheObjectPageEndsOnTheCentringPageAndTheSyncClosesIt)
{
    objectInfo.astroObjShow(objectAt("Capella", 200, 50));
    objectInfo.startGoTo();
    // Waits until the Go-To has started or the page is already open, since a fast slew may finish
    // before the first check.
    ASSERT_TRUE(waitUntil([&] { return !gotoStatus->done() || pageOpen; }));
    ASSERT_TRUE(waitUntil([&] { return pageOpen; }));
    EXPECT_EQ(shownName, "Capella");
    EXPECT_TRUE(gotoStatus->done());
    EXPECT_TRUE(waitUntil([&] { return arrivals == std::vector<bool>({true}); }));
    EXPECT_TRUE(waitUntil([&] { return tracking.trackingStatus() == TrackingStatus_::Sidereal; }))
        << "a star is tracked after its Go-To";

    // center() performs the sync; the page closes through the stub's pop signal, and no message
    // text means that no error was reported.
    stub->center();
    EXPECT_TRUE(waitUntil([&] { return !pageOpen; })) << "the sync on the emulator succeeds";
    EXPECT_TRUE(messages->texts().empty());
}

TEST_F(OnEmulatedMount, AGoToThatIsRefusedNeitherRunsNorOpensThePage)
{
    // Below the horizon: the mount refuses the target.
    objectInfo.astroObjShow(objectAt("Below", 100, -5));
    objectInfo.startGoTo();
    // Nothing waits for arrival here: a refused target leaves the status done after one pass of
    // events.
    pumpEvents();
    EXPECT_TRUE(gotoStatus->done());

    // A later Go-To of a client program to the same place, allowed now,
    // arrives: no page for the refused one.
    world.altRange->setMinAlt(-10 * kDeg);
    MountTarget again{"Below", {objectAt("Below", 100, -5).rdjNow, RDJNow}, TrackingRate::Sidereal};
    // The slew goes straight to the mount, bypassing the routine, so it reaches arrivals but opens
    // no centring page.
    ASSERT_TRUE(mount->slewToAsync(again));
    EXPECT_TRUE(waitUntil([&] { return arrivals.size() == 1; }));
    pumpEvents();
    EXPECT_FALSE(pageOpen);
}

TEST_F(OnEmulatedMount, TheSlewPadMovesAndStopsTheAxes)
{
    slewing->inputButtons({true, false, true});  // right and up
    ASSERT_TRUE(pollUntil([&] {
        return mount->manualSlewDirection(AXIS1) == 1 && mount->manualSlewDirection(AXIS2) == 1;
    }));
    slewing->inputButtons({});
    EXPECT_TRUE(pollUntil([&] {
        return mount->manualSlewDirection(AXIS1) == 0 && mount->manualSlewDirection(AXIS2) == 0;
    }));
    // Once the axes stop, all eight pad buttons are enabled again.
    EXPECT_EQ(slewing->enButton(), std::vector<bool>(8, true));
}

TEST_F(OnEmulatedMount, TheTrackingChoiceReachesTheMount)
{
    QSignalSpy changed(&tracking, &TrackingUI::trackingStatusChanged);
    tracking.setTrackingStatus(TrackingStatus_::Lunar);
    EXPECT_TRUE(waitUntil([&] { return tracking.trackingStatus() == TrackingStatus_::Lunar; }));
    // The tracking choice is checked both as reported back to the page and as real tracking on the
    // mount.
    EXPECT_TRUE(pollUntil([&] { return mount->realTracking(); }));
    tracking.setTrackingStatus(TrackingStatus_::Idle);
    EXPECT_TRUE(waitUntil([&] { return tracking.trackingStatus() == TrackingStatus_::Idle; }));
    EXPECT_GE(changed.count(), 2);
}

TEST_F(OnEmulatedMount, TheInformationPageShowsTheMountsPositionAndMotorBoard)
{
    // A fixed clock keeps time-dependent rows steady.
    GeneralInfoList info{world.astroCalc, format, connection, world.alignmentStore,
                         std::make_shared<astrotest::FakeAstroClock>(1700000000000LL)};
    QmlSectionListModel* model = info.listModel();
    auto value = [&](int row) { return model->data(model->index(row), QmlSectionListModel::ValueRole).toString(); };
    // Row values come through EchoFormat, so the tests check only their prefixes; row 13 must
    // match the motor controller version text of axis 1.
    ASSERT_EQ(model->rowCount(), 14);
    EXPECT_TRUE(value(1).startsWith("haDec_000(")) << value(1).toStdString();
    EXPECT_TRUE(value(3).startsWith("axis_000(")) << value(3).toStdString();
    EXPECT_EQ(value(13).toStdString(), motorControllerVersionText(mount->mcVersion(AXIS1)));

    // The page's updating flag switches the mount's periodic position reads on and off.
    info.setUpdating(true);
    EXPECT_TRUE(mount->periodicPositionRead());
    info.setUpdating(false);
    EXPECT_FALSE(mount->periodicPositionRead());
}

}  // namespace
}  // namespace Telk
