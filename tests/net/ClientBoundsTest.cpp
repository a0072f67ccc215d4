// The three protocol servers on one network host, on a mount on the link's
// emulator, against clients that send without pause: what one client can
// make the application hold, and whether the others are served meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

using AllServers = AllServersRig;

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

// A client that asks without reading its answers is dropped once the
// answers it left unread in the application pass the server's bound, and
// the application never holds more of them. The client connects as one
// behind a slow link, so that the system does not take megabytes of small
// answers first: the bound is reached after some ten thousand requests.
TEST(ClientBoundsTest, AClientThatNeverReadsItsAnswersIsDropped)
{
    for (const Server& s : kServers) {
        if (s.request.empty())
            continue;  // the planetarium server answers nothing
        SCOPED_TRACE(s.name);
        AllServers r;
        FloodClient flood(s.port(r), s.request, FloodClient::Replies::Ignore, FloodClient::Link::Slow);
        ASSERT_TRUE(waitUntil([&] { return flood.sent() > 64 * 1024; }, std::chrono::seconds(30)));
        EXPECT_TRUE(s.otherServed(r));
        EXPECT_TRUE(waitUntil([&] { return flood.closedByServer(); }, std::chrono::seconds(30)));
        EXPECT_LT(r.netServer->clientBytes().peak, kHeldAtMost);
        EXPECT_TRUE(s.otherServed(r));
    }
}

// A full server locks nobody out: with as many idle clients as it serves
// (32), a new client is served once the one idle longest has lingered for
// the host's idle time, and that one is closed.
TEST(ClientBoundsTest, ANewClientIsServedAfterIdleOnesFillTheServer)
{
    for (const Server& s : kServers) {
        SCOPED_TRACE(s.name);
        AllServers r;
        std::vector<std::unique_ptr<TcpClient>> idle;
        for (int i = 0; i < INetServer::ClientLimits().maxClients; ++i) {
            idle.push_back(std::make_unique<TcpClient>(s.port(r)));
            ASSERT_TRUE(idle.back()->connected());
        }
        // Served once the first idle client has lingered for the host's
        // idle time (5 s); the wait's bound only guards a broken run.
        EXPECT_TRUE(waitUntil([&] { return s.otherServed(r); }));
        EXPECT_TRUE(idle.front()->closedByServer());
    }
}

// The pointing model is read where the request is served: a request for it
// is answered while the thread the model lives on is busy.
TEST(ClientBoundsTest, TheModelIsReadWithoutWaitingForItsThread)
{
    AllServers r;
    std::promise<std::pair<std::string, std::string>> answers;
    // The model lives on this thread, which waits here and runs nothing.
    std::thread client([&] {
        TcpClient letters(r.mcpPort);
        UdpClient text(r.mzaPort);
        const std::string aligned = letters.request("J", 1000);
        answers.set_value({aligned, text.request("AlignmentDataGet", 1000).value_or("<none>")});
    });
    std::future<std::pair<std::string, std::string>> got = answers.get_future();
    const bool answered = got.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    client.join();
    ASSERT_TRUE(answered);
    const auto [aligned, model] = got.get();
    EXPECT_EQ(aligned, std::string("\0#", 2));
    EXPECT_EQ(model.rfind("Ok,AlignmentDataGet,", 0), 0u) << model;
}
