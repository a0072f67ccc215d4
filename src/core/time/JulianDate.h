#pragma once

#include <ctime>

namespace Telk {

// Unix milliseconds / 1000 / 86400 + 2440587.5.
double UnixMsToJD(long long ms);
// The inverse, rounded half away from zero.
long long JDToUnixMs(double jd);
// Seconds since 1970, truncated toward zero.
::time_t UnixMsToTimeT(long long ms);

}  // namespace Telk
