#pragma once

#include "core/values/Nullable.h"

namespace Telk {

// The axis index (home sensor) register: the latched position in logical
// radians, or, when nothing is latched, whether the register holds its
// largest (true) or smallest (false) value.
struct AxisIndexReading {
    Nullable<double> index;
    Nullable<bool> atLargest;
};

}  // namespace Telk
