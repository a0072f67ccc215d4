#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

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
    EXPECT_TRUE(list.remove(hb));
    EXPECT_FALSE(list.remove(hb));
    list(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(CallbackList, ACallRunsTheCallbacksPresentWhenItBegan)
{
    CallbackList<void()> list;
    std::vector<int> calls;
    CallbackList<void()>::Handle second = 0;
    list.append([&] {
        calls.push_back(1);
        list.remove(second);                       // still runs in this call
        list.append([&] { calls.push_back(3); });  // runs from the next call
    });
    second = list.append([&] { calls.push_back(2); });
    list();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    list();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(CallbackList, ConcurrentAppendAndCall)
{
    CallbackList<void()> list;
    std::atomic<int> hits{0};
    std::thread writer([&] {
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
    list.callOnce(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"}));
    list.callOnce(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c2"}));
    EXPECT_TRUE(list.empty());
}

TEST(Nullable, ReadingEmptyThrows)
{
    Telk::Nullable<int> n;
    EXPECT_TRUE(n.isNull());
    try {
        (void)n.value();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Read null Nullable");
    }
    n = 5;
    EXPECT_EQ(n.value(), 5);
    EXPECT_EQ(Telk::Nullable<int>().valueOr(9), 9);
}
