// The commands that act on the mount, against a scripted mount object (its
// state and outcomes set by the test) and against the emulated mount.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "core/threads/NullCancellable.h"
#include "common/TestAngles.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/FakeMount.h"
#include "net/MzaTestRig.h"
#include "net/fakes/MemoryStream.h"
#include "net/fakes/TextAnswers.h"
#include "net/fakes/UploadBlock.h"

using namespace Telk;
using namespace Telk::Test;
using MountTest::FakeMount;
using namespace Telk::Test::Angles;

namespace {

struct MountRig {
    std::shared_ptr<FakeMount> mount = std::make_shared<FakeMount>();
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::unique_ptr<MzaRig> rig;

    MountRig()
    {
        connection->setMount(mount);
        MzaRigOptions options;
        options.mountConnection = connection;
        rig = std::make_unique<MzaRig>(options);
    }
    std::string reply(const std::string& request)
    {
        return rig->server->processTextCommand(request.data(), request.size());
    }
    // A Go-To as asked() writes it, and the line the mount writes for a sync.
    static std::string slewLine(const std::string& name, AstroCoord c)
    {
        return fmt::format("slewToAsync '{}' {} {:.6f} {:.6f}", name, int(c.type), c.coord.coord1, c.coord.coord2);
    }
    std::string syncLine(U_ASTRO_COORD hd) { return fmt::format("syncTo(,5,{:.6f},{:.6f})", hd.coord1, hd.coord2); }
    // What the mount was asked, in order, each Go-To with its target.
    std::vector<std::string> asked()
    {
        const std::vector<MountTarget> targets = mount->targets();
        std::size_t next = 0;
        std::vector<std::string> out;
        for (const std::string& call : mount->calls()) {
            if (call.rfind("slewToAsync(", 0) == 0 && next < targets.size()) {
                const MountTarget& t = targets[next++];
                out.push_back(slewLine(t.name, t.coord));
            } else {
                out.push_back(call);
            }
        }
        return out;
    }
    U_ASTRO_COORD toHD(U_ASTRO_COORD c, CoordType kind) { return rig->astroCalc->calcCoord({c, kind}, HDObsv).coord; }
};

struct Exchange {
    std::string request, reply;
    std::vector<std::string> calls;  // what the mount was asked, in order
};

void expectExchanges(MountRig& r, const std::vector<Exchange>& cases)
{
    for (const Exchange& c : cases) {
        SCOPED_TRACE(c.request);
        r.mount->clearCalls();
        EXPECT_EQ(r.reply(c.request), c.reply);
        EXPECT_EQ(r.asked(), c.calls);
    }
}

// Serves a client's stream as the host does: calls the handler again while
// it leaves requests for later (those calls see what was buffered until
// then), and once it waits for more, reads on; the answers made later are
// made between calls. The most answers one call gave.
std::size_t serve(MzaServer& server, MemoryStream& stream)
{
    std::size_t mostPerCall = 0;
    for (;;) {
        const std::size_t answers = stream.answers;
        const std::size_t taken = stream.taken();
        stream.readLater = false;
        server.handleTcp(&stream);
        mostPerCall = std::max(mostPerCall, stream.answers - answers);
        stream.answerPending();
        if (stream.closed || (stream.readLater && stream.taken() == taken))
            return mostPerCall;
        if (stream.readLater)
            continue;
        if (!stream.moreThanBuffered())
            return mostPerCall;
        stream.readOn();
    }
}

}  // namespace

TEST(MzaMountCommandsTest, ReadsAndSetters)
{
    MountRig r;
    expectExchanges(r, {
        {"ServerTestCommunication", "Ok,ServerTestCommunication", {}},
        {"TrackingGet", "Ok,TrackingGet,0", {}},
        {"AtParkGet", "Ok,AtParkGet,0", {}},
        {"IsPulseGuidingGet", "Ok,IsPulseGuidingGet,0", {}},
        {"SlewingGet", "Ok,SlewingGet,0", {}},
        {"AlignmentModeGet", "Ok,AlignmentModeGet,2", {}},
        {"TrackingRateGet", "Ok,TrackingRateGet,0", {}},
        {"TrackingRatesGet", "Ok,TrackingRatesGet,0,1,2", {}},
        {"SideOfPierGet", "Ok,SideOfPierGet,1", {}},
        {"CanSlewAsyncGet", "Ok,CanSlewAsyncGet,1", {}},
        {"SlewToTarget", "Unimplemented,SlewToTarget", {}},
        {"AxisRates,0", "Ok,AxisRates,0,4", {}},
        {"GuideRateRightAscensionGet", "Ok,GuideRateRightAscensionGet,0.00206264806247", {}},
        {"TrackingSet,5", "Ok,TrackingSet", {"setTrackingEnabled(true)"}},
        {"TrackingSet,0", "Ok,TrackingSet", {"setTrackingEnabled(false)"}},
        {"TrackingSet,on", "Error,TrackingSet", {}},
        {"TrackingRateSet,2", "Ok,TrackingRateSet", {"setTrackingRate(2)"}},
        {"TrackingRateSet,3", "InvalidValue,TrackingRateSet", {}},
        {"TrackingRateSet,-1", "InvalidValue,TrackingRateSet", {}},
        {"SideOfPierSet,0", "Ok,SideOfPierSet", {"setSideOfPier(0)"}},
        {"SideOfPierSet,7", "InvalidValue,SideOfPierSet", {}},
        {"GuideRateDeclinationSet,0.002", "Ok,GuideRateDeclinationSet", {"setGuidingSpeed(1,0.000034907)"}},
        {"GuideRateDeclinationSet,fast", "Error,GuideRateDeclinationSet", {}},
        {"Park", "Ok,Park", {"parkAsync()"}},
        {"Unpark", "Ok,Unpark", {"unpark()"}},
        {"SetPark", "Ok,SetPark", {"setParkPositionAsync()"}},
        {"TelkMountClockGet", "Ok,TelkMountClockGet,123456789012", {}},
        {"SyncTelkMountClock", "Ok,SyncTelkMountClock", {"setMountClock()"}},
        {"StopTrackingTrailPoints", "Ok,StopTrackingTrailPoints", {"stopTrailPointsAsync()"}},
        {"TrailPointsTestRunCountDownSet,-1", "Error,TrailPointsTestRunCountDownSet", {}},
        {"TrailPointsTestRunCountDownSet,5000",
         "Ok,TrailPointsTestRunCountDownSet",
         {"setTestRunCountDown_Microsec(5000)"}},
        {"AddTrailPointsOffset,1,-2",
         "Ok,AddTrailPointsOffset,0.572957795131,-1.14591559026",
         {"addTrailPointsOffset(0.017453293,-0.034906585)"}},
        {"AddTrailPointsOffset,1", "Error,AddTrailPointsOffset", {}},
    });
    r.mount->with([](FakeMount::State& s) {
        s.tracking = true;
        s.mode = MountMode_::AZ;
        s.trackingRate = TrackingRate::Lunar;
        s.manualDirection[1] = -1;
    });
    expectExchanges(r, {
        {"TrackingGet", "Ok,TrackingGet,1", {}},
        {"AlignmentModeGet", "Ok,AlignmentModeGet,0", {}},
        {"TrackingRateGet", "Ok,TrackingRateGet,1", {}},
        {"SlewingGet", "Ok,SlewingGet,1", {}},
    });
    // A pulse being guided is not a slew.
    r.mount->with([](FakeMount::State& s) { s.pulseGuiding = true; });
    EXPECT_EQ(r.reply("SlewingGet"), "Ok,SlewingGet,0");
    // Without a rate, the rate of the target being tracked.
    r.mount->with([](FakeMount::State& s) {
        s.trackingRate = {};
        s.pointAndTrack = MountTarget{"comet", {{1, 0.2}, RDJNow}, TrackingRate::Solar};
    });
    EXPECT_EQ(r.reply("TrackingRateGet"), "Ok,TrackingRateGet,2");
}

