#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace Telk::MountTest {

// Events from several threads in the order they happened; tests wait for
// an event instead of sleeping. The wait's limit only guards a broken run.
class EventLog {
public:
    // Notifies under the lock, so a waiter that then ends the test cannot
    // destroy the log while this call still uses it.
    void add(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(event);
        cv_.notify_all();
    }

    std::vector<std::string> events() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }

    bool has(const std::string& event) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::find(events_.begin(), events_.end(), event) != events_.end();
    }

    int count(const std::string& event) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(std::count(events_.begin(), events_.end(), event));
    }

    // True once the event has been added `times` times.
    bool waitFor(const std::string& event, int times = 1,
                 std::chrono::milliseconds limit = std::chrono::milliseconds(20000)) const
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, limit, [&] {
            return std::count(events_.begin(), events_.end(), event) >= times;
        });
    }

    // Position of the first occurrence, or -1.
    int indexOf(const std::string& event) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = std::find(events_.begin(), events_.end(), event);
        return it == events_.end() ? -1 : static_cast<int>(it - events_.begin());
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    std::vector<std::string> events_;
};

}  // namespace Telk::MountTest
