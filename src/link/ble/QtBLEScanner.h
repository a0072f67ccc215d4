#pragma once

#include "link/ble/IBLEScanner.h"

class QBluetoothDeviceDiscoveryAgent;

namespace Telk {

// IBLEScanner over Qt's discovery agent, Low Energy method only.
class QtBLEScanner : public IBLEScanner {
    Q_OBJECT
public:
    explicit QtBLEScanner(QObject* parent = nullptr);
    ~QtBLEScanner() override;

    void setLowEnergyDiscoveryTimeout(int ms) override;
    void start() override;
    void stop() override;
    bool isActive() const override;
    QList<QBluetoothDeviceInfo> discoveredDevices() const override;

private:
    QBluetoothDeviceDiscoveryAgent* agent();

    // Qt's agent, once a scan has needed it; a child of this object.
    QBluetoothDeviceDiscoveryAgent* agent_ = nullptr;
    // The time-out set before the agent exists; -1 keeps the agent's own.
    int discoveryTimeoutMs_ = -1;
};

}  // namespace Telk
