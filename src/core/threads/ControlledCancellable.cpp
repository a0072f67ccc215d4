/*
 * Sleepers wait on cv_ under mutex_. cancel() sets the flag under that same mutex before
 * notifying, so a sleeper cannot miss it between its check and its wait.
 */
#include "core/threads/ControlledCancellable.h"

#include <algorithm>
#include <chrono>

namespace Telk {

bool ControlledCancellable::sleepAwaitCancel(unsigned long ms)
{
    using namespace std::chrono;
    std::unique_lock<std::mutex> lock(mutex_);
    const auto start = system_clock::now();
    const long long total = static_cast<long long>(static_cast<long>(ms));
    // Zero returns false at once, even when the token is already cancelled.
    if (total < 1)
        return false;
    long long remaining = total;
    for (;;) {
        // Slices of at most 500 ms on the steady clock; the total follows the
        // system clock.
        const auto deadline = steady_clock::now() + milliseconds(std::min<long long>(remaining, 500));
        if (cv_.wait_until(lock, deadline, [this] { return cancelled_.load(); }))
            return true;
        // Measured from start: 1200 ms waits 500, then 500, then about 200.
        remaining = total - duration_cast<milliseconds>(system_clock::now() - start).count();
        if (remaining <= 0)
            break;
    }
    return cancelled_.load();
}

void ControlledCancellable::cancel()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        cancelled_.store(true);
    }
    cv_.notify_all();
}

}  // namespace Telk
