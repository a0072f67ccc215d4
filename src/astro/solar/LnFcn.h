#pragma once

#include <libnova/ln_types.h>
#include <mutex>

#include "astro/solar/SolarSysObj.h"

namespace Telk {

// The position functions of one body in the ephemeris library; an entry is
// null when the body has none.
struct LnFcn {
    void (*rectHelio)(double jd, struct ln_rect_posn* position) = nullptr;  // heliocentric, AU
    void (*equCoords)(double jd, struct ln_equ_posn* position) = nullptr;   // RA, Dec in degrees
    double (*phase)(double jd) = nullptr;                                    // phase angle
};

// All three null for a value outside the bodies.
LnFcn GetLnFcn(SolarSysObj body);

// The ephemeris library keeps its last results (per body, and for nutation)
// in static variables, so two threads calling it at once can read each
// other's half-written values. Every call into it holds this lock.
std::mutex& LibnovaMutex();

}  // namespace Telk
