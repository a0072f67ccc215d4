#pragma once

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// The (azimuth, altitude) axis rates that keep an altazimuth mount on a
// point of the sky at azimuth A (from north through east) and altitude h
// that turns at `rate` (rad/s) about the pole, at latitude phi:
// azimuth rate = rate (sin phi - cos phi cos A tan h),
// altitude rate = rate cos phi sin A.
U_ASTRO_COORD AzTargetAzSpeed(U_ASTRO_COORD azAlt, double rate, double latitude);

}  // namespace Telk
