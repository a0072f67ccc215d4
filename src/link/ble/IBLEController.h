#pragma once

#include "link/ble/IBLEService.h"

#include <QBluetoothUuid>
#include <QLowEnergyController>
#include <QObject>

#include <memory>

namespace Telk {

// The central-role connection to one remote device: the part of Qt's
// QLowEnergyController the link uses. Lives on, and signals from, the thread
// that created it; call it from that thread only.
class IBLEController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IBLEController() override = default;

    virtual void setRemoteAddressType(QLowEnergyController::RemoteAddressType type) = 0;
    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    // Ends with serviceDiscovered per service, then discoveryFinished.
    virtual void discoverServices() = 0;
    // A service object for a discovered service, owned by the caller and
    // independent of this controller's lifetime; null when there is none.
    virtual std::unique_ptr<IBLEService> createServiceObject(const QBluetoothUuid& uuid) = 0;

signals:
    void connected();
    void disconnected();
    void errorOccurred(QLowEnergyController::Error error);
    void serviceDiscovered(const QBluetoothUuid& uuid);
    void discoveryFinished();
};

}  // namespace Telk
