#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "core/threads/ITCCancellable.h"
#include "core/time/IClock.h"

namespace Telk::MotionTest {

// A clock that moves only when told. Its steady time moves with it, except
// when the wall clock alone is stepped.
class FakeClock : public IClock {
public:
    explicit FakeClock(long long startMs = 1700000000000LL) : ms_(startMs) {}
    long long unixMs() const override { return ms_.load(); }
    long long steadyMs() const override { return ms_.load() - stepped_.load(); }
    void set(long long ms) { ms_ = ms; }
    void advance(long long ms) { ms_ += ms; }
    // The wall clock set forward or back by `ms` (the user or the network
    // time setting it): no time passes.
    void stepWall(long long ms)
    {
        stepped_ += ms;
        ms_ += ms;
    }

private:
    std::atomic<long long> ms_;
    std::atomic<long long> stepped_{0};
};

// A cancellation token whose sleeps return at once: each sleep is recorded
// and moves the fake clock (when given) by its length; the token becomes
// cancelled at the sleep numbered cancelAtSleep (1-based; 0 never).
class FakeCancellable : public ITCCancellable {
public:
    explicit FakeCancellable(std::shared_ptr<FakeClock> clock = nullptr) : clock_(std::move(clock)) {}

    int cancelAtSleep = 0;
    std::vector<unsigned long> sleeps;

    bool isCancelled() override { return cancelled_; }
    bool sleepAwaitCancel(unsigned long ms) override
    {
        sleeps.push_back(ms);
        if (cancelAtSleep > 0 && static_cast<int>(sleeps.size()) >= cancelAtSleep)
            cancelled_ = true;
        if (!cancelled_ && clock_)
            clock_->advance(static_cast<long long>(ms));
        return cancelled_;
    }
    std::shared_ptr<ICancellable> getICancellable() override { return nullptr; }

private:
    std::shared_ptr<FakeClock> clock_;
    bool cancelled_ = false;
};

}  // namespace Telk::MotionTest
