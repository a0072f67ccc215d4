#pragma once

#include <atomic>

#include "link/device/IPerMountDataBasic.h"

namespace Telk {

// The speed factor held in memory only (default 1.0): for the emulator and
// for tests, where nothing belongs to a particular mount.
class InMemoryPerMountDataBasic : public IPerMountDataBasic {
    Q_OBJECT
public:
    explicit InMemoryPerMountDataBasic(double factor = 1.0, QObject* parent = nullptr);

    double speedFineAdjustmentFactor() override;
    void setSpeedFineAdjustmentFactor(double f) override;

private:
    std::atomic<double> factor_;
};

}  // namespace Telk
