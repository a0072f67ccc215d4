// The three protocol servers together on the one network thread, in front of
// a mount: a Go-To that waits for the mount holds up no other client; over
// the real UDP link, a controller that pauses holds up nobody and only
// delays the answers that need it, and one found silent is served as no
// mount at all.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/TestAngles.h"
#include "mount/fakes/FakeMount.h"
#include "mount/fakes/MountWorld.h"
#include "mount/fakes/UdpSessionRig.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/tasks/MountTaskTag.h"
#include "mount/tasks/PeriodicPositionReadTask.h"
#include "net/McpAngles.h"
#include "net/ControllerWait.h"
#include "net/McpServer.h"
#include "net/MzaTestRig.h"
#include "net/StellariumServer.h"
#include "net/fakes/AnswerTimes.h"
#include "net/fakes/StellariumClient.h"
#include "net/fakes/TextAnswers.h"
#include "net/fakes/UploadBlock.h"

using namespace Telk;
using namespace Telk::Test;
using namespace Telk::Test::Angles;

namespace {

using std::chrono::milliseconds;


using Clock = std::chrono::steady_clock;

// The three servers on one host in front of the application's session over
// its UDP link to the simulated controller.
struct ServersOverUdp {
    explicit ServersOverUdp(ControllerWatch::Timing timing, MountTest::SimulatedController::Features features = {})
        : r(timing, features)
    {
        store->saveInt(MzaServer::kPortKey, textPort);
        store->saveInt(McpServer::kPortKey, letterPort);
        store->saveInt(StellariumServer::kPortKey, planetariumPort);
        text = std::make_shared<MzaServer>(r.world.location, r.world.astroCalc, r.world.astroClock, r.connection,
                                           r.world.alignmentStore, sharing, netServer, store);
        letters = MountBoundAppServer::create<McpServer>(r.world.location, r.world.astroCalc, r.world.astroClock,
                                                         r.connection, r.world.alignmentStore, netServer, store);
        planetarium = MountBoundAppServer::create<StellariumServer>(r.world.astroCalc, r.world.astroClock,
                                                                    r.connection, netServer, store);
    }
    bool connect()
    {
        if (!r.connect())
            return false;
        drain(netServer->thread());
        return true;
    }

