#pragma once

#include <memory>
#include <mutex>

#include "link/connect/ConnectAttemptWorker.h"
#include "link/connect/IConnectableHelper.h"
#include "link/connect/IConnectionSettings.h"
#include "link/serial/ISerialTelkDeviceFactory.h"

namespace Telk {

// Reaches a motor controller on the serial port named in the settings:
// opens the port, finds the baud rate the controller answers at, raises it
// as far as the settings allow, and hands the stack to the handler. There
// is nothing to search, so it never has a device list.
class SerialConnectableHelper : public IConnectableHelper {
    Q_OBJECT
public:
    SerialConnectableHelper(std::shared_ptr<IConnectionSettings> settings,
                            std::shared_ptr<ISerialTelkDeviceFactory> factory, QObject* parent = nullptr);
    ~SerialConnectableHelper() override;

    QVariant devicesList() override;
    // Ignored while an attempt (including its handler) still runs.
    void startConnect() override;
    // Returns once the attempt under way, if any, has ended.
    void waitIdle();
    void selectDevice(int index) override;
    void setDeviceListFilter(DeviceListFilter filter) override;
    void setHandler(SetupHandler handler) override;
    void setEmulatorEnabled(bool enabled) override;

    // Probes 115200, 9600, 921600 (first axis status) and raises the rate
    // with the controller's baud-rate setting. False when nothing answers.
    bool setupBaud(const std::shared_ptr<ISerialPort>& port, const std::shared_ptr<ITelkDevice>& device);

private:
    void bg_startConnect();
    bool probe(ISerialPort& port, ITelkDevice& device, unsigned baud);
    // Tries the rate on the port and returns to `current`; on acceptance
    // asks both axes to switch and follows when the first agrees.
    bool upgrade(ISerialPort& port, ITelkDevice& device, unsigned current, unsigned to);

    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<ISerialTelkDeviceFactory> factory_;
    std::mutex mutex_;
    SetupHandler handler_;
    // Last: destroyed first, so a running attempt ends before the rest goes.
    ConnectAttemptWorker worker_;
};

}  // namespace Telk
