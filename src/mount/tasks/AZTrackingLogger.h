#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>

#include "mount/tasks/IAZTrackingLogger.h"

namespace Telk {

// Keeps the last few controller steps of altazimuth tracking for a tuning
// page: per channel (error, integral, derivative, correction) and axis the
// newest kRing values, and calls one change callback after each step.
class AZTrackingLogger : public IAZTrackingLogger {
public:
    static constexpr int kChannels = 4;
    static constexpr int kRing = 8;

    void start(double periodSec, double kp, double ki, double kd) override;
    void step(double elapsedSec, const AZTrackingAxisStep& axis1, const AZTrackingAxisStep& axis2) override;

    // Channel 0..3, `index` steps back from the newest (0 the newest), axis
    // 0 or 1; 0.0 for anything outside, or not recorded yet.
    double value(int channel, int index, int axis) const;

    // Replaces the change callback; the id it returns identifies it.
    std::uint64_t setChangeCallback(std::function<void()> callback);
    // Removes the callback when it is still the one with that id. Both
    // return once a call of the callback that is under way has ended, so
    // its owner can go away safely.
    void clearChangeCallback(std::uint64_t id);

private:
    mutable std::mutex mutex_;
    // values_[channel][axis][slot]; newest_ is the slot of the newest step.
    std::array<std::array<std::array<double, kRing>, 2>, kChannels> values_{};
    int newest_ = -1;
    int count_ = 0;
    // Held while the callback runs, so replacing it waits for the call.
    std::mutex callbackMutex_;
    std::function<void()> callback_;
    std::uint64_t callbackId_ = 0;
};

}  // namespace Telk
