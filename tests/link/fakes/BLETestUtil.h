#pragma once

#include <QCoreApplication>
#include <QString>

#include <ostream>

#include "common/WaitUntil.h"

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace Telk::Test {

// Runs pending events, deferred deletions included, without waiting.
inline void drainEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace Telk::Test
