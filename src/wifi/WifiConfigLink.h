#pragma once

#include <functional>
#include <memory>

namespace Telk {

class IWMProgrammerPlanner;

// What the Wi-Fi configuration needs of the connection to the mount: the
// planner of the current link (null while the link has no Wi-Fi module),
// shared so that a job keeps it while the link is dropped under it; the
// call that lets go of the mount just before a write moves the link (what
// only the application would end is ended while the link still carries
// it); and the call that drops the mount and its planner after a write
// that cut the link. Each may be empty: no planner, nothing to let go,
// nothing to drop.
struct WifiConfigLink {
    std::function<std::shared_ptr<IWMProgrammerPlanner>()> planner;
    std::function<void()> beforeLinkMoves;
    std::function<void()> interruptionDisconnect;
};

}  // namespace Telk
