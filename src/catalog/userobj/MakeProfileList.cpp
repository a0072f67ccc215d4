/*
 * Builds the three user-object lists kept in the settings store: celestial, terrestrial and camera
 * profiles, returned in that order. Each list gets a JSON codec wrapping a factory for its kind,
 * and all three share one store. The celestial and terrestrial factories receive the calculator
 * and the mount connection, which their objects use for Go-To and position reads; the camera list
 * gets a shutter driven through the same connection.
 */
#include "catalog/userobj/MakeProfileList.h"

#include "catalog/camera/CameraControlList.h"
#include "catalog/camera/MountCameraShutter.h"
#include "catalog/camera/TaskProfileJSON_Camera.h"
#include "catalog/camera/TaskProfile_Camera_Factory.h"
#include "catalog/userobj/TaskProfileJSON_CE.h"
#include "catalog/userobj/TaskProfileJSON_TE.h"
#include "catalog/userobj/TaskProfile_CE_Factory.h"
#include "catalog/userobj/TaskProfile_TE_Factory.h"
#include "catalog/userobj/UserObjectList.h"

namespace Telk {

std::tuple<std::shared_ptr<IUserObjectList>, std::shared_ptr<IUserObjectList>, std::shared_ptr<ICameraControlList>>
makeProfileList(std::shared_ptr<IKVStore> store, std::shared_ptr<IAstroCalc> astroCalc,
                std::shared_ptr<IMountConnection> connection)
{
    auto ceCodec = std::make_shared<TaskProfileJSON_CE>(std::make_shared<TaskProfile_CE_Factory>(astroCalc, connection));
    auto teCodec = std::make_shared<TaskProfileJSON_TE>(std::make_shared<TaskProfile_TE_Factory>(astroCalc, connection));
    auto cameraCodec = std::make_shared<TaskProfileJSON_Camera>(std::make_shared<TaskProfile_Camera_Factory>());
    // Both lists are the same class over the same store; the mode and the codec set the celestial
    // and terrestrial lists apart.
    return {std::make_shared<UserObjectList>(ceCodec, store, UserObjectMode_::CE),
            std::make_shared<UserObjectList>(teCodec, store, UserObjectMode_::TE),
            std::make_shared<CameraControlList>(cameraCodec, store,
                                                 std::make_shared<MountCameraShutter>(connection))};
}

}  // namespace Telk
