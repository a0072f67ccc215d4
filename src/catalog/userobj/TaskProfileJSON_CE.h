/*
 * Declares the JSON codec for celestial objects; it keeps the factory that loadProfile asks for
 * each object, so loaded objects are built the way that factory builds them.
 */
#pragma once

#include "catalog/userobj/ITaskProfileJSON.h"
#include "catalog/userobj/ITaskProfile_CE_Factory.h"

namespace Telk {

// {"name": text, "ra": hours, "dec": degrees, "j2000": bool}
class TaskProfileJSON_CE : public ITaskProfileJSON {
public:
    explicit TaskProfileJSON_CE(std::shared_ptr<ITaskProfile_CE_Factory> factory) : factory_(std::move(factory)) {}
    std::shared_ptr<IUserObject> loadProfile(const QJsonObject& json) override;
    QJsonObject saveProfile(IUserObject* profile) override;

private:
    std::shared_ptr<ITaskProfile_CE_Factory> factory_;
};

}  // namespace Telk
