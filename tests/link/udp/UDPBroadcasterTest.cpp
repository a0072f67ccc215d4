#include <gtest/gtest.h>

#include <map>

#include "link/fakes/ConnectTestUtil.h"
#include "link/udp/LocalBroadcastAddrs.h"
#include "link/fakes/LoopbackMount.h"
#include "link/udp/QtUDPBroadcaster.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

NetworkInterfaceDesc iface(const char* name, QNetworkInterface::InterfaceFlags flags,
                           std::vector<std::pair<const char*, const char*>> entries)
{
    NetworkInterfaceDesc d;
    d.name = name;
    d.flags = flags;
    for (const auto& [ip, bc] : entries)
        d.entries.push_back({QHostAddress(QString::fromUtf8(ip)), bc ? QHostAddress(QString::fromUtf8(bc)) : QHostAddress()});
    return d;
}

std::vector<std::pair<std::string, std::string>> asText(const LocalBroadcastAddrList& pairs)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [l, b] : pairs)
        out.emplace_back(l.toString().toStdString(), b.toString().toStdString());
    return out;
}

// Aims the broadcaster at loopback stand-ins: each pair's "broadcast"
// address is one mount's loopback address.
QtUDPBroadcaster::AddressSource pairsTo(std::vector<std::pair<std::string, std::string>> pairs)
{
    return [pairs] {
        LocalBroadcastAddrList out;
        for (const auto& [l, b] : pairs)
            out.emplace_back(QHostAddress(QString::fromStdString(l)), QHostAddress(QString::fromStdString(b)));
        return out;
    };
}

}  // namespace

// Only IPv4 entries with a broadcast address are used, whatever the flags of
// their interface; the text lists every interface and entry.
TEST(LocalBroadcastAddrs, ChoosesIPv4EntriesWithABroadcastAddress)
{
    using F = QNetworkInterface::InterfaceFlag;
    const std::vector<NetworkInterfaceDesc> ifaces = {
        iface("lo", F::IsUp | F::IsRunning | F::IsLoopBack, {{"127.0.0.1", nullptr}, {"::1", nullptr}}),
        iface("wlan0", F::IsUp | F::IsRunning | F::CanBroadcast | F::CanMulticast,
              {{"192.168.1.5", "192.168.1.255"}, {"fe80::1", nullptr}}),
        iface("eth1", {}, {{"10.1.2.3", "10.1.255.255"}}),
    };
    std::string text;
    text.reserve(5000);
    const LocalBroadcastAddrList pairs = localBroadcastAddrsOf(ifaces, &text);
    const std::vector<std::pair<std::string, std::string>> expected = {{"192.168.1.5", "192.168.1.255"},
                                                                       {"10.1.2.3", "10.1.255.255"}};
    EXPECT_EQ(asText(pairs), expected);
    EXPECT_EQ(asText(localBroadcastAddrsOf(ifaces, nullptr)), expected);
    EXPECT_EQ(text,
              "Interface: [lo]\n"
              "  IsUp:1 IsRunning:1 CanBroadcast:0 IsLoopBack:1 IsPointToPoint:0 CanMulticast:0 \n"
              "  IPv4Protocol: 127.0.0.1 broadcast:  use: 0\n"
              "  IPv6Protocol: ::1 broadcast:  use: 0\n"
              "Interface: [wlan0]\n"
              "  IsUp:1 IsRunning:1 CanBroadcast:1 IsLoopBack:0 IsPointToPoint:0 CanMulticast:1 \n"
              "  IPv4Protocol: 192.168.1.5 broadcast: 192.168.1.255 use: 1\n"
              "  IPv6Protocol: fe80::1 broadcast:  use: 0\n"
              "Interface: [eth1]\n"
              "  IsUp:0 IsRunning:0 CanBroadcast:0 IsLoopBack:0 IsPointToPoint:0 CanMulticast:0 \n"
              "  IPv4Protocol: 10.1.2.3 broadcast: 10.1.255.255 use: 1\n");
    EXPECT_TRUE(localBroadcastAddrsOf({}, nullptr).empty());
}

