#pragma once

namespace Telk {

// Platform set-up of network routing, called once at start-up before the
// object graph is built; this platform needs none.
class NetworkRoutingHelper {
public:
    static void init();
};

}  // namespace Telk
