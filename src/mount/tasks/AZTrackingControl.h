#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "mount/tasks/IAZTrackingLogger.h"

namespace Telk {

// The altazimuth tracking controller's constants, process-wide so a
// developer can tune them while a mount tracks. Read by the tracking task
// at every step.
extern std::atomic<double> AZT_Kp;
extern std::atomic<double> AZT_Ki;
extern std::atomic<double> AZT_Kd;

// The process-wide tracking logger; none in normal operation.
std::shared_ptr<IAZTrackingLogger> azTrackingLogger();
void setAzTrackingLogger(std::shared_ptr<IAZTrackingLogger> logger);
// Installs the logger `make` returns unless one is installed already; the
// installed logger either way.
std::shared_ptr<IAZTrackingLogger> installAzTrackingLoggerIfAbsent(
    const std::function<std::shared_ptr<IAZTrackingLogger>()>& make);

}  // namespace Telk
