#pragma once

// The one-letter and planetarium servers on free loopback ports, hosted by
// the real network thread, over a mount connection that the test fills with
// a mount on the link's emulator (virtual time); AllServersRig adds the text
// server and connects at once.

#include <atomic>
#include <functional>
#include <memory>

#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/GoToGate.h"
#include "mount/fakes/MountWorld.h"
#include "net/McpServer.h"
#include "net/MzaServer.h"
#include "net/MzaTestRig.h"
#include "net/NetServer.h"
#include "net/NetTestSupport.h"
#include "net/StellariumServer.h"
#include "net/fakes/LoopbackClient.h"

namespace Telk::Test {

struct MountServerRig {
    // Whether a mount is connected before the servers are built, or only
    // when the test calls connect().
    enum class Order { ServersFirst, MountFirst };

    explicit MountServerRig(Order order = Order::ServersFirst)
    {
        // A sync on the mount is a sample of the pointing model, as at
        // start-up.
        world.useSyncManager();
        if (order == Order::MountFirst) {
            mount = world.makeEmulatedMount(MountMode_::EQ);
            connection->setMount(mount);
        }
        store->saveInt(McpServer::kPortKey, mcpPort);
        store->saveInt(StellariumServer::kPortKey, stellariumPort);
        mcp = MountBoundAppServer::create<McpServer>(world.location, world.astroCalc, world.astroClock, connection,
                                                     world.alignmentStore, netServer, store);
        stellarium = MountBoundAppServer::create<StellariumServer>(world.astroCalc, world.astroClock, connection,
                                                                   netServer, store);
        settle();
    }
    ~MountServerRig()
    {
        if (gate)
            gate->watch(nullptr);
        mcp.reset();
        stellarium.reset();
        connection->setMount(nullptr);
    }

    // Connects a mount on the emulator and waits until both servers listen.
    std::shared_ptr<Mount> connect(MountMode_::E mode = MountMode_::EQ)
    {
        mount = world.makeEmulatedMount(mode);
        connection->setMount(mount);
        settle();
        return mount;
    }
    // Connects as connect() does, with every Go-To held at its first step
    // until gate->release().
    void connectHoldingGoTos()
    {
        gate = MountTest::GoToGate::install(*world.cancellable);
        connect();
        gate->watch(mount.get());
    }
    void disconnect()
    {
        connection->setMount(nullptr);
        mount.reset();
        settle();
    }
    // Runs start (which begins a Go-To) and waits until the Go-To has ended
    // with success.
    bool goToEnds(const std::function<void()>& start)
    {
        auto ok = std::make_shared<std::atomic<bool>>(false);
        mount->slewToDoneListeners.append([ok](CmdRet r) { *ok = r.ok(); });
        start();
        return waitUntil([&] { return ok->load(); });
    }
    // Returns once the host has done what was asked of it so far.
    void settle() { drain(netServer->thread()); }

    MountTest::MountWorld world;
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    // The once-a-second handlers tick every 50 ms here; a client idle for
    // 300 ms makes room for a new one on a full server.
    std::shared_ptr<NetServer> netServer = std::make_shared<NetServer>(NetServer::Timing{200, 50, 300});
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::uint16_t mcpPort = freePort();
    std::uint16_t stellariumPort = freePort();
    std::shared_ptr<McpServer> mcp;
    std::shared_ptr<StellariumServer> stellarium;
    std::shared_ptr<Mount> mount;
    std::shared_ptr<MountTest::GoToGate> gate;
};

// All three servers on one host, the text server's model shared, a mount
// connected.
struct AllServersRig : MountServerRig {
    AllServersRig()
    {
        pmSharing->on = true;
        store->saveInt(MzaServer::kPortKey, mzaPort);
        mza = std::make_shared<MzaServer>(world.location, world.astroCalc, world.astroClock, connection,
                                          world.alignmentStore, pmSharing, netServer, store);
        connect();
    }
    ~AllServersRig() { mza.reset(); }

    std::uint16_t mzaPort = freePort();
    std::shared_ptr<SwitchablePMSharing> pmSharing = std::make_shared<SwitchablePMSharing>();
    std::shared_ptr<MzaServer> mza;
};

}  // namespace Telk::Test
