#pragma once

#include <memory>
#include <tuple>

#include "link/ble/BLEDeviceInfo.h"
#include "link/ble/BLEServiceMap.h"
#include "link/converse/IConverser.h"
#include "link/converse/IConverserTimeout.h"
#include "link/converse/ITelkConverser.h"
#include "link/device/ITelkDevice.h"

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
