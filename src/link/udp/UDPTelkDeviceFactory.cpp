/*
 * Builds the layered link to one remote mount. A UnixUDP socket sits at the bottom, then a
 * UDPConverser, an SLConverser wrapping it, a TelkConverser, and finally a TelkDevice. The
 * settings and the cancellable are shared with every UDPConverser the factory makes.
 */
#include "link/udp/UDPTelkDeviceFactory.h"

#include "link/converse/SLConverser.h"
#include "link/converse/TelkConverser.h"
#include "link/device/TelkDevice.h"
#include "link/udp/UDPConverser.h"
#include "link/udp/UnixUDP.h"

namespace Telk {

UDPTelkDeviceFactory::UDPTelkDeviceFactory(std::shared_ptr<IConnectionSettings> settings,
                                           std::shared_ptr<ICancellable> cancellable, std::uint16_t port)
    : settings_(std::move(settings)), cancellable_(std::move(cancellable)), port_(port)
{
}

IUDPTelkDeviceFactory::Stack UDPTelkDeviceFactory::make(const std::string& localIp, const UdpRemoteHost& remote)
{
    const int timeoutMs = settings_->readTimeoutMsForType();
    // A negative time-out becomes 0 here, and UnixUDP then raises it to its own minimum.
    auto udp = std::make_shared<UnixUDP>(localIp, remote, port_, static_cast<unsigned>(timeoutMs > 0 ? timeoutMs : 0));
    auto transport = std::make_shared<UDPConverser>(udp, settings_, cancellable_);
    auto wrapper = std::make_shared<SLConverser>(transport);
    auto converser = std::make_shared<TelkConverser>(wrapper);
    auto device = std::make_shared<TelkDevice>(converser);
    // The wrapper fills both the transport slot and the time-out-source slot, so callers never
    // receive the bare UDPConverser.
    return Stack(device, converser, wrapper, wrapper);
}

}  // namespace Telk
