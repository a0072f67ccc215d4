#pragma once

#include "link/protocol/MountMode.h"

namespace Telk {

// The mode of the mount in use, read at each call.
class IMountModeContainer {
public:
    virtual ~IMountModeContainer() = default;
    // Whether a mode is known (a mount was adopted); mountMode() needs one.
    virtual bool hasMountMode() = 0;
    virtual MountMode_::E mountMode() = 0;
};

}  // namespace Telk
