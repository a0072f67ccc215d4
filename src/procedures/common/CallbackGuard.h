#pragma once

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Telk {

// For callbacks an object leaves in the lists of longer-lived objects (the
// mount connection, a mount), which call them on their own threads and may
// do so while, or after, the object is destroyed. A callback made by bind()
// runs only while the guard is live; release() (and the destructor) waits
// for the calls in progress on other threads and makes every later call do
// nothing. An owner calls release() first thing in its destructor, before
// its members go.
//
// No lock is held while a callback runs: a call that waits long (a mount
// read on a worker) holds up no other call, least of all one from the
// pages' thread. Callbacks of one owner may therefore run at once; the
// owner guards its own state. A callback may lead to another of the same
// owner, and to the owner's end, on its own thread.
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
        std::unique_lock<std::mutex> lock(state_->mutex);
        state_->owner = nullptr;
        const std::thread::id self = std::this_thread::get_id();
        state_->idle.wait(lock, [&] {
            return std::all_of(state_->inFlight.begin(), state_->inFlight.end(),
                               [&](std::thread::id id) { return id == self; });
        });
    }

    // f(Owner&, args...) wrapped; the result returns nothing.
    template <class F>
    auto bind(F f) const
    {
        return [weak = std::weak_ptr<State>(state_), f = std::move(f)](auto&&... args) {
            const std::shared_ptr<State> s = weak.lock();
            if (!s)
                return;
            Owner* owner;
            {
                std::lock_guard<std::mutex> lock(s->mutex);
                owner = s->owner;
                if (!owner)
                    return;
                s->inFlight.push_back(std::this_thread::get_id());
            }
            const Done done{*s};
            f(*owner, std::forward<decltype(args)>(args)...);
        };
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable idle;
        Owner* owner = nullptr;
        // One entry per call in progress: the thread it runs on.
        std::vector<std::thread::id> inFlight;
    };

    // Ends a call's entry, also when the callback throws.
    struct Done {
        State& s;
        ~Done()
        {
            {
                std::lock_guard<std::mutex> lock(s.mutex);
                const auto it = std::find(s.inFlight.begin(), s.inFlight.end(), std::this_thread::get_id());
                if (it != s.inFlight.end())
                    s.inFlight.erase(it);
            }
            s.idle.notify_all();
        }
    };

    std::shared_ptr<State> state_;
};

}  // namespace Telk
