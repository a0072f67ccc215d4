#pragma once

namespace Telk {

// One correction sample: at the axis position (x, y) the mount needed
// (d1, d2) added to reach what the pointing model predicted. Radians.
struct PaeSample {
    double x = 0.0;
    double y = 0.0;
    double d1 = 0.0;
    double d2 = 0.0;
};

}  // namespace Telk
