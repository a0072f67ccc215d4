// End to end through the connect session: the link's own helpers and
// device stack, on the emulated mount and on a fake motor controller over
// loopback UDP. Connect, Go-To, tracking, park and hibernation, unpark, the
// park data at the next connect, disconnect, and a link that goes silent.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <algorithm>
#include <memory>

#include "common/TestAngles.h"
#include "core/math/Angles.h"
#include "link/connect/ConnectableHelper.h"
#include "link/connect/ConnectionType.h"
#include "link/connect/DualModeChoice.h"
#include "link/fakes/FakeController.h"
#include "link/protocol/AxisMotionConstants.h"
#include "link/udp/UDPConnectableHelper.h"
#include "link/udp/UDPTelkDeviceFactory.h"
#include "mount/fakes/EventLog.h"
#include "mount/fakes/SessionRig.h"
#include "mount/fakes/SimulatedController.h"
#include "common/QmlFacingReads.h"
#include "mount/tasks/MountTaskTag.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;
using namespace Telk::Test::Angles;

namespace {

enum class Link { Emulator, Udp };

const char* nameOf(Link l) { return l == Link::Emulator ? "emulator" : "UDP"; }

// The session over the helper facade of the real link helpers. The Wi-Fi
// helper goes straight to the fixed address 127.0.0.1, on the fake
// controller's port; nothing is broadcast.
struct FakeControllerOnLoopback {
    explicit FakeControllerOnLoopback(SimulatedController::Features features) : simulated(controller, features) {}
    Test::FakeUdpController controller;
    SimulatedController simulated;
};

struct EndToEndRig : FakeControllerOnLoopback, SessionRig {
    explicit EndToEndRig(Link l, SimulatedController::Features features = {})
        : FakeControllerOnLoopback(features), SessionRig([this](MountWorld& w) { return makeHelper(w); }), link(l)
    {
        world.connectionSettings->setType(l == Link::Emulator ? ConnectionType_::Emulator : ConnectionType_::UDP);
        world.connectionSettings->setDualModeChoice(DualModeChoice_::UseEQ);
        session->setTimeoutIsDisconnect(true);
    }
    // The session's worker may still report to this rig.
    ~EndToEndRig() { session->drainWorker(); }

    // Opens the session as the Connect button does.
    void start()
    {
        session->startConnectSession([this](bool ok) {
            std::lock_guard<std::mutex> lock(answersMutex);
            answers.push_back(ok);
        });
    }

    std::shared_ptr<IConnectableHelper> makeHelper(MountWorld& w)
    {
        w.connectionSettings->setSearchIP(false);
        w.connectionSettings->setFixedIP("127.0.0.1");
        w.connectionSettings->setReadTimeoutMs_other(100);
        w.connectionSettings->setMaxRetryCount(0);
        auto factory = std::make_shared<UDPTelkDeviceFactory>(w.connectionSettings, w.cancellable, controller.port());
        auto udp = std::make_shared<UDPConnectableHelper>(w.connectionSettings, std::make_shared<NoBroadcaster>(),
                                                          factory, UdpRemoteHost{"127.0.0.42", "127.0.0.255"});
        return std::make_shared<ConnectableHelper>(w.connectionSettings, udp, nullptr, nullptr);
    }

    int goToEnds = 0;
    bool goTo(const MountTarget& target, std::uint32_t axis1After)
    {
        auto m = mount();
        EventLog done;
        m->slewToDoneListeners.append([&](CmdRet r) { done.add(r.ok() ? "ok" : "failed"); });
        if (!m->slewToAsync(target))
            return false;
        return done.waitFor("ok") && pollUntil([&] {
                   return !m->slewingTo() && m->lastTask(MountResource::Axis1) == axis1After
                          && m->lastTask(MountResource::Axis2) == MountTaskTag::AxisStop;
               });
    }

