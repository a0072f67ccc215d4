#pragma once

#include "mount/tasks/MountTarget.h"

namespace Telk {

// A Go-To that ends on the centring page, where the user centres the object
// by hand and the mount is synced on it.
class IGotoCenterRoutine {
public:
    virtual ~IGotoCenterRoutine() = default;
    virtual void start(const MountTarget& target) = 0;
};

}  // namespace Telk
