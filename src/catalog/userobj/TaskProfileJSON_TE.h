/*
 * Declares the JSON codec for terrestrial objects; it keeps the factory that loadProfile asks for
 * each object, so loaded objects are built the way that factory builds them.
 */
#pragma once

#include "catalog/userobj/ITaskProfileJSON.h"
#include "catalog/userobj/ITaskProfile_TE_Factory.h"

namespace Telk {

// {"name": text, "axis1": degrees, "axis2": degrees}
class TaskProfileJSON_TE : public ITaskProfileJSON {
public:
    explicit TaskProfileJSON_TE(std::shared_ptr<ITaskProfile_TE_Factory> factory) : factory_(std::move(factory)) {}
    std::shared_ptr<IUserObject> loadProfile(const QJsonObject& json) override;
    QJsonObject saveProfile(IUserObject* profile) override;

private:
    std::shared_ptr<ITaskProfile_TE_Factory> factory_;
};

}  // namespace Telk
