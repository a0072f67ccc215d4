#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "common/ThreadsGone.h"
#include "common/WaitUntil.h"
#include "core/threads/ThreadGroup.h"

using Telk::ThreadGroup;
using Telk::Test::ThreadsGone;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// Work that runs until told to end: each call of end() ends every body
// made before it. A body keeps what it waits on, so that a thread left
// running when a test fails never touches what the test let go.
class Ender : public std::enable_shared_from_this<Ender> {
public:
    void end()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++ends_;
        }
        cv_.notify_all();
    }
    // A body that waits for the next end; `then` runs after it, on its
    // thread, before the body returns.
    std::function<void()> body(ThreadsGone gone, std::function<void()> then = {})
    {
        int seen;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            seen = ends_;
        }
        return [self = shared_from_this(), gone, seen, then = std::move(then)]() mutable {
            gone.noteThisThread();
            // Its thread-exit work takes a while (it runs before the thread
            // counts as gone), as a thread's may: a wait that does not wait
            // for it shows.
            struct Lingering {
                ~Lingering() { std::this_thread::sleep_for(20ms); }
            };
            thread_local Lingering lingering;
            static_cast<void>(lingering);
            std::unique_lock<std::mutex> lock(self->mutex_);
            self->cv_.wait(lock, [&] { return self->ends_ != seen; });
            lock.unlock();
            if (then)
                then();
        };
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int ends_ = 0;
};

}  // namespace

// The wait returns once every thread has ended, its thread-exit work and
// the release of what its body held included; the ends it is given end
// what is still running, and also the threads an ending one started, however
// long that chain.
TEST(ThreadGroup, AJoinReturnsOnlyOnceEveryThreadAndAllItHeldAreGone)
{
    const struct {
        const char* what;
        int side;   // threads started side by side
        int chain;  // threads each started by the previous one's end
    } cases[] = {
        {"three side by side", 3, 0},
        {"a chain of five, each started by the previous one's end", 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ThreadsGone gone;
        auto ender = std::make_shared<Ender>();
        ThreadGroup group;
        auto held = std::make_shared<int>(0);
        std::function<void(int)> startChain = [&](int left) {
            group.start([held, body = ender->body(gone, left > 0 ? [&, left] { startChain(left - 1); }
                                                                  : std::function<void()>())] { body(); });
        };
        for (int i = 0; i < c.side; ++i)
            startChain(i == 0 ? c.chain : 0);
        ASSERT_TRUE(Telk::Test::waitUntil([&] { return gone.noted() == c.side; }));

        EXPECT_TRUE(group.join(Clock::now() + Telk::Test::kWaitBound, [&] { ender->end(); }));
        EXPECT_EQ(gone.noted(), c.side + c.chain);
        EXPECT_EQ(gone.running(), 0) << "a thread was still ending";
        EXPECT_EQ(held.use_count(), 1) << "a body was not let go";
        EXPECT_EQ(group.running(), 0);
    }
}

// The wait is bounded: a thread that does not end is left running, and
// told; a later wait finds it once it ended.
TEST(ThreadGroup, AJoinGivesUpAtItsBoundAndTellsAThreadLeftRunning)
{
    ThreadsGone gone;
    auto ender = std::make_shared<Ender>();
    ThreadGroup group;
    group.start(ender->body(gone));
    EXPECT_FALSE(group.join(Clock::now() + 50ms));
    EXPECT_EQ(group.running(), 1);
    ender->end();
    EXPECT_TRUE(group.join(Clock::now() + Telk::Test::kWaitBound));
    EXPECT_EQ(group.running(), 0);
    EXPECT_EQ(gone.running(), 0);
}

// A thread of the group that waits for the group would wait for itself: it
// is told at once that threads are left.
TEST(ThreadGroup, AJoinFromOneOfItsOwnThreadsReturnsAtOnce)
{
    ThreadGroup group;
    std::promise<bool> joined;
    std::future<bool> result = joined.get_future();
    group.start([&] { joined.set_value(group.join(Clock::now() + std::chrono::hours(1))); });
    ASSERT_EQ(result.wait_for(Telk::Test::kWaitBound), std::future_status::ready);
    EXPECT_FALSE(result.get());
    EXPECT_TRUE(group.join(Clock::now() + Telk::Test::kWaitBound));
}

// Threads still running as the group goes end on their own, as detached
// threads do, without ending the process.
TEST(ThreadGroup, ThreadsLeftRunningWhenTheGroupGoesEndOnTheirOwn)
{
    ThreadsGone gone;
    auto ender = std::make_shared<Ender>();
    auto group = std::make_unique<ThreadGroup>();
    for (int i = 0; i < 3; ++i)
        group->start(ender->body(gone));
    ASSERT_TRUE(Telk::Test::waitUntil([&] { return gone.noted() == 3; }));
    group.reset();
    ender->end();
    EXPECT_TRUE(Telk::Test::waitUntil([&] { return gone.running() == 0; }));
}
