/*
 * Converts between Unix milliseconds, Julian dates and time_t; the Unix epoch is Julian date
 * 2440587.5.
 */
#include "core/time/JulianDate.h"

#include <chrono>
#include <cmath>

namespace Telk {

// For example, 86400000 ms (one day) gives 2440588.5.
double UnixMsToJD(long long ms) { return static_cast<double>(ms) / 1000.0 / 86400.0 + 2440587.5; }

long long JDToUnixMs(double jd) { return std::llround((jd - 2440587.5) * 86400.0 * 1000.0); }

::time_t UnixMsToTimeT(long long ms)
{
    using namespace std::chrono;
    const system_clock::time_point tp{duration_cast<system_clock::duration>(microseconds(ms * 1000))};
    return system_clock::to_time_t(tp);
}

}  // namespace Telk
