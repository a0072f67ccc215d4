#pragma once

#include <cstdint>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// Both logical axis positions (radians) and the mount clock (ms), read in
// one extended exchange.
struct AxisPosAndMountClock {
    U_ASTRO_COORD positions;
    std::int64_t mountClockMs = 0;
};

}  // namespace Telk
