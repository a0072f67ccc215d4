#pragma once

#include <string>

namespace Telk {

// Where a mount was found on Wi-Fi: its dotted-quad IPv4 address and the
// broadcast address of the network it answered on (may be empty).
struct UdpRemoteHost {
    std::string ip;
    std::string broadcastIp;

    bool operator==(const UdpRemoteHost& o) const { return ip == o.ip && broadcastIp == o.broadcastIp; }
};

}  // namespace Telk
