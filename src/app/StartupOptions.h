#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/time/IClock.h"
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
    // Never from the command line either: the clock every object of the
    // run reads the time from. Tests that aim the mount set the moment, so
    // that the Sun, the sky and the altitude limits stand where they need
    // them whatever the hour of the run. Unset: the system clock.
    std::shared_ptr<IClock> clock;
};

// What the command line asks of this start: a run with its options, or only
// a text to print (the options, the version, or a mistake and the usage).
struct CommandLine {
    enum class Request {
        Run,
        Help,     // -h, --help: the options, to standard output
        Version,  // -v, --version: the program and its version, to standard output
        Error,    // an unknown option or a missing value: the mistake and the usage, to standard error
    };
    Request request = Request::Run;
    // Help, Version, Error: what to print, ending in a line break.
    QString text;
    // Run: the options.
    StartupOptions options;
    // Run: what was read but not taken (an argument that is no URL of the
    // application's scheme, a comet source that is no web address), for the
    // log.
    QStringList notes;
};

// Reads the application's arguments (the program name first) with the
// command-line conventions: "--help" and "--version" ask for a text, an
// option it does not know is a mistake. Arguments that are not options are
// taken when they are URLs of the application's scheme, noted and left
// otherwise.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace Telk
