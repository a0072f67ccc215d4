#pragma once

#include "catalog/camera/ITaskProfile_Camera_Factory.h"
#include "catalog/camera/ITaskProfile_Camera_JSON.h"

namespace Telk {

// {"t_exposure": s, "t_interval": s, "n_cycles": photos, "enabled": bool}.
// Stored times must be whole seconds of at least 1 and the photo count at
// least 1 (a fraction is cut to its whole part); anything else keeps the
// default, so a group read from the store always ends.
class TaskProfileJSON_Camera : public ITaskProfile_Camera_JSON {
public:
    explicit TaskProfileJSON_Camera(std::shared_ptr<ITaskProfile_Camera_Factory> factory)
        : factory_(std::move(factory))
    {
    }
    std::shared_ptr<ITaskProfile_Camera> loadProfile(const QJsonObject& json) override;
    QJsonObject saveProfile(ITaskProfile_Camera* profile) override;

private:
    std::shared_ptr<ITaskProfile_Camera_Factory> factory_;
};

}  // namespace Telk
