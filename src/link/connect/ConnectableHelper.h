#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "core/values/Nullable.h"
#include "link/connect/IConnectableHelper.h"
#include "link/connect/IConnectionSettings.h"

namespace Telk {

// The one helper the connect logic talks to: forwards every call to the
// helper of the connection type chosen in the settings, and re-emits the
// signals of the Wi-Fi, serial and Bluetooth LE helpers as its own. A type
// without a helper (no serial transport, no Bluetooth LE, the emulator
// switched off) falls back to the Wi-Fi helper.
class ConnectableHelper : public IConnectableHelper {
    Q_OBJECT
public:
    // The emulated mount: no search and no list; a start hands over a fresh
    // emulated device at once, on the calling thread. It emits nothing.
    class EmulatorConnectableHelper : public IConnectableHelper {
    public:
        using IConnectableHelper::IConnectableHelper;

        QVariant devicesList() override;
        // Without a handler, nothing.
        void startConnect() override;
        void selectDevice(int index) override;
        void setDeviceListFilter(DeviceListFilter filter) override;
        void setHandler(SetupHandler handler) override;
        void setEmulatorEnabled(bool enabled) override;

        // A new emulated device each call.
        virtual std::shared_ptr<ITelkDevice> makeEmulatorDevice();

    private:
        std::mutex mutex_;
        SetupHandler handler_;
    };

    // wifi is required; serial and ble may be empty.
    ConnectableHelper(std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<IConnectableHelper> wifi,
                      std::shared_ptr<IConnectableHelper> serial, std::shared_ptr<IConnectableHelper> ble,
                      QObject* parent = nullptr);

    QVariant devicesList() override;
    void startConnect() override;
    void selectDevice(int index) override;
    // The filter and the handler reach only the helper current at the call.
    void setDeviceListFilter(DeviceListFilter filter) override;
    void setHandler(SetupHandler handler) override;
    // Whether the emulator may be chosen (it may at first).
    void setEmulatorEnabled(bool enabled) override;

private:
    // The helper the calls go to now.
    std::shared_ptr<IConnectableHelper> currentHelper();

    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<IConnectableHelper> wifi_;
    std::shared_ptr<IConnectableHelper> serial_;
    std::shared_ptr<IConnectableHelper> ble_;
    Nullable<std::shared_ptr<IConnectableHelper>> emulator_;
    std::atomic<bool> emulatorEnabled_{true};
};

}  // namespace Telk
