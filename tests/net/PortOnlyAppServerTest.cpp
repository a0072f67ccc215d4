/*
 * Checks that PortOnlyAppServer takes its listening port from the store under its key, or falls
 * back to the given default when the key is missing or its stored value is above 65535. It writes
 * the key and emits valueChanged only when the port set differs from the current one. Its state
 * depends on the last constructor argument: MountNotConnected with true, NotWorking with false.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "astro/AstroTestSupport.h"
#include "net/PortOnlyAppServer.h"

using namespace Telk;
using astrotest::MemoryKVStore;

namespace {

TEST(PortOnlyAppServerTest, PortIsStoredOnlyWhenItChanges)
{
    auto store = std::make_shared<MemoryKVStore>();
    PortOnlyAppServer server(store, "server.mcp.port", 11882, true);
    QSignalSpy spy(&server, &IAppServer::valueChanged);
    EXPECT_EQ(server.listeningPort(), 11882);
    // Setting the port it already has writes nothing, so the key stays absent.
    server.setListeningPort(11882);
    EXPECT_FALSE(store->exists("server.mcp.port"));
    EXPECT_EQ(spy.count(), 0);

    server.setListeningPort(12000);
    EXPECT_EQ(store->loadInt("server.mcp.port", 0), 12000);
    EXPECT_EQ(server.listeningPort(), 12000);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(server.state(), AppServerState_::MountNotConnected);
}

TEST(PortOnlyAppServerTest, StoredPortAndState)
{
    auto store = std::make_shared<MemoryKVStore>();
    store->saveInt("server.mza.port", 2000);
    store->saveInt("server.stellarium.port", 70000);  // no port: the default is used
    PortOnlyAppServer mza(store, "server.mza.port", 11881, false);
    PortOnlyAppServer stellarium(store, "server.stellarium.port", 10001, true);
    EXPECT_EQ(mza.listeningPort(), 2000);
    EXPECT_EQ(mza.state(), AppServerState_::NotWorking);  // it does not listen
    EXPECT_EQ(stellarium.listeningPort(), 10001);
}

}  // namespace
