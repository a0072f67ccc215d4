#pragma once

#include <QJsonObject>
#include <memory>

#include "catalog/camera/ITaskProfile_Camera.h"

namespace Telk {

// The JSON form of an exposure group, as the settings store keeps it.
class ITaskProfile_Camera_JSON {
public:
    virtual ~ITaskProfile_Camera_JSON() = default;
    // A new group with the values of `json`; a key that is missing, of
    // another JSON type or out of range keeps the new group's default.
    virtual std::shared_ptr<ITaskProfile_Camera> loadProfile(const QJsonObject& json) = 0;
    virtual QJsonObject saveProfile(ITaskProfile_Camera* profile) = 0;
};

}  // namespace Telk
