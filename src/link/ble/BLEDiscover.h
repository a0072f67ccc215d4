#pragma once

#include "link/ble/BLEDeviceInfo.h"
#include "link/ble/IBLEBackend.h"
#include "link/ble/IBLEScanner.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QList>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>

namespace Telk {

// Runs Bluetooth LE scans and, at the end of each, turns every Low Energy
// device found into a BLEDeviceInfo. Choosing the mount is the caller's work.
//
// Start a scan by emitting triggerStarScan (from any thread); it ends with
// scanFinished (device list rebuilt) or scanError. Those signals are emitted
// from the object's own event loop, never inside the scanner's callback.
class BLEDiscover : public QObject {
    Q_OBJECT
public:
    // Over Qt Bluetooth.
    explicit BLEDiscover(int discoverTimeoutMs = 1000, unsigned int notifyPollLimit = 5,
                         QObject* parent = nullptr);
    BLEDiscover(std::shared_ptr<IBLEBackend> backend, int discoverTimeoutMs = 1000,
                unsigned int notifyPollLimit = 5, QObject* parent = nullptr);
    ~BLEDiscover() override;

    // Both take effect from the next scan; callable from any thread.
    void setDiscoverTimeout(int ms);
    void setNotifyMaxError(unsigned int pollLimit);

    bool isActive() const;
    // The Low Energy devices of the last finished scan, in discovery order.
    QList<std::shared_ptr<BLEDeviceInfo>> getDevices() const;
    // Null for an index out of range.
    std::shared_ptr<BLEDeviceInfo> getDevice(int index) const;

signals:
    void triggerEnableBluetooth(bool enable);
    void triggerStarScan();
    void bluetoothStateChanged();
    void scanFinished();
    void scanError(QBluetoothDeviceDiscoveryAgent::Error error);

public slots:
    void deviceDiscovered(const QBluetoothDeviceInfo& device);
    void deviceScanFinished();
    void deviceScanError(QBluetoothDeviceDiscoveryAgent::Error error);
    void enableBluetooth(bool enable);
    void startScan();

private:
    const std::shared_ptr<IBLEBackend> backend_;
    mutable std::mutex lock_;
    QList<std::shared_ptr<BLEDeviceInfo>> devices_;
    std::shared_ptr<IBLEScanner> agent_;
    std::atomic<unsigned int> notifyPollLimit_;
    std::atomic<int> discoverTimeoutMs_;
    std::atomic<bool> active_{false};
};

}  // namespace Telk
