/*
 * Stores the connection settings in the key-value store and checks them on the way in and on the
 * way out. Every getter and setter goes through read or write, which hold the one mutex around the
 * cached value. write emits valueChanged only when the store reports a change, and only after the
 * lock is gone. Getters repair what an edited file may hold: unknown enum numbers read as
 * defaults, negative numbers read as their magnitude, and time-outs and retries are clamped again.
 * Found serial ports are kept as a list under the same mutex.
 */
#include "link/connect/ConnectionSettings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/log/MzLog.h"
#include "link/serial/ISerialPort.h"
#include "link/ble/BLEAvailability.h"

namespace Telk {

namespace {

// Magnitude of a stored signed value, without overflow for INT_MIN.
int magnitude(int v)
{
    // std::abs of INT_MIN is undefined, so INT_MAX is returned instead; the time-out clamp then
    // brings it down to 60000.
    if (v == std::numeric_limits<int>::min())
        return std::numeric_limits<int>::max();
    return std::abs(v);
}

int clampTimeout(int v)
{
    // Example: a stored 5 reads as 10, and a stored 90000 reads as 60000.
    return std::clamp(v, ConnectionSettings::kMinReadTimeoutMs, ConnectionSettings::kMaxReadTimeoutMs);
}

int clampTimeout(unsigned v)
{
    // Clamping in unsigned keeps a huge setter value such as 4000000000 from wrapping negative
    // first. The result is at most 60000, so the cast to int keeps it.
    return static_cast<int>(std::clamp<unsigned>(v, ConnectionSettings::kMinReadTimeoutMs,
                                                 ConnectionSettings::kMaxReadTimeoutMs));
}

// Example: 500 is stored as 100; 0 stays 0, since there is no lower bound.
int clampRetries(unsigned v) { return static_cast<int>(std::min<unsigned>(v, ConnectionSettings::kMaxRetryCount)); }

}  // namespace

ConnectionSettings::ConnectionSettings(std::shared_ptr<IKVStore> store, QObject* parent)
    : IConnectionSettings(parent),
      dualModeChoice_(store, "connect_multi_mountmode", DualModeChoice_::PromptMode),
      connectAtLaunch_(store, "connect_at_start", false),
      type_(store, "cxn.commtype", ConnectionType_::UDP),
      readTimeoutMs_other_(store, "cxn.resends", 200),
      maxRetryCount_(store, "cxn.timeoutms", 2),
      searchIP_(store, "cxn.dosearch", true),
      fixedIP_(store, "cxn.ip", "192.168.4.1"),
      serialPortName_(store, "cxn.serialname", ""),
      maxUpgradeBaud_(store, "cxn.max_upgrade_baud", 115200),
      discoveryTimeoutMs_BLE_(store, "cxn.discoverytimeoutms_ble", 500),
      readTimeoutMs_BLE_(store, "cxn.timeoutms_ble", 1000)
{
}

template <typename T>
T ConnectionSettings::read(KVCachedValue<T>& v)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return v.get();
}

template <typename T>
void ConnectionSettings::write(KVCachedValue<T>& v, const T& value)
{
    // The signal goes out after the lock is released, so a listener that reads a setting at once
    // does not lock the mutex again.
    bool changed;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        changed = v.set(value);
    }
    if (changed)
        emit valueChanged();
}

// An edited settings file may hold any number for a choice: a number that
// names none reads as the default.
DualModeChoice_::E ConnectionSettings::dualModeChoice()
{
    const auto stored = static_cast<DualModeChoice_::E>(read(dualModeChoice_));
    return DualModeChoice_::isChoice(stored) ? stored : DualModeChoice_::PromptMode;
}
void ConnectionSettings::setDualModeChoice(DualModeChoice_::E v)
{
    // The page writes whatever number it holds: only a choice is stored.
    if (!DualModeChoice_::isChoice(v)) {
        MzLog("Connection settings: mount mode choice %d refused", static_cast<int>(v));
        return;
    }
    write(dualModeChoice_, static_cast<int>(v));
}

bool ConnectionSettings::connectAtLaunch() { return read(connectAtLaunch_); }
void ConnectionSettings::setConnectAtLaunch(bool v) { write(connectAtLaunch_, v); }

