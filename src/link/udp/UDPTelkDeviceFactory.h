#pragma once

#include <cstdint>
#include <memory>

#include "core/threads/ICancellable.h"
#include "link/connect/IConnectionSettings.h"
#include "link/udp/IUDPTelkDeviceFactory.h"

namespace Telk {

// Socket, UDP converser, logging wrapper, protocol converser and device.
// The socket's receive time-out is the read time-out of the chosen kind of
// link (the Bluetooth LE one when that kind is chosen).
class UDPTelkDeviceFactory : public IUDPTelkDeviceFactory {
public:
    static constexpr std::uint16_t kMountPort = 11880;

    // The port is the mount's; only tests pass another.
    UDPTelkDeviceFactory(std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<ICancellable> cancellable,
                         std::uint16_t port = kMountPort);

    Stack make(const std::string& localIp, const UdpRemoteHost& remote) override;

private:
    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<ICancellable> cancellable_;
    std::uint16_t port_;
};

}  // namespace Telk
