/*
 * Implements the Sun check: the constructor refuses to build without both collaborators, and each
 * query asks the Sun's distance first, then the permission.
 */
#include "mount/object/SunGuard.h"

#include <QCoreApplication>
#include <stdexcept>

namespace Telk {

SunGuard::SunGuard(std::shared_ptr<ISunVisibility> sun, std::shared_ptr<IObserveSunPermission> permission)
    : sun_(std::move(sun)), permission_(std::move(permission))
{
    if (!sun_ || !permission_)
        throw std::invalid_argument("SunGuard: the Sun's position and the permission are required");
}

Nullable<double> SunGuard::refusedNearSun(const U_ASTRO_COORD& rdJNow)
{
    const Nullable<double> near = sun_->nearSunDegree(rdJNow);
    // No distance means not near the Sun. The permission is asked only for a near position, and
    // either answer lets the mount go.
    if (!near.hasValue() || permission_->enableObserveSun())
        return {};
    return near;
}

const char* SunGuard::refusalText()
{
    return QT_TRANSLATE_NOOP("mount", "Go-To refused: the target is too close to the Sun");
}

}  // namespace Telk
