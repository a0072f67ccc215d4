/*
 * Keeps the emulator's Go-To speed in a store-backed cached value under a mutex, and emits
 * valueChanged only when a set actually changes it.
 */
#include "link/emulator/EmulatorSettings.h"

namespace Telk {

EmulatorSettings::EmulatorSettings(std::shared_ptr<IKVStore> store, QObject* parent)
    : QObject(parent), slewToSpeedDps_(std::move(store), "test.emulator_slewto_dps", 10.0)
{
}

double EmulatorSettings::slewToSpeedDps()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return slewToSpeedDps_.get();
}

void EmulatorSettings::setSlewToSpeedDps(double v)
{
    bool changed;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        changed = slewToSpeedDps_.set(v);
    }
    // Emitted after the lock is released, so slots can read the value back.
    if (changed)
        emit valueChanged();
}

}  // namespace Telk
