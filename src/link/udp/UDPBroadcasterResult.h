#pragma once

#include <string>

#include "core/values/CBytes.h"

namespace Telk {

// One answer to a broadcast, tagged with the interface it came in on.
// Addresses are in Qt's text form.
struct UDPBroadcasterResult {
    std::string localIp;      // local address of the socket that received it
    std::string remoteIp;     // the sender
    std::string broadcastIp;  // where that socket had sent to
    CBytes data;
};

}  // namespace Telk
