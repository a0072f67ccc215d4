#pragma once

#include <QObject>
#include <memory>
#include <mutex>

#include "core/settings/IKVStore.h"
#include "link/device/KVCachedValue.h"

namespace Telk {

// Settings of the emulated mount: the Go-To speed in degrees per second
// ("test.emulator_slewto_dps", default 10). Without a store the default
// is answered.
class EmulatorSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(double slewToSpeedDps READ slewToSpeedDps WRITE setSlewToSpeedDps NOTIFY valueChanged)
public:
    explicit EmulatorSettings(std::shared_ptr<IKVStore> store, QObject* parent = nullptr);

    double slewToSpeedDps();
    void setSlewToSpeedDps(double v);

signals:
    void valueChanged();

private:
    std::mutex mutex_;
    KVCachedValue<double> slewToSpeedDps_;
};

}  // namespace Telk
