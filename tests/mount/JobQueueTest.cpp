#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "mount/JobQueue.h"

using namespace Telk;

namespace {

struct Recorder {
    std::mutex m;
    std::vector<int> done;
    void add(int i)
    {
        std::lock_guard<std::mutex> l(m);
        done.push_back(i);
    }
    std::vector<int> get()
    {
        std::lock_guard<std::mutex> l(m);
        return done;
    }
};

}  // namespace

// The mount's short commands (park, unpark, shutter, encoders, PPEC) must
// all reach it, in the order they were given, even when one is still
// running.
TEST(JobQueue, JobsGivenWhileOneRunsAllRunInOrder)
{
    JobQueue q;
    Recorder r;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::promise<void> firstRunning;
    q.post([&, gate] {
        firstRunning.set_value();
        gate.wait();
        r.add(0);
    });
    firstRunning.get_future().wait();
    for (int i = 1; i <= 5; ++i)
        q.post([&r, i] { r.add(i); });
    release.set_value();
    q.drain();
    EXPECT_EQ(r.get(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(JobQueue, AJobThatThrowsDoesNotStopTheOthers)
{
    JobQueue q;
    Recorder r;
    q.post([] { throw std::runtime_error("link gone"); });
    q.post([&r] { r.add(1); });
    q.drain();
    EXPECT_EQ(r.get(), std::vector<int>{1});
}

// The owner's pointer in a job must not outlive the owner: the destructor
// waits for the running job and drops the ones still waiting.
TEST(JobQueue, DestructionFinishesTheRunningJobAndDropsTheRest)
{
    Recorder r;
    std::atomic<bool> runningEnded{false};
    {
        JobQueue q;
        std::promise<void> started;
        q.post([&] {
            started.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            runningEnded = true;
            r.add(0);
        });
        q.post([&r] { r.add(1); });
        started.get_future().wait();
    }
    EXPECT_TRUE(runningEnded.load());
    EXPECT_EQ(r.get(), std::vector<int>{0});
}

// A job may release the last owner of its queue (a mount dropped by its
// own command); that must neither deadlock nor touch freed memory.
TEST(JobQueue, AJobMayReleaseItsOwnQueue)
{
    auto owner = std::make_shared<JobQueue>();
    JobQueue* q = owner.get();
    std::promise<void> posted;
    std::promise<void> done;
    q->post([owner = std::move(owner), &done, givenUp = posted.get_future().share()]() mutable {
        givenUp.wait();
        owner.reset();
        done.set_value();
    });
    posted.set_value();
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}
