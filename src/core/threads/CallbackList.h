#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/log/MzLog.h"

namespace Telk {

// Calls fn(args...) and keeps whatever it throws from going further: that is
// logged under `who` and false returned. For the callers that must go on
// past a failing listener: the other listeners still to be told, a thread or
// a destructor that an exception would end the process from.
template <typename Fn, typename... Args>
bool callGuarded(const char* who, Fn&& fn, Args&&... args) noexcept
{
    try {
        std::forward<Fn>(fn)(std::forward<Args>(args)...);
        return true;
    } catch (const std::exception& e) {
        MzLog("%s: a listener failed: %s", who, e.what());
    } catch (...) {
        MzLog("%s: a listener failed", who);
    }
    return false;
}

template <typename Signature>
class CallbackList;

// Ordered list of callbacks beside a Qt signal ("loaded", "changed",
// completion notifications). append() returns a handle for remove(). A call
// runs the callbacks that were present when it began, in order, without
// holding the lock, so a callback may append to or remove from the list.
// callOnce() also takes them out of the list: each fires once, and one that
// appends again waits for the next call. A callback that throws ends a plain
// call there; the guarded calls go on to the others and throw nothing.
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
        for (const auto& cb : snapshot())
            (*cb)(args...);
    }

    void callOnce(Args... args)
    {
        for (const auto& e : take())
            (*e.cb)(args...);
    }

    // As the call and callOnce, but every callback is called whatever the
    // others throw; a failure is logged under `who`.
    void callGuarded(const char* who, Args... args) const noexcept
    {
        try {
            for (const auto& cb : snapshot())
                Telk::callGuarded(who, *cb, args...);
        } catch (...) {
            // Only the copy of the list can fail (no memory): nobody is told.
            MzLog("%s: the listeners were not told", who);
        }
    }

    void callOnceGuarded(const char* who, Args... args) noexcept
    {
        for (const auto& e : take())
            Telk::callGuarded(who, *e.cb, args...);
    }

private:
    struct Entry {
        Handle handle;
        std::shared_ptr<Callback> cb;
    };

    std::vector<std::shared_ptr<Callback>> snapshot() const
    {
        std::vector<std::shared_ptr<Callback>> out;
        std::lock_guard<std::mutex> lock(mutex_);
        out.reserve(entries_.size());
        for (const auto& e : entries_)
            out.push_back(e.cb);
        return out;
    }

    std::vector<Entry> take() noexcept
    {
        std::vector<Entry> taken;
        std::lock_guard<std::mutex> lock(mutex_);
        taken.swap(entries_);
        return taken;
    }
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    Handle lastHandle_ = 0;
};

}  // namespace Telk
