#pragma once

#include <QObject>
#include <atomic>

namespace Telk::Test {

// Counts the emissions of one signal, from whatever thread emits it. A
// QSignalSpy records on the emitting thread without a lock, so a test that
// reads it while a worker emits races with the worker; this count is
// atomic, and a test waits for it with QTest::qWaitFor or the like.
class SignalCounter {
public:
    template <class Sender, class Signal>
    SignalCounter(Sender* sender, Signal signal)
        : connection_(QObject::connect(sender, signal, sender, [this] { ++count_; }, Qt::DirectConnection))
    {
    }
    ~SignalCounter() { QObject::disconnect(connection_); }
    SignalCounter(const SignalCounter&) = delete;
    SignalCounter& operator=(const SignalCounter&) = delete;

    int count() const { return count_.load(); }

private:
    std::atomic<int> count_{0};
    QMetaObject::Connection connection_;
};

}  // namespace Telk::Test
