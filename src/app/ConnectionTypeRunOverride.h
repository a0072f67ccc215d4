#pragma once

#include <atomic>
#include <memory>

#include "link/connect/IConnectionSettings.h"

namespace Telk {

// The connection settings with the kind of link replaced for this run only
// (the "--emulator" start-up option). The stored choice is never written on
// the override's behalf: type() answers the override until the user picks a
// kind of link, which ends the override and is stored as usual. Everything
// else passes through to the stored settings.
class ConnectionTypeRunOverride : public IConnectionSettings {
    Q_OBJECT
public:
    ConnectionTypeRunOverride(std::shared_ptr<IConnectionSettings> stored, ConnectionType_::E runType,
                              QObject* parent = nullptr);

    bool overrideActive() const { return override_.load() >= 0; }

    DualModeChoice_::E dualModeChoice() override { return stored_->dualModeChoice(); }
    void setDualModeChoice(DualModeChoice_::E v) override { stored_->setDualModeChoice(v); }
    bool connectAtLaunch() override { return stored_->connectAtLaunch(); }
    void setConnectAtLaunch(bool v) override { stored_->setConnectAtLaunch(v); }
    ConnectionType_::E type() override;
    void setType(ConnectionType_::E v) override;
    int readTimeoutMs_other() override { return stored_->readTimeoutMs_other(); }
    void setReadTimeoutMs_other(unsigned v) override { stored_->setReadTimeoutMs_other(v); }
    int maxRetryCount() override { return stored_->maxRetryCount(); }
    void setMaxRetryCount(unsigned v) override { stored_->setMaxRetryCount(v); }
    bool searchIP() override { return stored_->searchIP(); }
    void setSearchIP(bool v) override { stored_->setSearchIP(v); }
    std::string fixedIP() override { return stored_->fixedIP(); }
    void setFixedIP(const std::string& v) override { stored_->setFixedIP(v); }
    bool serialPortSupported() override { return stored_->serialPortSupported(); }
    bool serialPortNeedsPortName() override { return stored_->serialPortNeedsPortName(); }
    std::vector<std::string> foundSerialPorts() override { return stored_->foundSerialPorts(); }
    void detectSerialPorts() override { stored_->detectSerialPorts(); }
    std::string serialPortName() override { return stored_->serialPortName(); }
    void setSerialPortName(const std::string& v) override { stored_->setSerialPortName(v); }
    unsigned maxUpgradeBaud() override { return stored_->maxUpgradeBaud(); }
    void setMaxUpgradeBaud(unsigned v) override { stored_->setMaxUpgradeBaud(v); }
    bool bleSupported() override { return stored_->bleSupported(); }
    int discoveryTimeoutMs_BLE() override { return stored_->discoveryTimeoutMs_BLE(); }
    void setDiscoveryTimeoutMs_BLE(unsigned v) override { stored_->setDiscoveryTimeoutMs_BLE(v); }
    int readTimeoutMs_BLE() override { return stored_->readTimeoutMs_BLE(); }
    void setReadTimeoutMs_BLE(unsigned v) override { stored_->setReadTimeoutMs_BLE(v); }

private:
    std::shared_ptr<IConnectionSettings> stored_;
    // The run's kind of link, or -1 once the user has chosen one. Read by
    // connection threads while QML may end it.
    std::atomic<int> override_;
};

}  // namespace Telk
