#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Telk {

// Callbacks that each fire once: `callOnce` takes every callback present
// when it begins out of the list, then calls them in order without the
// lock, so one that appends again waits for the next call.
template <typename Signature>
class OneShotCallbackList;

template <typename... Args>
class OneShotCallbackList<void(Args...)> {
public:
    using Callback = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    Handle append(Callback cb)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const Handle h = ++lastHandle_;
        entries_.emplace_back(h, std::move(cb));
        return h;
    }

    bool remove(Handle h)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == h) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    bool empty() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_.empty();
    }

    void callOnce(Args... args)
    {
        std::vector<std::pair<Handle, Callback>> taken;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            taken.swap(entries_);
        }
        for (const auto& e : taken)
            e.second(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Handle, Callback>> entries_;
    Handle lastHandle_ = 0;
};

}  // namespace Telk