    MountTest::UdpSessionRig r;
    std::shared_ptr<NetServer> netServer = std::make_shared<NetServer>(NetServer::Timing{200, 50});
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<SwitchablePMSharing> sharing = std::make_shared<SwitchablePMSharing>();
    std::uint16_t textPort = freePort();
    std::uint16_t letterPort = freePort();
    std::uint16_t planetariumPort = freePort();
    std::shared_ptr<MzaServer> text;
    std::shared_ptr<McpServer> letters;
    std::shared_ptr<StellariumServer> planetarium;
};

ControllerWatch::Timing watchTiming(milliseconds silence)
{
    ControllerWatch::Timing timing;
    timing.silence = silence;
    timing.quiet = milliseconds(300);
    timing.retry = milliseconds(200);
    return timing;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// A client's Go-To that the mount has taken but not yet started (its axes
// are still busy) is acknowledged at once and reads as running; the server
// thread does not wait for its start, so a client of another server is
// answered meanwhile. The Go-To replaces the running motion inside the
// mount: the server aborts nothing first.
TEST(ServersOnTheMount, AGoToWaitingForTheMountHoldsUpNoOtherClient)
{
    auto mount = std::make_shared<MountTest::FakeMount>();
    mount->with([](MountTest::FakeMount::State& s) { s.goToStarts = false; });
    auto connection = std::make_shared<WritableMountConnection>();
    connection->setMount(mount);
    MzaRigOptions options;
    options.mountConnection = connection;
    MzaRig text(options);
    const std::uint16_t mcpPort = freePort();
    text.store->saveInt(McpServer::kPortKey, mcpPort);
    const auto letters = MountBoundAppServer::create<McpServer>(text.location, text.astroCalc, text.clock, connection,
                                                                text.alignmentData, text.netServer, text.store);
    text.settle();

    TcpClient goToClient(mcpPort);
    ASSERT_TRUE(goToClient.connected());
    TcpClient other(text.port);
    ASSERT_TRUE(other.connected());

    const std::string wire = encodedAngles_Make({30 * kDeg, 40 * kDeg}, false);
    goToClient.send("R" + wire.substr(0, wire.size() - 1));
    ASSERT_TRUE(waitUntil([&] { return mount->goTos().size() == 1; }));
    // Half the time the server thread used to wait for a start, far above
    // a loopback round trip.
    EXPECT_EQ(other.request("TrackingGet", 1000), "Ok,TrackingGet,0");
    EXPECT_EQ(goToClient.receive(1000), "#");
    const std::shared_ptr<GoToHandle> goTo = mount->goTos().front();
    EXPECT_FALSE(goTo->started());
    EXPECT_EQ(oneLetterReplyTo(goToClient, "L"), "1#");

    goTo->markStarted();
    EXPECT_EQ(oneLetterReplyTo(goToClient, "L"), "1#");
    goTo->markEnded(CmdRetType_::Ok);
    EXPECT_EQ(oneLetterReplyTo(goToClient, "L"), "0#");

    // A text client's Go-To is taken at once as well.
    EXPECT_EQ(other.request("SlewToCoordinatesAsync,6,30", 1000), "Ok,SlewToCoordinatesAsync");
    for (const std::string& call : mount->calls())
        EXPECT_NE(call, "abortSlewAsync()");
}


// While the controller is silent, but not yet found so, the servers answer
// every other client at once: what needs no controller is answered, what
// needs it waits (no position is answered from a stale reading, no Go-To
// is said to run). Once the controller answers again, the requests that
// waited are answered, in each client's order.
TEST(ServersOnTheMount, ASilentControllerHoldsUpNoOtherClient)
{
    ServersOverUdp s(watchTiming(milliseconds(60000)));
    ASSERT_TRUE(s.connect());
    std::shared_ptr<Mount> m = s.r.mount();
    const Clock::time_point connected = Clock::now();
    TcpClient reader(s.textPort);
    TcpClient letterReader(s.letterPort);
    // The positions the connect read are no longer recent: a position
    // asked for goes to the link.
    ASSERT_TRUE(waitUntil([&] {
        return Clock::now() - connected > milliseconds(2 * PeriodicPositionReadTask::kPeriodMs);
    }));

    s.r.simulated.setSilent(true);
    // The first read after the silence began waits on the link for its
    // time-outs; the other clients are answered meanwhile, as fast as ever.
    reader.send("SideOfPierGet");
    const std::optional<milliseconds> slowest = slowestPlainAnswer(s.textPort, s.letterPort, 5);
    ASSERT_TRUE(slowest.has_value());
    EXPECT_LT(slowest->count(), 100);
    ASSERT_TRUE(Telk::Test::pollUntil([&] { return !m->controllerAnswering(); }));
    reader.send("RightAscensionGet");
    letterReader.send("LE");
    UdpClient datagrams(s.textPort);
    EXPECT_EQ(datagrams.request("TrackingGet", 1000), "Ok,TrackingGet,0");
    TcpClient letterClient(s.letterPort);
    EXPECT_EQ(oneLetterReplyTo(letterClient, "t"), std::string("\0#", 2));
    EXPECT_EQ(reader.receive(300), "");
    EXPECT_EQ(letterReader.receive(300), "");
    StellariumClient planetarium(s.planetariumPort);
    ASSERT_TRUE(planetarium.connected());
    EXPECT_FALSE(planetarium.nextPosition(500).has_value());
    EXPECT_FALSE(m->controllerAnswering()) << "the test needs the silence to last";

    s.r.simulated.setSilent(false);
    std::string text;
    ASSERT_TRUE(waitUntil([&] {
        text += reader.receive(100, 5);
        return text.find("RightAscensionGet") != std::string::npos;
    }));
    EXPECT_TRUE(startsWith(text, "Ok,SideOfPierGet,")) << text;
    EXPECT_NE(text.find("Ok,RightAscensionGet,"), std::string::npos) << text;
    const std::string letters = letterReader.receive(5000);
    ASSERT_EQ(letters.size(), 12u) << letters;
    EXPECT_EQ(letters.substr(0, 2), "0#");
    EXPECT_TRUE(planetarium.nextPosition().has_value());
    EXPECT_TRUE(s.r.connection->connected());
}

// A pause of the controller shorter than its silence window is only a
// delay: a position and whether a Go-To runs are answered once it answers
// again, never with silence, and whether it tracks at once. A controller
// found silent is served as no mount: what waited for it is not answered,
// nor what comes after.
TEST(ServersOnTheMount, APauseIsADelayAndAControllerFoundSilentIsNoMount)
{
    struct Case {
        const char* what;
        milliseconds silenceWindow;
        // Silent for 3 s, or until it is found silent.
        bool answersAgain;
    };
    const Case cases[] = {{"a 3 s pause", milliseconds(5000), true},
                          {"silent past its window", milliseconds(1500), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServersOverUdp s(watchTiming(c.silenceWindow));
        ASSERT_TRUE(s.connect());
        std::shared_ptr<Mount> m = s.r.mount();
        TcpClient position(s.textPort);
        UdpClient tracking(s.textPort);
        TcpClient goTo(s.letterPort);

        const Clock::time_point paused = Clock::now();
        s.r.simulated.setSilent(true);
        ASSERT_TRUE(Telk::Test::pollUntil([&] { return !m->controllerAnswering(); }));
        position.send("RightAscensionDeclinationGet");
        goTo.send("L");
        if (c.answersAgain) {
            EXPECT_EQ(tracking.request("TrackingGet", 1000), "Ok,TrackingGet,0");
            EXPECT_EQ(position.receive(200), "");
            ASSERT_TRUE(waitUntil([&] { return Clock::now() - paused >= milliseconds(3000); }));
            ASSERT_FALSE(m->controllerGone());
            s.r.simulated.setSilent(false);
            EXPECT_TRUE(startsWith(position.receive(5000), "Ok,RightAscensionDeclinationGet,"));
            EXPECT_EQ(goTo.receive(5000), "0#");
            EXPECT_TRUE(s.r.connection->connected());
        } else {
            ASSERT_TRUE(Telk::Test::pollUntil([&] { return m->controllerGone(); }));
            EXPECT_EQ(position.receive(500), "");
            EXPECT_EQ(goTo.receive(100), "");
            EXPECT_FALSE(tracking.request("TrackingGet", 500).has_value());
            EXPECT_EQ(tracking.request("ServerVersion"), "Ok,ServerVersion,2,4,18");
        }
    }
}

// --- stops and order while the controller pauses ----------------------------

namespace {

// Pauses the controller for as long as the scope lives (its silence window
// is far longer), once the mount has found it not answering.
bool pause(ServersOverUdp& s, const std::shared_ptr<Mount>& m)
{
    s.r.simulated.setSilent(true);
    return Telk::Test::pollUntil([&] { return !m->controllerAnswering(); });
}

// Ends a pause the test needed to last until now; the frames the
// controller got so far are forgotten.
void endPause(ServersOverUdp& s, const std::shared_ptr<Mount>& m)
{
    EXPECT_FALSE(m->controllerAnswering()) << "the test needs the pause to last";
    s.r.controller.clearFrames();
    s.r.simulated.setSilent(false);
}

// Whatever a client gets within `ms`.
std::string collect(TcpClient& c, int ms)
{
    std::string got;
    const Clock::time_point end = Clock::now() + milliseconds(ms);
    while (Clock::now() < end)
        got += c.receive(50, 5);
    return got;
}

}  // namespace

// A motion asked for while the controller pauses waits for it; a stop asked
// meanwhile, by another client or on the mount's own pages, wins: once the
// controller answers again the waiting motion never starts (no motion frame
// reaches it), and its client gets the answer of a refused request.
TEST(ServersOnTheMount, AStopWinsOverEveryMotionWaitingForAPausingController)
{
    enum class Via { Text, Datagram, Letters, Planetarium };
    enum class Stop { TextAbort, LetterCancel, PagesAbort, TextMoveAxisZero };
    struct Case {
        const char* what;
        Via via;
        std::string request;  // for the text protocol
        Stop stop;
        const char* refusal;  // "": none
    };
    const Case cases[] = {
        {"a Go-To, an abort from another client", Via::Text, "SlewToAltAzAsync,120,50", Stop::TextAbort,
         "Error,SlewToAltAzAsync"},
        {"a Go-To, the pages' stop", Via::Text, "SlewToAltAzAsync,120,50", Stop::PagesAbort,
         "Error,SlewToAltAzAsync"},
        {"an axis's motion by datagram, an abort", Via::Datagram, "MoveAxis,0,2", Stop::TextAbort, "Error,MoveAxis"},
        {"an axis's motion, that axis's rate 0 from another client", Via::Text, "MoveAxis,0,2",
         Stop::TextMoveAxisZero, "Error,MoveAxis"},
        {"a pulse, an abort", Via::Text, "PulseGuide,2,3000", Stop::TextAbort, "Error,PulseGuide"},
        {"a one-letter Go-To, its protocol's cancel", Via::Letters, "", Stop::LetterCancel, ""},
        {"a planetarium Go-To, the pages' stop", Via::Planetarium, "", Stop::PagesAbort, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServersOverUdp s(watchTiming(milliseconds(60000)));
        ASSERT_TRUE(s.connect());
        std::shared_ptr<Mount> m = s.r.mount();
        m->setTrackingEnabled(false);
        ASSERT_TRUE(pause(s, m));

        TcpClient text(s.textPort);
        UdpClient datagrams(s.textPort);
        TcpClient letters(s.letterPort);
        StellariumClient planetarium(s.planetariumPort);
        ASSERT_TRUE(planetarium.connected());
        const U_ASTRO_COORD azAlt{120 * kDeg, 50 * kDeg};
        switch (c.via) {
        case Via::Text:
            text.send(c.request);
            break;
        case Via::Datagram:
            datagrams.send(c.request);
            break;
        case Via::Letters: {
            const std::string wire = encodedAngles_Make(azAlt, false);
            letters.send("B" + wire.substr(0, wire.size() - 1));
            break;
        }
        case Via::Planetarium:
        {
            const U_ASTRO_COORD rd = s.r.world.astroCalc->calcCoord({azAlt, AzAltObsv}, RDJ2000).coord;
            planetarium.sendGoto(rd.coord1, rd.coord2);
        }
            break;
        }
        // The motion waits for the controller; the stop is taken at once.
        std::this_thread::sleep_for(milliseconds(500));
        switch (c.stop) {
        case Stop::TextAbort:
            EXPECT_EQ(TcpClient(s.textPort).request("AbortSlew", 1000), "Ok,AbortSlew");
            break;
        case Stop::TextMoveAxisZero:
            EXPECT_EQ(TcpClient(s.textPort).request("MoveAxis,0,0", 1000), "Ok,MoveAxis");
            break;
        case Stop::LetterCancel:
            // Acts at once; its "#" comes behind the waiting Go-To's answer.
            letters.send("M");
            break;
        case Stop::PagesAbort:
            m->abortSlewAsync();
            break;
        }
        endPause(s, m);

        std::string answer;
        if (c.via == Via::Datagram)
            answer = datagrams.receive(5000).value_or("");
        else if (c.via == Via::Text)
            answer = text.receive(5000);
        else if (c.via == Via::Letters)
            answer = collect(letters, 3000);
        EXPECT_EQ(answer, std::string(c.refusal) + (c.via == Via::Letters ? "#" : ""));
        std::this_thread::sleep_for(milliseconds(1500));
        EXPECT_EQ(s.r.motionFrames(), std::vector<std::string>{});
        EXPECT_FALSE(m->slewingTo());
        EXPECT_TRUE(s.r.connection->connected());
    }
}

namespace {

// A connected mount with tracking off, parked, whose controller then
// pauses; null when it could not be brought there.
std::shared_ptr<Mount> parkedAndPaused(ServersOverUdp& s)
{
    if (!s.connect())
        return nullptr;
    std::shared_ptr<Mount> m = s.r.mount();
    m->setTrackingEnabled(false);
    m->parkAsync(true);
    if (!Telk::Test::pollUntil([&] { return m->parked(); }) || !pause(s, m))
        return nullptr;
    return m;
}

// The stops of a parked mount; a client's is answered at once, as the
// protocol answers a parked mount.
enum class ParkedStop { TextAbort, TextMoveAxisZero, LetterCancel, PagesAbort };

void stopParked(ServersOverUdp& s, Mount& m, ParkedStop stop)
{
    switch (stop) {
    case ParkedStop::TextAbort:
        EXPECT_EQ(TcpClient(s.textPort).request("AbortSlew", 1000), "InvalidOperation,AbortSlew");
        break;
    case ParkedStop::TextMoveAxisZero:
        EXPECT_EQ(TcpClient(s.textPort).request("MoveAxis,0,0", 1000), "InvalidOperation,MoveAxis");
        break;
    case ParkedStop::LetterCancel:
        EXPECT_EQ(TcpClient(s.letterPort).request("M", 1000), "#");
        break;
    case ParkedStop::PagesAbort:
        m.abortSlewAsync();
        break;
    }
}

}  // namespace

// Every stop counts, whatever the mount's state: on a parked mount a client
// asks to unpark and then for a hand slew, both waiting for the pausing
// controller; a stop from another client (answered as the protocol answers
// a parked mount) or from the pages wins over the hand slew, which is
// refused once the controller answers: the unpark writes the positions,
// and no axis moves.
TEST(ServersOnTheMount, AStopOnAParkedMountWinsOverTheMotionsWaitingBehindAnUnpark)
{
    struct Case {
        const char* what;
        ParkedStop stop;
    };
    const Case cases[] = {
        {"another client's abort", ParkedStop::TextAbort},
        {"another client's rate 0", ParkedStop::TextMoveAxisZero},
        {"the pages' abort", ParkedStop::PagesAbort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServersOverUdp s(watchTiming(milliseconds(60000)));
        const std::shared_ptr<Mount> m = parkedAndPaused(s);
        ASSERT_TRUE(m);

        // Each request is read (taken as it arrives) before the next is
        // sent, and the stop comes only once both were.
        TcpClient client(s.textPort);
        const std::uint64_t taken = s.text->requestsTaken();
        client.send("Unpark");
        ASSERT_TRUE(waitUntil([&] { return s.text->requestsTaken() >= taken + 1; }));
        client.send("MoveAxis,0,4");
        ASSERT_TRUE(waitUntil([&] { return s.text->requestsTaken() >= taken + 2; }));
        stopParked(s, *m, c.stop);
        endPause(s, m);

        std::string got;
        ASSERT_TRUE(waitUntil([&] {
            got += client.receive(100, 5);
            return got.find("MoveAxis") != std::string::npos;
        }, milliseconds(8000))) << got;
        EXPECT_EQ(got, "Ok,UnparkError,MoveAxis");
        std::this_thread::sleep_for(milliseconds(1500));
        EXPECT_FALSE(m->parked());
        // The unpark's position writes, and nothing that moves an axis.
        for (const std::string& f : s.r.motionFrames())
            EXPECT_TRUE(f[1] == 'E' || f.substr(1, 4) == "X101" || f.substr(1, 4) == "X201") << f;
        EXPECT_EQ(s.r.simulated.runningSpeed(0).value_or(0), 0.0);
        EXPECT_TRUE(s.r.connection->connected());
    }
}

// A stop on a parked mount stops whatever holds the axes: a Go-To started
// there (from the pages, or a client whose request came as the controller
// paused) waits for the pausing controller, and a stop from another client
// (answered as the protocol answers a parked mount), the one-letter cancel
// or the pages' abort ends it. Once the controller answers again nothing
// moves, and the mount is still parked.
TEST(ServersOnTheMount, AStopOnAParkedMountStopsAGoToStartedThereAndKeepsThePark)
{
    struct Case {
        const char* what;
        ParkedStop stop;
        // Of every three replies once the controller answers again, the
        // first is lost.
        bool lossy;
    };
    const Case cases[] = {
        {"another client's abort", ParkedStop::TextAbort, false},
        {"another client's rate 0 of one axis", ParkedStop::TextMoveAxisZero, false},
        {"the one-letter cancel", ParkedStop::LetterCancel, false},
        {"the pages' abort", ParkedStop::PagesAbort, false},
        {"another client's abort, replies lost", ParkedStop::TextAbort, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServersOverUdp s(watchTiming(milliseconds(60000)));
        const std::shared_ptr<Mount> m = parkedAndPaused(s);
        ASSERT_TRUE(m);
        if (c.lossy) {
            s.r.line->loseFirst = 1;
            s.r.line->loseEvery = 3;
        }

        // 90 degrees from the park, started at once: it waits for the
        // controller inside the mount.
        MountTarget target;
        target.name = "far";
        target.coord = {s.r.world.astroCalc->calcCoord({{90 * kDeg, 45 * kDeg}, AzAltObsv}, RDJNow).coord, RDJNow};
        target.trackingRate = TrackingRate::Sidereal;
        ASSERT_TRUE(m->slewToAsync(target));
        ASSERT_TRUE(Telk::Test::pollUntil([&] { return m->slewingTo(); }));
        stopParked(s, *m, c.stop);
        endPause(s, m);

        ASSERT_TRUE(waitUntil([&] {
            return !m->slewingTo() && m->lastTask(MountResource::Axis1) == MountTaskTag::AxisStop
                   && m->lastTask(MountResource::Axis2) == MountTaskTag::AxisStop;
        }, milliseconds(15000)));
        std::this_thread::sleep_for(milliseconds(1500));
        s.r.line->loseEvery = 0;
        EXPECT_EQ(s.r.motionFrames(), std::vector<std::string>{});
        EXPECT_EQ(s.r.simulated.runningSpeed(0).value_or(0), 0.0);
        EXPECT_EQ(s.r.simulated.runningSpeed(1).value_or(0), 0.0);
        EXPECT_TRUE(m->parked());
        EXPECT_EQ(TcpClient(s.textPort).request("AtParkGet", 3000), "Ok,AtParkGet,1");
        EXPECT_TRUE(s.r.connection->connected());
    }
}

namespace {

// Holds the mount's tasks in their waits (the rig's time is virtual: a
// pulse's minute, a trail's points would pass at once): while held, every
// wait of a task's thread lasts until it is let go or that task is
// cancelled. Counts the waits held. One thread's waits may be held past
// its task's cancel as well, as a pausing controller holds a task in an
// exchange.
class TaskWaits {
public:
    explicit TaskWaits(const std::shared_ptr<MountTest::VirtualTCCancellable>& time) : state_(std::make_shared<State>())
    {
        std::weak_ptr<MountTest::VirtualTCCancellable> weak = time;
        time->onSleep = [state = state_, weak](const MountTest::VirtualTCCancellable::Sleep&, int) {
            const auto t = weak.lock();
            // Only a task's thread has a token of its own.
            if (!t || !t->getICancellable())
                return;
            const std::thread::id self = std::this_thread::get_id();
            std::unique_lock<std::mutex> lock(state->mutex);
            const auto holds = [&] { return (state->held && !t->isCancelled()) || state->pastCancel == self; };
            if (!holds())
                return;
            ++state->count;
            state->inWait = self;
            while (holds())
                state->letGo.wait_for(lock, std::chrono::milliseconds(1));
            if (state->inWait == self)
                state->inWait = std::thread::id();
        };
    }
    ~TaskWaits()
    {
        holdPastCancel(std::thread::id());
        hold(false);
    }
    void hold(bool on)
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->held = on;
        state_->letGo.notify_all();
    }
    // The waits of `thread` (none: no thread) are held past its cancel too.
    void holdPastCancel(std::thread::id thread)
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->pastCancel = thread;
        state_->letGo.notify_all();
    }
    int held() const
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->count;
    }
    // Whether `thread` is held in a wait now (the last thread held).
    bool holding(std::thread::id thread) const
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return thread != std::thread::id() && state_->inWait == thread;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable letGo;
        bool held = false;
        std::thread::id pastCancel;
        std::thread::id inWait;
        int count = 0;
    };
    std::shared_ptr<State> state_;
};

// The upload of a trail named "PASS": `count` points 0.5 s apart from the
// rig's now on, stepping `step` radians in right ascension from `from`
// (J2000).
UploadBlock passFrom(ServersOverUdp& s, const U_ASTRO_COORD& from, int count, double step)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(s.r.world.clock->unixMs(), Qt::UTC);
    UploadBlock block;
    block.startingAt(static_cast<std::uint16_t>(now.date().year()), static_cast<std::uint8_t>(now.date().month()),
                     static_cast<std::uint8_t>(now.date().day()), static_cast<std::uint8_t>(now.time().hour()),
                     static_cast<std::uint8_t>(now.time().minute()), static_cast<std::uint8_t>(now.time().second()));
    block.name = "PASS";
    block.intervalUs = 500000;
    for (int i = 0; i < count; ++i)
        block.points.push_back({from.coord1 + i * step, from.coord2});
    return block;
}

}  // namespace

// A guider's second pulse, sent while the first runs, runs once the first
// ended and is reported running until its own end.
TEST(ServersOnTheMount, APulseThatReplacesAPulseRunsAndIsReported)
{
    ServersOverUdp s(watchTiming(milliseconds(60000)));
    TaskWaits waits(s.r.world.cancellable);
    ASSERT_TRUE(s.connect());
    std::shared_ptr<Mount> m = s.r.mount();
    m->setTrackingEnabled(false);
    waits.hold(true);
    TcpClient guider(s.textPort);
    EXPECT_EQ(guider.request("PulseGuide,2,3000", 3000), "Ok,PulseGuide");
    ASSERT_TRUE(waitUntil([&] { return waits.held() == 1; }));
    EXPECT_EQ(guider.request("PulseGuide,2,3000", 3000), "Ok,PulseGuide");
    // The second waits out its length only once the first has ended,
    // its end told.
    ASSERT_TRUE(waitUntil([&] { return waits.held() == 2; }, milliseconds(8000)));
    EXPECT_EQ(guider.request("IsPulseGuidingGet", 3000), "Ok,IsPulseGuidingGet,1");
    waits.hold(false);
    EXPECT_TRUE(waitUntil([&] { return guider.request("IsPulseGuidingGet", 3000) == "Ok,IsPulseGuidingGet,0"; }));
    EXPECT_EQ(m->lastTask(MountResource::Axis1), MountTaskTag::AxisStop);
}

// A guider's pulse while a client's trail waits for the axes, behind a
// Go-To held past its cancel (as a pausing controller holds it in an
// exchange), would drop the trail, whose end turned tracking off: the pulse
// is refused as the protocol refuses a motion, and once the Go-To lets go
// the trail runs, the mount tracking as it starts. The upload and the
// pulse are written at once during a pause of the controller, and reach
// the mount, in order, as it answers again.
TEST(ServersOnTheMount, APulseWhileATrailWaitsForTheAxesIsRefusedAndTheTrailRuns)
{
    MountTest::SimulatedController::Features extended;
    extended.extendedCommands = true;
    ServersOverUdp s(watchTiming(milliseconds(60000)), extended);
    TaskWaits waits(s.r.world.cancellable);
    ASSERT_TRUE(s.connect());
    std::shared_ptr<Mount> m = s.r.mount();
    ASSERT_TRUE(m->canTrackTrailPoints());
    m->setTrackingEnabled(true);
    ASSERT_TRUE(waitUntil([&] { return m->realTracking(); }));

    // The Go-To's thread, named as it starts: told before the task's token
    // is installed there (the position reads that tell the listeners of the
    // Go-To's progress run on task threads of their own, with a token).
    std::mutex goToMutex;
    std::thread::id goToThread;
    Mount* const raw = m.get();
    const std::shared_ptr<MountTest::VirtualTCCancellable> time = s.r.world.cancellable;
    const auto named = m->slewToStateListeners.append([&, raw, time] {
        std::lock_guard<std::mutex> lock(goToMutex);
        if (!raw->slewingTo() || time->getICancellable() || goToThread != std::thread::id())
            return;
        goToThread = std::this_thread::get_id();
        waits.holdPastCancel(goToThread);
    });
    const auto goToHeld = [&] {
        std::lock_guard<std::mutex> lock(goToMutex);
        return waits.holding(goToThread);
    };
    const U_ASTRO_COORD there = s.r.world.astroCalc->calcCoord({{120 * kDeg, 50 * kDeg}, AzAltObsv}, RDJNow).coord;
    ASSERT_TRUE(m->slewToAsync(MountTarget{"far", {there, RDJNow}, TrackingRate::Sidereal}));
    ASSERT_TRUE(waitUntil(goToHeld));
    ASSERT_TRUE(pause(s, m));

    // Whether the mount tracks as the trail starts, told on the trail's own
    // thread before it can end (its end turns tracking off).
    const auto trackingAtStart = std::make_shared<std::atomic<int>>(-1);
    const QMetaObject::Connection started = QObject::connect(
        m.get(), &Mount::trailPointsTaskChanged, m.get(),
        [raw, trackingAtStart] {
            const Nullable<TrailPointsTaskInfo> info = raw->trailPointsTaskInfo();
            if (info && !info.value().ended && trackingAtStart->load() < 0)
                trackingAtStart->store(raw->trackingEnabled() ? 1 : 0);
        },
        Qt::DirectConnection);

    // Five minutes of points about where the Go-To was sent.
    const U_ASTRO_COORD near = s.r.world.astroCalc->calcCoord({there, RDJNow}, RDJ2000).coord;
    TcpClient client(s.textPort);
    client.send(passFrom(s, near, 600, 0.00002).request() + "PulseGuide,2,1000");
    endPause(s, m);

    std::string got;
    waitUntil([&] {
        got += client.receive(100, 5);
        return got.find("PulseGuide") != std::string::npos;
    });
    EXPECT_EQ(got, "Ok,TrackTrailPointsError,PulseGuide");
    EXPECT_EQ(m->lastTask(MountResource::Axis1), MountTaskTag::TrailPoints);
    EXPECT_TRUE(m->trackingEnabled());

    // The Go-To lets go: the trail runs.
    waits.holdPastCancel(std::thread::id());
    EXPECT_TRUE(waitUntil([&] { return trackingAtStart->load() >= 0; }));
    EXPECT_EQ(trackingAtStart->load(), 1);
    QObject::disconnect(started);
    m->slewToStateListeners.remove(named);
}

// A trail is a motion like any other: uploaded while the controller pauses,
// it waits for it; a stop meanwhile (another client's abort, the same
// client's trail stop, the pages' abort) wins, and the upload is answered
// with its error once the controller answers: no trail reaches it.
TEST(ServersOnTheMount, AStopWinsOverATrailWaitingForAPausingController)
{
    enum class Stop { TextAbort, SameClientTrailStop, PagesAbort };
    struct Case {
        const char* what;
        Stop stop;
        const char* answers;
    };
    const Case cases[] = {
        {"another client's abort", Stop::TextAbort, "Error,TrackTrailPoints"},
        {"the same client's trail stop", Stop::SameClientTrailStop,
         "Error,TrackTrailPointsOk,StopTrackingTrailPoints"},
        {"the pages' abort", Stop::PagesAbort, "Error,TrackTrailPoints"},
    };
    MountTest::SimulatedController::Features extended;
    extended.extendedCommands = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServersOverUdp s(watchTiming(milliseconds(60000)), extended);
        ASSERT_TRUE(s.connect());
        std::shared_ptr<Mount> m = s.r.mount();
        ASSERT_TRUE(m->canTrackTrailPoints());
        m->setTrackingEnabled(false);
        ASSERT_TRUE(pause(s, m));

        // 120 points far from where the mount points, from now on.
        const U_ASTRO_COORD far = s.r.world.astroCalc->calcCoord({{200 * kDeg, 40 * kDeg}, AzAltObsv}, RDJ2000).coord;
        TcpClient uploader(s.textPort);
        uploader.send(passFrom(s, far, 120, 0.0002).request());
        std::this_thread::sleep_for(milliseconds(500));
        switch (c.stop) {
        case Stop::TextAbort:
            EXPECT_EQ(TcpClient(s.textPort).request("AbortSlew", 1000), "Ok,AbortSlew");
            break;
        case Stop::SameClientTrailStop:
            uploader.send("StopTrackingTrailPoints");
            std::this_thread::sleep_for(milliseconds(200));
            break;
        case Stop::PagesAbort:
            m->abortSlewAsync();
            break;
        }
        endPause(s, m);

        std::string got;
        waitUntil([&] {
            got += uploader.receive(100, 5);
            return got.size() >= std::string(c.answers).size();
        }, milliseconds(8000));
        EXPECT_EQ(got, c.answers);
        std::this_thread::sleep_for(milliseconds(1500));
        EXPECT_FALSE(m->trailPointsTracking());
        EXPECT_EQ(s.r.motionFrames(), std::vector<std::string>{});
        EXPECT_TRUE(s.r.connection->connected());
    }
}

