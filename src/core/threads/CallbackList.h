#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Telk {

template <typename Signature>
class CallbackList;

// Ordered list of callbacks beside a Qt signal ("loaded", "changed",
// completion notifications). append() returns a handle for remove(). A call
// runs the callbacks that were present when it began, in order, without
// holding the lock, so a callback may append to or remove from the list.
// callOnce() also takes them out of the list: each fires once, and one that
// appends again waits for the next call.
template <typename R, typename... Args>
class CallbackList<R(Args...)> {
public:
    using Callback = std::function<R(Args...)>;
    using Handle = std::uint64_t;

    Handle append(Callback cb)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const Handle h = ++lastHandle_;
        entries_.push_back({h, std::make_shared<Callback>(std::move(cb))});
        return h;
    }

    bool remove(Handle h)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->handle == h) {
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

    void operator()(Args... args) const
    {
        std::vector<std::shared_ptr<Callback>> snapshot;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            snapshot.reserve(entries_.size());
            for (const auto& e : entries_)
                snapshot.push_back(e.cb);
        }
        for (const auto& cb : snapshot)
            (*cb)(args...);
    }

    void callOnce(Args... args)
    {
        std::vector<Entry> taken;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            taken.swap(entries_);
        }
        for (const auto& e : taken)
            (*e.cb)(args...);
    }

private:
    struct Entry {
        Handle handle;
        std::shared_ptr<Callback> cb;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    Handle lastHandle_ = 0;
};

}  // namespace Telk
