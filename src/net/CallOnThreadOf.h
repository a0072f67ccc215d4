#pragma once

#include <QObject>
#include <QThread>
#include <chrono>
#include <functional>
#include <future>
#include <memory>

#include "core/values/Nullable.h"
#include "net/QThreadPoster.h"

namespace Telk {

// How long a request waits for an object that lives on another thread
// (the pointing model on the main thread) before it goes unanswered.
inline constexpr std::chrono::milliseconds kObjectThreadWait{2000};

// Runs fn on obj's thread and returns its result, or nothing when that
// thread did not get to it in time. The pointing model is written only on
// its own thread; requests read and change it there too. A failure of fn is
// raised again here.
template <typename T>
Nullable<T> callOnThreadOf(QObject* obj, std::function<T()> fn)
{
    if (obj->thread() == QThread::currentThread())
        return fn();
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> result = promise->get_future();
    QThreadPoster::post(obj->thread(), [promise, fn] {
        try {
            promise->set_value(fn());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    if (result.wait_for(kObjectThreadWait) != std::future_status::ready)
        return {};
    return result.get();
}

}  // namespace Telk
