#pragma once

#include "link/ble/IBLEBackend.h"

#include <memory>

namespace Telk {

// The Bluetooth LE objects over Qt Bluetooth.
class QtBLEBackend : public IBLEBackend {
public:
    std::unique_ptr<IBLEScanner> makeScanner() override;
    std::unique_ptr<IBLEController> makeController(const QBluetoothDeviceInfo& device) override;
};

std::shared_ptr<IBLEBackend> makeQtBLEBackend();

}  // namespace Telk