TEST(MzaMountCommandsTest, MotionTakesOnlyNumbersInRange)
{
    MountRig r;
    const AstroCoord j2000Target = r.rig->astroCalc->calcCoord({{5.5 * kHour, 20 * kDeg}, RDJ2000}, RDJNow);
    expectExchanges(r, {
        {"MoveAxis,0,4.5", "InvalidValue,MoveAxis", {}},
        {"MoveAxis,2,1", "InvalidValue,MoveAxis", {}},
        {"MoveAxis,0,nan", "Error,MoveAxis", {}},
        {"MoveAxis,0", "Error,MoveAxis", {}},
        {"MoveAxis,0,-4", "Ok,MoveAxis", {"moveAxis(0,-0.069813)"}},
        {"AbortSlew", "Ok,AbortSlew", {"abortSlewAsync()"}},
        {"PulseGuide,4,100", "Error,PulseGuide", {}},
        {"PulseGuide,-1,100", "Error,PulseGuide", {}},
        {"PulseGuide,0,100", "Ok,PulseGuide", {"pulseGuideAxisAsync(1,true,100)"}},
        {"PulseGuide,1,100", "Ok,PulseGuide", {"pulseGuideAxisAsync(1,false,100)"}},
        {"PulseGuide,2,50", "Ok,PulseGuide", {"pulseGuideAxisAsync(0,true,50)"}},
        {"PulseGuide,3,50", "Ok,PulseGuide", {"pulseGuideAxisAsync(0,false,50)"}},
        {"SlewToAltAzAsync,400,10", "InvalidValue,SlewToAltAzAsync", {}},
        {"SlewToAltAzAsync,180,-1", "InvalidValue,SlewToAltAzAsync", {}},
        {"SlewToAltAzAsync,180,45",
         "Ok,SlewToAltAzAsync",
         {r.slewLine("", {{M_PI, M_PI / 4}, AzAltObsv})}},
        {"TargetDeclinationGet", "InvalidOperation,TargetDeclinationGet", {}},
        {"SlewToTargetAsync", "InvalidOperation,SlewToTargetAsync", {}},
        {"SlewToCoordinatesAsync,25,20", "InvalidValue,SlewToCoordinatesAsync", {}},
        {"SlewToCoordinatesAsync,5.5,-91", "InvalidValue,SlewToCoordinatesAsync", {}},
        {"SlewToCoordinatesAsync,5.5", "Error,SlewToCoordinatesAsync", {}},
        {"SlewToCoordinatesAsync,6,30",
         "Ok,SlewToCoordinatesAsync",
         {r.slewLine("Target", {{6 * kHour, 30 * kDeg}, RDJNow})}},
        // A third argument that is not an integer leaves the target as it was.
        {"SlewToCoordinatesAsync,5.5,20,x", "Error,SlewToCoordinatesAsync", {}},
        {"TargetRightAscensionGet", "Ok,TargetRightAscensionGet,6", {}},
        // Non-zero: the position is of J2000; the target keeps what was sent.
        {"SlewToCoordinatesAsync,5.5,20,1",
         "Ok,SlewToCoordinatesAsync",
         {r.slewLine("Target", j2000Target)}},
        {"TargetRightAscensionGet", "Ok,TargetRightAscensionGet,5.5", {}},
        {"TargetDeclinationGet", "Ok,TargetDeclinationGet,20", {}},
        {"SlewToTargetAsync",
         "Ok,SlewToTargetAsync",
         {r.slewLine("Target", {{5.5 * kHour, 20 * kDeg}, RDJNow})}},
        {"SyncToCoordinates,6,91", "InvalidValue,SyncToCoordinates", {}},
        {"SyncToCoordinates,6,30",
         "Ok,SyncToCoordinates",
         {r.syncLine(r.toHD({6 * kHour, 30 * kDeg}, RDJNow))}},
        {"SyncToTarget", "Ok,SyncToTarget", {r.syncLine(r.toHD({6 * kHour, 30 * kDeg}, RDJNow))}},
        {"SyncToAltAz,-1,10", "InvalidValue,SyncToAltAz", {}},
        {"SyncToAltAz,90,10", "Ok,SyncToAltAz", {r.syncLine(r.toHD({90 * kDeg, 10 * kDeg}, AzAltObsv))}},
    });
}

TEST(MzaMountCommandsTest, AParkedMountDoesNotMove)
{
    MountRig r;
    r.reply("TargetRightAscensionSet,1");
    r.reply("TargetDeclinationSet,10");
    r.mount->with([](FakeMount::State& s) { s.parked = true; });
    // The stops are answered as the protocol answers a parked mount, and
    // still act: they count (a motion asked before them, behind an unpark,
    // is refused) and the mount stops whatever holds the axes (a Go-To
    // another client started on the parked mount). Nothing moves.
    const MotionGate::Mark before = r.mount->motionGate().mark();
    EXPECT_EQ(r.reply("MoveAxis,1,0"), "InvalidOperation,MoveAxis");
    EXPECT_EQ(r.mount->motionGate().mark().axis[1], before.axis[1] + 1);
    EXPECT_EQ(r.mount->motionGate().mark().axis[0], before.axis[0]);
    EXPECT_EQ(r.reply("AbortSlew"), "InvalidOperation,AbortSlew");
    EXPECT_EQ(r.mount->motionGate().mark().axis[0], before.axis[0] + 1);
    EXPECT_EQ(r.mount->calls(), (std::vector<std::string>{"stopAxisAsync(1)", "abortSlewAsync()"}));
    r.mount->clearCalls();
    for (const char* request : {"MoveAxis,0,1", "SlewToAltAzAsync,10,10", "SlewToCoordinatesAsync,1,10",
                                "SlewToTargetAsync", "SyncToAltAz,10,10", "SyncToCoordinates,1,10", "SyncToTarget",
                                "PulseGuide,0,100"}) {
        SCOPED_TRACE(request);
        const std::string name = std::string(request).substr(0, std::string(request).find(','));
        EXPECT_EQ(r.reply(request), "InvalidOperation," + name);
    }
    EXPECT_TRUE(r.mount->calls().empty());
    expectExchanges(r, {
        {"AtParkGet", "Ok,AtParkGet,1", {}},
        {"Unpark", "Ok,Unpark", {"unpark()"}},
    });
}

