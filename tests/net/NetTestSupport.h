#pragma once

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <functional>
#include <future>

#include "common/WaitUntil.h"
#include "core/threads/QThreadPoster.h"
#include "pointing/format/TransportCipherKeys.h"

namespace Telk::Test {

// The keys every copy of the application starts with.
inline const TransportCipherKeys kBuiltInKeys;

// Returns once everything posted to the thread before the call has run.
inline void drain(QThread* thread)
{
    std::promise<void> done;
    std::future<void> f = done.get_future();
    QThreadPoster::post(thread, [&done] { done.set_value(); });
    f.wait();
}

}  // namespace Telk::Test
