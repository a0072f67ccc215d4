#pragma once

namespace Telk {

// The logical positions (radians) of the lowest and highest step counts an
// axis can hold.
struct AxisPositionRange {
    double min = 0.0;
    double max = 0.0;
};

}  // namespace Telk
