#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "core/threads/ICancellable.h"
#include "core/threads/ICanceller.h"

namespace Telk {

// Cancelled once by its owner, never reset; wakes every sleeper at once.
class ControlledCancellable : public ICancellable, public ICanceller {
public:
    bool isCancelled() override { return cancelled_.load(); }
    bool sleepAwaitCancel(unsigned long ms) override;
    void cancel() override;

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::atomic<bool> cancelled_{false};
};

}  // namespace Telk
