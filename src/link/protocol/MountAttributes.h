#pragma once

#include <array>

namespace Telk {

// Mount attribute bits from the extended inquiry: d2 bits 0-3, d3 bits 0-2.
using MountAttributes = std::array<bool, 7>;
enum MountAttributeBit : int {
    ATTR_DUAL_ENCODER = 0,  // dual encoder present
    ATTR_PPEC = 1,          // periodic-error correction supported
    ATTR_AXIS_INDEX = 2,    // axis index (home position sensor) present
    ATTR_DUAL_MODE = 3,     // the mount runs in either equatorial or altazimuth mode
    ATTR_POLAR_SCOPE_LED = 4,  // polar-scope illuminator present
};

// Extended status from the same inquiry: d1 bits 0 and 1.
using MountStatusEx = std::array<bool, 2>;
enum MountStatusExBit : int {
    STATUSEX_PPEC_TRAINING = 0,
    STATUSEX_PPEC_PLAYBACK = 1,
};

}  // namespace Telk