TEST(MzaMountCommandsTest, GoTosTheMountRefusesAreErrorsAndLogged)
{
    struct Case {
        const char* why;
        Nullable<SlewToProhibition_::E> prohibition;
        const char* logged;
    };
    const Case cases[] = {
        {"near the Sun", SlewToProhibition_::TooCloseToSun, "too close to the Sun"},
        {"too low", SlewToProhibition_::AltitudeOutOfRange, "outside the altitude limits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MountRig r;
        r.mount->with([&](FakeMount::State& s) { s.prohibition = c.prohibition; });
        for (const char* request : {"SlewToCoordinatesAsync,6,30", "SlewToAltAzAsync,180,45", "SlewToTargetAsync"}) {
            SCOPED_TRACE(request);
            LogCapture log;
            const std::string name = std::string(request).substr(0, std::string(request).find(','));
            EXPECT_EQ(r.reply(request), "Error," + name);
            EXPECT_TRUE(log.contains(c.logged));
        }
    }
}

TEST(MzaMountCommandsTest, FailedMountCommandsAreSilentAndBrokenAnswersAreErrors)
{
    MountRig r;
    r.mount->with([](FakeMount::State& s) {
        s.hdObsvRead = CmdRetType_::Timeout;
        s.side = CmdResp<SideOfPier>(CmdRetType_::Nak);
        s.clock = CmdResp<std::int64_t>(CmdRetType_::Timeout);
        s.offset = CmdResp<U_ASTRO_COORD>(CmdRetType_::Nak);
        s.acceptGuidingSpeed = false;
        s.setClockRet = CmdRetType_::Nak;
        s.setSideRet = CmdRetType_::Nak;
    });
    for (const char* request :
         {"AzimuthGet", "AltitudeGet", "AzimuthAltitudeGet", "RightAscensionGet", "DeclinationGet",
          "RightAscensionDeclinationGet", "SideOfPierGet", "TelkMountClockGet", "AddTrailPointsOffset,1,1",
          "GuideRateRightAscensionSet,0.004", "SyncTelkMountClock"}) {
        SCOPED_TRACE(request);
        EXPECT_EQ(r.reply(request), "");
    }
    EXPECT_EQ(r.reply("SideOfPierSet,1"), "Error,SideOfPierSet");

    // A sync: refused is an Error, timed out is silence.
    r.mount->with([](FakeMount::State& s) { s.syncRet = CmdRetType_::Nak; });
    EXPECT_EQ(r.reply("SyncToAltAz,90,10"), "Error,SyncToAltAz");
    r.mount->with([](FakeMount::State& s) { s.syncRet = CmdRetType_::Timeout; });
    EXPECT_EQ(r.reply("SyncToAltAz,90,10"), "");

    // Neither a rate nor a tracked target: the read of nothing is caught
    // and answered, and the server goes on.
    r.mount->with([](FakeMount::State& s) {
        s.trackingRate = {};
        s.pointAndTrack = {};
    });
    LogCapture log;
    EXPECT_EQ(r.reply("TrackingRateGet"), "Error,TrackingRateGet");
    EXPECT_TRUE(log.contains("Read null Nullable"));
    EXPECT_EQ(r.reply("TrackingGet"), "Ok,TrackingGet,0");

    // Without trail points, the trail commands are not there.
    r.mount->with([](FakeMount::State& s) { s.canTrackTrails = false; });
    EXPECT_EQ(r.reply("AddTrailPointsOffset,x"), "Unimplemented,AddTrailPointsOffset");
    EXPECT_EQ(r.reply("TrailPointsTestRunCountDownSet,1"), "Unimplemented,TrailPointsTestRunCountDownSet");
}

TEST(MzaMountCommandsTest, PositionsInHoursAndDegrees)
{
    MountRig r;
    const U_ASTRO_COORD hd{-0.4, 0.7};
    r.mount->answerReads(hd, U_ASTRO_COORD{});
    const U_ASTRO_COORD rd = r.rig->astroCalc->calcCoord({hd, HDObsv}, RDJNow).coord;
    const U_ASTRO_COORD azAlt = r.rig->astroCalc->calcCoord({hd, HDObsv}, AzAltObsv).coord;
    auto values = [&](const std::string& name) {
        const std::vector<MzaArgument> reply = parseMzaArguments(r.reply(name));
        EXPECT_GE(reply.size(), 3u) << name;
        EXPECT_EQ(reply.at(0).toString(), "Ok");
        std::vector<double> v;
        for (std::size_t i = 2; i < reply.size(); ++i)
            v.push_back(reply[i].toDouble());
        return v;
    };
    const double raHours = rd.coord1 / kHour;
    const double decDeg = rd.coord2 / kDeg;
    const double azDeg = std::fmod(azAlt.coord1 / kDeg + 360.0, 360.0);
    const double altDeg = azAlt.coord2 / kDeg;
    EXPECT_GE(raHours, 0.0);
    EXPECT_LT(raHours, 24.0);
    const double tol = 1e-9;
    EXPECT_NEAR(values("RightAscensionGet").at(0), raHours, tol);
    EXPECT_NEAR(values("DeclinationGet").at(0), decDeg, tol);
    EXPECT_NEAR(values("RightAscensionDeclinationGet").at(1), decDeg, tol);
    EXPECT_NEAR(values("AzimuthGet").at(0), azDeg, tol);
    EXPECT_NEAR(values("AltitudeGet").at(0), altDeg, tol);
    EXPECT_NEAR(values("AzimuthAltitudeGet").at(0), azDeg, tol);
    EXPECT_NEAR(values("AzimuthAltitudeGet").at(1), altDeg, tol);
}

TEST(MzaMountCommandsTest, TrailTaskStatus)
{
    MountRig r;
    EXPECT_EQ(r.reply("TrackTrailPointsStatusGet"), "InvalidOperation,TrackTrailPointsStatusGet");
    struct Case {
        bool running;
        CmdRetType_::E result;
        const char* reply;
    };
    const Case cases[] = {
        {true, CmdRetType_::Timeout, "Ok,TrackTrailPointsStatusGet,0"},
        {false, CmdRetType_::Ok, "Ok,TrackTrailPointsStatusGet,1"},
        {false, CmdRetType_::Cancel, "Ok,TrackTrailPointsStatusGet,2"},
        {false, CmdRetType_::Nak, "Error,TrackTrailPointsStatusGet"},
        {false, CmdRetType_::Timeout, "Error,TrackTrailPointsStatusGet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        r.mount->with([&](FakeMount::State& s) {
            TrailPointsTaskInfo info;
            info.objectName = "ISS";
            info.cmdRet = QVariant::fromValue(CmdRet(c.result));
            s.trailInfo = info;
            s.trailTracking = c.running;
        });
        EXPECT_EQ(r.reply("TrackTrailPointsStatusGet"), c.reply);
    }
    // Stopping is the mount's trail stop, whether a trail runs or not (one
    // not started yet must not start).
    r.mount->clearCalls();
    EXPECT_EQ(r.reply("StopTrackingTrailPoints"), "Ok,StopTrackingTrailPoints");
    EXPECT_EQ(r.mount->calls(), std::vector<std::string>{"stopTrailPointsAsync()"});
}

TEST(MzaMountCommandsTest, ClearingTheSyncResetsThePointingModelOnItsThread)
{
    MountRig r;
    // Before a mount was adopted there is no default model to reset to:
    // the reset is left out on the model's thread, and logged.
    {
        LogCapture log;
        EXPECT_EQ(r.reply("Action,ClearSyncTo"), "Ok,Action,ClearSyncTo");
        EXPECT_TRUE(waitUntil([&] { return log.contains("Alignment reset ignored: no mount known yet"); }));
        EXPECT_FALSE(log.contains("ClearSyncTo failed"));
    }
    r.rig->perMountData->initWithMount(MountIdentity{{0x03, 0x10, 0x21}, MountMode_::EQ, 3});
    std::atomic<int> resets{0};
    std::atomic<bool> elsewhere{false};
    r.rig->alignmentData->changed.append([&] {
        ++resets;
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            elsewhere = true;
    });
    // Asked over the network, as a client asks.
    UdpClient client(r.rig->port);
    r.rig->settle();
    EXPECT_EQ(client.request("Action,ClearSyncTo"), "Ok,Action,ClearSyncTo");
    EXPECT_TRUE(waitUntil([&] { return resets == 1; }));
    EXPECT_TRUE(r.rig->alignmentData->hasAlignmentData());
    EXPECT_FALSE(elsewhere);
}