ConnectionType_::E ConnectionSettings::type()
{
    const int stored = read(type_);
    // Example: a stored 3 (BLE) on a build with no Bluetooth LE implementation reads as UDP; the
    // stored number itself is left unchanged.
    if (stored == ConnectionType_::BLE)
        return hasITelkBLEImpl() ? ConnectionType_::BLE : ConnectionType_::UDP;
    if (stored == ConnectionType_::Serial)
        return hasISerialPortImpl() ? ConnectionType_::Serial : ConnectionType_::UDP;
    if (stored == ConnectionType_::Emulator)
        return ConnectionType_::Emulator;
    // Wi-Fi, and any number that names no link (an edited settings file).
    return ConnectionType_::UDP;
}
void ConnectionSettings::setType(ConnectionType_::E v)
{
    // A refused value changes nothing and emits no signal.
    if (!ConnectionType_::isChoice(v)) {
        MzLog("Connection settings: kind of link %d refused", static_cast<int>(v));
        return;
    }
    write(type_, static_cast<int>(v));
}

// Example: a stored -300 reads as 300, and a stored 0 reads as 10.
int ConnectionSettings::readTimeoutMs_other() { return clampTimeout(magnitude(read(readTimeoutMs_other_))); }
void ConnectionSettings::setReadTimeoutMs_other(unsigned v) { write(readTimeoutMs_other_, clampTimeout(v)); }

int ConnectionSettings::maxRetryCount()
{
    // magnitude is never negative, so the cast to unsigned keeps the value; a stored -7 reads as
    // 7, and 250 reads as 100.
    return clampRetries(static_cast<unsigned>(magnitude(read(maxRetryCount_))));
}
void ConnectionSettings::setMaxRetryCount(unsigned v) { write(maxRetryCount_, clampRetries(v)); }

bool ConnectionSettings::searchIP() { return read(searchIP_); }
void ConnectionSettings::setSearchIP(bool v) { write(searchIP_, v); }

std::string ConnectionSettings::fixedIP() { return read(fixedIP_); }
void ConnectionSettings::setFixedIP(const std::string& v) { write(fixedIP_, v); }

bool ConnectionSettings::serialPortSupported() { return hasISerialPortImpl(); }
bool ConnectionSettings::serialPortNeedsPortName() { return iSerialPortImpl_needsPortName(); }

std::vector<std::string> ConnectionSettings::foundSerialPorts()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return foundSerialPorts_;
}

void ConnectionSettings::detectSerialPorts()
{
    // The scan runs without the lock, so readers are not held up. The signal is emitted on every
    // call, even when the list is unchanged.
    std::vector<std::string> found = enumerateSerialPorts();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        foundSerialPorts_ = std::move(found);
    }
    emit foundSerialPortsChanged();
}

std::string ConnectionSettings::serialPortName() { return read(serialPortName_); }
void ConnectionSettings::setSerialPortName(const std::string& v) { write(serialPortName_, v); }

// Neither direction bounds the baud rate.
unsigned ConnectionSettings::maxUpgradeBaud() { return static_cast<unsigned>(read(maxUpgradeBaud_)); }
void ConnectionSettings::setMaxUpgradeBaud(unsigned v) { write(maxUpgradeBaud_, static_cast<int>(v)); }

bool ConnectionSettings::bleSupported() { return hasITelkBLEImpl(); }

// Unlike the read time-outs, this value is made non-negative but not clamped: a stored -500 reads
// as 500.
int ConnectionSettings::discoveryTimeoutMs_BLE() { return magnitude(read(discoveryTimeoutMs_BLE_)); }
void ConnectionSettings::setDiscoveryTimeoutMs_BLE(unsigned v) { write(discoveryTimeoutMs_BLE_, static_cast<int>(v)); }

int ConnectionSettings::readTimeoutMs_BLE() { return clampTimeout(magnitude(read(readTimeoutMs_BLE_))); }
void ConnectionSettings::setReadTimeoutMs_BLE(unsigned v) { write(readTimeoutMs_BLE_, clampTimeout(v)); }

}  // namespace Telk
