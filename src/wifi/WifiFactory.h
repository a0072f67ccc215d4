#pragma once

#include "mount/connect/IWifiFactory.h"

namespace Telk {

class WifiFactory : public IWifiFactory {
public:
    // Blocks on one exchange with the module (the command-form probe): call
    // on the link's set-up thread.
    std::shared_ptr<IWMProgrammerPlanner> make(std::shared_ptr<IConverser> converser,
                                               std::string linkAddress) override;
};

}  // namespace Telk
