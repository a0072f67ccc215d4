/*
 * Each call takes one Unix-millisecond reading of the injected clock and converts it to the
 * requested form.
 */
#include "core/time/AstroClock.h"

#include "core/time/JulianDate.h"

namespace Telk {

long long AstroClock::unixMs() const { return clock_->unixMs(); }
double AstroClock::jd() const { return UnixMsToJD(clock_->unixMs()); }
::time_t AstroClock::time_t() const { return UnixMsToTimeT(clock_->unixMs()); }

}  // namespace Telk
