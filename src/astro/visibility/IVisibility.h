#pragma once

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// Whether a position rises and sets here, and when.
struct VisibilityInfo {
    // 0: rises and sets; 1: always above the horizon; 2: always below.
    int state = 0;
    // Local clock times in hours [0, 24) around now; 0 for states 1 and 2.
    double riseTime = 0.0;
    double transitTime = 0.0;
    double setTime = 0.0;
};

class IVisibility {
public:
    virtual ~IVisibility() = default;
    // position: right ascension and declination (of date), radians.
    virtual VisibilityInfo GetVisibilityInfo_Now(const U_ASTRO_COORD& position) = 0;
};

}  // namespace Telk