// Every protocol value has a name; one outside the known four does not
// raise (the scan runs on worker threads).
TEST(LocalBroadcastAddrs, NamesEveryProtocol)
{
    const std::map<int, std::string> cases = {
        {QAbstractSocket::IPv4Protocol, "IPv4Protocol"},
        {QAbstractSocket::IPv6Protocol, "IPv6Protocol"},
        {QAbstractSocket::AnyIPProtocol, "AnyIPProtocol"},
        {QAbstractSocket::UnknownNetworkLayerProtocol, "UnknownNetworkLayerProtocol"},
        {42, "UnknownNetworkLayerProtocol"},
    };
    for (const auto& [p, name] : cases)
        EXPECT_EQ(networkLayerProtocolName(static_cast<QAbstractSocket::NetworkLayerProtocol>(p)), name) << p;
}

// Three sends, answers collected after the first two, each tagged with its
// socket's addresses; a pair whose local address cannot be bound is left
// out without stopping the others.
TEST(QtUDPBroadcaster, BroadcastCollectsTaggedAnswers)
{
    auto mounts = LoopbackMount::onAddresses({"127.0.0.9", "127.0.0.10"});
    const std::uint16_t port = mounts[0]->port();
    // 192.0.2.1 (documentation range) is not local: its bind fails, nothing is sent.
    QtUDPBroadcaster b(pairsTo({{"127.0.0.1", "127.0.0.9"}, {"192.0.2.1", "127.0.0.10"}, {"127.0.0.1", "127.0.0.10"}}),
                       port);
    const std::list<UDPBroadcasterResult> results = b.broadcast(CBytes(":e1\r"));

    for (auto& m : mounts) {
        ASSERT_TRUE(waitUntil([&] { return m->frames().size() == 3; })) << m->address();
        EXPECT_EQ(m->frames(), std::vector<std::string>(3, ":e1"));
    }
    std::map<std::string, int> perMount;
    for (const UDPBroadcasterResult& r : results) {
        EXPECT_EQ(r.localIp, "127.0.0.1");
        EXPECT_EQ(r.broadcastIp, r.remoteIp);
        EXPECT_EQ(r.data, CBytes("=032710\r"));
        ++perMount[r.remoteIp];
    }
    ASSERT_EQ(perMount.size(), 2u);
    for (const auto& [ip, n] : perMount) {
        // Answers to the third send are not read.
        EXPECT_GE(n, 1) << ip;
        EXPECT_LE(n, 2) << ip;
    }
}

// The loop sends every message in order on each pass, asks the stop rule
// after sending, and with no usable pair sends nothing but still stops.
TEST(QtUDPBroadcaster, LoopFollowsTheStopRule)
{
    auto mounts = LoopbackMount::onAddresses({"127.0.0.12"});
    LoopbackMount& mount = *mounts[0];
    QtUDPBroadcaster b(pairsTo({{"127.0.0.1", "127.0.0.12"}}), mount.port());
    int passes = 0;
    std::vector<std::string> replies;
    b.broadcastLoop(
        mount.port(), {CBytes(":e1\r"), CBytes(":f1\r")},
        [&] {
            if (++passes == 2)
                return true;
            // Let the answers to the first pass arrive before the collection.
            waitUntil([&] { return mount.frames().size() == 2; });
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return false;
        },
        [&](const UDPBroadcasterResult& r) {
            replies.push_back(r.data.StdString());
            return true;
        });
    EXPECT_EQ(passes, 2);
    ASSERT_TRUE(waitUntil([&] { return mount.frames().size() == 4; }));
    EXPECT_EQ(mount.frames(), (std::vector<std::string>{":e1", ":f1", ":e1", ":f1"}));
    EXPECT_EQ(replies, (std::vector<std::string>{"=032710\r", "=\r"}));

    QtUDPBroadcaster none([] { return LocalBroadcastAddrList(); }, mount.port());
    int calls = 0;
    none.broadcastLoop(
        mount.port(), {CBytes(":e1\r")}, [&] { return ++calls == 3; },
        [](const UDPBroadcasterResult&) { return false; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(none.broadcast(CBytes(":e1\r")).empty());
    EXPECT_EQ(mount.frames().size(), 4u);
}
