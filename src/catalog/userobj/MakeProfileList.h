#pragma once

#include <memory>
#include <tuple>

#include "astro/coords/IAstroCalc.h"
#include "catalog/camera/ICameraControlList.h"
#include "catalog/userobj/IUserObjectList.h"
#include "core/settings/IKVStore.h"
#include "mount/connect/IMountConnection.h"

namespace Telk {

// The user's lists: celestial objects, terrestrial objects and the camera
// programme, each read from its key of the store at once. All three work
// on whichever mount the connection holds.
std::tuple<std::shared_ptr<IUserObjectList>, std::shared_ptr<IUserObjectList>, std::shared_ptr<ICameraControlList>>
makeProfileList(std::shared_ptr<IKVStore> store, std::shared_ptr<IAstroCalc> astroCalc,
                std::shared_ptr<IMountConnection> connection);

}  // namespace Telk
