/*
 * Exercises the text-protocol server through its argument type, its dispatch of comma-separated
 * requests, and its TCP and UDP listeners. Most tests build an MzaRig and call settle so the
 * network thread has listened. They then either hand text to processTextCommand directly through
 * reply or send it with loopback clients. Each reply starts with the outcome (Ok, Unknown, Error,
 * Unimplemented, InvalidOperation) followed by the command name, and an empty reply means nothing
 * is sent. Later tests move the listening port and destroy the server, checking what clients can
 * still reach.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/SignalCounter.h"
#include "net/MzaTestRig.h"
#include "net/fakes/MemoryStream.h"
#include "net/fakes/UploadBlock.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// Runs the dispatcher on the calling thread with no network in between, so an empty string here is
// the server choosing not to answer.
std::string reply(MzaServer& server, const std::string& request)
{
    return server.processTextCommand(request.data(), request.size());
}

}  // namespace

// --- arguments ----------------------------------------------------------------

TEST(MzaArgumentTest, OneTextCanBeSeveralTypes)
{
    struct Case {
        const char* text;
        bool i, l, d;
    };
    // Every text is a string; 3000000000 is beyond 32-bit int range, so it passes as 'l' and 'd'
    // only, and the spellings nan and -inf are not accepted as 'd'.
    const Case cases[] = {
        {"5", true, true, true},         {"-12", true, true, true},
        {"5.5", false, false, true},     {"", false, false, false},
        {"abc", false, false, false},    {"3000000000", false, true, true},
        {"1e3", false, false, true},     {"5x", false, false, false},
        {"nan", false, false, false},    {"-inf", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MzaArgument a(c.text);
        EXPECT_TRUE(a.isString());
        EXPECT_TRUE(a.isType('s'));
        EXPECT_EQ(a.isType('i'), c.i);
        EXPECT_EQ(a.isType('l'), c.l);
        EXPECT_EQ(a.isType('d'), c.d);
        // 'x' is not a type letter the argument knows, so it is false for every text.
        EXPECT_FALSE(a.isType('x'));
    }
}

TEST(MzaArgumentTest, NumbersAreWrittenLocaleIndependently)
{
    // Doubles print with no trailing zeros and at most twelve digits after a dot, as 1/3 shows,
    // whatever the process locale.
    EXPECT_EQ(MzaArgument(4.0).toString(), "4");
    EXPECT_EQ(MzaArgument(0.5).toString(), "0.5");
    EXPECT_EQ(MzaArgument(1.0 / 3).toString(), "0.333333333333");
    EXPECT_EQ(MzaArgument(-7).toString(), "-7");
    EXPECT_EQ(MzaArgument(1710936000LL).toString(), "1710936000");
    EXPECT_EQ(MzaArgument("2.25").toDouble(), 2.25);
    EXPECT_EQ(MzaArgument("-3").toInteger(), -3);
}

TEST(MzaArgumentTest, ACommaCannotBeCarriedAndAWrongReadRaises)
{
    try {
        // A comma would split the argument on the wire, so construction throws, with the class
        // name as the message.
        MzaArgument("a,b");
        FAIL() << "accepted a comma";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "MzaArgument");
    }
    try {
        // A text that is not a number leaves the numeric reading empty, and reading it throws
        // logic_error.
        MzaArgument("abc").toInteger();
        FAIL() << "read a text as a number";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Read null Nullable");
    }
}

TEST(MzaArgumentTest, RequestsAreCutAtEveryCommaWithoutTrimming)
{
    struct Case {
        std::string request;
        std::vector<std::string> args;
    };
    // Every comma splits, empty fields are kept and nothing is trimmed: an empty request gives no
    // arguments, while a lone comma gives two empty ones.
    const Case cases[] = {
        {"", {}},
        {"A", {"A"}},
        {"A,,B", {"A", "", "B"}},
        {"A,", {"A", ""}},
        {",", {"", ""}},
        {" A , 1\r\n", {" A ", " 1\r\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        std::vector<std::string> got;
        for (const MzaArgument& a : parseMzaArguments(CBytes(c.request)))
            got.push_back(a.toString());
        EXPECT_EQ(got, c.args);
    }
}

// --- dispatch -----------------------------------------------------------------

TEST(MzaServerTest, RepliesWithoutAMount)
{
    // Default options leave the rig without a mount connection.
    MzaRig rig;
    struct Case {
        std::string request, reply;
    };
    // Only the first field names the command; a name that is not known is echoed after Unknown,
    // and an unknown action is answered Unknown with the name Action alone.
    const Case cases[] = {
        {"ServerVersion", "Ok,ServerVersion,2,4,18"},
        {"ServerVersion,extra,args", "Ok,ServerVersion,2,4,18"},
        // The line end is part of the name.
        {"ServerVersion\r\n", "Unknown,ServerVersion\r\n"},
        {"NoSuchCommand", "Unknown,NoSuchCommand"},
        {"NoSuchCommand,1,2", "Unknown,NoSuchCommand"},
        {",", "Unknown,"},
        {"", "Unknown,"},
        {"Action", "Unknown,Action"},
        {"Action,NoSuchAction", "Unknown,Action"},
        {"SupportedActionsGet", "Ok,SupportedActionsGet,ClearSyncTo"},
        // Commands that need the mount go unanswered.
        {"ServerTestCommunication", ""},
        {"SiteLatitudeGet", ""},
        {"TrackingGet", ""},
        {"CanParkGet", ""},
        {"FocalLengthGet", ""},
        {"Action,ClearSyncTo", ""},
        // Not shared: nothing is told.
        {"AlignmentDataGet", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(reply(*rig.server, c.request), c.reply);
    }
}

TEST(MzaServerTest, DeviceNameIsServedWithoutAMount)
{
    MzaRig rig;
    const std::string r = reply(*rig.server, "ServerDeviceNameGet");
    // A host name with a comma could not be carried and is answered Error.
    EXPECT_TRUE(r.rfind("Ok,ServerDeviceNameGet,", 0) == 0 || r == "Error,ServerDeviceNameGet") << r;
}

TEST(MzaServerTest, TheSharedPointingModelIsServedInTransportForm)
{
    MzaRig rig;
    // Sharing must be on first; with it off, AlignmentDataGet gets no reply at all.
    rig.pmSharing->on = true;
    // Asked from the server thread, as a client would.
    UdpClient client(rig.port);
    rig.settle();
    const auto r = client.request("AlignmentDataGet");
    ASSERT_TRUE(r);
    const std::string prefix = "Ok,AlignmentDataGet,";
    ASSERT_EQ(r->rfind(prefix, 0), 0u) << *r;
    // Parsing the reply with the built-in keys must give back the container's transport data, so
    // the wire text round-trips.
    const Nullable<TransportAlignmentData> tad =
        TransportAlignmentData::fromString(r->substr(prefix.size()), kBuiltInKeys);
    ASSERT_TRUE(tad);
    EXPECT_TRUE(tad.value() == rig.alignmentData->getAnyTad());
}

// Commands that need no mount object to answer, though they are only served
// while one exists; called here through their handlers.
TEST(MzaServerTest, AnswersOfCommandsThatDoNotTouchTheMount)
{
    MzaRig rig;
    // Skips the dispatcher's mount check: it looks up the spec by name, removes the name from the
    // arguments, runs the handler and formats its return as the server would.
    auto call = [&](const std::string& request) {
        std::vector<MzaArgument> args = parseMzaArguments(request);
        const std::string name = args.front().toString();
        args.erase(args.begin());
        const MzaServer::CmdSpec spec = rig.server->getCmdSpec(name);
        // Every command here is flagged as needing a mount, even though its handler answers
        // without one.
        EXPECT_TRUE(spec.needsMount) << name;
        return MzaServer::methodRetToResponseBytes(spec.handler(args), name);
    };
    struct Case {
        std::string request, reply;
    };
    // Rows run in order against one server and share its state: target gets are InvalidOperation
    // until a set succeeds, and a refused set keeps the last good value. The site values come from
    // the rig, which stores -10 degrees of longitude, answered here as 10.
    const Case cases[] = {
        {"AxisRates,1", "Ok,AxisRates,0,4"},
        {"AxisRates,2", "Ok,AxisRates"},
        {"AxisRates,one", "Error,AxisRates"},
        {"CanMoveAxis,0", "Ok,CanMoveAxis,1"},
        {"CanMoveAxis,-1", "Ok,CanMoveAxis,0"},
        {"CanParkGet", "Ok,CanParkGet,1"},
        {"CanFindHomeGet", "Ok,CanFindHomeGet,0"},
        {"EquatorialSystemGet", "Ok,EquatorialSystemGet,1"},
        {"FocalLengthGet", "Unimplemented,FocalLengthGet"},
        {"SlewToTarget,1,2", "Unimplemented,SlewToTarget"},
        {"SiteLongitudeGet", "Ok,SiteLongitudeGet,10"},
        {"SiteLatitudeGet", "Ok,SiteLatitudeGet,48"},
        {"SiteElevationGet", "Ok,SiteElevationGet,520"},
        {"UTCDateGet", "Ok,UTCDateGet,1710936000"},
        {"ServerTestCommunication", "Ok,ServerTestCommunication"},
        {"TargetDeclinationGet", "InvalidOperation,TargetDeclinationGet"},
        {"TargetRightAscensionGet", "InvalidOperation,TargetRightAscensionGet"},
        {"TargetRightAscensionSet,5.5", "Ok,TargetRightAscensionSet"},
        {"TargetRightAscensionGet", "Ok,TargetRightAscensionGet,5.5"},
        {"TargetDeclinationSet,-20.25", "Ok,TargetDeclinationSet"},
        {"TargetDeclinationGet", "Ok,TargetDeclinationGet,-20.25"},
        {"TargetDeclinationSet,x", "Error,TargetDeclinationSet"},
        // A target that is not a number never reaches the mount.
        {"TargetDeclinationSet,nan", "Error,TargetDeclinationSet"},
        {"TargetRightAscensionSet,inf", "Error,TargetRightAscensionSet"},
        {"TargetRightAscensionSet,1e999", "Error,TargetRightAscensionSet"},
        {"TargetDeclinationGet", "Ok,TargetDeclinationGet,-20.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(call(c.request), c.reply);
    }
    // Local mean sidereal time, in hours.
    const double lmstHours = std::stod(call("SiderealTimeGet").substr(std::string("Ok,SiderealTimeGet,").size()));
    EXPECT_NEAR(lmstHours, rig.astroCalc->lmstRad() * 12 / M_PI, 1e-9);
}

// --- over the network -----------------------------------------------------------

TEST(MzaServerTest, ServerVersionOverTcpAndUdp)
{
    MzaRig rig;
    rig.settle();
    // After settle, both listeners have bound the rig's port.
    EXPECT_EQ(rig.server->state(), AppServerState_::Working);
    TcpClient tcp(rig.port);
    ASSERT_TRUE(tcp.connected());
    EXPECT_EQ(tcp.request("ServerVersion"), "Ok,ServerVersion,2,4,18");
    // The same connection serves the next request.
    EXPECT_EQ(tcp.request("NoSuchCommand,1"), "Unknown,NoSuchCommand");
    // Without its comma the upload name is a text command.
    EXPECT_EQ(tcp.request("TrackTrailPoints"), "Unknown,TrackTrailPoints");
    // UDP on the same port number reaches the same dispatcher.
    UdpClient udp(rig.port);
    EXPECT_EQ(udp.request("ServerVersion"), "Ok,ServerVersion,2,4,18");
    // Silence over UDP: the next datagram's reply is the first to come.
    udp.send("TrackingGet");
    EXPECT_EQ(udp.request("ServerVersion"), "Ok,ServerVersion,2,4,18");
}

// Text longer than one request is cut after 1024 bytes; every piece that
// has arrived is answered at once, not when the client sends more.
TEST(MzaServerTest, EveryRequestThatArrivedTogetherIsAnswered)
{
    MzaRig rig;
    rig.settle();
    TcpClient tcp(rig.port);
    // 1024 bytes fill one request, so the server cuts there and reads ServerVersion as the next
    // request; the first piece is echoed as an unknown name.
    const std::string first(1024, 'x');
    ASSERT_TRUE(tcp.send(first + "ServerVersion"));
    const std::string want = "Unknown," + first + "Ok,ServerVersion,2,4,18";
    std::string got;
    // The replies may arrive over several reads, so reading goes on until the expected length has
    // come.
    EXPECT_TRUE(waitUntil([&] {
        got += tcp.receive(100, 5);
        return got.size() >= want.size();
    }));
    EXPECT_EQ(got, want);
}

TEST(MzaServerTest, PortInUseShowsNotWorking)
{
    // The blocker holds the free port, so the server's later bind to it fails.
    const std::uint16_t taken = freePort();
    PortBlocker blocker(taken);
    ASSERT_TRUE(blocker.ok());
    MzaRig rig;
    rig.settle();
    ASSERT_EQ(rig.server->state(), AppServerState_::Working);

    // The change is announced from the network thread.
    Telk::Test::SignalCounter changed(rig.server.get(), &IAppServer::valueChanged);
    // The move happens on the network thread, and settle waits for it before the state is read.
    // The port is still recorded even though it could not be opened.
    rig.server->setListeningPort(taken);
    rig.settle();
    EXPECT_EQ(rig.server->state(), AppServerState_::NotWorking);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(rig.server->listeningPort(), taken);
}

TEST(MzaServerTest, ANewPortIsStoredAndServedTheSamePortChangesNothing)
{
    MzaRig rig;
    rig.settle();
    // Setting the port already in use writes nothing to the store and keeps serving on it.
    const int writes = rig.store->writeCount();
    rig.server->setListeningPort(rig.port);
    EXPECT_EQ(rig.store->writeCount(), writes);
    EXPECT_EQ(UdpClient(rig.port).request("ServerVersion"), "Ok,ServerVersion,2,4,18");

    const std::uint16_t next = freePort();
    rig.server->setListeningPort(next);
    rig.settle();
    // A new port is saved under kPortKey, and both listeners move to it, leaving the old TCP port
    // closed.
    EXPECT_EQ(rig.store->loadInt(MzaServer::kPortKey, 0), next);
    EXPECT_EQ(rig.server->state(), AppServerState_::Working);
    EXPECT_EQ(TcpClient(next).request("ServerVersion"), "Ok,ServerVersion,2,4,18");
    EXPECT_EQ(UdpClient(next).request("ServerVersion"), "Ok,ServerVersion,2,4,18");
    EXPECT_FALSE(TcpClient(rig.port).connected());
}

TEST(MzaServerTest, DestroyingTheServerStopsBothListeners)
{
    MzaRig rig;
    rig.settle();
    // Resetting the rig's pointer drops the server, and settle lets the network thread close its
    // sockets before the clients try.
    rig.server.reset();
    rig.settle();
    EXPECT_FALSE(TcpClient(rig.port).connected());
    EXPECT_FALSE(UdpClient(rig.port).request("ServerVersion", 200));
}
