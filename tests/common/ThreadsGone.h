#pragma once

// Tells whether threads have truly ended: each thread that notes itself is
// counted until its thread-exit work is done (the destructors of its
// thread_local objects, which run after the last line of its function), so
// a thread counted as gone can no longer touch anything.

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Telk::Test {

class ThreadsGone {
public:
    // Counts the calling thread, once, until it has ended.
    void noteThisThread()
    {
        struct AtExit {
            std::vector<std::shared_ptr<State>> states;
            ~AtExit()
            {
                for (const auto& s : states) {
                    std::lock_guard<std::mutex> lock(s->mutex);
                    ++s->ended;
                }
            }
        };
        thread_local AtExit atExit;
        if (std::find(atExit.states.begin(), atExit.states.end(), state_) != atExit.states.end())
            return;
        {
            std::lock_guard<std::mutex> lock(state_->mutex);
            ++state_->noted;
        }
        atExit.states.push_back(state_);
    }
    // Threads noted so far, and those of them still running.
    int noted() const
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->noted;
    }
    int running() const
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->noted - state_->ended;
    }

private:
    struct State {
        std::mutex mutex;
        int noted = 0;
        int ended = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Makes the calling thread's exit work take at least `wait`, as a thread's
// may: a thread noted before this call counts as running meanwhile, so a
// wait for threads that does not wait for their end shows.
inline void lingerAtExit(std::chrono::milliseconds wait)
{
    struct Lingering {
        std::chrono::milliseconds wait{0};
        ~Lingering() { std::this_thread::sleep_for(wait); }
    };
    thread_local Lingering lingering;
    lingering.wait = std::max(lingering.wait, wait);
}

}  // namespace Telk::Test