// A stop never waits and never depends on its client: an axis running at
// 4°/s on a client's request, the controller paused, the client asks for
// rate 0 and hangs up at once; the axis stops as soon as the controller
// answers again.
TEST(ServersOnTheMount, AStopFromAClientThatHangsUpReachesTheControllerWhenItAnswers)
{
    ServersOverUdp s(watchTiming(milliseconds(60000)));
    ASSERT_TRUE(s.connect());
    std::shared_ptr<Mount> m = s.r.mount();
    m->setTrackingEnabled(false);
    TcpClient mover(s.textPort);
    EXPECT_EQ(mover.request("MoveAxis,0,4", 3000), "Ok,MoveAxis");
    double fast = 0;
    ASSERT_TRUE(waitUntil([&] {
        fast = std::fabs(s.r.simulated.runningSpeed(0).value_or(0));
        return fast > 0;
    }));
    ASSERT_TRUE(pause(s, m));
    {
        TcpClient stopper(s.textPort);
        stopper.send("MoveAxis,0,0");
        std::this_thread::sleep_for(milliseconds(20));
    }
    std::this_thread::sleep_for(milliseconds(1000));
    s.r.simulated.setSilent(false);
    // Stopped, or tracking at most (a thousandth of the hand rate).
    EXPECT_TRUE(waitUntil([&] { return std::fabs(s.r.simulated.runningSpeed(0).value_or(0)) < fast / 100; },
                          milliseconds(8000)));
    EXPECT_TRUE(s.r.connection->connected());
}

