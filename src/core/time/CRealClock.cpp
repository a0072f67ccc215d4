/*
 * Reads the wall clock for Unix time and the steady clock for elapsed time, both in whole
 * milliseconds.
 */
#include "core/time/CRealClock.h"

#include <chrono>

namespace Telk {

long long CRealClock::unixMs() const
{
    using namespace std::chrono;
    const long long us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // Integer division truncates toward zero, so 1999 µs gives 1 ms.
    return us / 1000;
}

long long CRealClock::steadyMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace Telk
