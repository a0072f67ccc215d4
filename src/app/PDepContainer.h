#pragma once

namespace Telk {

// Holds the long-lived objects that QML never sees. The entry point keeps it
// between the QML engine and the keep-alive list, so that what it holds is
// released after the pages are gone and before the objects QML saw. Nothing
// needs it yet: the connection helpers live with the connect session.
struct PDepContainer {
};

}  // namespace Telk
