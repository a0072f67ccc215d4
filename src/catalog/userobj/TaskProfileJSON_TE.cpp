/*
 * Converts terrestrial objects to and from JSON. Loading asks the factory for a new object and
 * fills its name and two axis values from the JSON.
 */
#include "catalog/userobj/TaskProfileJSON_TE.h"

#include "catalog/userobj/JsonFields.h"

namespace Telk {

std::shared_ptr<IUserObject> TaskProfileJSON_TE::loadProfile(const QJsonObject& json)
{
    // Each field starts at the new object's value, and the reader may replace it.
    std::shared_ptr<ITaskProfile_TE> p = factory_->make();
    QString name = p->name();
    double axis1 = p->axis1();
    double axis2 = p->axis2();
    readJsonString(json, "name", name);
    readJsonNumber(json, "axis1", axis1);
    readJsonNumber(json, "axis2", axis2);
    p->set_name(name);
    p->set_axis1(axis1);
    p->set_axis2(axis2);
    return p;
}

QJsonObject TaskProfileJSON_TE::saveProfile(IUserObject* profile)
{
    const auto* p = qobject_cast<ITaskProfile_TE*>(profile);
    // An object of another kind gives an empty JSON object.
    if (!p)
        return {};
    return {{"name", p->name()}, {"axis1", p->axis1()}, {"axis2", p->axis2()}};
}

}  // namespace Telk
