#pragma once

#include <memory>
#include <string>

#include "link/converse/IConverser.h"
#include "link/converse/IConverserTimeout.h"
#include "link/converse/ITelkConverser.h"
#include "link/device/ITelkDevice.h"

namespace Telk {

// What a connection helper hands on when a link's stack is ready. Only the
// device is always present: an emulated link has no conversers.
struct DeviceSetupFinishedData {
    std::shared_ptr<ITelkConverser> converser;
    std::shared_ptr<ITelkDevice> device;
    std::shared_ptr<IConverserTimeout> converserTimeout;
    std::shared_ptr<IConverser> transportConverser;
    // The mount's IP address (Wi-Fi), device address (Bluetooth LE), else empty.
    std::string wifiModuleAddress;
};

}  // namespace Telk
