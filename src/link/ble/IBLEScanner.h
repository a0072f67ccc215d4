#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QList>
#include <QObject>

namespace Telk {

// A Bluetooth LE device scan: the part of Qt's QBluetoothDeviceDiscoveryAgent
// the link uses. Lives on, and signals from, the thread that created it; call
// it from that thread only. A scan ends with finished or errorOccurred, which
// may come before start() returns.
class IBLEScanner : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IBLEScanner() override = default;

    virtual void setLowEnergyDiscoveryTimeout(int ms) = 0;
    // Starts a Low Energy scan only (no classic inquiry).
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // Devices seen by the current or last scan, in discovery order.
    virtual QList<QBluetoothDeviceInfo> discoveredDevices() const = 0;

signals:
    void deviceDiscovered(const QBluetoothDeviceInfo& device);
    void finished();
    void errorOccurred(QBluetoothDeviceDiscoveryAgent::Error error);
};

}  // namespace Telk
