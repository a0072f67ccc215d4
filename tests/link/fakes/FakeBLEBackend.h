#pragma once

#include "FakeBLEController.h"
#include "FakeBLEPeripheral.h"
#include "FakeBLEScanner.h"
#include "FakeBLEService.h"
#include "link/ble/IBLEBackend.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QList>
#include <QPointer>

#include <optional>

namespace Telk::Fake {

// Scripted Bluetooth LE world for tests: what a scan finds, how each device
// (by address) behaves, and the objects the code under test made.
class FakeBLEBackend : public IBLEBackend {
public:
    // Scan script.
    QList<QBluetoothDeviceInfo> scanDevices;
    std::optional<QBluetoothDeviceDiscoveryAgent::Error> scanError;
    bool scanErrorInsideStart = false;  // as Qt does without an adapter
    bool scanNeverEnds = false;
    // Device scripts; a device without one cannot be connected.
    QList<PeripheralScript> peripherals;

    // What was made.
    QPointer<FakeBLEScanner> scanner;
    QList<QPointer<FakeBLEController>> controllers;
    QList<QPointer<FakeBLEService>> services;

    std::unique_ptr<IBLEScanner> makeScanner() override;
    std::unique_ptr<IBLEController> makeController(const QBluetoothDeviceInfo& device) override;

    // The last service object made for this 16-bit UUID, or null.
    FakeBLEService* service(quint16 uuid) const;
    FakeBLEController* lastController() const;
};

}  // namespace Telk::Fake
