#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include "core/values/CBytes.h"
#include "link/udp/UDPBroadcasterResult.h"

namespace Telk {

// Sends datagrams to the broadcast address of every local IPv4 network and
// collects the answers. Calls block their thread; several may run at once.
class IUDPBroadcaster {
public:
    using StopRule = std::function<bool()>;
    using ReplyHandler = std::function<bool(const UDPBroadcasterResult&)>;

    virtual ~IUDPBroadcaster() = default;
    // The message three times, 200 ms apart, to the mount port; the answers
    // in arrival order (about 600 ms).
    virtual std::list<UDPBroadcasterResult> broadcast(const CBytes& message) = 0;
    // Sends every message, asks the stop rule, collects answers; again until
    // the stop rule says stop. The handler's result is not used.
    virtual void broadcastLoop(std::uint16_t port, const std::list<CBytes>& messages, StopRule stop,
                               ReplyHandler onReply) = 0;
    // A diagnostic text of all local interfaces.
    virtual std::string broadcastInfoText() = 0;
};

}  // namespace Telk
