/*
 * Builds the objects the text-protocol server needs and wires them together in construction order.
 * A memory store backs the location, the per-mount data and the port setting, and the calculator
 * reads a fake clock held at a fixed time. The alignment container joins the model, the location
 * and the formatting. The constructor writes a free port into the store before creating the
 * server, and tests call settle before talking to it over the network.
 */
#pragma once

// The text-protocol server on a free loopback port, with the real location,
// calculator, pointing-model store and network host around it; the clock
// stands still at a set time.

#include <memory>

#include "astro/AstroTestSupport.h"
#include "astro/coords/AstroCalc.h"
#include "astro/format/QAstroFormat.h"
#include "astro/format/QAstroFormatSettings.h"
#include "astro/location/Location2.h"
#include "common/MemoryKVStore.h"
#include "core/ui/IShortMessageSink.h"
#include "net/IPMSharing.h"
#include "net/MzaServer.h"
#include "net/NetServer.h"
#include "net/NetTestSupport.h"
#include "net/fakes/LoopbackClient.h"
#include "pointing/model/Alignment.h"
#include "pointing/store/AlignmentDataContainer.h"
#include "pointing/store/PerMountData.h"

namespace Telk::Test {

// A test thread can switch sharing while the server thread reads it; the atomic keeps that read
// well-defined.
class SwitchablePMSharing : public IPMSharing {
public:
    bool serving() override { return on; }
    std::atomic<bool> on{false};
};

// Drops every message, so the alignment container can report with no user interface.
class SilentMessages : public IShortMessageSink {
public:
    void showShortMessage(const char*) override {}
};

// With no options given, the rig has no mount connection and uses default limits, and these two
// timing values go to NetServer.
struct MzaRigOptions {
    NetServer::Timing timing{200, 1000};
    MzaServer::Limits limits{};
    std::shared_ptr<IMountConnection> mountConnection;
};

// Members are initialized in declaration order, so location and astroCalc find the store and clock
// already built. alignmentData, netServer and server are filled in by the constructor.
struct MzaRig {
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<Location2> location = std::make_shared<Location2>(store);
    // 2024-03-20 12:00 UTC.
    std::shared_ptr<astrotest::FakeAstroClock> clock = std::make_shared<astrotest::FakeAstroClock>(1710936000000LL);
    std::shared_ptr<AstroCalc> astroCalc = std::make_shared<AstroCalc>(location, clock);
    std::shared_ptr<AlignmentModelHolder> model = std::make_shared<AlignmentModelHolder>();
    std::shared_ptr<PerMountData> perMountData = std::make_shared<PerMountData>(store);
    std::shared_ptr<AlignmentDataContainer> alignmentData;
    std::shared_ptr<SwitchablePMSharing> pmSharing = std::make_shared<SwitchablePMSharing>();
    std::shared_ptr<NetServer> netServer;
    std::uint16_t port = freePort();
    std::shared_ptr<MzaServer> server;

    explicit MzaRig(MzaRigOptions options = {})
    {
        CLocation here;
        here.latitudeRad = 48.0 * M_PI / 180;
        here.longitudeRad = -10.0 * M_PI / 180;  // 10 degrees east
        here.altitudeMeter = 520;
        location->setLocation(here);
        auto format = std::make_shared<QAstroFormat>(std::make_shared<astrotest::FakeLanguageManager>(),
                                                     std::make_shared<QAstroFormatSettings>(store));
        alignmentData = std::make_shared<AlignmentDataContainer>(
            location, perMountData, model, std::make_shared<Alignment>(model, nullptr),
            std::make_shared<SilentMessages>(), astroCalc, format);
        netServer = std::make_shared<NetServer>(options.timing);
        // Saved before the server is built, since the port reaches the server only through the
        // store.
        store->saveInt(MzaServer::kPortKey, port);
        // The server shares every collaborator with the rig, so tests can inspect the store, the
        // budget or the alignment data afterwards.
        server = std::make_shared<MzaServer>(location, astroCalc, clock, options.mountConnection, alignmentData,
                                             pmSharing, netServer, store, options.limits);
    }

    // Returns once the servers have listened (or failed to).
    void settle() { drain(netServer->thread()); }
};

}  // namespace Telk::Test
