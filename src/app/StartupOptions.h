#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "link/udp/IUDPBroadcaster.h"
#include "link/udp/UdpRemoteHost.h"

namespace Telk {

// What the command line asks of this one run. Nothing here is stored: the
// user's settings stay as they are for the next start.
struct StartupOptions {
    // "--emulator": use the emulated mount as the connection type for this
    // run only (demonstrations and trying the application without a mount).
    bool emulator = false;
    // URLs of the application's scheme, as the desktop passes them when
    // such a URL is opened, in the order given.
    QStringList urls;
    // "--comet-source <url>": where the comet elements file is downloaded
    // from (http or https); empty for the comet file's own default source.
    std::string cometSourceUrl;

    // Never from the command line: where Wi-Fi discovery and pointing-model
    // sharing broadcast, and the address the Wi-Fi module's own network is
    // probed at. Tests that run the whole application point them at
    // loopback so that no packet reaches the machine's networks. Unset:
    // every local network and the module's usual address.
    std::shared_ptr<IUDPBroadcaster> broadcaster;
    std::optional<UdpRemoteHost> accessPoint;
    // Never from the command line either: the UDP port mounts are reached
    // at. Tests that connect the whole application to a simulated
    // controller on loopback give its port. Unset: the mounts' own port.
    std::optional<std::uint16_t> mountUdpPort;
};

// Reads the options from the application's arguments (the program name
// first). Options it does not know, and arguments that are not URLs of the
// application's scheme, are logged and ignored, so that an argument added
// by the platform never stops the start.
StartupOptions parseStartupOptions(const QStringList& arguments);

}  // namespace Telk
