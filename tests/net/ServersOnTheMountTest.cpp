// The three protocol servers together on the one network thread, in front of
// a mount: a Go-To that waits for the mount holds up no other client, and a
// controller that does not answer is served as no mount at all.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "common/TestAngles.h"
#include "mount/fakes/FakeMount.h"
#include "mount/fakes/UdpSessionRig.h"
#include "mount/connect/WritableMountConnection.h"
#include "net/McpAngles.h"
#include "net/McpServer.h"
#include "net/MzaTestRig.h"
#include "net/StellariumServer.h"
#include "net/fakes/StellariumClient.h"

using namespace Telk;
using namespace Telk::Test;
using namespace Telk::Test::Angles;

namespace {

using std::chrono::milliseconds;


// Whether a one-letter request and an echo after it go unanswered.
bool mcpSilentTo(TcpClient& c, const std::string& request)
{
    c.send(request + "K!");
    return c.receive(500).empty();
}

// A text request over UDP, then "ServerVersion", which needs no mount: the
// first reply is the request's own, or the version's when it got none.
std::string mzaReplyTo(UdpClient& c, const std::string& request)
{
    c.send(request);
    c.send("ServerVersion");
    const std::optional<std::string> first = c.receive();
    if (!first)
        return "<no reply>";
    if (*first == "Ok,ServerVersion,2,4,18")
        return "";
    c.receive();
    return *first;
}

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

// While the controller does not answer (an exchange went unanswered and no
// answer came since), no server reports the mount as slewing or answers a
// position: the text server gives no reply to a mount command, the
// one-letter server none to a letter, the planetarium server sends no
// position. Once the controller answers again, all serve as before. The
// controller falls silent as a Go-To starts and is found silent before it
// counts as lost.
TEST(ServersOnTheMount, NothingIsServedAsLiveWhileTheControllerDoesNotAnswer)
{
    ControllerWatch::Timing timing;
    timing.silence = milliseconds(60000);
    timing.quiet = milliseconds(300);
    timing.retry = milliseconds(200);
    MountTest::UdpSessionRig r(timing);
    auto netServer = std::make_shared<NetServer>(NetServer::Timing{200, 50});
    auto store = std::make_shared<MemoryKVStore>();
    const std::uint16_t textPort = freePort();
    const std::uint16_t mcpPort = freePort();
    const std::uint16_t planetariumPort = freePort();
    store->saveInt(MzaServer::kPortKey, textPort);
    store->saveInt(McpServer::kPortKey, mcpPort);
    store->saveInt(StellariumServer::kPortKey, planetariumPort);
    auto sharing = std::make_shared<SwitchablePMSharing>();
    const auto text = std::make_shared<MzaServer>(r.world.location, r.world.astroCalc, r.world.astroClock,
                                                  r.connection, r.world.alignmentStore, sharing, netServer, store);
    const auto letters =
        MountBoundAppServer::create<McpServer>(r.world.location, r.world.astroCalc, r.world.astroClock, r.connection,
                                               r.world.alignmentStore, netServer, store);
    const auto planetarium = MountBoundAppServer::create<StellariumServer>(r.world.astroCalc, r.world.astroClock,
                                                                           r.connection, netServer, store);
    ASSERT_TRUE(r.connect());
    drain(netServer->thread());
    std::shared_ptr<Mount> m = r.mount();

    UdpClient textClient(textPort);
    TcpClient letterClient(mcpPort);
    StellariumClient planetariumClient(planetariumPort);
    ASSERT_TRUE(letterClient.connected() && planetariumClient.connected());
    EXPECT_EQ(mzaReplyTo(textClient, "SlewingGet"), "Ok,SlewingGet,0");
    EXPECT_EQ(oneLetterReplyTo(letterClient, "E").size(), 10u);
    EXPECT_TRUE(planetariumClient.nextPosition().has_value());

    const std::shared_ptr<GoToHandle> goTo = m->startGoTo(r.fixedPlace(220, 40));
    ASSERT_TRUE(goTo);
    goTo->onStarted([&] { r.simulated.setSilent(true); });
    ASSERT_TRUE(goTo->waitStartedOrEnded(milliseconds(20000)));
    ASSERT_TRUE(Telk::Test::pollUntil([&] { return !m->controllerAnswering(); }));
    ASSERT_TRUE(m->slewingTo());

    for (const char* request : {"SlewingGet", "RightAscensionGet", "AzimuthAltitudeGet", "AtParkGet"}) {
        SCOPED_TRACE(request);
        EXPECT_EQ(mzaReplyTo(textClient, request), "");
    }
    for (const char* letter : {"L", "E", "z", "t"}) {
        SCOPED_TRACE(letter);
        EXPECT_TRUE(mcpSilentTo(letterClient, letter));
    }
    // Positions sent before the watch knew are taken; then none comes.
    for (int i = 0; i < 40 && planetariumClient.nextPosition(300); ++i) {
    }
    EXPECT_FALSE(planetariumClient.nextPosition(500).has_value());
    EXPECT_FALSE(m->controllerAnswering()) << "the test needs the silence to last";

    r.simulated.setSilent(false);
    ASSERT_TRUE(Telk::Test::pollUntil([&] { return m->controllerAnswering(); }));
    const std::string slewing = mzaReplyTo(textClient, "SlewingGet");
    EXPECT_TRUE(slewing == "Ok,SlewingGet,0" || slewing == "Ok,SlewingGet,1") << slewing;
    EXPECT_EQ(mzaReplyTo(textClient, "RightAscensionGet").rfind("Ok,RightAscensionGet,", 0), 0u);
    EXPECT_EQ(oneLetterReplyTo(letterClient, "E").size(), 10u);
    EXPECT_TRUE(planetariumClient.nextPosition().has_value());
    EXPECT_TRUE(r.connection->connected());
    EXPECT_TRUE(r.world.messages->texts().empty());
}
