#pragma once

#include <QJsonObject>
#include <memory>

#include "catalog/userobj/IUserObject.h"

namespace Telk {

// The JSON form of one kind of user object, as the settings store keeps it.
class ITaskProfileJSON {
public:
    virtual ~ITaskProfileJSON() = default;
    // A new object with the values of `json`; a key that is missing or of
    // another JSON type keeps the new object's default.
    virtual std::shared_ptr<IUserObject> loadProfile(const QJsonObject& json) = 0;
    // The object's JSON form; an empty object for another kind of object.
    virtual QJsonObject saveProfile(IUserObject* profile) = 0;
};

}  // namespace Telk
