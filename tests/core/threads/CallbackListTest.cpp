/*
 * Tests CallbackList, a list of callbacks identified by handles that can be appended to and called
 * from different threads. A call runs the callbacks present when it began, in append order, and
 * callOnce also removes them. The guarded variants catch and log what a callback throws and go on
 * to the rest. The file also checks that reading an empty Nullable throws a logic_error and that
 * valueOr gives the fallback.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/LogCapture.h"
#include "core/threads/CallbackList.h"
#include "core/values/Nullable.h"

using Telk::CallbackList;

TEST(CallbackList, CallsInOrderAndRemovesByHandle)
{
    CallbackList<void(int)> list;
    std::vector<std::string> calls;
    list.append([&](int v) { calls.push_back("a" + std::to_string(v)); });
    const auto hb = list.append([&](int v) { calls.push_back("b" + std::to_string(v)); });
    list.append([&](int v) { calls.push_back("c" + std::to_string(v)); });
    list(1);
    // remove reports true only for a handle still in the list.
    EXPECT_TRUE(list.remove(hb));
    EXPECT_FALSE(list.remove(hb));
    list(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(CallbackList, ACallRunsTheCallbacksPresentWhenItBegan)
{
    CallbackList<void()> list;
    std::vector<int> calls;
    // The first lambda captures second by reference. It is assigned before list() runs, so the
    // removal inside the call sees the real handle.
    CallbackList<void()>::Handle second = 0;
    list.append([&] {
        calls.push_back(1);
        list.remove(second);                       // still runs in this call
        list.append([&] { calls.push_back(3); });  // runs from the next call
    });
    second = list.append([&] { calls.push_back(2); });
    list();
    // 2 still runs although it was removed during the call, and 3 does not, because it was
    // appended after the call began.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    list();
    // On the next call 2 is gone and 3 runs.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(CallbackList, ConcurrentAppendAndCall)
{
    CallbackList<void()> list;
    std::atomic<int> hits{0};
    std::thread writer([&] {
        // Each callback is removed right after it is appended, so a concurrent call may or may not
        // run it. hits is therefore not checked, only that the list ends empty.
        for (int i = 0; i < 200; ++i)
            list.remove(list.append([&] { ++hits; }));
    });
    for (int i = 0; i < 200; ++i)
        list();
    writer.join();
    EXPECT_TRUE(list.empty());
}

TEST(CallbackList, CallOnceFiresEachOnceAndOneAppendedMeanwhileWaitsForTheNextCall)
{
    CallbackList<void(int)> list;
    std::vector<std::string> heard;
    list.append([&](int v) { heard.push_back("a" + std::to_string(v)); });
    list.append([&](int v) {
        heard.push_back("b" + std::to_string(v));
        list.append([&](int w) { heard.push_back("c" + std::to_string(w)); });
    });
    // callOnce runs and removes a and b. The c appended meanwhile stays for the next call.
    list.callOnce(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"}));
    list.callOnce(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c2"}));
    // The second callOnce ran c once and removed it too.
    EXPECT_TRUE(list.empty());
}

// Whatever a callback throws, the guarded calls go on to the others, throw
// nothing themselves and log the failure under the caller's name; the plain
// call stops at it.
TEST(CallbackList, GuardedCallsTellEveryCallbackWhateverOneThrows)
{
    struct Case {
        const char* what;
        std::function<void()> fail;
        const char* logged;
    };
    const Case cases[] = {
        {"a standard exception", [] { throw std::runtime_error("broken"); }, "Watch: a listener failed: broken"},
        {"anything else", [] { throw 42; }, "Watch: a listener failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool once : {false, true}) {
            CallbackList<void(int)> list;
            std::vector<int> heard;
            // c.fail refers into cases, which outlives every list in this loop.
            list.append([&](int) { c.fail(); });
            list.append([&](int v) { heard.push_back(v); });
            Telk::Test::LogCapture log;
            if (once)
                EXPECT_NO_THROW(list.callOnceGuarded("Watch", 7));
            else
                EXPECT_NO_THROW(list.callGuarded("Watch", 7));
            EXPECT_EQ(heard, std::vector<int>{7});
            EXPECT_TRUE(log.contains(c.logged));
            // Only the once variant empties the list, even when a callback threw.
            EXPECT_EQ(list.empty(), once);
        }
        CallbackList<void()> plain;
        int after = 0;
        plain.append(c.fail);
        plain.append([&] { ++after; });
        // The plain call lets the throw through and stops there, so the second callback never
        // runs.
        EXPECT_ANY_THROW(plain());
        EXPECT_EQ(after, 0);
    }
}

TEST(Nullable, ReadingEmptyThrows)
{
    Telk::Nullable<int> n;
    EXPECT_TRUE(n.isNull());
    try {
        (void)n.value();
        FAIL();
    } catch (const std::logic_error& e) {
        // The exact message is part of the contract.
        EXPECT_STREQ(e.what(), "Read null Nullable");
    }
    n = 5;
    EXPECT_EQ(n.value(), 5);
    // valueOr returns the fallback when the value is null.
    EXPECT_EQ(Telk::Nullable<int>().valueOr(9), 9);
}
