#pragma once

#include <memory>

#include "core/ui/PlatformUrl.h"
#include "mount/connect/IConnectable.h"
#include "net/NetServer.h"
#include "net/UrlApiServer.h"

namespace Telk {

// Holds the long-lived objects that QML never sees. The entry point keeps it
// between the QML engine and the keep-alive list, so that what it holds is
// released after the pages are gone and before the objects QML saw.
struct PDepContainer {
    // The platform's URL handler: URLs of the application's scheme that
    // the desktop hands to the application (on the command line, or from a
    // later start) reach the handler registered for the scheme through it.
    std::shared_ptr<PlatformUrl> platformUrl;
    // The URL-scheme API: answers other applications' URLs until shutdown.
    std::shared_ptr<UrlApiServer> urlApiServer;
    // The connect session: once the event loop has ended, its connected
    // mount ends what only the application would end before anything is
    // let go.
    std::shared_ptr<IConnectable> connectSession;
    // The host of the protocol servers' sockets: closed as the run ends,
    // before the mount is let go, so that a copy started meanwhile gets the
    // ports.
    std::shared_ptr<NetServer> netServer;
};

}  // namespace Telk
