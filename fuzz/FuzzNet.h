#pragma once

// The text-protocol server as the network host would drive it, without a
// socket: a host that only keeps the handlers the server registers, so a
// target hands requests to them directly.
#include <map>
#include <memory>

#include "astro/AstroCalc.h"
#include "astro/AstroTestSupport.h"
#include "astro/Location2.h"
#include "astro/QAstroFormat.h"
#include "astro/QAstroFormatSettings.h"
#include "common/MemoryKVStore.h"
#include "net/INetServer.h"
#include "net/MzaServer.h"
#include "net/MzaTestRig.h"
#include "pointing/model/Alignment.h"
#include "pointing/store/AlignmentDataContainer.h"
#include "pointing/store/PerMountData.h"

namespace fuzz {

class HandlerHost : public Telk::INetServer {
public:
    TcpId addTcpServer(std::uint16_t, TcpHandler handler) override
    {
        tcp[++lastId] = std::move(handler);
        return lastId;
    }
    UdpId addUdpServer(std::uint16_t, UdpHandler handler) override
    {
        udp[++lastId] = std::move(handler);
        return lastId;
    }
    void removeTcpServer(TcpId id) override { tcp.erase(id); }
    void removeUdpServer(UdpId id) override { udp.erase(id); }
    bool tcpWorking(TcpId id) const override { return tcp.count(id) > 0; }
    bool udpWorking(UdpId id) const override { return udp.count(id) > 0; }

    std::map<TcpId, TcpHandler> tcp;
    std::map<UdpId, UdpHandler> udp;
    std::int32_t lastId = 0;
};

// The server with the real location, calculator and pointing-model store
// around it, as the network tests build it, and no mount.
struct MzaHarness {
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<Telk::Location2> location = std::make_shared<Telk::Location2>(store);
    std::shared_ptr<astrotest::FakeAstroClock> clock = std::make_shared<astrotest::FakeAstroClock>(1710936000000LL);
    std::shared_ptr<Telk::AstroCalc> astroCalc = std::make_shared<Telk::AstroCalc>(location, clock);
    std::shared_ptr<Telk::Nullable<Telk::ALIGNMENT_DATA>> model = std::make_shared<Telk::Nullable<Telk::ALIGNMENT_DATA>>();
    std::shared_ptr<Telk::AlignmentDataContainer> alignmentData;
    std::shared_ptr<Telk::Test::SwitchablePMSharing> pmSharing = std::make_shared<Telk::Test::SwitchablePMSharing>();
    std::shared_ptr<HandlerHost> host = std::make_shared<HandlerHost>();
    std::shared_ptr<Telk::MzaServer> server;

    MzaHarness()
    {
        auto format = std::make_shared<Telk::QAstroFormat>(std::make_shared<astrotest::FakeLanguageManager>(),
                                                           std::make_shared<Telk::QAstroFormatSettings>(store));
        alignmentData = std::make_shared<Telk::AlignmentDataContainer>(
            location, std::make_shared<Telk::PerMountData>(store), model,
            std::make_shared<Telk::Alignment>(model, nullptr), std::make_shared<Telk::Test::SilentMessages>(),
            astroCalc, format);
        server = std::make_shared<Telk::MzaServer>(location, astroCalc, clock, nullptr, alignmentData, pmSharing,
                                                   host, store);
    }
};

}  // namespace fuzz