// Requests a client sends while its answer waits for a pausing controller
// are each taken as they arrive: three requests, three answers, in order.
TEST(ServersOnTheMount, RequestsSentDuringAPauseAreAnsweredOneByOneInOrder)
{
    ServersOverUdp s(watchTiming(milliseconds(60000)));
    ASSERT_TRUE(s.connect());
    std::shared_ptr<Mount> m = s.r.mount();
    ASSERT_TRUE(pause(s, m));
    TcpClient client(s.textPort);
    client.send("RightAscensionDeclinationGet");
    std::this_thread::sleep_for(milliseconds(500));
    client.send("TrackingGet");
    std::this_thread::sleep_for(milliseconds(500));
    client.send("ServerVersion");
    std::this_thread::sleep_for(milliseconds(300));
    EXPECT_EQ(client.receive(100), "");
    s.r.simulated.setSilent(false);
    std::string got;
    ASSERT_TRUE(waitUntil([&] {
        got += client.receive(100, 5);
        return got.find("ServerVersion") != std::string::npos;
    }));
    const std::size_t position = got.find("Ok,RightAscensionDeclinationGet,");
    const std::size_t tracking = got.find("Ok,TrackingGet,");
    const std::size_t version = got.find("Ok,ServerVersion,2,4,18");
    EXPECT_EQ(position, 0u) << got;
    EXPECT_NE(tracking, std::string::npos) << got;
    EXPECT_LT(position, tracking) << got;
    EXPECT_LT(tracking, version) << got;
    EXPECT_EQ(got.find("Unknown"), std::string::npos) << got;
}

