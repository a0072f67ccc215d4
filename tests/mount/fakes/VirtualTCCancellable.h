#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/ICancellableThreadContext.h"
#include "core/ITCCancellable.h"
#include "link/fakes/FakeTime.h"

namespace Telk::MountTest {

using MotionTest::FakeClock;

// The mount's thread-context cancellable in virtual time: a sleep returns at
// once and moves the fake clock on by its length, unless the calling
// thread's token (or, with none installed, this object's own) is cancelled.
// Every sleep is recorded with the clock time it began at; `onSleep` runs
// before each one is decided, so a test can cancel at a chosen wait.
class VirtualTCCancellable : public ITCCancellable, public ICancellableThreadContext {
public:
    struct Sleep {
        unsigned long ms;
        long long atMs;
    };

    explicit VirtualTCCancellable(std::shared_ptr<FakeClock> clock) : clock_(std::move(clock)) {}

    // Cancels the token of threads that have none of their own.
    void cancel()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        cancelled_ = true;
    }
    // Cancels at the sleep numbered n (1-based), before it would pass.
    void cancelAtSleep(int n)
    {
        onSleep = [this, n](const Sleep&, int index) {
            if (index == n)
                cancel();
        };
    }

    std::function<void(const Sleep&, int index)> onSleep;

    std::vector<Sleep> sleeps() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return sleeps_;
    }
    long long sleptMs() const
    {
        long long total = 0;
        for (const Sleep& s : sleeps())
            total += static_cast<long long>(s.ms);
        return total;
    }

    bool isCancelled() override
    {
        std::shared_ptr<ICancellable> token = threadToken();
        if (token)
            return token->isCancelled();
        std::lock_guard<std::mutex> lock(mutex_);
        return cancelled_;
    }

    bool sleepAwaitCancel(unsigned long ms) override
    {
        const Sleep s{ms, clock_->unixMs()};
        int index = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            sleeps_.push_back(s);
            index = static_cast<int>(sleeps_.size());
        }
        if (onSleep)
            onSleep(s, index);
        if (isCancelled())
            return true;
        clock_->advance(static_cast<long long>(ms));
        return false;
    }

    std::shared_ptr<ICancellable> getICancellable() override { return threadToken(); }

    void setCancellable(std::shared_ptr<ICancellable> c) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (c)
            tokens_[std::this_thread::get_id()] = std::move(c);
        else
            tokens_.erase(std::this_thread::get_id());
    }

private:
    std::shared_ptr<ICancellable> threadToken() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = tokens_.find(std::this_thread::get_id());
        return it == tokens_.end() ? nullptr : it->second;
    }

    std::shared_ptr<FakeClock> clock_;
    mutable std::mutex mutex_;
    bool cancelled_ = false;
    std::vector<Sleep> sleeps_;
    std::map<std::thread::id, std::shared_ptr<ICancellable>> tokens_;
};

}  // namespace Telk::MountTest
