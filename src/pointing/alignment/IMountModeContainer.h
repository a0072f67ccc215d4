#pragma once

#include "link/protocol/MountMode.h"

namespace Telk {

// The mode of the mount in use, read at each call.
class IMountModeContainer {
public:
    virtual ~IMountModeContainer() = default;
    virtual MountMode_::E mountMode() = 0;
};

}  // namespace Telk
