#pragma once

// The network servers as the network host would drive them, without a
// socket: a host that only keeps the handlers the servers register, so a
// target hands requests to them directly, and the world the network tests
// build around the servers (real location, calculator and pointing-model
// store, a clock that stands still, a fake mount).
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "astro/AstroTestSupport.h"
#include "astro/coords/AstroCalc.h"
#include "astro/format/QAstroFormat.h"
#include "astro/format/QAstroFormatSettings.h"
#include "astro/location/Location2.h"
#include "common/MemoryKVStore.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/FakeMount.h"
#include "net/INetServer.h"
#include "net/MzaServer.h"
#include "net/MzaTestRig.h"
#include "pointing/model/Alignment.h"
#include "pointing/model/AlignmentModelHolder.h"
#include "pointing/model/DefaultAlignmentData.h"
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

struct ServerWorld {
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<Telk::Location2> location = std::make_shared<Telk::Location2>(store);
    // 2024-03-20 12:00 UTC.
    std::shared_ptr<astrotest::FakeAstroClock> clock = std::make_shared<astrotest::FakeAstroClock>(1710936000000LL);
    std::shared_ptr<Telk::AstroCalc> astroCalc = std::make_shared<Telk::AstroCalc>(location, clock);
    std::shared_ptr<Telk::AlignmentModelHolder> model = std::make_shared<Telk::AlignmentModelHolder>();
    std::shared_ptr<Telk::PerMountData> perMountData = std::make_shared<Telk::PerMountData>(store);
    std::shared_ptr<Telk::AlignmentDataContainer> alignmentData;
    std::shared_ptr<HandlerHost> host = std::make_shared<HandlerHost>();
    std::shared_ptr<Telk::MountTest::FakeMount> mount = std::make_shared<Telk::MountTest::FakeMount>();
    std::shared_ptr<Telk::WritableMountConnection> connection = std::make_shared<Telk::WritableMountConnection>();

    ServerWorld()
    {
        auto format = std::make_shared<Telk::QAstroFormat>(std::make_shared<astrotest::FakeLanguageManager>(),
                                                           std::make_shared<Telk::QAstroFormatSettings>(store));
        alignmentData = std::make_shared<Telk::AlignmentDataContainer>(
            location, perMountData, model, std::make_shared<Telk::Alignment>(model, nullptr),
            std::make_shared<Telk::Test::SilentMessages>(), astroCalc, format);
        // A Go-To that the mount takes waits for the slew it aborts: every
        // Go-To is refused here, so that each input runs at full speed.
        mount->with([](Telk::MountTest::FakeMount::State& s) {
            s.prohibition = Telk::SlewToProhibition_::TooCloseToSun;
        });
    }

    // A model in force, as after an alignment.
    void giveModel() { model->set(Telk::DefaultAlignmentData::makeDefault(Telk::MountMode_::EQ, location->location())); }

    // The numeric arguments of the mount calls named `what` (their lines
    // read "what(a,b,...)"), so that a target checks what reached the
    // mount; an argument that is not a number (a name) is left out.
    std::vector<std::vector<double>> callsOf(const std::string& what)
    {
        std::vector<std::vector<double>> out;
        for (const std::string& line : mount->calls()) {
            if (line.compare(0, what.size() + 1, what + "(") != 0 || line.back() != ')')
                continue;
            std::vector<double> numbers;
            std::size_t at = what.size() + 1;
            while (at < line.size()) {
                std::size_t next = line.find(',', at);
                if (next == std::string::npos)
                    next = line.size() - 1;
                const std::string field = line.substr(at, next - at);
                char* end = nullptr;
                const double v = std::strtod(field.c_str(), &end);
                if (!field.empty() && end == field.c_str() + field.size())
                    numbers.push_back(v);
                at = next + 1;
            }
            out.push_back(std::move(numbers));
        }
        return out;
    }
};

// The text-protocol server in that world, with a parked mount: requests
// that would move it are refused after their arguments have been read.
struct MzaHarness : ServerWorld {
    std::shared_ptr<Telk::Test::SwitchablePMSharing> pmSharing = std::make_shared<Telk::Test::SwitchablePMSharing>();
    std::shared_ptr<Telk::MzaServer> server;

    MzaHarness()
    {
        mount->with([](Telk::MountTest::FakeMount::State& s) { s.parked = true; });
        connection->setMount(mount);
        server = std::make_shared<Telk::MzaServer>(location, astroCalc, clock, connection, alignmentData, pmSharing,
                                                   host, store);
    }
};

}  // namespace fuzz
