#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace Telk {

// For callbacks an object leaves in the lists of longer-lived objects (the
// mount connection, a mount), which call them on their own threads and may
// do so while, or after, the object is destroyed. A callback made by bind()
// runs only while the guard is live; release() (and the destructor) waits
// for a call in progress and makes every later call do nothing. An owner
// calls release() first thing in its destructor, before its members go.
template <class Owner>
class CallbackGuard {
public:
    explicit CallbackGuard(Owner* owner) : state_(std::make_shared<State>())
    {
        state_->owner = owner;
    }
    ~CallbackGuard() { release(); }
    CallbackGuard(const CallbackGuard&) = delete;
    CallbackGuard& operator=(const CallbackGuard&) = delete;

    void release()
    {
        std::lock_guard<std::recursive_mutex> lock(state_->mutex);
        state_->owner = nullptr;
    }

    // f(Owner&, args...) wrapped; the result returns nothing.
    template <class F>
    auto bind(F f) const
    {
        return [weak = std::weak_ptr<State>(state_), f = std::move(f)](auto&&... args) {
            const std::shared_ptr<State> s = weak.lock();
            if (!s)
                return;
            // Recursive: a callback may lead to another of the same owner
            // on the same thread.
            std::lock_guard<std::recursive_mutex> lock(s->mutex);
            if (s->owner)
                f(*s->owner, std::forward<decltype(args)>(args)...);
        };
    }

private:
    struct State {
        std::recursive_mutex mutex;
        Owner* owner = nullptr;
    };
    std::shared_ptr<State> state_;
};

}  // namespace Telk
