#pragma once

#include <utility>

#include "link/protocol/AXISID.h"

namespace Telk {

// The allowed range of each axis of the connected mount.
class IMountAxisLimit {
public:
    virtual ~IMountAxisLimit() = default;
    // (min, max) positions in radians; unbounded (+-DBL_MAX) while no mount
    // is connected.
    virtual std::pair<double, double> axisLimits(AXISID axis) = 0;
};

}  // namespace Telk
