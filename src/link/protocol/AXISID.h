#pragma once

namespace Telk {

// A mount axis: 0 the first (right ascension or azimuth), 1 the second.
// On the wire axis 0 is the digit "1" and axis 1 the digit "2".
enum AXISID : int { AXIS1 = 0, AXIS2 = 1 };

inline int format_as(AXISID a) { return static_cast<int>(a); }

}  // namespace Telk
