#pragma once

#include "link/ble/IBLEController.h"
#include "link/ble/IBLEScanner.h"

#include <QBluetoothDeviceInfo>

#include <memory>

namespace Telk {

// Where the Bluetooth LE objects get their scanner and controllers: Qt
// Bluetooth in the application (makeQtBLEBackend), a scripted stand-in in
// tests. Objects are made on, and belong to, the calling thread.
class IBLEBackend {
public:
    virtual ~IBLEBackend() = default;
    virtual std::unique_ptr<IBLEScanner> makeScanner() = 0;
    virtual std::unique_ptr<IBLEController> makeController(const QBluetoothDeviceInfo& device) = 0;
};

}  // namespace Telk
