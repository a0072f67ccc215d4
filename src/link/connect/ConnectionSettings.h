#pragma once

#include <memory>
#include <mutex>

#include "core/settings/IKVStore.h"
#include "link/connect/IConnectionSettings.h"
#include "link/device/KVCachedValue.h"

namespace Telk {

// IConnectionSettings over the settings store. One mutex guards the cached
// values and the store calls, since connection threads read while QML
// writes. Read time-outs and the retry count are kept in a range that can
// neither block a link forever nor resend without end.
class ConnectionSettings : public IConnectionSettings {
    Q_OBJECT
public:
    static constexpr int kMinReadTimeoutMs = 10;
    static constexpr int kMaxReadTimeoutMs = 60000;
    static constexpr int kMaxRetryCount = 100;  // the connection page offers 1..100

    explicit ConnectionSettings(std::shared_ptr<IKVStore> store, QObject* parent = nullptr);

    DualModeChoice_::E dualModeChoice() override;
    void setDualModeChoice(DualModeChoice_::E v) override;
    bool connectAtLaunch() override;
    void setConnectAtLaunch(bool v) override;
    ConnectionType_::E type() override;
    void setType(ConnectionType_::E v) override;
    int readTimeoutMs_other() override;
    void setReadTimeoutMs_other(unsigned v) override;
    int maxRetryCount() override;
    void setMaxRetryCount(unsigned v) override;
    bool searchIP() override;
    void setSearchIP(bool v) override;
    std::string fixedIP() override;
    void setFixedIP(const std::string& v) override;
    bool serialPortSupported() override;
    bool serialPortNeedsPortName() override;
    std::vector<std::string> foundSerialPorts() override;
    void detectSerialPorts() override;
    std::string serialPortName() override;
    void setSerialPortName(const std::string& v) override;
    unsigned maxUpgradeBaud() override;
    void setMaxUpgradeBaud(unsigned v) override;
    bool bleSupported() override;
    int discoveryTimeoutMs_BLE() override;
    void setDiscoveryTimeoutMs_BLE(unsigned v) override;
    int readTimeoutMs_BLE() override;
    void setReadTimeoutMs_BLE(unsigned v) override;

private:
    template <typename T>
    T read(KVCachedValue<T>& v);
    template <typename T>
    void write(KVCachedValue<T>& v, const T& value);

    std::mutex mutex_;
    KVCachedValue<int> dualModeChoice_;
    KVCachedValue<bool> connectAtLaunch_;
    KVCachedValue<int> type_;
    KVCachedValue<int> readTimeoutMs_other_;
    KVCachedValue<int> maxRetryCount_;
    KVCachedValue<bool> searchIP_;
    KVCachedValue<std::string> fixedIP_;
    KVCachedValue<std::string> serialPortName_;
    KVCachedValue<int> maxUpgradeBaud_;
    KVCachedValue<int> discoveryTimeoutMs_BLE_;
    KVCachedValue<int> readTimeoutMs_BLE_;
    std::vector<std::string> foundSerialPorts_;
};

}  // namespace Telk
