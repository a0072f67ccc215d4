#pragma once

#include <atomic>

#include "link/device/IPerMountDataBasic.h"

namespace Telk {

// The speed factor held in memory (default 1.0), for the link's tests: the
// real per-mount data lives above the link, in the pointing model.
class FakePerMountDataBasic : public IPerMountDataBasic {
public:
    explicit FakePerMountDataBasic(double factor = 1.0) : factor_(factor) {}

    double speedFineAdjustmentFactor() override { return factor_.load(); }
    void setSpeedFineAdjustmentFactor(double f) override
    {
        if (factor_.exchange(f) != f)
            emit speedChanged();
    }

private:
    std::atomic<double> factor_;
};

}  // namespace Telk
