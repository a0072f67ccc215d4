#pragma once

#include <memory>

#include "catalog/camera/ITaskProfile_Camera.h"

namespace Telk {

// Makes new exposure groups (their settings as initParam() leaves them).
class ITaskProfile_Camera_Factory {
public:
    virtual ~ITaskProfile_Camera_Factory() = default;
    virtual std::shared_ptr<ITaskProfile_Camera> make() = 0;
};

}  // namespace Telk
