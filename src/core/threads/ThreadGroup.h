#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace Telk {

// Threads of one owner that can be waited for together, with a bound, and
// are then truly gone (joined, their thread-exit work done too), so that
// what they used may go: a thread still running as the program ends may
// use what the end tears down.
//
// A thread that ends on its own is joined by the next one of the group that
// ends, or by the next wait: at most one ended thread is ever left unjoined.
// Threads still running when the group goes are left to end on their own,
// as detached threads would. Thread-safe; a wait from one of the group's
// own threads, which would wait for itself, returns false at once.
class ThreadGroup {
public:
    ThreadGroup();
    ~ThreadGroup();
    ThreadGroup(const ThreadGroup&) = delete;
    ThreadGroup& operator=(const ThreadGroup&) = delete;

    // Runs `body` on a new thread of the group. What `body` holds is
    // released on that thread before the thread counts as ended. `body`
    // must not throw. Throws std::system_error when no thread can be had.
    void start(std::function<void()> body);
    // Waits until no thread of the group runs, at most until `until`, and
    // joins them; whether none is left. `eachEnd`, when given, is called
    // first and again after every end of a thread during the wait, with no
    // lock of the group's held: it ends what is still running, and what an
    // ending thread started meanwhile.
    bool join(std::chrono::steady_clock::time_point until, const std::function<void()>& eachEnd = {});
    // Threads started and not yet ended.
    int running() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Telk
