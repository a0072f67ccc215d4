#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "link/converse/IConverser.h"
#include "link/converse/IConverserTimeout.h"
#include "link/converse/ITelkConverser.h"
#include "link/device/ITelkDevice.h"
#include "link/udp/UdpRemoteHost.h"

namespace Telk {

// Builds the stack of one Wi-Fi link. Nothing is sent: a socket that could
// not be opened stays in the stack and its exchanges time out.
class IUDPTelkDeviceFactory {
public:
    using Stack = std::tuple<std::shared_ptr<ITelkDevice>, std::shared_ptr<ITelkConverser>,
                             std::shared_ptr<IConverser>, std::shared_ptr<IConverserTimeout>>;

    virtual ~IUDPTelkDeviceFactory() = default;
    // (device, protocol converser, transport converser, time-out source).
    // An empty local address lets the system choose the interface.
    virtual Stack make(const std::string& localIp, const UdpRemoteHost& remote) = 0;
};

}  // namespace Telk
