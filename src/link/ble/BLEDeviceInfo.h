#pragma once

#include "link/ble/BLEServiceInfo.h"
#include "link/ble/IBLEBackend.h"
#include "link/ble/IBLEController.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QList>
#include <QLowEnergyController>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>

namespace Telk {

// One remote Bluetooth LE device found by a scan: connects to it, discovers
// its services and owns the service objects.
//
// Driven by signals: emit triggerConnect / triggerDisconnect (from any
// thread); the outcome comes as scanFinished (services known), scanError or,
// when a connected device goes away, disconnected (once per connection; a
// disconnect asked for here reports nothing). Those signals are emitted from
// the object's own event loop, never inside a Bluetooth callback.
class BLEDeviceInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ getName CONSTANT)
    Q_PROPERTY(QString deviceAddress READ getAddress CONSTANT)
public:
    // Over Qt Bluetooth.
    BLEDeviceInfo(const QBluetoothDeviceInfo& device, unsigned int pollLimit, QObject* parent = nullptr);
    BLEDeviceInfo(const QBluetoothDeviceInfo& device, unsigned int pollLimit,
                  std::shared_ptr<IBLEBackend> backend, QObject* parent = nullptr);
    ~BLEDeviceInfo() override;

    QString getName() const;
    // The identifier the platform gives the device: its UUID with braces
    // where the platform hides hardware addresses, else its address.
    QString getAddress() const;
    QBluetoothDeviceInfo getDevice() const;
    IBLEController* getController() const;
    // In the order the controller reported them.
    QList<std::shared_ptr<BLEServiceInfo>> getServices() const;
    // The poll limit handed to every service object.
    unsigned int getPollLimit() const;

signals:
    void triggerConnect(bool isRandomAddress = false);
    void triggerDisconnect();
    void scanFinished();
    void scanError(QLowEnergyController::Error error);
    void disconnected();

public slots:
    void connectDevice(bool isRandomAddress = false);
    void disconnectDevice();
    void addLowEnergyService(const QBluetoothUuid& uuid);
    void serviceScanDone();
    void deviceConnected();
    void deviceDisconnected();
    void errorReceived(QLowEnergyController::Error error);

private:
    const QBluetoothDeviceInfo device_;
    const std::shared_ptr<IBLEBackend> backend_;
    IBLEController* controller_ = nullptr;
    mutable std::mutex servicesLock_;
    QList<std::shared_ptr<BLEServiceInfo>> services_;
    const unsigned int pollLimit_;
};

}  // namespace Telk
