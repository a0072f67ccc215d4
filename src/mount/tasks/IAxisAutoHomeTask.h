#pragma once

#include "link/protocol/CmdRet.h"

namespace Telk {

// The home search of one axis: blocking, waits through the calling thread's
// cancellable; Ok once the axis stands at home with its position set.
class IAxisAutoHomeTask {
public:
    virtual ~IAxisAutoHomeTask() = default;
    virtual CmdRet run() = 0;
};

}  // namespace Telk
