#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>

#include "link/connect/ConnectAttemptWorker.h"

using namespace Telk;

// One attempt at a time; a new one is accepted once the running one ended.
TEST(ConnectAttemptWorker, RunsOneAttemptAtATime)
{
    std::vector<std::string> errors;
    ConnectAttemptWorker worker("test", [&](const std::string& e) { errors.push_back(e); });
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> runs{0};
    EXPECT_TRUE(worker.tryStart([&] {
        ++runs;
        released.wait();
    }));
    EXPECT_TRUE(worker.running());
    EXPECT_FALSE(worker.tryStart([&] { ++runs; }));
    release.set_value();
    worker.waitIdle();
    EXPECT_FALSE(worker.running());
    EXPECT_TRUE(worker.tryStart([&] { ++runs; }));
    worker.waitIdle();
    EXPECT_EQ(runs.load(), 2);
    EXPECT_TRUE(errors.empty());
}

// An exception leaving an attempt reaches the error handler, the process
// goes on, and what the attempt held is released before the worker is idle.
TEST(ConnectAttemptWorker, ReportsEscapingErrorsAndReleasesTheAttempt)
{
    std::vector<std::string> errors;
    ConnectAttemptWorker worker("test", [&](const std::string& e) { errors.push_back(e); });
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    EXPECT_TRUE(worker.tryStart([held] { throw std::out_of_range("map::at:  key not found"); }));
    held.reset();
    worker.waitIdle();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(errors, std::vector<std::string>{"map::at:  key not found"});

    EXPECT_TRUE(worker.tryStart([] { throw 42; }));
    worker.waitIdle();
    EXPECT_EQ(errors.back(), "unknown error");
}
