#pragma once

#include <string>

#include "core/math/U_ASTRO_COORD.h"
#include "core/values/CBytes.h"
#include "core/values/Nullable.h"

namespace Telk {

// Angle pairs of the one-letter protocol: each angle a fraction of a full
// turn in uppercase hexadecimal, the two joined by ','. The normal form has
// 4 digits (16 bits) per angle; the precise form 8, of which the first 6
// carry a 24-bit fraction and the last 2 are "00" (whatever they are, they
// are ignored when read).
// "4000,2000" is 90 and 45 degrees.

// The pair followed by '#': 10 bytes normal, 18 precise.
std::string encodedAngles_Make(const U_ASTRO_COORD& angles, bool precise);

// The pair of a 9-byte (normal) or 17-byte (precise) argument. The first
// angle comes back in [0, 2pi), the second in [-pi/2, pi/2]: every pair the
// protocol carries ends in a declination or an altitude, so a second angle
// beyond the poles is refused, as is a wrong length, a missing ',' or a
// fraction character that is not a hexadecimal digit.
Nullable<U_ASTRO_COORD> encodedAngles_Parse(const CBytes& argument, bool precise);

}  // namespace Telk
