#pragma once

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <thread>

namespace Telk::Test {

// What a wait does between two looks at its condition.
enum class WhileWaiting {
    // Runs the calling thread's pending Qt events: signals queued to it,
    // calls posted to it, its timers and sockets.
    RunEvents,
    // Only sleeps: for work that other threads do on their own, where the
    // test's thread must not run its events in between.
    Sleep,
};

// The bound of a wait for something that should happen; it only guards a
// broken run.
inline constexpr std::chrono::milliseconds kWaitBound = std::chrono::seconds(20);

// Looks at the condition every few milliseconds until it holds or the bound
// passes; true when it held.
inline bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = kWaitBound,
                      WhileWaiting between = WhileWaiting::RunEvents)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        if (between == WhileWaiting::RunEvents)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The same without running any Qt events.
inline bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = kWaitBound)
{
    return waitUntil(condition, bound, WhileWaiting::Sleep);
}

}  // namespace Telk::Test
