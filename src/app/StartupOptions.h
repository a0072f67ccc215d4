#pragma once

#include <QStringList>
#include <string>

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
};

// Reads the options from the application's arguments (the program name
// first). Options it does not know, and arguments that are not URLs of the
// application's scheme, are logged and ignored, so that an argument added
// by the platform never stops the start.
StartupOptions parseStartupOptions(const QStringList& arguments);

}  // namespace Telk
