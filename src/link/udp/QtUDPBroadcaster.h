#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "link/udp/IUDPBroadcaster.h"
#include "link/udp/LocalBroadcastAddrs.h"

namespace Telk {

// IUDPBroadcaster over QUdpSocket, polled without an event loop: one socket
// per (local, broadcast) pair for the length of one loop.
class QtUDPBroadcaster : public IUDPBroadcaster {
public:
    static constexpr std::uint16_t kMountPort = 11880;
    static constexpr std::chrono::milliseconds kSendInterval{200};

    using AddressSource = std::function<LocalBroadcastAddrList()>;

    // Sends to every local IPv4 network of the machine.
    QtUDPBroadcaster();
    // Sends to the given pairs, and broadcast() to the given port: tests
    // point both at loopback so that nothing leaves the machine.
    QtUDPBroadcaster(AddressSource addresses, std::uint16_t broadcastPort);

    std::list<UDPBroadcasterResult> broadcast(const CBytes& message) override;
    void broadcastLoop(std::uint16_t port, const std::list<CBytes>& messages, StopRule stop,
                       ReplyHandler onReply) override;
    std::string broadcastInfoText() override;

    // The machine's local addresses of the broadcast scan, as text.
    static std::vector<std::string> localIpList();

private:
    AddressSource addresses_;
    std::uint16_t broadcastPort_;
};

}  // namespace Telk
