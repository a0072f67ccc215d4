#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/threads/ICancellableThreadContext.h"
#include "core/threads/ITCCancellable.h"
#include "link/fakes/FakeTime.h"

namespace Telk::MountTest {

using MotionTest::FakeClock;

// The mount's thread-context cancellable in virtual time: a sleep ends
// without waiting for the real clock, having moved the fake clock on to its
// end, unless the calling thread's token (or, with none installed, this
// object's own) is cancelled. Every sleep is recorded with the clock time it
// began at; `onSleep` runs before each one is decided, so a test can cancel
// at a chosen wait.
//
// Several threads sleep on one clock (a Go-To and the position reads it
// asks for, say), so time moves as a discrete-event clock: to the earliest
// end among the sleepers, and only while every thread that runs a task
// (one with a token installed) sleeps. A thread that polls while another
// computes therefore cannot run the clock on by hours before the other's
// next step; how the threads are scheduled no longer changes the times they
// see. A task blocked on something other than a sleep would hold time for
// ever: after kStallMs of real time with the clock standing still, the
// earliest sleeper moves it on anyway.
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

        const std::thread::id self = std::this_thread::get_id();
        std::unique_lock<std::mutex> lock(mutex_);
        const long long wake = clock_->unixMs() + static_cast<long long>(ms);
        asleep_[self] = wake;
        long long seen = clock_->unixMs();
        auto still = std::chrono::steady_clock::now();
        bool cancelled = false;
        for (;;) {
            if (cancelledLocked(self)) {
                cancelled = true;
                break;
            }
            const long long now = clock_->unixMs();
            if (now >= wake)
                break;
            if (now != seen) {
                seen = now;
                still = std::chrono::steady_clock::now();
            }
            const bool stalled = std::chrono::steady_clock::now() - still > kStallMs;
            if ((earliestLocked(wake) && tasksAsleepLocked()) || stalled) {
                clock_->advance(wake - now);
                break;
            }
            // Cancellation comes from outside without a notification.
            cv_.wait_for(lock, std::chrono::milliseconds(1));
        }
        asleep_.erase(self);
        lock.unlock();
        cv_.notify_all();
        return cancelled;
    }

    std::shared_ptr<ICancellable> getICancellable() override { return threadToken(); }

    void setCancellable(std::shared_ptr<ICancellable> c) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (c)
                tokens_[std::this_thread::get_id()] = std::move(c);
            else
                tokens_.erase(std::this_thread::get_id());
        }
        // A task that ends no longer holds time.
        cv_.notify_all();
    }

private:
    static constexpr std::chrono::milliseconds kStallMs{20};

    bool cancelledLocked(std::thread::id id) const
    {
        auto it = tokens_.find(id);
        return it == tokens_.end() ? cancelled_ : it->second->isCancelled();
    }
    bool earliestLocked(long long wake) const
    {
        for (const auto& [id, at] : asleep_)
            if (at < wake)
                return false;
        return true;
    }
    bool tasksAsleepLocked() const
    {
        for (const auto& [id, token] : tokens_)
            if (asleep_.count(id) == 0)
                return false;
        return true;
    }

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
    // The threads asleep and when each wakes.
    std::map<std::thread::id, long long> asleep_;
    std::condition_variable cv_;
};

}  // namespace Telk::MountTest
