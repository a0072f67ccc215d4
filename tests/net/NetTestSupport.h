#pragma once

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <functional>
#include <future>

#include "net/QThreadPoster.h"

namespace Telk::Test {

// Polls pred, running the main thread's queued work meanwhile, until it
// holds or timeoutMs passes.
inline bool eventually(const std::function<bool()>& pred, int timeoutMs = 3000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

// Returns once everything posted to the thread before the call has run.
inline void drain(QThread* thread)
{
    std::promise<void> done;
    std::future<void> f = done.get_future();
    QThreadPoster::post(thread, [&done] { done.set_value(); });
    f.wait();
}

}  // namespace Telk::Test
