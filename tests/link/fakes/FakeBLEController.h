#pragma once

#include "FakeBLEPeripheral.h"
#include "FakeBLEService.h"
#include "link/ble/IBLEController.h"

#include <QList>
#include <QPointer>

namespace Telk::Fake {

class FakeBLEBackend;

// A scripted connection: connect, service discovery and errors come through
// the event loop, as from Qt's stack.
class FakeBLEController : public IBLEController {
    Q_OBJECT
public:
    FakeBLEController(PeripheralScript script, FakeBLEBackend* backend, QObject* parent = nullptr);
    ~FakeBLEController() override;

    void setRemoteAddressType(QLowEnergyController::RemoteAddressType type) override;
    void connectToDevice() override;
    void disconnectFromDevice() override;
    void discoverServices() override;
    std::unique_ptr<IBLEService> createServiceObject(const QBluetoothUuid& uuid) override;

    // The remote end drops the link: its services turn invalid, then
    // disconnected is emitted, inside this call.
    void remoteDisconnect();
    // A controller error, inside this call.
    void raiseError(QLowEnergyController::Error error);

    QLowEnergyController::RemoteAddressType addressType() const { return addressType_; }
    int connectCalls() const { return connectCalls_; }
    int disconnectCalls() const { return disconnectCalls_; }
    static int liveCount();

private:
    PeripheralScript script_;
    FakeBLEBackend* backend_;
    QList<QPointer<FakeBLEService>> made_;
    QLowEnergyController::RemoteAddressType addressType_ = QLowEnergyController::PublicAddress;
    bool connected_ = false;
    int connectCalls_ = 0;
    int disconnectCalls_ = 0;
};

}  // namespace Telk::Fake