    // The session's outcomes, as its worker reported them.
    std::vector<bool> connectedAnswers()
    {
        std::lock_guard<std::mutex> lock(answersMutex);
        return answers;
    }

    Link link;
    std::mutex answersMutex;
    std::vector<bool> answers;
};

}  // namespace

class ConnectEndToEnd : public ::testing::TestWithParam<Link> {};

TEST_P(ConnectEndToEnd, ConnectGoToParkAndDisconnect)
{
    EndToEndRig r(GetParam());
    // The last mount was another one: what was set for it goes.
    MountIdentity other;
    other.mcVersion = {0x01, 0x02, 0x03};
    r.world.perMountData->initWithMount(other);
    r.world.appCore->setBacklashAxis1(0.003);

    r.start();
    ASSERT_TRUE(r.waitConnected());
    r.settle();
    EXPECT_EQ(r.connectedAnswers(), std::vector<bool>{true});
    const std::vector<SessionRig::Status> statuses = r.statuses();
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), SessionRig::Status(true, "Connecting", "")),
              statuses.end());
    EXPECT_EQ(r.world.appCore->backlashAxis1(), 0.0);
    EXPECT_EQ(r.wifi->made(), r.link == Link::Udp ? std::vector<std::string>{"127.0.0.1"} : std::vector<std::string>{});
    auto m = r.mount();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mountMode(), MountMode_::EQ);

    // A star: tracking on; a fixed place: standing.
    const U_ASTRO_COORD star = r.world.rdJNowAt(140 * kDeg, 50 * kDeg);
    ASSERT_TRUE(r.goTo(MountTarget{"star", {star, RDJNow}, TrackingRate::Sidereal}, MountTaskTag::Tracking));
    EXPECT_TRUE(m->trackingEnabled());
    // (Time runs on in leaps in these tests: only the declination stays.)
    EXPECT_NEAR(m->readRDJNow().value().coord2, star.coord2, 3 * kArcmin);
    ASSERT_TRUE(r.goTo(MountTarget{"mark", {{220 * kDeg, 30 * kDeg}, AzAltObsv}, TrackingRate::Sidereal},
                       MountTaskTag::AxisStop));
    EXPECT_FALSE(m->trackingEnabled());
    EXPECT_FALSE(m->slewToAsync(MountTarget{"low", {r.world.rdJNowAt(0, -5 * kDeg), RDJNow}, TrackingRate::Sidereal}));

    // Park where it stands; the first slew afterwards removes the data.
    EventLog parkDone;
    m->slewToDoneListeners.append([&](CmdRet ret) { parkDone.add(ret.ok() ? "ok" : "failed"); });
    m->parkAsync(false);
    ASSERT_TRUE(parkDone.waitFor("ok"));
    // Parked, and the axes stopped after the park's Go-To.
    ASSERT_TRUE(pollUntil([&] {
        return m->parked() && !m->slewingTo() && m->lastTask(MountResource::Axis2) == MountTaskTag::AxisStop;
    }));
    r.world.messages->clear();
    m->slewAxisAsync(AXIS1, 0.005);
    // The park ends first; the message follows from the mount's worker.
    const std::vector<std::string> removed{"Hibernate data removed"};
    EXPECT_TRUE(pollUntil([&] { return r.world.messages->texts() == removed; }))
        << "messages: " << ::testing::PrintToString(r.world.messages->texts());
    EXPECT_FALSE(m->parked());
    m->stopAxisAsync(AXIS1);

    // Unpark tells the controller where the axes are.
    const U_ASTRO_COORD parkedAt{-1.0, 1.2};
    r.world.perMountData->setParkData(parkedAt);
    m->unparkAsync();
    m->drainWorker();
    EXPECT_FALSE(m->parked());
    EXPECT_NEAR(m->readMountAxis().value().coord2, parkedAt.coord2, 1e-6);

    // Disconnect: the holder is empty and the mount released here.
    QPointer<IMount> held = r.connection->mount();
    m.reset();
    r.session->startNextAction();
    r.settle();
    EXPECT_FALSE(r.connection->connected());
    EXPECT_TRUE(held.isNull());
    EXPECT_EQ(r.lastStatus(), SessionRig::Status(false, "Disconnected", ""));

    // Saved park data is offered at the next connect (the controller was
    // switched off meanwhile), written to the axes and then consumed.
    r.simulated.setInitialized(0, false);
    r.simulated.setInitialized(1, false);
    const U_ASTRO_COORD saved{-0.8, 1.0};
    r.world.perMountData->setParkData(saved);
    r.world.parkOption->answer = ParkDataLoadOption_::Load;
    r.session->startNextAction();
    ASSERT_TRUE(r.waitConnected());
    EXPECT_EQ(r.world.parkOption->asked.load(), 1);
    EXPECT_FALSE(r.world.perMountData->parkData().hasValue());
    const U_ASTRO_COORD axes = r.mount()->readMountAxis().value();
    EXPECT_NEAR(axes.coord1, saved.coord1, 1e-6);
    EXPECT_NEAR(axes.coord2, saved.coord2, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Links, ConnectEndToEnd, ::testing::Values(Link::Emulator, Link::Udp),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

// A controller that stops answering ends the session cleanly: the mount is
// let go on the main thread, the holder is empty, the pop-up told.
TEST(ConnectEndToEndUdp, ALinkThatGoesSilentEndsTheSession)
{
    EndToEndRig r(Link::Udp);
    r.start();
    ASSERT_TRUE(r.waitConnected());
    QPointer<IMount> held = r.connection->mount();
    QThread* releasedOn = nullptr;
    QObject::connect(held.data(), &QObject::destroyed, [&] { releasedOn = QThread::currentThread(); });

    r.simulated.setSilent(true);
    EXPECT_EQ(r.mount()->readMountAxis().ret.type, CmdRetType_::Timeout);
    ASSERT_TRUE(pollUntil([&] {
        QCoreApplication::processEvents();
        return !r.connection->connected();
    }));
    r.settle();
    EXPECT_TRUE(held.isNull());
    EXPECT_EQ(releasedOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(r.lastStatus(), SessionRig::Status(false, "Disconnected", ""));
    EXPECT_EQ(r.sessionsDone(), 2);
}

// The short commands go to the mount one after another, in the order they
// were given, however quickly they come.
TEST(ConnectEndToEndUdp, ShortCommandsAllReachTheMountInOrder)
{
    EndToEndRig r(Link::Udp);
    r.start();
    ASSERT_TRUE(r.waitConnected());
    auto m = r.mount();
    r.controller.clearFrames();
    m->setShutterOpenAsync(true);
    m->setPpecTrainingAsync(true);
    m->setEnableDualEncodersAsync(true);
    m->setShutterOpenAsync(false);
    m->setPpecPlaybackAsync(true);
    m->drainWorker();
    std::vector<std::string> sent;
    for (const std::string& f : r.controller.frames())
        if (f.rfind(":O", 0) == 0 || f.rfind(":W", 0) == 0)
            sent.push_back(f);
    EXPECT_EQ(sent, (std::vector<std::string>{":O11", ":O21", ":W1000000", ":W1040000", ":W2040000", ":O10", ":O20",
                                              ":W1020000"}));
}

// The emulated mount's helper hands its device over at once, inside the
// call from the page; the connect work still runs off the pages' thread,
// so the mode question (and the park question) cannot block the window.
TEST(ConnectEndToEndEmulator, TheConnectWorkRunsOffThePagesThread)
{
    EndToEndRig r(Link::Emulator);
    r.world.connectionSettings->setDualModeChoice(DualModeChoice_::PromptMode);
    r.start();
    ASSERT_TRUE(pollUntil([&] { return r.questions() == 1; }));
    EXPECT_FALSE(r.questionOnMainThread());
    r.question->setResult(QVariant(static_cast<int>(MountMode_::EQ)));
    ASSERT_TRUE(r.waitConnected());
    r.settle();
    EXPECT_EQ(r.connectedAnswers(), std::vector<bool>{true});
}

// The controller's axes set up by someone else are read, not overwritten;
// fresh ones are told the home position and marked set up.
TEST(ConnectEndToEndUdp, AxesAlreadySetUpAreReadNotWritten)
{
    for (const bool setUp : {false, true}) {
        SCOPED_TRACE(setUp);
        EndToEndRig r(Link::Udp);
        r.simulated.setInitialized(0, setUp);
        r.simulated.setInitialized(1, setUp);
        r.simulated.setSteps(1, 1000);
        r.start();
        ASSERT_TRUE(r.waitConnected());
        EXPECT_EQ(r.controller.countFrames(":F1") + r.controller.countFrames(":F2"), setUp ? 0 : 2);
        const double axis2 = r.mount()->lastMountAxis().coord2;
        if (setUp)
            EXPECT_NEAR(axis2, 1000 * 2 * 3.141592653589793 / 4096000, 1e-9);
        else
            EXPECT_NEAR(axis2, Mount::homeOf(MountMode_::EQ).coord2, 1e-6);
    }
}

// A controller with periodic-error correction, a polar-scope LED and both
// modes, as the pages meet it: everything they can read of the connected
// mount, its holder and the session reads without an error; the PPEC
// states are the controller's from the connect on and follow its status.
TEST(ConnectEndToEndUdp, EveryPropertyThePagesReadOfAControllerMount)
{
    EndToEndRig r(Link::Udp, SimulatedController::realController());
    r.simulated.setPpecPlayback(true);  // left on from the last night
    r.start();
    ASSERT_TRUE(r.waitConnected());
    auto m = r.mount();
    ASSERT_NE(m, nullptr);

    Telk::Test::QmlFacingReads reads;
    reads.read(r.connection.get(), "mountConnection");
    reads.read(r.session.get(), "connectable");
    reads.attempt("mount.hasDualEncoders()", [&] { m->hasDualEncoders(); });
    reads.attempt("mount.lastEnableDualEncoders()", [&] { m->lastEnableDualEncoders(); });
    reads.attempt("mount.hasPolarScopeLED()", [&] { m->hasPolarScopeLED(); });
    reads.attempt("mount.lastMountAxisDeg_q()", [&] { m->lastMountAxisDeg_q(); });
    for (const QString& f : reads.failures())
        ADD_FAILURE() << f.toStdString();
    EXPECT_GT(reads.reads(), 20) << "the mount's properties were read through its holder";

    EXPECT_TRUE(m->supportsPpec());
    EXPECT_FALSE(m->lastPpecTraining());
    EXPECT_TRUE(m->lastPpecPlayback());
    EXPECT_TRUE(m->hasPolarScopeLED());
    EXPECT_GT(m->pePeriodSec(), 0);

    // Switched off at the controller: the next status read tells the pages.
    QSignalSpy playbackChanged(m.get(), &IMount::lastPpecPlaybackChanged);
    r.simulated.setPpecPlayback(false);
    m->updatePpecPlaybackAsync();
    m->drainWorker();
    EXPECT_FALSE(m->lastPpecPlayback());
    EXPECT_EQ(playbackChanged.count(), 1);
}

// A Go-To aborted half-way over the letter commands, as a protocol client's
// stop does it: the first axis tracks at the sidereal rate when tracking was
// on (a Go-To to a star before it), else stands; the second stands. The
// rate is the one the controller runs the axis at, from the period the
// application set and the timer frequency the controller reported.
TEST(ConnectEndToEndUdp, AnAbortedGoToLeavesTheFirstAxisTrackingOrStanding)
{
    struct Case {
        const char* name;
        bool tracks;  // the first Go-To went to a star, else to a fixed place
    };
    const Case cases[] = {
        {"tracking after a Go-To to a star", true},
        {"standing after a Go-To to a fixed place", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedController::Features features = SimulatedController::realController();
        features.goToDegPerSec = 30;
        EndToEndRig r(Link::Udp, features);
        r.start();
        ASSERT_TRUE(r.waitConnected());
        auto m = r.mount();
        ASSERT_NE(m, nullptr);
        const U_ASTRO_COORD place{140 * kDeg, 50 * kDeg};
        const MountTarget before = c.tracks ? MountTarget{"star", {r.world.rdJNowAt(place.coord1, place.coord2), RDJNow},
                                                        TrackingRate::Sidereal}
                                          : MountTarget{"mark", {place, AzAltObsv}, TrackingRate::Sidereal};
        const std::uint32_t axis1After = c.tracks ? MountTaskTag::Tracking : MountTaskTag::AxisStop;
        ASSERT_TRUE(r.goTo(before, axis1After));

        // Far off and across the meridian: still under way when stopped.
        const MountTarget far{"far", {r.world.rdJNowAt(250 * kDeg, 30 * kDeg), RDJNow}, TrackingRate::Sidereal};
        const auto goingToTarget = [&](int axis) {
            return r.simulated.moving(axis) && !r.simulated.runningSpeed(axis).has_value();
        };
        ASSERT_TRUE(m->slewToAsync(far));
        ASSERT_TRUE(pollUntil([&] { return goingToTarget(0) || goingToTarget(1); }));
        m->abortSlewAsync();
        ASSERT_TRUE(pollUntil([&] {
            return !m->slewingTo() && m->lastTask(MountResource::Axis1) == axis1After
                   && m->lastTask(MountResource::Axis2) == MountTaskTag::AxisStop && !r.simulated.moving(1)
                   && (c.tracks ? r.simulated.runningSpeed(0).has_value() : !r.simulated.moving(0));
        }));
        if (c.tracks) {
            const double stepsPerRad = r.controller.model().stepsPerRev[0] / (2 * M_PI);
            const double sidereal = AxisMotion::kSiderealRateRps * stepsPerRad;  // the site is northern
            EXPECT_NEAR(r.simulated.runningSpeed(0).value(), sidereal, 1e-4 * sidereal);
        }
    }
}

// The polar-scope LED shines as set for the mount it was set for: another
// mount than last time starts dark, and the brightness kept for the
// previous one is never sent to it.
TEST(ConnectEndToEndUdp, TheLedGetsTheBrightnessSetForThisMountOnly)
{
    struct Case {
        const char* name;
        bool sameMountAsLastTime;
        int level;  // sent at the connect
        double kept;
    };
    const Case cases[] = {
        {"the same mount again", true, 0xCC, 0.8},
        {"another mount", false, 0x00, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndToEndRig r(Link::Udp);
        if (c.sameMountAsLastTime) {
            r.start();
            ASSERT_TRUE(r.waitConnected());
            r.mount()->drainWorker();  // the LED is set on the mount's worker
            r.session->startNextAction();
            r.settle();
            ASSERT_FALSE(r.connection->connected());
        } else {
            MountIdentity other;
            other.mcVersion = {0x01, 0x02, 0x03};
            r.world.perMountData->initWithMount(other);
        }
        r.world.appCore->setPScopeLight(0.8);
        r.controller.clearFrames();
        r.start();
        ASSERT_TRUE(r.waitConnected());
        r.mount()->drainWorker();
        EXPECT_EQ(r.simulated.ledLevel(), c.level);
        EXPECT_EQ(r.controller.countFrames(":V1CC") + r.controller.countFrames(":V2CC"), c.sameMountAsLastTime ? 2 : 0);
        EXPECT_EQ(r.world.appCore->pScopeLight(), c.kept);
    }
}
