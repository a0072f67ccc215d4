// The guard of the callbacks a procedure leaves with longer-lived objects:
// they run only while the owner lives, the owner's end waits for those in
// progress, and none holds up another.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "procedures/common/CallbackGuard.h"

namespace Telk {
namespace {

using namespace std::chrono_literals;

struct Owner {
    std::atomic<int> calls{0};
    std::atomic<bool> finished{false};
    CallbackGuard<Owner> guard{this};
};

// A gate a callback waits at until the test opens it.
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    std::promise<void> reached;
};

TEST(CallbackGuard, ACallWaitingOnOneThreadHoldsUpNoOtherCall)
{
    Owner owner;
    Gate gate;
    // A slow call (a blocking mount read) on a worker thread ...
    auto slow = owner.guard.bind([&](Owner& o) {
        gate.reached.set_value();
        gate.opened.wait();
        ++o.calls;
    });
    std::thread worker(slow);
    gate.reached.get_future().wait();
    // ... and the pages' thread calls in meanwhile.
    auto quick = owner.guard.bind([](Owner& o, int n) { o.calls += n; });
    std::future<void> page = std::async(std::launch::async, [&] { quick(10); });
    const bool returned = page.wait_for(20s) == std::future_status::ready;
    gate.open.set_value();
    worker.join();
    page.get();
    EXPECT_TRUE(returned) << "the second call waited for the first";
    EXPECT_EQ(owner.calls, 11);
}

TEST(CallbackGuard, ReleaseWaitsForACallInProgressAndEndsAllLaterOnes)
{
    auto owner = std::make_unique<Owner>();
    Gate gate;
    std::atomic<bool> finishedBeforeRelease{false};
    auto call = owner->guard.bind([&](Owner& o) {
        gate.reached.set_value();
        gate.opened.wait();
        std::this_thread::sleep_for(20ms);
        o.finished = true;
    });
    std::thread worker(call);
    gate.reached.get_future().wait();
    std::future<void> release = std::async(std::launch::async, [&] {
        owner->guard.release();
        finishedBeforeRelease = owner->finished.load();
    });
    // It cannot end while the call runs.
    EXPECT_EQ(release.wait_for(50ms), std::future_status::timeout);
    gate.open.set_value();
    release.get();
    worker.join();
    EXPECT_TRUE(finishedBeforeRelease);

    // After release, and after the owner and its guard are gone, nothing
    // runs and nothing is touched.
    auto later = owner->guard.bind([](Owner& o) { ++o.calls; });
    later();
    EXPECT_EQ(owner->calls, 0);
    owner.reset();
    later();
    call();
}

TEST(CallbackGuard, ACallMayLeadToAnotherOrToTheOwnersEndOnItsThread)
{
    auto owner = std::make_unique<Owner>();
    std::function<void()> inner = owner->guard.bind([](Owner& o) { ++o.calls; });
    auto outer = owner->guard.bind([&](Owner& o) {
        inner();
        ++o.calls;
        // The owner ends from within its own callback (a page that closes
        // itself): the end waits for no call of this thread.
        o.guard.release();
    });
    std::future<void> run = std::async(std::launch::async, outer);
    ASSERT_EQ(run.wait_for(20s), std::future_status::ready) << "the call waited for itself";
    run.get();
    EXPECT_EQ(owner->calls, 2);
    inner();
    EXPECT_EQ(owner->calls, 2);
}

}  // namespace
}  // namespace Telk
