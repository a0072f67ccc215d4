/*
 * Builds each exposure group as a TaskProfile_Camera with its default settings and no parent.
 */
#pragma once

#include "catalog/camera/ITaskProfile_Camera_Factory.h"
#include "catalog/camera/TaskProfile_Camera.h"

namespace Telk {

class TaskProfile_Camera_Factory : public ITaskProfile_Camera_Factory {
public:
    std::shared_ptr<ITaskProfile_Camera> make() override { return std::make_shared<TaskProfile_Camera>(); }
};

}  // namespace Telk
