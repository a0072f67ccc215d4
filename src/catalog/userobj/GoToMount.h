#pragma once

#include <memory>

#include "catalog/userobj/IUserObject.h"
#include "core/log/MzLog.h"
#include "mount/connect/IMountConnection.h"

namespace Telk {

// The mount a user object's Go-To goes to: none while no mount is
// connected, and none when one of the object's values is not a number (the
// object then tells why through invalidValue).
inline std::shared_ptr<IMount> goToMount(IMountConnection* connection, IUserObject& object)
{
    std::shared_ptr<IMount> mount = connection ? connection->mountShared() : nullptr;
    if (!mount)
        return nullptr;
    const QString invalid = object.invalidValues();
    if (!invalid.isEmpty()) {
        MzLog("Go-To '%s' refused: %s", object.name().toStdString().c_str(), invalid.toStdString().c_str());
        emit object.invalidValue(invalid);
        return nullptr;
    }
    return mount;
}

}  // namespace Telk
