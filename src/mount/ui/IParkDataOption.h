#pragma once

#include "mount/ui/ParkDataLoadOption.h"

namespace Telk {

// Asks the user whether to restore saved park data. Blocks the calling
// (background) thread until the user answers.
class IParkDataOption {
public:
    virtual ~IParkDataOption() = default;
    virtual ParkDataLoadOption_::E askParkDataLoad() = 0;
};

}  // namespace Telk
