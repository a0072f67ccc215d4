#pragma once

// Holds a running Go-To at its next step in virtual time until released,
// so that a test can act while the mount is on its way. Other sleeps pass.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "mount/fakes/VirtualTCCancellable.h"
#include "mount/object/IMount.h"

namespace Telk::MountTest {

class GoToGate {
public:
    // Install before the mount exists: the cancellable keeps the gate.
    static std::shared_ptr<GoToGate> install(VirtualTCCancellable& cancellable)
    {
        auto gate = std::make_shared<GoToGate>();
        cancellable.onSleep = [gate](const VirtualTCCancellable::Sleep&, int) { gate->pass(); };
        return gate;
    }

    // The mount whose Go-To is held.
    void watch(IMount* mount) { mount_ = mount; }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            hold_ = false;
        }
        changed_.notify_all();
    }

private:
    void pass()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return !hold_ || !mount_.load() || !mount_.load()->slewingTo(); });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool hold_ = true;
    std::atomic<IMount*> mount_{nullptr};
};

}  // namespace Telk::MountTest
