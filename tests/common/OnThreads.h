#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

namespace Telk::Test {

// Runs body(k) for k = 0 .. n-1, each on a thread of its own, all let go
// at once so their calls overlap from the first one on; returns when all
// have ended.
inline void onThreads(int n, const std::function<void(int)>& body)
{
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        threads.emplace_back([&, k] {
            ready.fetch_add(1);
            while (ready.load() < n)
                std::this_thread::yield();
            body(k);
        });
    for (std::thread& t : threads)
        t.join();
}

// Runs fn on a thread of its own and returns at once; the future holds its
// result. Unlike std::async's, the future does not wait for fn when it is
// dropped, so a test that finds a call blocked fails instead of hanging.
// fn, and what it holds, is let go before the result is given.
template <typename Fn>
auto onItsOwnThread(Fn fn) -> std::future<decltype(fn())>
{
    using T = decltype(fn());
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> result = promise->get_future();
    auto call = std::make_shared<std::optional<Fn>>(std::move(fn));
    std::thread([promise, call] {
        if constexpr (std::is_void_v<T>) {
            (**call)();
            call->reset();
            promise->set_value();
        } else {
            T value = (**call)();
            call->reset();
            promise->set_value(std::move(value));
        }
    }).detach();
    return result;
}

}  // namespace Telk::Test
