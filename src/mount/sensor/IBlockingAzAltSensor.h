#pragma once

#include "core/values/Nullable.h"

namespace Telk {

// Where the host device points now, read from a worker thread that may
// block: degrees, or nothing when no reading came in time.
class IBlockingAzAltSensor {
public:
    virtual ~IBlockingAzAltSensor() = default;
    virtual Nullable<double> readAzDeg() = 0;
    virtual Nullable<double> readAltDeg() = 0;
};

}  // namespace Telk
