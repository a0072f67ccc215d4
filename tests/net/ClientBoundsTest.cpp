// The three protocol servers on one network host, on a mount on the link's
// emulator, against clients that send without pause: what one client can
// make the application hold, and whether the others are served meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "net/MountServerRig.h"
#include "net/MzaTestRig.h"
#include "net/fakes/FloodClient.h"
#include "net/fakes/StellariumClient.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// Far below what the flooding clients send, far above what any one request
// and its replies need.
constexpr long long kHeldAtMost = 256 * 1024;

struct AllServers : MountServerRig {
    AllServers()
    {
        store->saveInt(MzaServer::kPortKey, mzaPort);
        mza = std::make_shared<MzaServer>(world.location, world.astroCalc, world.astroClock, connection,
                                          world.alignmentStore, pmSharing, netServer, store);
        connect();
    }
    ~AllServers() { mza.reset(); }

    std::uint16_t mzaPort = freePort();
    std::shared_ptr<SwitchablePMSharing> pmSharing = std::make_shared<SwitchablePMSharing>();
    std::shared_ptr<MzaServer> mza;
};

struct Server {
    const char* name;
    std::function<std::uint16_t(AllServers&)> port;
    // A request with an answer, and whether another client gets it.
    std::string request;
    std::function<bool(AllServers&)> otherServed;
};

const Server kServers[] = {
    {"text", [](AllServers& r) { return r.mzaPort; }, "ServerVersion",
     [](AllServers& r) { return TcpClient(r.mzaPort).request("ServerVersion") == "Ok,ServerVersion,2,4,18"; }},
    {"one-letter", [](AllServers& r) { return r.mcpPort; }, "KA",
     [](AllServers& r) { return TcpClient(r.mcpPort).request("V") == std::string("\x02\x04\x12#"); }},
    {"planetarium", [](AllServers& r) { return r.stellariumPort; }, "",
     [](AllServers& r) { return StellariumClient(r.stellariumPort).nextPosition().has_value(); }},
};

}  // namespace

// Bytes that are no request (unknown letters, malformed messages, text
// that names no command) are read as fast as they are handled: the
// application never holds more than a few requests of them.
TEST(ClientBoundsTest, AFloodingClientIsReadNoFasterThanItIsServed)
{
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.name);
        AllServers r;
        FloodClient flood(s.port(r), std::string(1, '\0'), FloodClient::Replies::Read);
        ASSERT_TRUE(waitUntil([&] { return flood.sent() > 4 * 1024 * 1024; }, std::chrono::seconds(30)));
        EXPECT_TRUE(s.otherServed(r));
        EXPECT_FALSE(flood.closedByServer());
        flood.stop();
        EXPECT_LT(r.netServer->clientBytes().peak, kHeldAtMost);
    }
}

TEST(ClientBoundsTest, AClientThatNeverReadsItsAnswersIsDropped)
{
    for (const Server& s : kServers) {
        if (s.request.empty())
            continue;  // the planetarium server answers nothing
        SCOPED_TRACE(s.name);
        AllServers r;
        FloodClient flood(s.port(r), s.request, FloodClient::Replies::Ignore);
        ASSERT_TRUE(waitUntil([&] { return flood.sent() > 64 * 1024; }, std::chrono::seconds(30)));
        EXPECT_TRUE(s.otherServed(r));
        EXPECT_TRUE(waitUntil([&] { return flood.closedByServer(); }, std::chrono::seconds(30)));
        EXPECT_LT(r.netServer->clientBytes().peak, kHeldAtMost);
        EXPECT_TRUE(s.otherServed(r));
    }
}
