/*
 * Makes the Qt Bluetooth scanner and controllers: each call returns a new object owned by the
 * caller, and makeQtBLEBackend returns a new shared backend.
 */
#include "link/ble/QtBLEBackend.h"

#include "link/ble/QtBLEController.h"
#include "link/ble/QtBLEScanner.h"

namespace Telk {

std::unique_ptr<IBLEScanner> QtBLEBackend::makeScanner()
{
    return std::make_unique<QtBLEScanner>();
}

std::unique_ptr<IBLEController> QtBLEBackend::makeController(const QBluetoothDeviceInfo& device)
{
    return std::make_unique<QtBLEController>(device);
}

std::shared_ptr<IBLEBackend> makeQtBLEBackend()
{
    return std::make_shared<QtBLEBackend>();
}

}  // namespace Telk
