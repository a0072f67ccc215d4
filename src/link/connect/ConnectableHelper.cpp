/*
 * Implements the emulated connection helper and the facade that routes calls between transports.
 * The emulated helper keeps one setup handler under its mutex. On each start it calls that handler
 * at once with a new emulated device. The facade picks its target anew on every call from the
 * settings' connection type, so a change of type redirects later calls without re-wiring. Only the
 * transports passed to the constructor have their signals relayed.
 */
#include "link/connect/ConnectableHelper.h"

#include <stdexcept>

#include "link/emulator/EmulatorTelkDevice.h"

namespace Telk {

// ------------------------------------------------------------- emulator

QVariant ConnectableHelper::EmulatorConnectableHelper::devicesList() { return QVariant(); }

void ConnectableHelper::EmulatorConnectableHelper::startConnect()
{
    // The handler is copied under the lock and called after the lock is released, so a handler
    // that calls setHandler does not try to lock the non-recursive mutex twice.
    SetupHandler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handler = handler_;
    }
    if (!handler)
        return;
    DeviceSetupFinishedData data;
    // Only the device is filled in; the converser fields and the address stay empty.
    data.device = makeEmulatorDevice();
    handler(data);
}

void ConnectableHelper::EmulatorConnectableHelper::selectDevice(int) {}
void ConnectableHelper::EmulatorConnectableHelper::setDeviceListFilter(DeviceListFilter) {}
void ConnectableHelper::EmulatorConnectableHelper::setEmulatorEnabled(bool) {}

void ConnectableHelper::EmulatorConnectableHelper::setHandler(SetupHandler handler)
{
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(handler);
}

std::shared_ptr<ITelkDevice> ConnectableHelper::EmulatorConnectableHelper::makeEmulatorDevice()
{
    return std::make_shared<EmulatorTelkDevice>();
}

// --------------------------------------------------------------- facade

ConnectableHelper::ConnectableHelper(std::shared_ptr<IConnectionSettings> settings,
                                     std::shared_ptr<IConnectableHelper> wifi,
                                     std::shared_ptr<IConnectableHelper> serial,
                                     std::shared_ptr<IConnectableHelper> ble, QObject* parent)
    : IConnectableHelper(parent),
      settings_(std::move(settings)),
      wifi_(std::move(wifi)),
      serial_(std::move(serial)),
      ble_(std::move(ble))
{
    // Every fallback in currentHelper ends at wifi_, so it must never be null.
    if (!wifi_)
        throw std::invalid_argument("ConnectableHelper: the Wi-Fi helper is required");
    emulator_ = std::shared_ptr<IConnectableHelper>(std::make_shared<EmulatorConnectableHelper>());
    // Automatic connections: helpers emit from their worker threads, and the
    // facade's listeners live on the main thread.
    for (const auto& h : {wifi_, serial_, ble_}) {
        if (!h)
            continue;
        connect(h.get(), &IConnectableHelper::statusChanged, this, &IConnectableHelper::statusChanged);
        connect(h.get(), &IConnectableHelper::devicesListChanged, this, &IConnectableHelper::devicesListChanged);
        connect(h.get(), &IConnectableHelper::lineHungUp, this, &IConnectableHelper::lineHungUp);
    }
}

std::shared_ptr<IConnectableHelper> ConnectableHelper::currentHelper()
{
    std::shared_ptr<IConnectableHelper> pick;
    // Example: type Serial with no serial helper leaves pick empty and returns wifi_, and so does
    // type Emulator after setEmulatorEnabled(false).
    switch (settings_->type()) {
    case ConnectionType_::UDP: pick = wifi_; break;
    case ConnectionType_::Emulator:
        if (emulatorEnabled_.load())
            pick = emulator_.value();
        break;
    case ConnectionType_::Serial: pick = serial_; break;
    case ConnectionType_::BLE: pick = ble_; break;
    default: break;
    }
    return pick ? pick : wifi_;
}

QVariant ConnectableHelper::devicesList() { return currentHelper()->devicesList(); }
void ConnectableHelper::startConnect() { currentHelper()->startConnect(); }
void ConnectableHelper::selectDevice(int index) { currentHelper()->selectDevice(index); }
void ConnectableHelper::setDeviceListFilter(DeviceListFilter filter)
{
    currentHelper()->setDeviceListFilter(std::move(filter));
}
void ConnectableHelper::setHandler(SetupHandler handler) { currentHelper()->setHandler(std::move(handler)); }
// Only the facade's own flag changes; no helper is told.
void ConnectableHelper::setEmulatorEnabled(bool enabled) { emulatorEnabled_.store(enabled); }

}  // namespace Telk
