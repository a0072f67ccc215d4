#pragma once

// The CPU time one thread has spent, read from any thread: while it runs
// from its CPU clock, and once it ended as it was at its exit (the
// destructors of its thread_local objects, after the last line of its
// function). So a thread that spins where it should have ended shows, and
// one that ended counts no more.

#include <pthread.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <mutex>

namespace Telk::Test {

class ThreadCpu {
public:
    // Notes the calling thread; the first one noted is the one measured.
    void noteThisThread()
    {
        {
            std::lock_guard<std::mutex> lock(state_->mutex);
            if (state_->noted)
                return;
            if (::pthread_getcpuclockid(::pthread_self(), &state_->clock) != 0)
                return;
            state_->noted = true;
        }
        struct AtExit {
            std::shared_ptr<State> state;
            ~AtExit()
            {
                if (!state)
                    return;
                const std::int64_t spent = ownNs();
                std::lock_guard<std::mutex> lock(state->mutex);
                state->atExitNs = spent;
                state->ended = true;
            }
        };
        thread_local AtExit atExit;
        atExit.state = state_;
    }
    bool noted() const
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->noted;
    }
    // The thread has ended: its exit work is done.
    bool ended() const
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->ended;
    }
    // Nanoseconds of CPU so far; 0 before the thread was noted.
    std::int64_t ns() const
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (!state_->noted)
            return 0;
        // Under the lock: the thread cannot finish its exit meanwhile, so
        // its clock still names it.
        if (state_->ended)
            return state_->atExitNs;
        timespec t{};
        if (!cpuClock(state_->clock, t))
            return state_->atExitNs;
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    }

private:
    struct State {
        std::mutex mutex;
        bool noted = false;
        bool ended = false;
        clockid_t clock{};
        std::int64_t atExitNs = 0;
    };
    // Straight from the kernel: the library call may be one that sets the
    // clocks to another time of day for a test run (faketime), and shifts a
    // thread's CPU clock with them.
    static bool cpuClock(clockid_t clock, timespec& t)
    {
        return ::syscall(SYS_clock_gettime, clock, &t) == 0;
    }
    static std::int64_t ownNs()
    {
        timespec t{};
        cpuClock(CLOCK_THREAD_CPUTIME_ID, t);
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Telk::Test
