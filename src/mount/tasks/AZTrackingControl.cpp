/*
 * Holds the tracking gains and the one shared logger slot, and every access to the slot takes a
 * single mutex.
 */
#include "mount/tasks/AZTrackingControl.h"

#include <mutex>

namespace Telk {

std::atomic<double> AZT_Kp{0.05};
std::atomic<double> AZT_Ki{0.05};
std::atomic<double> AZT_Kd{0.0};

namespace {

std::mutex& loggerMutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<IAZTrackingLogger>& loggerSlot()
{
    static std::shared_ptr<IAZTrackingLogger> logger;
    return logger;
}

}  // namespace

std::shared_ptr<IAZTrackingLogger> azTrackingLogger()
{
    std::lock_guard<std::mutex> lock(loggerMutex());
    return loggerSlot();
}

void setAzTrackingLogger(std::shared_ptr<IAZTrackingLogger> logger)
{
    std::lock_guard<std::mutex> lock(loggerMutex());
    loggerSlot() = std::move(logger);
}

std::shared_ptr<IAZTrackingLogger> installAzTrackingLoggerIfAbsent(
    const std::function<std::shared_ptr<IAZTrackingLogger>()>& make)
{
    std::lock_guard<std::mutex> lock(loggerMutex());
    // `make` runs with the mutex held, so two callers never both install a logger. It must not
    // call these functions itself, because the mutex is not recursive.
    if (!loggerSlot())
        loggerSlot() = make();
    return loggerSlot();
}

}  // namespace Telk
