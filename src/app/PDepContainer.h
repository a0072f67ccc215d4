#pragma once

#include <memory>

#include "core/PlatformUrl.h"
#include "link/connect/IConnectableHelper.h"

namespace Telk {

// Holds the long-lived objects that QML never sees. The entry point keeps it
// between the QML engine and the keep-alive list, so that what it holds is
// released after the pages are gone and before the objects QML saw.
struct PDepContainer {
    // The Bluetooth LE connection helper; empty where Bluetooth LE cannot
    // be used. Nothing connects through it yet: it is built at start-up so
    // that Bluetooth LE is a kind of link the settings and pages offer.
    std::shared_ptr<IConnectableHelper> bleConnectableHelper;
    // The platform's URL handler: URLs of the application's scheme that
    // the desktop hands to the application (on the command line, or from a
    // later start) reach the handler registered for the scheme through it.
    std::shared_ptr<PlatformUrl> platformUrl;
};

}  // namespace Telk
