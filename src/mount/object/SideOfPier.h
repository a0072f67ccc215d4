#pragma once

namespace Telk {

// Which side of the pier an equatorial mount's tube is on, as the mount
// object computes it: (observer north of the equator) XOR (the axes are in
// their flipped range). An altazimuth mount always reports the first form.
enum SideOfPier : int { SideOfPier_0 = 0, SideOfPier_1 = 1 };

inline int format_as(SideOfPier s) { return static_cast<int>(s); }

}  // namespace Telk
