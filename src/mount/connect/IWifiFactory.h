#pragma once

#include <memory>
#include <string>

#include "link/converse/IConverser.h"

namespace Telk {

class IWMProgrammerPlanner;

// Builds the Wi-Fi module's programmer and planner for one link. The
// connection that calls it holds the planner for the link's lifetime and
// only needs to know that one exists.
class IWifiFactory {
public:
    virtual ~IWifiFactory() = default;
    // converser: the link's transport converser; linkAddress: the mount's
    // address as the link reaches it.
    virtual std::shared_ptr<IWMProgrammerPlanner> make(std::shared_ptr<IConverser> converser,
                                                       std::string linkAddress) = 0;
};

}  // namespace Telk
