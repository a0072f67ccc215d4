#include "core/threads/ThreadGroup.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace Telk {

// Shared with the threads, which may outlive the group.
struct ThreadGroup::State {
    std::mutex mutex;
    std::condition_variable ended;
    std::map<std::thread::id, std::thread> running;
    // The thread that ended last, not yet joined: the next thread that ends
    // joins it, or the next wait does.
    std::thread lastEnded;
    std::uint64_t ends = 0;
};

namespace {

// The last step of a thread of the group: it counts as ended, and joins the
// one that ended before it, so that joining the last one joins them all.
void endThread(ThreadGroup::State& s)
{
    std::thread previous;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        const auto it = s.running.find(std::this_thread::get_id());
        // Not found once the group went and left it to end on its own.
        if (it != s.running.end()) {
            previous = std::move(s.lastEnded);
            s.lastEnded = std::move(it->second);
            s.running.erase(it);
        }
        ++s.ends;
    }
    s.ended.notify_all();
    if (previous.joinable())
        previous.join();
}

}  // namespace

ThreadGroup::ThreadGroup() : state_(std::make_shared<State>()) {}

ThreadGroup::~ThreadGroup()
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    for (auto& entry : state_->running)
        entry.second.detach();
    state_->running.clear();
    if (state_->lastEnded.joinable())
        state_->lastEnded.detach();
}

void ThreadGroup::start(std::function<void()> body)
{
    // Held while the thread is made, so that it is listed before its end
    // can look for itself.
    std::lock_guard<std::mutex> lock(state_->mutex);
    std::thread thread([s = state_, body = std::move(body)]() mutable {
        body();
        body = nullptr;
        endThread(*s);
    });
    const std::thread::id id = thread.get_id();
    state_->running.emplace(id, std::move(thread));
}

bool ThreadGroup::join(std::chrono::steady_clock::time_point until, const std::function<void()>& eachEnd)
{
    State& s = *state_;
    {
        // It would wait for itself.
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.running.count(std::this_thread::get_id()) != 0)
            return false;
    }
    for (;;) {
        std::uint64_t seen;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            seen = s.ends;
        }
        if (eachEnd)
            eachEnd();
        std::unique_lock<std::mutex> lock(s.mutex);
        const bool woken = s.ended.wait_until(lock, until, [&] { return s.running.empty() || s.ends != seen; });
        if (s.running.empty()) {
            // Joined with the lock held, so that a wait beside this one
            // returns only once it is gone too: an ended thread needs the
            // lock no more.
            if (s.lastEnded.joinable())
                s.lastEnded.join();
            return true;
        }
        if (!woken)
            return false;
    }
}

int ThreadGroup::running() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return static_cast<int>(state_->running.size());
}

}  // namespace Telk