// --- the upload with a mount ----------------------------------------------------

TEST(MzaMountCommandsTest, AnUploadGoesToTheMountAndIsOkOnlyWhenTaken)
{
    MountRig r;
    r.rig->settle();
    TcpClient client(r.rig->port);
    // No points at all: the mount gets an empty trail.
    EXPECT_EQ(client.request(UploadBlock().request()), "Ok,TrackTrailPoints");

    UploadBlock block;
    block.name = "METEOR-M2";
    block.kind = 3;
    block.points = {{1.0, 0.5}, {1.01, 0.49}};
    EXPECT_EQ(client.request(block.request()), "Ok,TrackTrailPoints");

    r.mount->with([](FakeMount::State& s) { s.acceptTrail = false; });
    LogCapture log;
    EXPECT_EQ(client.request(block.request()), "Error,TrackTrailPoints");
    EXPECT_TRUE(log.contains("refused by the mount"));
    // The connection stays usable after a refusal.
    EXPECT_EQ(client.request("TrackingGet"), "Ok,TrackingGet,0");

    const std::vector<TrailPointsParam> trails = r.mount->trails();
    ASSERT_EQ(trails.size(), 3u);
    EXPECT_TRUE(trails[0].points.empty());
    EXPECT_EQ(trails[1].name, "METEOR-M2");
    EXPECT_EQ(trails[1].coordKind, 0u);
    EXPECT_TRUE(trails[1].inRadians);
    EXPECT_EQ(trails[1].startUnixMs, 1710936000500LL);
    ASSERT_EQ(trails[1].points.size(), 2u);
    EXPECT_EQ(trails[1].points[1].coord1, 1.01);
}

