#pragma once

#include <memory>
#include <tuple>

#include "link/BLEDeviceInfo.h"
#include "link/BLEServiceMap.h"
#include "link/IConverser.h"
#include "link/IConverserTimeout.h"
#include "link/ITelkConverser.h"
#include "link/ITelkDevice.h"

namespace Telk {

// Builds the stack of one Bluetooth LE link over a connected device whose
// services have been discovered. Nothing is sent.
class IBLETelkDeviceFactory {
public:
    using Stack = std::tuple<std::shared_ptr<ITelkDevice>, std::shared_ptr<ITelkConverser>,
                             std::shared_ptr<IConverser>, std::shared_ptr<IConverserTimeout>>;

    virtual ~IBLETelkDeviceFactory() = default;
    // (device, protocol converser, transport converser, time-out source).
    virtual Stack make(const std::shared_ptr<BLEDeviceInfo>& device, const BLEServiceMap& services) = 0;
};

}  // namespace Telk
