/*
 * Tests time conversions and the cancellation tokens. It covers Julian dates and Unix
 * milliseconds, AstroClock reading an injected IClock, ControlledCancellable sleeps that end early
 * when cancelled, and the per-thread token slot of TCCancellable. It also covers
 * ScopedJointCancellable, which joins a second token for a scope, and NullCancellable, which is
 * never cancelled. sleepAwaitCancel returns true when the sleep was cut short by cancellation and
 * false when it ran its full time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "core/threads/ControlledCancellable.h"
#include "core/threads/NullCancellable.h"
#include "core/threads/ScopedJointCancellable.h"
#include "core/threads/TCCancellable.h"
#include "core/time/AstroClock.h"
#include "core/time/JulianDate.h"

using namespace Telk;
using Clock = std::chrono::steady_clock;

// The result is whole milliseconds elapsed on the steady clock, which is unaffected by changes to
// the wall clock.
static long long msSince(Clock::time_point t0)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
}

TEST(JulianDate, Conversions)
{
    // Unix time zero is JD 2440587.5, and one day later adds exactly 1.0.
    EXPECT_EQ(UnixMsToJD(0), 2440587.5);
    EXPECT_EQ(UnixMsToJD(86400000), 2440588.5);
    // (2451545.0 − 2440587.5) = 10957.5 days, and 10957.5 × 86400000 = 946728000000 ms.
    EXPECT_EQ(JDToUnixMs(2451545.0), 946728000000LL);
    // Milliseconds are truncated toward zero, so -1999 gives -1 and not -2.
    EXPECT_EQ(UnixMsToTimeT(1999), 1);
    EXPECT_EQ(UnixMsToTimeT(-1999), -1);
}

TEST(AstroClock, ReadsItsClock)
{
    struct Fixed : IClock {
        long long unixMs() const override { return 946728000000LL; }
    };
    // The same instant as in the JulianDate test, so the clock gives JD 2451545.0 and 946728000
    // seconds.
    AstroClock c(std::make_shared<Fixed>());
    EXPECT_EQ(c.jd(), 2451545.0);
    EXPECT_EQ(c.time_t(), 946728000);
}

TEST(ControlledCancellable, CancelledTokenAndZeroSleep)
{
    ControlledCancellable c;
    c.cancel();
    EXPECT_TRUE(c.isCancelled());
    // A zero-length sleep returns false even on a cancelled token, while any positive length
    // returns true at once.
    EXPECT_FALSE(c.sleepAwaitCancel(0));
    const auto t0 = Clock::now();
    EXPECT_TRUE(c.sleepAwaitCancel(1));
    EXPECT_TRUE(c.sleepAwaitCancel(60000));
    // Even the 60-second sleep returned well within a second.
    EXPECT_LT(msSince(t0), 1000);
}

TEST(ControlledCancellable, CancelEndsALongSleepAtOnce)
{
    // Every sleeper wakes when the token is cancelled, not at the end of the
    // slice it is in (here 400 ms later).
    ControlledCancellable c;
    // Each sleeper returns its result together with the time it woke, so its delay after the
    // cancel can be measured.
    const auto sleep = [&] {
        const bool cancelled = c.sleepAwaitCancel(30000);
        return std::make_pair(cancelled, Clock::now());
    };
    auto sleeper = std::async(std::launch::async, sleep);
    auto sleeper2 = std::async(std::launch::async, sleep);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto cancelledAt = Clock::now();
    c.cancel();
    for (auto* s : {&sleeper, &sleeper2}) {
        const auto [cancelled, wokeAt] = s->get();
        EXPECT_TRUE(cancelled);
        // Both sleepers must wake within 100 ms of the cancel.
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(wokeAt - cancelledAt).count(), 100);
    }
}

TEST(ControlledCancellable, UncancelledSleepLastsItsTime)
{
    ControlledCancellable c;
    const auto t0 = Clock::now();
    EXPECT_FALSE(c.sleepAwaitCancel(1200));  // three slices: 500, 500, 200
    // 1190 leaves 10 ms of slack for clock granularity.
    EXPECT_GE(msSince(t0), 1190);
}

TEST(TCCancellable, ForwardsToTheCallingThreadsToken)
{
    // The NullCancellable passed in does not stand in for an unset slot: on a fresh thread
    // getICancellable is nullptr and isCancelled is false.
    TCCancellable tc(std::make_shared<NullCancellable>());
    auto cancelled = std::make_shared<ControlledCancellable>();
    cancelled->cancel();
    tc.setCancellable(cancelled);
    EXPECT_TRUE(tc.isCancelled());
    EXPECT_EQ(tc.getICancellable(), cancelled);
    bool otherSees = true;
    std::thread([&] {
        otherSees = tc.isCancelled();
        // The new thread's slot was never set, so it is empty even for a newly built
        // TCCancellable.
        EXPECT_EQ(TCCancellable(std::make_shared<NullCancellable>()).getICancellable(), nullptr);
    }).join();
    EXPECT_FALSE(otherSees);
    // The slot is shared by all TCCancellable objects of the thread.
    TCCancellable other(std::make_shared<NullCancellable>());
    EXPECT_TRUE(other.isCancelled());
    // Clearing the slot keeps this thread's token from reaching later tests that run on the same
    // thread.
    tc.setCancellable(nullptr);
    EXPECT_FALSE(tc.isCancelled());
}

// Within the scope the calling thread's token also answers for the joined
// one, a sleep on it included; the thread's own token still counts, a
// thread without one has the joined one alone, other threads are untouched,
// and the thread's own token is back when the scope ends, also from nested
// scopes.
TEST(ScopedJointCancellable, TheThreadsTokenAlsoAnswersForTheJoinedOneWithinTheScope)
{
    TCCancellable tc(std::make_shared<NullCancellable>());
    // Both cases are run: a thread whose slot holds its own token, and a thread whose slot is
    // empty.
    for (const bool ownToken : {false, true}) {
        SCOPED_TRACE(ownToken ? "a thread with a token of its own" : "a thread without one");
        const auto own = std::make_shared<ControlledCancellable>();
        tc.setCancellable(ownToken ? own : nullptr);
        const auto joined = std::make_shared<ControlledCancellable>();
        {
            ScopedJointCancellable scope(tc, tc, joined);
            EXPECT_FALSE(tc.isCancelled());
            {
                ScopedJointCancellable inner(tc, tc, std::make_shared<ControlledCancellable>());
                // The detached thread cancels the outer joined token while this thread sleeps
                // inside the inner scope.
                std::thread([joined] { joined->cancel(); }).detach();
                const auto t0 = Clock::now();
                EXPECT_TRUE(tc.sleepAwaitCancel(60000));
                // The 30-second bound only has to show that the sleep ended early, well before its
                // 60 seconds.
                EXPECT_LT(msSince(t0), 30000);
                EXPECT_TRUE(tc.isCancelled());
            }
            // Once the inner scope ends, the outer scope still sees its cancelled joined token.
            EXPECT_TRUE(tc.isCancelled());
            bool otherSees = true;
            std::thread([&] { otherSees = tc.isCancelled(); }).join();
            EXPECT_FALSE(otherSees);
        }
        // The slot holds the thread's own token again, or nothing, as it did before the scope.
        EXPECT_EQ(tc.getICancellable(), ownToken ? own : nullptr);
        EXPECT_FALSE(tc.isCancelled());
        if (ownToken) {
            ScopedJointCancellable scope(tc, tc, std::make_shared<ControlledCancellable>());
            // Cancelling the thread's own token also counts inside a scope, for both isCancelled
            // and a sleep.
            own->cancel();
            EXPECT_TRUE(tc.isCancelled());
            EXPECT_TRUE(tc.sleepAwaitCancel(60000));
        }
    }
    // Clearing the slot keeps the tokens built here from reaching later tests that run on this
    // thread.
    tc.setCancellable(nullptr);
}

TEST(NullCancellable, NeverCancelled)
{
    NullCancellable n;
    EXPECT_FALSE(n.isCancelled());
    EXPECT_FALSE(n.sleepAwaitCancel(0));
    EXPECT_FALSE(n.sleepAwaitCancel(static_cast<unsigned long>(-5)));  // negative: no sleep
    EXPECT_FALSE(n.sleepAwaitCancel(5));
}
