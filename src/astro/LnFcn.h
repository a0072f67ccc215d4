#pragma once

#include <libnova/ln_types.h>

#include "astro/SolarSysObj.h"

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

}  // namespace Telk
