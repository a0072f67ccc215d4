#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <QString>

#include <functional>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace Telk::Test {

// Runs the event loop until the condition holds or the (generous) limit
// passes; returns the condition.
inline bool waitUntil(const std::function<bool()>& condition, int limitMs = 10000)
{
    QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs pending events, deferred deletions included, without waiting.
inline void drainEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace Telk::Test
