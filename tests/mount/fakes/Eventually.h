#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Telk::MountTest {

// Polls until pred holds (work of task threads settling); the bound only
// guards a broken run.
inline bool eventually(const std::function<bool()>& pred,
                       std::chrono::milliseconds bound = std::chrono::seconds(20))
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace Telk::MountTest
