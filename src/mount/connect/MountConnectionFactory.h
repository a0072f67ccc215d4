#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "link/converse/ConverserTimeoutForwarder.h"
#include "link/udp/IUDPBroadcaster.h"
#include "link/udp/UDPConnectableHelper.h"
#include "link/udp/UDPTelkDeviceFactory.h"
#include "link/udp/UdpRemoteHost.h"
#include "mount/connect/FactoryMainDeps.h"
#include "mount/connect/IConnectable.h"
#include "mount/connect/IMountConnection.h"
#include "mount/connect/IWifiFactory.h"
#include "mount/ui/MountModePopupStub.h"

namespace Telk {

// What makeMountConnection is built from.
struct MountConnectionFactory_Deps {
    std::shared_ptr<FactoryMainDeps> mainDeps;
    std::shared_ptr<ConverserTimeoutForwarder> timeoutForwarder;
    std::shared_ptr<MountModePopupStub> mountModePopup;
    // The Wi-Fi module's factory (built by start-up, which knows the module).
    std::shared_ptr<IWifiFactory> wifiFactory;

    // Where the Wi-Fi link looks for mounts. Start-up keeps the defaults;
    // tests aim the link at their own loopback addresses and port, so that
    // nothing reaches the machine's networks.
    std::shared_ptr<IUDPBroadcaster> broadcaster;  // empty: broadcast on every local network
    std::uint16_t mountUdpPort = UDPTelkDeviceFactory::kMountPort;
    UdpRemoteHost accessPoint = UDPConnectableHelper::defaultAccessPoint();
};

struct MountConnectionPair {
    std::shared_ptr<IMountConnection> mountConnection;
    std::shared_ptr<IConnectable> connectable;
};

// Builds everything a mount connection needs for the whole run: the link
// helpers (Wi-Fi, serial where the platform has it, Bluetooth LE where
// registered, the emulator), the mount factory, the holder and the connect
// session. Sets the record's thread-context cancellable (fields 19 and 20,
// one object). Talks to no mount.
MountConnectionPair makeMountConnection(MountConnectionFactory_Deps deps);

}  // namespace Telk