// Requests sent back to back, as a script does that asks and stops without
// waiting, are each taken and answered, in order, and a stop among them is
// taken as a stop: an axis running at 4°/s stops at once. A stop glued to
// another request, over TCP and in one datagram; 40 requests and a stop in
// one TCP send, more than one read is taken as at a time.
TEST(ServersOnTheMount, RequestsSentBackToBackAreAllAnsweredInOrderAndAStopAmongThemActs)
{
    struct Case {
        const char* what;
        bool datagram;
        std::string sent;
        // The answers' status and name, in order.
        std::vector<std::string> answered;
    };
    std::string fortyAndStop;
    std::vector<std::string> fortyThenStop;
    for (int i = 0; i < 40; ++i) {
        fortyAndStop += "SlewingGet";
        fortyThenStop.push_back("Ok,SlewingGet");
    }
    fortyAndStop += "AbortSlew";
    fortyThenStop.push_back("Ok,AbortSlew");
    const Case cases[] = {
        {"a stop glued to a request, one TCP send", false, "SlewingGetMoveAxis,0,0", {"Ok,SlewingGet", "Ok,MoveAxis"}},
        {"a stop glued to a request, one datagram", true, "SlewingGetMoveAxis,0,0", {"Ok,SlewingGet", "Ok,MoveAxis"}},
        {"40 requests and a stop, one TCP send", false, fortyAndStop, fortyThenStop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServersOverUdp s(watchTiming(milliseconds(60000)));
        ASSERT_TRUE(s.connect());
        std::shared_ptr<Mount> m = s.r.mount();
        m->setTrackingEnabled(false);
        TcpClient mover(s.textPort);
        EXPECT_EQ(mover.request("MoveAxis,0,4", 3000), "Ok,MoveAxis");
        double fast = 0;
        ASSERT_TRUE(waitUntil([&] {
            fast = std::fabs(s.r.simulated.runningSpeed(0).value_or(0));
            return fast > 0;
        }));
        // The last request's name: once it shows, every answer before it
        // has come too.
        const std::string& last = c.answered.back();
        const std::string lastName = last.substr(last.find(',') + 1);
        std::string got;
        if (c.datagram) {
            UdpClient client(s.textPort);
            client.send(c.sent);
            for (std::size_t i = 0; i < c.answered.size(); ++i)
                got += client.receive(3000).value_or("(none)");
        } else {
            TcpClient client(s.textPort);
            client.send(c.sent);
            ASSERT_TRUE(waitUntil([&] {
                got += client.receive(100, 5);
                return got.find(lastName) != std::string::npos;
            })) << got;
        }
        std::vector<std::string> answered;
        for (const std::string& answer : textAnswers(got))
            answered.push_back(answer.substr(0, answer.find(',', answer.find(',') + 1)));
        EXPECT_EQ(answered, c.answered) << got;
        // Stopped, or tracking at most (a thousandth of the hand rate).
        EXPECT_TRUE(waitUntil([&] { return std::fabs(s.r.simulated.runningSpeed(0).value_or(0)) < fast / 100; },
                              milliseconds(3000)));
    }
}

// A client that writes more requests than may wait for their answers while
// the controller pauses is not dropped: those past the bound wait in the
// stream, unread, and once the controller answers again every request is
// answered, in order.
TEST(ServersOnTheMount, RequestsPastTheWaitingBoundWaitUnreadThroughAPause)
{
    ServersOverUdp s(watchTiming(milliseconds(60000)));
    ASSERT_TRUE(s.connect());
    std::shared_ptr<Mount> m = s.r.mount();
    ASSERT_TRUE(pause(s, m));
    TcpClient client(s.textPort);
    const std::size_t past = 100;
    const std::size_t count = NetServer::kMaxWaitingAnswers + past;
    std::string sent;
    for (std::size_t i = 0; i < count; ++i)
        sent += "SlewingGet";
    ASSERT_TRUE(client.send(sent));
    // The server has taken as many as may wait and holds the rest unread.
    ASSERT_TRUE(waitUntil([&] {
        const long long held = s.netServer->clientBytes().now;
        return held > 0 && held <= static_cast<long long>(past * 10);
    }));
    endPause(s, m);
    std::string got;
    std::vector<std::string> answers;
    EXPECT_TRUE(waitUntil(
        [&] {
            got += client.receive(100, 5);
            answers = textAnswers(got);
            return answers.size() >= count;
        },
        std::chrono::seconds(60)));
    EXPECT_EQ(answers.size(), count);
    std::size_t slewing = 0;
    for (const std::string& answer : answers)
        slewing += startsWith(answer, "Ok,SlewingGet,") ? 1 : 0;
    EXPECT_EQ(slewing, count);
    EXPECT_TRUE(s.r.connection->connected());
}

// A script that moves an axis, polls and stops in one send while the
// controller pauses: its stop counts as it arrives, however many of its
// answers wait. With 450 polls more wait than a client may have waiting,
// and the stop is read only after the controller answers again; with 2,000
// the stop lies past what the server reads ahead of its requests, with the
// system, also when it arrives once the server has stopped reading; and
// behind a trail-point upload written after the polls; still the motion,
// whose turn comes first, is refused as overtaken by the stop (so is the
// upload's trail), no motion command reaches the controller, and every
// request is answered, in order.
TEST(ServersOnTheMount, AStopBehindTheWaitingBoundWinsOverTheMotionWrittenBeforeIt)
{
    struct Case {
        std::size_t polls;
        // The stop sent once the server holds the rest unread.
        bool stopLater;
        // A trail-point upload written between the polls and the stop.
        bool upload = false;
    };
    const Case cases[] = {{50, false}, {450, false}, {2000, false}, {2000, true}, {450, false, true}};
    for (const Case c : cases) {
        const std::size_t polls = c.polls;
        SCOPED_TRACE(std::to_string(polls) + (c.stopLater ? ", the stop later" : "")
                     + (c.upload ? ", an upload before the stop" : ""));
        ServersOverUdp s(watchTiming(milliseconds(60000)));
        ASSERT_TRUE(s.connect());
        std::shared_ptr<Mount> m = s.r.mount();
        m->setTrackingEnabled(false);
        ASSERT_TRUE(pause(s, m));

        const std::string motion = "MoveAxis,0,2";
        std::string sent = motion;
        std::vector<std::string> expected{"Error,MoveAxis"};
        for (std::size_t i = 0; i < polls; ++i) {
            sent += "SlewingGet";
            expected.push_back("Ok,SlewingGet");
        }
        if (c.upload) {
            UploadBlock block;
            block.points = {{1.0, 0.5}, {1.01, 0.49}};
            sent += block.request();
            expected.push_back("Error,TrackTrailPoints");
        }
        expected.push_back("Ok,AbortSlew");
        const MotionGate::Mark stopsBefore = m->motionGate().mark();
        TcpClient client(s.textPort);
        // The server takes the motion and as many requests as may wait
        // behind it, holds the rest of what the client wrote unread, and
        // counts the stop.
        const std::size_t readable = std::min(expected.size(), std::size_t(1 + NetServer::kMaxWaitingAnswers));
        if (c.stopLater) {
            ASSERT_TRUE(client.send(sent));
            ASSERT_TRUE(waitUntil([&] {
                return s.text->requestsTaken() == readable
                       && s.netServer->clientBytes().now >= NetServer::kReadPiece;
            }));
            ASSERT_TRUE(client.send("AbortSlew"));
        } else {
            ASSERT_TRUE(client.send(sent + "AbortSlew"));
        }
        ASSERT_TRUE(waitUntil([&] {
            const MotionGate::Mark stops = m->motionGate().mark();
            return s.text->requestsTaken() == readable && stops.axis[0] > stopsBefore.axis[0]
                   && stops.axis[1] > stopsBefore.axis[1];
        }));
        EXPECT_EQ(s.text->requestsTaken(), readable);
        endPause(s, m);

        std::string got;
        EXPECT_TRUE(waitUntil(
            [&] {
                got += client.receive(100, 5);
                return got.find("AbortSlew") != std::string::npos;
            },
            std::chrono::seconds(60)));
        std::vector<std::string> answered;
        for (const std::string& answer : textAnswers(got))
            answered.push_back(answer.substr(0, answer.find(',', answer.find(',') + 1)));
        std::size_t same = 0;
        while (same < answered.size() && same < expected.size() && answered[same] == expected[same])
            ++same;
        EXPECT_EQ(same, expected.size()) << "then " << (same < answered.size() ? answered[same] : "none") << ", of "
                                         << answered.size() << " answers";
        EXPECT_EQ(answered.size(), expected.size());
        std::this_thread::sleep_for(milliseconds(1500));
        EXPECT_EQ(s.r.motionFrames(), std::vector<std::string>{});
        EXPECT_TRUE(s.r.connection->connected());
    }
}

// A client past its answers' bound while the controller pauses writes a
// motion that arrives cut where its rate begins ("MoveAxis,0,0", and ".5" a
// moment later): it is no stop. Another client's motion waiting for the
// controller is not refused by it; once the controller answers again both
// are answered Ok and run, the cut one at its whole rate.
TEST(ServersOnTheMount, AMotionCutWhereItsRateBeginsRefusesNoOtherClientsMotion)
{
    ServersOverUdp s(watchTiming(milliseconds(60000)));
    ASSERT_TRUE(s.connect());
    std::shared_ptr<Mount> m = s.r.mount();
    m->setTrackingEnabled(false);
    ASSERT_TRUE(pause(s, m));

    TcpClient other(s.textPort);
    ASSERT_TRUE(other.send("MoveAxis,0,1"));
    ASSERT_TRUE(waitUntil([&] { return s.text->requestsTaken() == 1; }));
    const MotionGate::Mark stopsBefore = m->motionGate().mark();
    TcpClient client(s.textPort);
    const std::size_t polls = NetServer::kMaxWaitingAnswers + 50;
    std::string sent;
    for (std::size_t i = 0; i < polls; ++i)
        sent += "SlewingGet";
    const std::string cut = "MoveAxis,0,0";
    ASSERT_TRUE(client.send(sent + cut));
    // The server takes as many as may wait and holds the rest unread, the
    // cut motion last; then the rest of the motion arrives behind it.
    const auto heldUnread = [&](std::size_t tail) {
        const std::size_t taken = s.text->requestsTaken() - 1;
        return taken >= NetServer::kMaxWaitingAnswers
               && s.netServer->clientBytes().now == static_cast<long long>((polls - taken) * 10 + tail);
    };
    ASSERT_TRUE(waitUntil([&] { return heldUnread(cut.size()); }));
    ASSERT_TRUE(client.send(".5"));
    ASSERT_TRUE(waitUntil([&] { return heldUnread(cut.size() + 2); }));
    EXPECT_EQ(m->motionGate().mark().axis[0], stopsBefore.axis[0]);
    endPause(s, m);

    EXPECT_EQ(other.receive(5000), "Ok,MoveAxis");
    std::string got;
    EXPECT_TRUE(waitUntil(
        [&] {
            got += client.receive(100, 5);
            return got.find("MoveAxis") != std::string::npos;
        },
        std::chrono::seconds(60)));
    const std::vector<std::string> answers = textAnswers(got);
    ASSERT_EQ(answers.size(), polls + 1);
    EXPECT_EQ(answers.back(), "Ok,MoveAxis");
    // Both started the axis at the controller, which turns it at the rate
    // of one of them (the one the mount took last).
    const double degree = s.r.controller.model().stepsPerRev[0] / 360.0;
    const auto starts = [&] {
        const std::vector<std::string> frames = s.r.motionFrames();
        return std::count(frames.begin(), frames.end(), ":J1");
    };
    double speed = 0;
    EXPECT_TRUE(waitUntil([&] {
        speed = std::fabs(s.r.simulated.runningSpeed(0).value_or(0)) / degree;
        return starts() == 2 && (std::fabs(speed - 0.5) < 0.01 || std::fabs(speed - 1) < 0.02);
    })) << starts() << " starts, " << speed << "°/s";
    EXPECT_TRUE(s.r.connection->connected());
}

// A client asking for the position a few times a second, on one connection
// and by datagram, is served through a pause of the controller shorter than
// its silence window: every request answered once it answers again, in the
// order asked, and the connection stays open.
TEST(ServersOnTheMount, AClientPollingThroughAPauseGetsEveryAnswerInOrder)
{
    ServersOverUdp s(watchTiming(milliseconds(10000)));
    ASSERT_TRUE(s.connect());
    std::shared_ptr<Mount> m = s.r.mount();
    TcpClient poller(s.textPort);
    UdpClient datagrams(s.textPort);
    const char* const names[] = {"RightAscensionDeclinationGet", "AzimuthAltitudeGet", "TrackingGet"};
    std::vector<std::string> asked;
    std::string got;
    std::vector<std::string> gotByDatagram;
    const auto collect = [&] {
        got += poller.receive(0, 0);
        while (const std::optional<std::string> d = datagrams.receive(0))
            gotByDatagram.push_back(*d);
    };
    const Clock::time_point paused = Clock::now();
    s.r.simulated.setSilent(true);
    while (Clock::now() - paused < milliseconds(7500)) {
        const std::string name = names[asked.size() % 3];
        poller.send(name);
        datagrams.send(name);
        asked.push_back(name);
        std::this_thread::sleep_for(milliseconds(250));
        collect();
    }
    ASSERT_FALSE(m->controllerGone());
    EXPECT_FALSE(m->controllerAnswering()) << "the test needs the pause to last";
    s.r.simulated.setSilent(false);
    ASSERT_TRUE(waitUntil(
        [&] {
            collect();
            std::size_t answers = 0;
            for (std::size_t at = got.find("Ok,"); at != std::string::npos; at = got.find("Ok,", at + 3))
                ++answers;
            return gotByDatagram.size() >= asked.size() && answers >= asked.size();
        },
        milliseconds(10000)))
        << got;
    // The names answered, in order.
    std::vector<std::string> answered;
    for (std::size_t at = got.find("Ok,"); at != std::string::npos;) {
        const std::size_t next = got.find("Ok,", at + 3);
        const std::string one = got.substr(at + 3, (next == std::string::npos ? got.size() : next) - at - 3);
        answered.push_back(one.substr(0, one.find(',')));
        at = next;
    }
    EXPECT_EQ(answered, asked) << got;
    ASSERT_EQ(gotByDatagram.size(), asked.size());
    for (std::size_t i = 0; i < asked.size(); ++i)
        EXPECT_TRUE(startsWith(gotByDatagram[i], "Ok," + asked[i] + ",")) << i << ": " << gotByDatagram[i];
    EXPECT_EQ(poller.request("ServerVersion"), "Ok,ServerVersion,2,4,18");
    EXPECT_TRUE(s.r.connection->connected());
}

namespace {

// A mount whose latest reading the test scripts.
class ScriptedReadingMount : public MountTest::FakeMount {
public:
    std::function<Nullable<U_ASTRO_COORD>()> latest = [] { return Nullable<U_ASTRO_COORD>(); };
    Nullable<U_ASTRO_COORD> latestHDObsv() override { return latest(); }
};

// The text and one-letter servers on one host, in front of `mount`.
struct TextAndLetters {
    explicit TextAndLetters(const std::shared_ptr<IMount>& mount)
    {
        connection->setMount(mount);
        MzaRigOptions options;
        options.mountConnection = connection;
        text = std::make_unique<MzaRig>(options);
        text->store->saveInt(McpServer::kPortKey, letterPort);
        letters = MountBoundAppServer::create<McpServer>(text->location, text->astroCalc, text->clock, connection,
                                                         text->alignmentData, text->netServer, text->store);
        text->settle();
    }
    ~TextAndLetters() { letters.reset(); }

    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::unique_ptr<MzaRig> text;
    std::uint16_t letterPort = freePort();
    std::shared_ptr<McpServer> letters;
};

}  // namespace

// A position read answered as it arrives that fails there (the latest
// reading throws, as a pointing model that is not finite makes it) is
// answered as a failed request, over TCP and UDP, and every server goes on
// serving: the text server answers "Error", the one-letter server nothing.
TEST(ServersOnTheMount, AThrowAsARequestArrivesIsAnsweredAndTheServersGoOn)
{
    auto mount = std::make_shared<ScriptedReadingMount>();
    mount->latest = []() -> Nullable<U_ASTRO_COORD> { throw std::domain_error("the pointing model is not finite"); };
    TextAndLetters s(mount);
    TcpClient text(s.text->port);
    EXPECT_EQ(text.request("RightAscensionDeclinationGet"), "Error,RightAscensionDeclinationGet");
    EXPECT_EQ(text.request("ServerVersion"), "Ok,ServerVersion,2,4,18");
    UdpClient datagrams(s.text->port);
    EXPECT_EQ(datagrams.request("AzimuthGet"), "Error,AzimuthGet");
    EXPECT_EQ(datagrams.request("ServerVersion"), "Ok,ServerVersion,2,4,18");
    TcpClient letters(s.letterPort);
    EXPECT_EQ(oneLetterReplyTo(letters, "E"), "");
    EXPECT_EQ(oneLetterReplyTo(letters, "V"), std::string("\x02\x04\x12#"));
}

// A position read answered as it arrives is answered from the reading that
// let it be: a reading that ages out before the answer is made still
// answers it (the link, failing here, is never asked).
TEST(ServersOnTheMount, APositionAnsweredAsItArrivesUsesTheReadingItFound)
{
    auto mount = std::make_shared<ScriptedReadingMount>();
    mount->answerReads({}, {});
    std::atomic<bool> recent{false};
    // Recent at the first look of each request, aged out at any later one.
    mount->latest = [&recent]() -> Nullable<U_ASTRO_COORD> {
        if (recent.exchange(false))
            return U_ASTRO_COORD{0.3, 0.6};
        return {};
    };
    TextAndLetters s(mount);
    TcpClient text(s.text->port);
    for (const char* name : {"RightAscensionDeclinationGet", "AltitudeGet"}) {
        SCOPED_TRACE(name);
        recent = true;
        EXPECT_TRUE(startsWith(text.request(name), std::string("Ok,") + name + ",")) << name;
    }
    UdpClient datagrams(s.text->port);
    recent = true;
    EXPECT_TRUE(startsWith(datagrams.request("AzimuthGet").value_or(""), "Ok,AzimuthGet,"));
    TcpClient letters(s.letterPort);
    recent = true;
    const std::string position = oneLetterReplyTo(letters, "E");
    EXPECT_EQ(position.size(), 10u) << position;
}

// The latest reading's age is measured on the steady clock: a wall clock set
// back makes no old reading recent, and the server then asks the link.
TEST(ServersOnTheMount, AWallClockSetBackMakesNoOldReadingRecent)
{
    MountTest::MountWorld world;
    const std::shared_ptr<Mount> mount = world.makeEmulatedMount(MountMode_::EQ);
    ASSERT_TRUE(mount);
    ASSERT_TRUE(mount->readHDObsv().isOk());
    EXPECT_TRUE(mount->latestHDObsv().hasValue());
    world.clock->advance(PeriodicPositionReadTask::kPeriodMs + 1);
    EXPECT_FALSE(mount->latestHDObsv().hasValue());
    // Set back by an hour: the reading is as old as it was.
    world.clock->stepWall(-3600 * 1000);
    EXPECT_FALSE(mount->latestHDObsv().hasValue());
    EXPECT_FALSE(readingServingNow(*mount).hasValue());
    // A new reading is recent, and ages as time passes.
    ASSERT_TRUE(mount->readHDObsv().isOk());
    EXPECT_TRUE(mount->latestHDObsv().hasValue());
    world.clock->advance(PeriodicPositionReadTask::kPeriodMs + 1);
    EXPECT_FALSE(mount->latestHDObsv().hasValue());
}

namespace {

// A fake mount that, once armed, holds the first call of a read a request
// or a tick makes of it until the test lets it go, and notes the thread it
// is destroyed on.
class HeldMount : public MountTest::FakeMount {
public:
    struct Hold {
        std::mutex mutex;
        std::condition_variable changed;
        bool armed = false;
        bool inside = false;
        bool released = false;
        std::atomic<bool> destroyed{false};
        std::atomic<QThread*> destroyedOn{nullptr};

        void arm()
        {
            std::lock_guard<std::mutex> lock(mutex);
            armed = true;
        }
        bool waitInside()
        {
            std::unique_lock<std::mutex> lock(mutex);
            return changed.wait_for(lock, kWaitBound, [this] { return inside; });
        }
        void release()
        {
            {
                std::lock_guard<std::mutex> lock(mutex);
                released = true;
            }
            changed.notify_all();
        }
    };

    explicit HeldMount(std::shared_ptr<Hold> hold) : hold_(std::move(hold)) {}
    ~HeldMount() override
    {
        hold_->destroyedOn = QThread::currentThread();
        hold_->destroyed = true;
    }

    bool trackingEnabled() override { return holdHere(), FakeMount::trackingEnabled(); }
    CmdResp<U_ASTRO_COORD> recentHDObsv() override { return holdHere(), FakeMount::recentHDObsv(); }

private:
    void holdHere()
    {
        std::unique_lock<std::mutex> lock(hold_->mutex);
        if (!hold_->armed)
            return;
        hold_->armed = false;
        hold_->inside = true;
        hold_->changed.notify_all();
        hold_->changed.wait(lock, [this] { return hold_->released; });
    }

    const std::shared_ptr<Hold> hold_;
};

// The three servers on one host (ticking every 50 ms), in front of a
// connection the test fills.
struct ThreeServers {
    ThreeServers()
    {
        MzaRigOptions options;
        options.timing = {200, 50};
        options.mountConnection = connection;
        text = std::make_unique<MzaRig>(options);
        text->store->saveInt(McpServer::kPortKey, letterPort);
        text->store->saveInt(StellariumServer::kPortKey, planetariumPort);
        letters = MountBoundAppServer::create<McpServer>(text->location, text->astroCalc, text->clock, connection,
                                                         text->alignmentData, text->netServer, text->store);
        planetarium = MountBoundAppServer::create<StellariumServer>(text->astroCalc, text->clock, connection,
                                                                    text->netServer, text->store);
        text->settle();
    }
    ~ThreeServers()
    {
        letters.reset();
        planetarium.reset();
    }

    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::unique_ptr<MzaRig> text;
    std::uint16_t letterPort = freePort();
    std::uint16_t planetariumPort = freePort();
    std::shared_ptr<McpServer> letters;
    std::shared_ptr<StellariumServer> planetarium;
};

}  // namespace

// The mount, a QObject of the main thread whose destructor ends its tasks,
// joins its worker and tells the listeners of open Go-Tos, is destroyed on
// the main thread even when a request or a tick holds it past a disconnect
// and lets it go last, on a thread of the servers.
TEST(ServersOnTheMount, AMountDisconnectedWhileARequestHoldsItIsDestroyedOnTheMainThread)
{
    struct Case {
        const char* what;
        // Makes a server read the mount; returns what must stay open
        // meanwhile.
        std::function<std::shared_ptr<void>(ThreeServers&)> ask;
    };
    const Case cases[] = {
        {"a one-letter request",
         [](ThreeServers& s) {
             auto client = std::make_shared<TcpClient>(s.letterPort);
             client->send("t");
             return client;
         }},
        {"the planetarium server's tick",
         [](ThreeServers& s) { return std::make_shared<StellariumClient>(s.planetariumPort); }},
        {"a text request",
         [](ThreeServers& s) {
             auto client = std::make_shared<TcpClient>(s.text->port);
             client->send("TrackingGet");
             return client;
         }},
    };
    QThread* const mainThread = QThread::currentThread();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThreeServers s;
        auto hold = std::make_shared<HeldMount::Hold>();
        s.connection->setMount(std::make_shared<HeldMount>(hold));
        s.text->settle();
        hold->arm();
        const std::shared_ptr<void> client = c.ask(s);
        const bool held = hold->waitInside();
        // Disconnected: the connection lets its reference go here.
        s.connection->setMount(nullptr);
        hold->release();
        ASSERT_TRUE(held);
        ASSERT_TRUE(waitUntil([&] { return hold->destroyed.load(); }));
        EXPECT_EQ(hold->destroyedOn.load(), mainThread);
    }
}
