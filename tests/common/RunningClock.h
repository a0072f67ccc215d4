#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <chrono>
#include <memory>

#include "core/time/IClock.h"

namespace Telk::Test {

// A clock that reads a chosen moment when it is made and runs on from it at
// the real rate: for a test that runs the application in real time (mounts
// that slew for seconds, timers, time-outs) but must see the Sun and the sky
// where it chose them, whatever the hour of the run. It goes by the
// monotonic clock, so a wall clock set elsewhere never moves it.
class RunningClock : public IClock {
public:
    explicit RunningClock(long long startUnixMs) : startUnixMs_(startUnixMs), startedAt_(Steady::now()) {}

    // The moment given in UTC, e.g. fromUtc("2026-01-15T00:00:00").
    static std::shared_ptr<RunningClock> fromUtc(const char* isoDateTime)
    {
        QDateTime moment = QDateTime::fromString(QString::fromLatin1(isoDateTime), Qt::ISODate);
        moment.setTimeZone(QTimeZone::utc());
        return std::make_shared<RunningClock>(moment.toMSecsSinceEpoch());
    }

    long long unixMs() const override { return startUnixMs_ + elapsedMs(); }
    long long steadyMs() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now().time_since_epoch()).count();
    }

private:
    using Steady = std::chrono::steady_clock;
    long long elapsedMs() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - startedAt_).count();
    }

    const long long startUnixMs_;
    const Steady::time_point startedAt_;
};

}  // namespace Telk::Test
