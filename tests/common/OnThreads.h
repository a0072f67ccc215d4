#pragma once

#include <atomic>
#include <functional>
#include <thread>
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

}  // namespace Telk::Test
