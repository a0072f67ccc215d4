/*
 * Declares the Qt Bluetooth controller wrapper; QLowEnergyController is only forward-declared,
 * since the header needs just the pointer.
 */
#pragma once

#include "link/ble/IBLEController.h"

#include <QBluetoothDeviceInfo>

class QLowEnergyController;

namespace Telk {

// IBLEController over a central-role QLowEnergyController.
class QtBLEController : public IBLEController {
    Q_OBJECT
public:
    explicit QtBLEController(const QBluetoothDeviceInfo& device, QObject* parent = nullptr);
    ~QtBLEController() override;

    void setRemoteAddressType(QLowEnergyController::RemoteAddressType type) override;
    void connectToDevice() override;
    void disconnectFromDevice() override;
    void discoverServices() override;
    std::unique_ptr<IBLEService> createServiceObject(const QBluetoothUuid& uuid) override;

private:
    // Made in the constructor as a child of this object, so it is never null and is deleted with
    // it.
    QLowEnergyController* controller_;
};

}  // namespace Telk
