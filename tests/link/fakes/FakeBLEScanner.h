#pragma once

#include "link/ble/IBLEScanner.h"

namespace Telk::Fake {

class FakeBLEBackend;

// A scripted scan: reports the backend's scan devices one by one through the
// event loop, then ends as the backend's script says.
class FakeBLEScanner : public IBLEScanner {
    Q_OBJECT
public:
    explicit FakeBLEScanner(FakeBLEBackend* backend, QObject* parent = nullptr);

    void setLowEnergyDiscoveryTimeout(int ms) override;
    void start() override;
    void stop() override;
    bool isActive() const override;
    QList<QBluetoothDeviceInfo> discoveredDevices() const override;

    // Ends the scan now, inside this call, as a platform callback would.
    void finishNow();

    int timeoutMs() const { return timeoutMs_; }
    int starts() const { return starts_; }
    int stops() const { return stops_; }

private:
    FakeBLEBackend* backend_;
    QList<QBluetoothDeviceInfo> found_;
    bool active_ = false;
    int timeoutMs_ = -1;
    int starts_ = 0;
    int stops_ = 0;
    int scanId_ = 0;
};

}  // namespace Telk::Fake
