/*
 * Converts celestial objects to and from JSON. Loading asks the factory for a new object, fills
 * its name, R.A., Dec and J2000 flag from the JSON, and returns it.
 */
#include "catalog/userobj/TaskProfileJSON_CE.h"

#include "catalog/userobj/JsonFields.h"

namespace Telk {

std::shared_ptr<IUserObject> TaskProfileJSON_CE::loadProfile(const QJsonObject& json)
{
    // Each field starts at the new object's value and is handed to the reader, which may replace
    // it.
    std::shared_ptr<ITaskProfile_CE> p = factory_->make();
    QString name = p->name();
    double ra = p->ra();
    double dec = p->dec();
    bool j2000 = p->isJ2000();
    readJsonString(json, "name", name);
    readJsonNumber(json, "ra", ra);
    readJsonNumber(json, "dec", dec);
    readJsonBool(json, "j2000", j2000);
    p->set_name(name);
    p->set_ra(ra);
    p->set_dec(dec);
    p->set_isJ2000(j2000);
    return p;
}

QJsonObject TaskProfileJSON_CE::saveProfile(IUserObject* profile)
{
    const auto* p = qobject_cast<ITaskProfile_CE*>(profile);
    // An object of another kind yields an empty JSON object.
    if (!p)
        return {};
    return {{"name", p->name()}, {"ra", p->ra()}, {"dec", p->dec()}, {"j2000", p->isJ2000()}};
}

}  // namespace Telk
