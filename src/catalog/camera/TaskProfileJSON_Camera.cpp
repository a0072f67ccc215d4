/*
 * Turns an exposure group into four JSON keys and back. Loading starts from a factory-made default
 * group and overwrites only the values that pass the checks TaskProfile_Camera applies.
 */
#include "catalog/camera/TaskProfileJSON_Camera.h"

#include <cmath>
#include <limits>

#include "catalog/camera/TaskProfile_Camera.h"
#include "catalog/userobj/JsonFields.h"

namespace Telk {

std::shared_ptr<ITaskProfile_Camera> TaskProfileJSON_Camera::loadProfile(const QJsonObject& json)
{
    // Defaults come from make(), so each variable starts at the group's own default before the
    // JSON is read.
    std::shared_ptr<ITaskProfile_Camera> p = factory_->make();
    double exposure = p->exposureSec();
    double interval = p->photoIntervalSec();
    double photos = p->photos();
    bool enabled = p->enExposure();
    readJsonNumber(json, "t_exposure", exposure);
    readJsonNumber(json, "t_interval", interval);
    readJsonNumber(json, "n_cycles", photos);
    readJsonBool(json, "enabled", enabled);
    if (TaskProfile_Camera::isWholeSeconds(exposure))
        p->set_exposureSec(exposure);
    if (TaskProfile_Camera::isWholeSeconds(interval))
        p->set_photoIntervalSec(interval);
    // Example: 3.9 becomes 3 and is kept, and 0.5 becomes 0 and keeps the default 1. NaN or a
    // value past INT_MAX fails both tests.
    photos = std::trunc(photos);
    if (photos >= 1 && photos <= std::numeric_limits<int>::max())
        p->set_photos(static_cast<int>(photos));
    p->set_enExposure(enabled);
    return p;
}

QJsonObject TaskProfileJSON_Camera::saveProfile(ITaskProfile_Camera* profile)
{
    // A null group gives an empty object.
    if (!profile)
        return {};
    return {{"t_exposure", profile->exposureSec()},
            {"t_interval", profile->photoIntervalSec()},
            {"n_cycles", profile->photos()},
            {"enabled", profile->enExposure()}};
}

}  // namespace Telk
