#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "common/WaitUntil.h"
#include "core/threads/BackgroundRunner.h"

using Telk::BackgroundRunner;
using Telk::Test::pollUntil;
using namespace std::chrono_literals;

namespace {
// Blocks the runner's worker until released.
struct Gate {
    std::promise<void> entered, release;
    std::shared_future<void> releaseF = release.get_future().share();
    std::function<void()> job()
    {
        return [this] {
            entered.set_value();
            releaseF.wait();
        };
    }
};

// A runner whose worker the test joins, so that no job can run after the
// test's own state is gone.
struct JoinedRunner {
    std::thread worker;
    std::unique_ptr<BackgroundRunner> runner =
        std::make_unique<BackgroundRunner>([this](std::function<void()> w) { worker = std::thread(std::move(w)); });
    ~JoinedRunner()
    {
        runner.reset();
        worker.join();
    }
    void runOne(std::function<void()> job) { runner->runOne(std::move(job)); }
};

}  // namespace

TEST(BackgroundRunner, OneRunningOneWaitingLatestWins)
{
    std::mutex m;
    std::vector<int> ran;
    JoinedRunner runner;
    Gate gate;
    runner.runOne(gate.job());
    gate.entered.get_future().wait();

    auto job = [&](int i) { return [&, i] { std::lock_guard<std::mutex> l(m); ran.push_back(i); }; };
    // While a job runs every offer is dropped, even after it ends.
    runner.runOne(job(1));
    runner.runOne(job(2));
    gate.release.set_value();
    std::this_thread::sleep_for(50ms);
    {
        std::lock_guard<std::mutex> l(m);
        EXPECT_TRUE(ran.empty());
    }
    // Back waiting: a new offer runs.
    ASSERT_TRUE(pollUntil([&] {
        runner.runOne(job(3));
        std::lock_guard<std::mutex> l(m);
        return !ran.empty();
    }));
    std::lock_guard<std::mutex> l(m);
    EXPECT_EQ(ran.front(), 3);
}

TEST(BackgroundRunner, ABurstRunsExactlyOneJob)
{
    // However the worker is scheduled during the burst, a waiting job is
    // replaced and an offer during a run is dropped: exactly one runs. The
    // job lasts until the burst is over; a job that ended before the next
    // offer would rightly let that one run too.
    for (int round = 0; round < 20; ++round) {
        std::promise<void> burstOver;
        std::shared_future<void> burstOverF = burstOver.get_future().share();
        std::atomic<int> count{0};
        std::atomic<bool> after{false};
        JoinedRunner runner;
        for (int i = 1; i <= 3; ++i)
            runner.runOne([&count, burstOverF] {
                ++count;
                burstOverF.wait();
            });
        ASSERT_TRUE(pollUntil([&] { return count.load() >= 1; }));
        burstOver.set_value();
        // The worker runs its jobs in turn: once a later offer has run,
        // every job of the burst has run that ever will.
        ASSERT_TRUE(pollUntil([&] {
            runner.runOne([&after] { after = true; });
            return after.load();
        }));
        EXPECT_EQ(count.load(), 1);
    }
}

TEST(BackgroundRunner, ABurstBeforeTheWorkerWakesRunsOnlyTheLast)
{
    std::function<void()> work;
    auto runner = std::make_unique<BackgroundRunner>([&](std::function<void()> w) { work = std::move(w); });
    std::mutex m;
    std::vector<int> ran;
    for (int i = 1; i <= 3; ++i)
        runner->runOne([&, i] {
            std::lock_guard<std::mutex> l(m);
            ran.push_back(i);
        });
    std::thread worker(work);  // wakes only now
    ASSERT_TRUE(pollUntil([&] {
        std::lock_guard<std::mutex> l(m);
        return !ran.empty();
    }));
    std::this_thread::sleep_for(5ms);
    runner.reset();
    worker.join();
    EXPECT_EQ(ran, std::vector<int>{3});
}

TEST(BackgroundRunner, DestroyWhileRunningReturnsAtOnceAndJobCompletes)
{
    std::atomic<bool> done{false}, waitingRan{false};
    Gate gate;
    auto runner = std::make_unique<BackgroundRunner>();
    runner->runOne([&] {
        gate.entered.set_value();
        gate.releaseF.wait();
        done = true;
    });
    gate.entered.get_future().wait();
    runner->runOne([&] { waitingRan = true; });  // dropped: a job runs
    const auto t0 = std::chrono::steady_clock::now();
    runner.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 1s);
    gate.release.set_value();
    EXPECT_TRUE(pollUntil([&] { return done.load(); }));
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(waitingRan.load());
}