// Requests written just before an upload in one send, as a tracker that
// asks and uploads without waiting writes them, are answered as they would
// be alone, and the upload is taken and answered as when sent alone; so is
// a request written after it.
TEST(MzaMountCommandsTest, RequestsWrittenJustBeforeAnUploadAreAnsweredAndTheUploadTaken)
{
    MountRig r;
    r.rig->settle();
    UploadBlock block;
    block.name = "NOAA-19";
    block.points = {{1.0, 0.5}, {1.01, 0.49}};
    const std::string version = "Ok,ServerVersion,2,4,18";
    struct Case {
        const char* what;
        std::string before;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"nothing", "", {}},
        {"a request", "ServerVersion", {version}},
        {"two requests back to back", "SlewingGetServerVersion", {"Ok,SlewingGet,0", version}},
        {"text that is no request", "ServerVersion;", {"Unknown,ServerVersion;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t trails = r.mount->trails().size();
        TcpClient client(r.rig->port);
        ASSERT_TRUE(client.send(c.before + block.request() + "TrackingGet"));
        std::string got;
        EXPECT_TRUE(waitUntil([&] {
            got += client.receive(50, 5);
            return got.find("TrackingGet") != std::string::npos;
        })) << got;
        std::vector<std::string> expected = c.answers;
        expected.push_back("Ok,TrackTrailPoints");
        expected.push_back("Ok,TrackingGet,0");
        EXPECT_EQ(textAnswers(got), expected);
        const std::vector<TrailPointsParam> taken = r.mount->trails();
        ASSERT_EQ(taken.size(), trails + 1);
        EXPECT_EQ(taken.back().name, "NOAA-19");
        ASSERT_EQ(taken.back().points.size(), 2u);
        EXPECT_EQ(taken.back().points[1].coord2, 0.49);
    }
}

// Clients that set the target at once (over TCP and UDP, served on several
// request workers) never make a Go-To or a sync sample of one client's
// right ascension with another's declination: each command acts on its own
// values, and the stored pair is written and read as one.
TEST(MzaMountCommandsTest, EachGoToAndSyncActsOnItsOwnPairOfCoordinates)
{
    MountRig r;
    constexpr int kRounds = 3000;
    const U_ASTRO_COORD pairs[] = {{1 * kHour, 10 * kDeg}, {5 * kHour, 50 * kDeg}};
    const auto request = [](const char* command, U_ASTRO_COORD raDec) {
        return fmt::format("{},{:.6f},{:.6f}", command, raDec.coord1 / kHour, raDec.coord2 / kDeg);
    };
    std::atomic<bool> go{false};
    std::vector<std::thread> clients;
    for (const U_ASTRO_COORD& pair : pairs) {
        for (const char* command : {"SlewToCoordinatesAsync", "SyncToCoordinates"}) {
            clients.emplace_back([&, pair, command] {
                while (!go) {
                }
                for (int i = 0; i < kRounds; ++i) {
                    r.reply(request(command, pair));
                    r.reply(command[1] == 'l' ? "SlewToTargetAsync" : "SyncToTarget");
                }
            });
        }
    }
    go = true;
    for (std::thread& t : clients)
        t.join();

    const auto isOneOf = [&](U_ASTRO_COORD c, CoordType kind) {
        for (const U_ASTRO_COORD& pair : pairs) {
            const U_ASTRO_COORD expected = kind == HDObsv ? r.toHD(pair, RDJNow) : pair;
            if (std::fabs(c.coord1 - expected.coord1) < 1e-9 && std::fabs(c.coord2 - expected.coord2) < 1e-9)
                return true;
        }
        return false;
    };
    const std::vector<MountTarget> targets = r.mount->targets();
    EXPECT_EQ(targets.size(), 2u * 2 * kRounds);
    int mixed = 0;
    for (const MountTarget& t : targets)
        mixed += isOneOf(t.coord.coord, RDJNow) ? 0 : 1;
    EXPECT_EQ(mixed, 0) << "Go-Tos to a mixed target";
    int syncs = 0;
    for (const std::string& call : r.mount->callsOf("syncTo(")) {
        double a = 0, b = 0;
        ASSERT_EQ(std::sscanf(call.c_str(), "syncTo(,5,%lf,%lf)", &a, &b), 2) << call;
        // The line keeps six decimals.
        bool known = false;
        for (const U_ASTRO_COORD& pair : pairs) {
            const U_ASTRO_COORD hd = r.toHD(pair, RDJNow);
            known = known || (std::fabs(a - hd.coord1) < 2e-6 && std::fabs(b - hd.coord2) < 2e-6);
        }
        EXPECT_TRUE(known) << call;
        ++syncs;
    }
    EXPECT_EQ(syncs, 2 * 2 * kRounds);
}

// A read that holds several whole requests back to back, each a name the
// server knows with arguments of a form it takes, is taken as those
// requests, each as it would be alone, in order: a stop among them acts as
// it arrives, and overtakes a motion asked before it in the same read. A
// read that is one request stays one, and so does one that cuts into known
// requests in no way.
TEST(MzaMountCommandsTest, RequestsSentBackToBackAreTakenOneByOne)
{
    MountRig r;
    const auto answers = [&r](const std::string& read) {
        std::vector<std::string> out;
        for (INetServer::Answer& a : r.rig->server->answerTextRequests(read.data(), read.size())) {
            NullCancellable wanted;
            out.push_back(a.work ? a.work(wanted) : a.now);
        }
        return out;
    };
    using Answers = std::vector<std::string>;
    const std::string version = "Ok,ServerVersion,2,4,18";
    EXPECT_EQ(answers("ServerVersionServerVersion"), (Answers{version, version}));
    EXPECT_EQ(answers("SlewingGetMoveAxis,0,0"), (Answers{"Ok,SlewingGet,0", "Ok,MoveAxis"}));
    EXPECT_EQ(answers("TargetRightAscensionSet,5.5TargetDeclinationSet,-20.25TargetDeclinationGet"),
              (Answers{"Ok,TargetRightAscensionSet", "Ok,TargetDeclinationSet", "Ok,TargetDeclinationGet,-20.25"}));
    EXPECT_EQ(answers("SlewToCoordinatesAsync,5.5,20,1AbortSlew").size(), 2u);
    EXPECT_EQ(answers("Action,ClearSyncToServerVersion"), (Answers{"Ok,Action,ClearSyncTo", version}));
    // The rate 4 arrived before the stop glued to it: it never starts.
    r.mount->clearCalls();
    const Answers moveThenStop = answers("MoveAxis,0,4MoveAxis,0,0");
    ASSERT_EQ(moveThenStop.size(), 2u);
    EXPECT_EQ(moveThenStop[0], "Error,MoveAxis");
    EXPECT_EQ(moveThenStop[1], "Ok,MoveAxis");
    for (const std::string& call : r.mount->calls()) {
        if (call.rfind("moveAxis(", 0) == 0) {
            EXPECT_EQ(call, "moveAxis(0,0.000000)");
        }
    }

    // One request, whatever it holds.
    EXPECT_EQ(answers("MoveAxis,0,0"), (Answers{"Ok,MoveAxis"}));
    EXPECT_EQ(answers("ServerVersion,ServerVersion"), (Answers{version}));
    EXPECT_EQ(answers("ServerVersion"), (Answers{version}));
    // No way to cut it into known requests with their arguments.
    EXPECT_EQ(answers("SlewingGetFoo"), (Answers{"Unknown,SlewingGetFoo"}));
    EXPECT_EQ(answers("MoveAxis,0"), (Answers{"Error,MoveAxis"}));
    EXPECT_EQ(answers("SlewingGetMoveAxis,0"), (Answers{"Unknown,SlewingGetMoveAxis"}));
    EXPECT_EQ(answers("MoveAxis,0,4SlewingGe"), (Answers{"Error,MoveAxis"}));
    EXPECT_EQ(answers(""), (Answers{"Unknown,"}));
}

// Requests a client writes back to back on one connection, without waiting
// for answers, are each answered, in order, however many it writes at once:
// more than one read is taken as at a time, more than a read of the stream
// holds (the request a read cuts is read with what follows, never taken
// short: the last value set is the one read back), and many times what the
// server reads at a time.
TEST(MzaMountCommandsTest, RequestsWrittenBackToBackOnAConnectionAreEachAnswered)
{
    MountRig r;
    r.rig->settle();
    struct Case {
        const char* what;
        std::string sent;
        std::vector<std::string> answers;
    };
    const auto versions = [](int count) {
        Case c{"", "", std::vector<std::string>(count, "Ok,ServerVersion,2,4,18")};
        for (int i = 0; i < count; ++i)
            c.sent += "ServerVersion";
        return c;
    };
    // Declinations of every length the values have (written with `zeros`
    // more digits that change nothing), then the last read back.
    const auto declinations = [](int count, std::size_t zeros) {
        const auto value = [](int i) { return fmt::format("{}.25", i % 170 - 85); };
        Case c{"", "", std::vector<std::string>(count, "Ok,TargetDeclinationSet")};
        for (int i = 0; i < count; ++i)
            c.sent += "TargetDeclinationSet," + value(i) + std::string(zeros, '0');
        c.sent += "TargetDeclinationGet";
        c.answers.push_back("Ok,TargetDeclinationGet," + value(count - 1));
        return c;
    };
    Case cases[] = {versions(MzaServer::kMaxRequestsPerRead + 1), declinations(100, 0), declinations(100, 24),
                    declinations(2000, 0)};
    cases[0].what = "one request more than a read is taken as";
    cases[1].what = "100 requests, 2.6 KB";
    cases[2].what = "100 requests of some 50 bytes: fewer than a read is taken as fit in one";
    cases[3].what = "2,000 requests, 52 KB";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TcpClient client(r.rig->port);
        ASSERT_TRUE(client.send(c.sent));
        std::string got;
        std::vector<std::string> answers;
        // Until all have come, or one that came (and is whole: another
        // follows it) is not the one expected.
        const auto settled = [&] {
            got += client.receive(100, 5);
            answers = textAnswers(got);
            if (answers.size() >= c.answers.size())
                return true;
            for (std::size_t k = 0; k + 1 < answers.size(); ++k) {
                if (answers[k] != c.answers[k])
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(waitUntil(settled));
        std::size_t same = 0;
        while (same < answers.size() && same < c.answers.size() && answers[same] == c.answers[same])
            ++same;
        EXPECT_EQ(same, c.answers.size()) << "then " << (same < answers.size() ? answers[same].substr(0, 80) : "none")
                                          << ", of " << answers.size() << " answers";
        EXPECT_EQ(answers.size(), c.answers.size());
    }
}

// A park is a stop, counted once, as the request arrives: a motion that
// arrived before it is refused at its turn, one that arrived after it is
// taken although its turn comes after the park's.
TEST(MzaMountCommandsTest, AParkCountsAsAStopOnceAsItArrives)
{
    MountRig r;
    const auto arrive = [&](const std::string& request) {
        return r.rig->server->answerTextCommand(request.data(), request.size());
    };
    const auto answer = [](INetServer::Answer& a) {
        NullCancellable wanted;
        return a.work ? a.work(wanted) : a.now;
    };
    const MotionGate::Mark before = r.mount->motionGate().mark();
    INetServer::Answer earlier = arrive("MoveAxis,0,2");
    INetServer::Answer park = arrive("Park");
    const MotionGate::Mark arrived = r.mount->motionGate().mark();
    EXPECT_EQ(arrived.axis[0], before.axis[0] + 1);
    EXPECT_EQ(arrived.axis[1], before.axis[1] + 1);
    INetServer::Answer later = arrive("MoveAxis,1,2");

    EXPECT_EQ(answer(park), "Ok,Park");
    EXPECT_EQ(r.mount->motionGate().mark().axis[0], arrived.axis[0]);
    EXPECT_EQ(r.mount->motionGate().mark().axis[1], arrived.axis[1]);
    EXPECT_EQ(answer(earlier), "Error,MoveAxis");
    EXPECT_EQ(answer(later), "Ok,MoveAxis");
    EXPECT_EQ(r.mount->calls(), (std::vector<std::string>{"parkAsync()", "moveAxis(1,0.034907)"}));
}

// A client whose answers are at their bound has its requests taken one at
// a time, each once the answer before it has gone out. A stop it wrote
// behind them counts at the mount's gate as it arrives, and is answered in
// its turn: a motion the client wrote before the stop is refused when its
// turn comes before the stop is taken, whether the server took that motion
// before the stop arrived or after; one written after the stop starts. A
// park counts there once; an axis's rate 0 for that axis alone.
TEST(MzaMountCommandsTest, AStopBehindTheAnswersBoundCountsAsItArrives)
{
    struct Case {
        const char* what;
        std::string sent;
        // The stops counted on each axis once the client has written it
        // all, its first request taken, and once every request is answered.
        MotionGate::Mark arrived;
        MotionGate::Mark answered;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"an abort", "MoveAxis,0,2SlewingGetMoveAxis,1,2AbortSlewMoveAxis,0,3", {{1, 1}}, {{2, 2}},
         {"Error,MoveAxis", "Ok,SlewingGet,0", "Error,MoveAxis", "Ok,AbortSlew", "Ok,MoveAxis"}},
        {"a trail stop", "MoveAxis,0,2StopTrackingTrailPoints", {{1, 1}}, {{2, 2}},
         {"Error,MoveAxis", "Ok,StopTrackingTrailPoints"}},
        {"a park", "MoveAxis,0,2SlewingGetParkMoveAxis,1,2", {{1, 1}}, {{1, 1}},
         {"Error,MoveAxis", "Ok,SlewingGet,0", "Ok,Park", "Ok,MoveAxis"}},
        {"the first axis's rate 0", "MoveAxis,1,2MoveAxis,0,2MoveAxis,0,0MoveAxis,0,3", {{1, 0}}, {{2, 0}},
         {"Ok,MoveAxis", "Error,MoveAxis", "Ok,MoveAxis", "Ok,MoveAxis"}},
        // A stop written before a park has no say over it: the park, and
        // what follows it, count as asked after the stop.
        {"an abort, then a park", "MoveAxis,0,2AbortSlewParkMoveAxis,1,2", {{2, 2}}, {{3, 3}},
         {"Error,MoveAxis", "Ok,AbortSlew", "Ok,Park", "Ok,MoveAxis"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MountRig r;
        const MotionGate::Mark before = r.mount->motionGate().mark();
        const auto counted = [&] {
            const MotionGate::Mark now = r.mount->motionGate().mark();
            return std::make_pair(now.axis[0] - before.axis[0], now.axis[1] - before.axis[1]);
        };
        MemoryStream stream(c.sent);
        stream.room = 1;
        r.rig->server->handleTcp(&stream);
        ASSERT_EQ(stream.answers, 1u);
        stream.room = 0;
        r.rig->server->handleTcp(&stream);
        EXPECT_EQ(stream.answers, 1u);
        EXPECT_TRUE(stream.readLater);
        EXPECT_EQ(counted(), std::make_pair(c.arrived.axis[0], c.arrived.axis[1]));
        // Each request's turn, then the next one taken.
        stream.room = 1;
        for (;;) {
            stream.answerPending();
            const std::size_t taken = stream.taken();
            if (stream.bytesAvailable() == 0)
                break;
            r.rig->server->handleTcp(&stream);
            if (stream.taken() == taken)
                break;
        }
        EXPECT_EQ(stream.taken(), c.sent.size());
        EXPECT_EQ(textAnswers(stream.out), c.answers);
        EXPECT_EQ(counted(), std::make_pair(c.answered.axis[0], c.answered.axis[1]));
    }
}

// A stop at the very end of what a client at its bound has written counts
// once as it arrives, however often the server is called meanwhile; when
// more arrives behind it, it is not counted again, and a further stop is.
TEST(MzaMountCommandsTest, AStopAtTheEndOfWhatHasArrivedCountsOnce)
{
    MountRig r;
    const MotionGate::Mark before = r.mount->motionGate().mark();
    const auto counted = [&] { return r.mount->motionGate().mark().axis[0] - before.axis[0]; };
    MemoryStream stream("MoveAxis,0,2SlewingGet");
    stream.room = 1;
    r.rig->server->handleTcp(&stream);
    ASSERT_EQ(stream.answers, 1u);
    stream.room = 0;
    stream.arrive("AbortSlew");
    for (int call = 0; call < 3; ++call)
        r.rig->server->handleTcp(&stream);
    EXPECT_EQ(counted(), 1u);
    stream.arrive("SlewingGet");
    r.rig->server->handleTcp(&stream);
    EXPECT_EQ(counted(), 1u);
    stream.arrive("AbortSlew");
    r.rig->server->handleTcp(&stream);
    EXPECT_EQ(counted(), 2u);
    // Then each in its turn, the stops counted again as taken.
    stream.room = 1 << 20;
    stream.answerPending();
    r.rig->server->handleTcp(&stream);
    stream.answerPending();
    EXPECT_EQ(stream.taken(), std::string("MoveAxis,0,2SlewingGetAbortSlewSlewingGetAbortSlew").size());
    EXPECT_EQ(textAnswers(stream.out), (std::vector<std::string>{"Error,MoveAxis", "Ok,SlewingGet,0", "Ok,AbortSlew",
                                                                 "Ok,SlewingGet,0", "Ok,AbortSlew"}));
}

namespace {

// A client whose first request (a motion, its answer waiting) was taken and
// whose answers are then at their bound: `pieces` arrive one after the
// other, the server called at each; then the client has room again and
// everything is taken and answered. With a window, the host reads that many
// bytes at most at a time, so that an upload is read in pieces.
struct BoundClient {
    MountRig r;
    MemoryStream stream;
    MotionGate::Mark before = r.mount->motionGate().mark();

    explicit BoundClient(const std::string& first, std::size_t window = 0)
        : stream(window ? MemoryStream(first, window) : MemoryStream(first))
    {
        stream.room = 1;
        r.rig->server->handleTcp(&stream);
        EXPECT_EQ(stream.answers, 1u);
        stream.room = 0;
    }
    // The stops counted at the mount's gate since, both axes together.
    std::uint64_t counted() const
    {
        const MotionGate::Mark now = r.mount->motionGate().mark();
        return now.axis[0] - before.axis[0] + now.axis[1] - before.axis[1];
    }
    // The stops counted once each piece had arrived.
    std::vector<std::uint64_t> arrive(const std::vector<std::string>& pieces)
    {
        std::vector<std::uint64_t> out;
        for (const std::string& piece : pieces) {
            stream.arrive(piece);
            stream.readOn();
            r.rig->server->handleTcp(&stream);
            out.push_back(counted());
        }
        return out;
    }
    std::vector<std::string> answerAll()
    {
        stream.room = 1 << 20;
        stream.answerPending();
        serve(*r.rig->server, stream);
        return textAnswers(stream.out);
    }
    // The motions and trails the mount took, in order.
    std::vector<std::string> motions()
    {
        std::vector<std::string> out;
        for (const std::string& call : r.mount->calls()) {
            if (call.rfind("moveAxis(", 0) == 0 || call.rfind("trackTrailPointsAsync(", 0) == 0)
                out.push_back(call);
        }
        return out;
    }
};

}  // namespace

// A motion a client at its answers' bound writes in two pieces, cut where
// its rate begins (the beginning reads as rate 0: "MoveAxis,0,0" of
// "MoveAxis,0,0.5") or after the rate's first digit, counts no stop as it
// arrives: every request is answered as when the motion is written whole,
// and each motion answered Ok reaches the mount. A rate 0 at the very end
// of what has arrived counts once a byte follows it (the next request's
// first letter ends the number), or when it is taken; a stop that cannot
// grow into another request counts there at once.
TEST(MzaMountCommandsTest, ARequestCountsAsAStopAheadOnlyOnceWhole)
{
    struct Case {
        const char* what;
        std::string first;
        std::vector<std::string> pieces;
        // The stops counted once each piece had arrived.
        std::vector<std::uint64_t> counted;
        std::vector<std::string> answers;
        std::vector<std::string> motions;
    };
    const std::vector<std::string> okOkOk{"Ok,MoveAxis", "Ok,SlewingGet,0", "Ok,MoveAxis"};
    const Case cases[] = {
        {"rate 0, then .5", "MoveAxis,0,2", {"SlewingGetMoveAxis,0,0", ".5"}, {0, 0}, okOkOk,
         {"moveAxis(0,0.034907)", "moveAxis(0,0.008727)"}},
        {"rate 0., then 25", "MoveAxis,0,2", {"SlewingGetMoveAxis,0,0.", "25"}, {0, 0}, okOkOk,
         {"moveAxis(0,0.034907)", "moveAxis(0,0.004363)"}},
        {"rate -0, then .75", "MoveAxis,1,2", {"SlewingGetMoveAxis,1,-0", ".75"}, {0, 0}, okOkOk,
         {"moveAxis(1,0.034907)", "moveAxis(1,-0.013090)"}},
        {"a rate cut after its first digit", "MoveAxis,0,2", {"SlewingGetMoveAxis,0,1", ".5"}, {0, 0}, okOkOk,
         {"moveAxis(0,0.034907)", "moveAxis(0,0.026180)"}},
        {"rate 0, then the next request's first letter", "MoveAxis,0,2", {"SlewingGetMoveAxis,0,0", "S", "lewingGet"},
         {0, 1, 1}, {"Error,MoveAxis", "Ok,SlewingGet,0", "Ok,MoveAxis", "Ok,SlewingGet,0"}, {"moveAxis(0,0.000000)"}},
        {"a trail stop at the very end", "MoveAxis,0,2", {"SlewingGetStopTrackingTrailPoints"}, {2},
         {"Error,MoveAxis", "Ok,SlewingGet,0", "Ok,StopTrackingTrailPoints"}, {}},
        {"a park at the very end", "MoveAxis,0,2", {"SlewingGetPark"}, {2},
         {"Error,MoveAxis", "Ok,SlewingGet,0", "Ok,Park"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoundClient client(c.first);
        EXPECT_EQ(client.arrive(c.pieces), c.counted);
        EXPECT_EQ(client.answerAll(), c.answers);
        EXPECT_EQ(client.motions(), c.motions);
    }
}

// A stop a client at its answers' bound writes behind a trail-point upload
// counts as it arrives: the look ahead passes over the upload's block by
// the length its header declares, once the header has arrived, without
// reading what the block holds, its extension included. The motion written
// before the upload, and the upload's trail, count as asked before the
// stop: both refused; a motion written after the stop runs, also when the
// host reads the upload a few bytes at a time. An upload whose header the
// server refuses ends the look (where its block ends is not known): nothing
// behind it counts, and it is answered as ever.
TEST(MzaMountCommandsTest, AStopBehindAnUploadCountsAsItArrives)
{
    UploadBlock block;
    block.name = "NOAA-19";
    block.points = {{1.0, 0.5}, {1.01, 0.49}};
    // An extension that reads as stops, not to be taken as any.
    UploadBlock withExtension = block;
    withExtension.extension = "AbortSlewParkMoveAxis,0,0";
    // An extension longer than the points: a look that passed over the
    // header and the points alone would land inside it.
    UploadBlock longExtension = block;
    for (int i = 0; i < 6; ++i)
        longExtension.extension += "AbortSlew";
    ASSERT_GT(longExtension.extension.size(), 16 * block.points.size());
    UploadBlock refused = block;
    refused.kind = 4;
    const std::string upload = block.request();
    const std::size_t header = std::string("TrackTrailPoints,").size() + 164;
    struct Case {
        const char* what;
        std::vector<std::string> pieces;
        std::vector<std::uint64_t> counted;
        std::vector<std::string> answers;
        std::vector<std::string> motions;
        // How many bytes the host reads at a time (0: all there is).
        std::size_t window = 0;
    };
    const Case cases[] = {
        {"an upload and a stop", {"SlewingGet" + upload + "AbortSlew"}, {2},
         {"Error,MoveAxis", "Ok,SlewingGet,0", "Error,TrackTrailPoints", "Ok,AbortSlew"}, {}},
        {"the header in pieces, the stop behind the rest",
         {"SlewingGet" + upload.substr(0, header - 1), upload.substr(header - 1, 1),
          upload.substr(header) + "AbortSlew"},
         {0, 0, 2}, {"Error,MoveAxis", "Ok,SlewingGet,0", "Error,TrackTrailPoints", "Ok,AbortSlew"}, {}},
        {"an extension that reads as stops", {"SlewingGet" + withExtension.request() + "SlewingGet"}, {0},
         {"Ok,MoveAxis", "Ok,SlewingGet,0", "Ok,TrackTrailPoints", "Ok,SlewingGet,0"},
         {"moveAxis(0,0.034907)", "trackTrailPointsAsync(NOAA-19,2)"}},
        {"a header the server refuses", {"SlewingGet" + refused.request() + "AbortSlew"}, {0},
         {"Ok,MoveAxis", "Ok,SlewingGet,0", "Error,TrackTrailPoints"}, {"moveAxis(0,0.034907)"}},
        {"an extension longer than the points, then a stop",
         {"SlewingGet" + longExtension.request() + "AbortSlew"}, {2},
         {"Error,MoveAxis", "Ok,SlewingGet,0", "Error,TrackTrailPoints", "Ok,AbortSlew"}, {}},
        {"that upload, a stop and a motion", {"SlewingGet" + longExtension.request() + "AbortSlewMoveAxis,0,3"}, {2},
         {"Error,MoveAxis", "Ok,SlewingGet,0", "Error,TrackTrailPoints", "Ok,AbortSlew", "Ok,MoveAxis"},
         {"moveAxis(0,0.052360)"}},
        {"that upload read in pieces, a stop and a motion",
         {"SlewingGet" + longExtension.request() + "AbortSlewMoveAxis,0,3"}, {2},
         {"Error,MoveAxis", "Ok,SlewingGet,0", "Error,TrackTrailPoints", "Ok,AbortSlew", "Ok,MoveAxis"},
         {"moveAxis(0,0.052360)"}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoundClient client("MoveAxis,0,2", c.window);
        EXPECT_EQ(client.arrive(c.pieces), c.counted);
        EXPECT_EQ(client.answerAll(), c.answers);
        EXPECT_EQ(client.motions(), c.motions);
    }
}

// However small the requests one read of a stream or one datagram holds
// back to back, no more than kMaxRequestsPerRead of them are taken from
// it, each kMaxRequestBytes at most: one read holds the server's thread for
// a bounded time and buys a bounded number of answers. On a stream the
// further requests are taken at the next reads, none lost, whether the
// stream has all arrived or the host reads it a few kilobytes at a time; a
// datagram that holds more is answered as one unknown request. Nor does a
// read that cannot be taken apart hold the server's thread: the scan looks
// at each byte a bounded number of times, whatever the read holds (a long
// argument of junk is passed over, not tried at every length).
TEST(MzaMountCommandsTest, OneReadYieldsABoundedNumberOfAnswersForBoundedWork)
{
    MountRig r;
    const auto repeat = [](const std::string& request, std::size_t times) {
        std::string out;
        for (std::size_t i = 0; i < times; ++i)
            out += request;
        return out;
    };
    const std::size_t most = MzaServer::kMaxRequestsPerRead;
    const std::size_t longest = MzaServer::kMaxRequestBytes;
    const std::string declination = "TargetDeclinationSet,";
    // With it, a request of exactly the longest length.
    const std::string longestArgument = std::string(longest - declination.size() - 1, '0') + "1";
    const std::string version = "ServerVersion";
    const std::string versionAnswer = "Ok,ServerVersion,2,4,18";
    struct Case {
        const char* what;
        std::string read;
        // Over a stream: how many answers, and the last.
        std::size_t streamAnswers;
        std::string streamLast;
        // In one datagram: how many answers, and the answer when it is one
        // request.
        std::size_t datagramAnswers;
        std::string one;
    };
    const Case cases[] = {
        {"as many requests as a read is taken as", repeat(version, most), most, versionAnswer, most, ""},
        {"one request more", repeat(version, most + 1), most + 1, versionAnswer, 1,
         "Unknown," + repeat(version, most + 1)},
        {"5,000 requests", repeat(version, 5000), 5000, versionAnswer, 1, "Unknown," + repeat(version, 5000)},
        {"7,000 stops", repeat("AbortSlew", 7000), 7000, "Ok,AbortSlew", 1, "Unknown," + repeat("AbortSlew", 7000)},
        {"the longest request, then another", declination + longestArgument + version, 2, versionAnswer, 2, ""},
        // Over a stream, a request too long is cut after the longest length.
        {"a byte longer, then another", declination + "0" + longestArgument + version, 2, "Unknown,1" + version, 1,
         "Error,TargetDeclinationSet"},
        {"a long argument of junk", declination + std::string(30000, 'T'), 30, "Unknown," + std::string(325, 'T'), 1,
         "Error,TargetDeclinationSet"},
        {"a datagram's worth of junk", declination + std::string(65000, 'T'), 64, "Unknown," + std::string(509, 'T'),
         1, "Error,TargetDeclinationSet"},
        {"long numbers, each before a name", repeat("MoveAxis,0," + std::string(900, '0') + "1", most + 1), most + 1,
         "Ok,MoveAxis", 1, "Error,MoveAxis"},
        {"an exponent's letter beginning a name", repeat("MoveAxis,0,1EquatorialSystemGet", 1000), 2000,
         "Ok,EquatorialSystemGet,1", 1, "Error,MoveAxis"},
    };
    // Each byte is read against the names it may begin or go on, and once
    // or twice within an argument; never for every length an argument
    // might have.
    constexpr std::size_t kExaminedPerByte = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.mount->clearCalls();
        std::vector<std::string> replies;
        for (INetServer::Answer& a : r.rig->server->answerTextRequests(c.read.data(), c.read.size())) {
            NullCancellable wanted;
            replies.push_back(a.work ? a.work(wanted) : a.now);
        }
        EXPECT_EQ(replies.size(), c.datagramAnswers);
        if (c.datagramAnswers == 1 && replies.size() == 1) {
            EXPECT_EQ(replies.front(), c.one);
            // Nothing that it holds acts.
            EXPECT_EQ(r.mount->calls(), std::vector<std::string>{});
        }
        const INetServer::Answer datagram = r.rig->server->handleUdp(CBytes(c.read));
        EXPECT_EQ(1 + datagram.more.size(), c.datagramAnswers);
        EXPECT_LE(r.rig->server->requestsBackToBack(c.read.data(), c.read.size()).bytesExamined,
                  kExaminedPerByte * c.read.size());

        // All arrived, a little more than the longest request buffered at a
        // time, and as much as the host buffers.
        for (const std::size_t window : {std::size_t(0), longest + 76, std::size_t(4096)}) {
            SCOPED_TRACE(window);
            MemoryStream stream(c.read, window);
            const std::size_t mostPerCall = serve(*r.rig->server, stream);
            EXPECT_EQ(stream.taken(), c.read.size());
            EXPECT_LE(mostPerCall, most);
            const std::vector<std::string> answers = textAnswers(stream.out);
            EXPECT_EQ(answers.size(), c.streamAnswers);
            EXPECT_EQ(answers.empty() ? "" : answers.back(), c.streamLast);
        }
        // A read of the stream, scanned twice at most (once more a byte
        // shorter when it ends just after an exponent's letter).
        const std::size_t read = std::min(longest, c.read.size());
        EXPECT_LE(r.rig->server->requestsBackToBack(c.read.data(), read, true).bytesExamined,
                  2 * kExaminedPerByte * read);
    }
}

// A read the stream goes on past (it holds more than the read) may end
// inside a request: the whole requests before that one are taken, and that
// one is read with what follows, never taken short. A read that is all the
// stream holds is taken whole, and so, as one request, is a read as long as
// the longest request. The beginning of an upload ends the read's
// requests, as the end of what the client wrote does. No more are taken
// than the client has room for answers: the rest is left for a later call.
TEST(MzaMountCommandsTest, AReadTheStreamGoesOnPastLeavesItsLastRequestForTheNext)
{
    MountRig r;
    const std::string version = "Ok,ServerVersion,2,4,18";
    const auto repeat = [](const std::string& request, std::size_t times) {
        std::string out;
        for (std::size_t i = 0; i < times; ++i)
            out += request;
        return out;
    };
    struct Case {
        const char* what;
        std::string read;
        bool goesOn;
        std::size_t most;
        std::vector<std::string> answers;
        std::size_t used;
        // The target's declination read back after it ("": not read).
        std::string declination;
    };
    const std::string twoValues = "TargetDeclinationSet,12.25TargetDeclinationSet,1";
    const Case cases[] = {
        {"a value cut short", twoValues, true, 32, {"Ok,TargetDeclinationSet"}, 26, "12.25"},
        {"the same, all the client wrote", twoValues, false, 32,
         {"Ok,TargetDeclinationSet", "Ok,TargetDeclinationSet"}, twoValues.size(), "1"},
        {"a name cut short", "ServerVersionSlewingGe", true, 32, {version}, 13, ""},
        {"a number, or a name after it", "ServerVersionMoveAxis,0,4E", true, 32, {version}, 13, ""},
        {"one request, cut short", "MoveAxis,0,4", true, 32, {}, 0, ""},
        {"as long as the longest request", std::string(1024, 'x'), true, 32, {"Unknown," + std::string(1024, 'x')},
         1024, ""},
        {"more than a read is taken as", repeat("ServerVersion", 33), false, 32, std::vector<std::string>(32, version),
         32 * 13, ""},
        {"more than the client has room for", repeat("ServerVersion", 10), false, 3,
         std::vector<std::string>(3, version), 3 * 13, ""},
        // An upload ends the requests before it, as the end of what the
        // client wrote does: the next read begins with it.
        {"a request, then an upload", "ServerVersionTrackTrailPoints,Mirazon1.0", true, 32, {version}, 13, ""},
        {"text that is no request, then an upload", "Foo;TrackTrailPoints,", true, 32, {"Unknown,Foo;"}, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.mount->clearCalls();
        MzaServer::StreamRead read = r.rig->server->answerStreamRead(c.read.data(), c.read.size(), c.goesOn, c.most);
        std::vector<std::string> answers;
        for (INetServer::Answer& a : read.answers) {
            NullCancellable wanted;
            answers.push_back(a.work ? a.work(wanted) : a.now);
        }
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(read.used, c.used);
        if (read.used == 0) {
            EXPECT_EQ(r.mount->calls(), std::vector<std::string>{});
        }
        if (!c.declination.empty()) {
            EXPECT_EQ(r.reply("TargetDeclinationGet"), "Ok,TargetDeclinationGet," + c.declination);
        }
    }

    // A client with no room for answers has nothing taken; with room for
    // two, two. The rest is left for a later call.
    MemoryStream stream(repeat("ServerVersion", 3));
    stream.room = 0;
    r.rig->server->handleTcp(&stream);
    EXPECT_EQ(stream.taken(), 0u);
    EXPECT_TRUE(stream.readLater);
    stream.room = 2;
    stream.readLater = false;
    r.rig->server->handleTcp(&stream);
    EXPECT_EQ(stream.out, version + version);
    EXPECT_TRUE(stream.readLater);
}
