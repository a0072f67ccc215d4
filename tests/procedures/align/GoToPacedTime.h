#pragma once

// Virtual time for a whole alignment on the emulated mount, paced by the
// Go-To alone. The mount polls its position on a thread of its own while a
// Go-To runs; if that thread's sleeps moved the clock as well, the sky
// would turn on while the Go-To waits for its axes, faster or slower by how
// the threads happen to be scheduled, and the Go-To would aim at a sky that
// moved away (by up to its arrival tolerance). Here only the thread that
// runs the Go-To moves the clock; the others' sleeps let real time pass
// (a millisecond) and leave the clock alone. Between Go-Tos time stands
// still, as it does while a user centres a star.
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "core/ICancellableThreadContext.h"
#include "core/ITCCancellable.h"
#include "link/fakes/FakeTime.h"
#include "mount/object/IMount.h"

namespace aligntest {

class GoToPacedTime : public Telk::ITCCancellable, public Telk::ICancellableThreadContext {
public:
    explicit GoToPacedTime(std::shared_ptr<Telk::MotionTest::FakeClock> clock) : clock_(std::move(clock)) {}

    // The mount's Go-To task announces its start and end on its own thread.
    void follow(Telk::IMount& mount)
    {
        Telk::IMount* m = &mount;
        mount.slewToStateListeners.append([this, m] {
            std::lock_guard<std::mutex> lock(mutex_);
            if (m->slewingTo())
                goToThread_ = std::this_thread::get_id();
            else if (goToThread_ == std::this_thread::get_id())
                goToThread_ = std::thread::id();
        });
    }

    bool isCancelled() override
    {
        const std::shared_ptr<Telk::ICancellable> token = threadToken();
        return token && token->isCancelled();
    }

    bool sleepAwaitCancel(unsigned long ms) override
    {
        if (isCancelled())
            return true;
        bool paces;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            paces = goToThread_ == std::this_thread::get_id();
        }
        if (paces)
            clock_->advance(static_cast<long long>(ms));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return isCancelled();
    }

    std::shared_ptr<Telk::ICancellable> getICancellable() override { return threadToken(); }

    void setCancellable(std::shared_ptr<Telk::ICancellable> c) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (c)
            tokens_[std::this_thread::get_id()] = std::move(c);
        else
            tokens_.erase(std::this_thread::get_id());
    }

private:
    std::shared_ptr<Telk::ICancellable> threadToken()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = tokens_.find(std::this_thread::get_id());
        return it == tokens_.end() ? nullptr : it->second;
    }

    std::shared_ptr<Telk::MotionTest::FakeClock> clock_;
    std::mutex mutex_;
    std::thread::id goToThread_;
    std::map<std::thread::id, std::shared_ptr<Telk::ICancellable>> tokens_;
};

}  // namespace aligntest
