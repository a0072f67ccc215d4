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
    QBluetoothDeviceDiscoveryAgent* agent_;
};

}  // namespace Telk
