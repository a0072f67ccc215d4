/*
 * Registers eight enumeration namespaces with QML under the module URI Telk.AstroBase, version
 * 1.0. Each is an uncreatable type whose staticMetaObject supplies the enum keys that pages read.
 * A static flag turns every call after the first into a no-op.
 */
#include "AstroBaseEnums.h"

#include <QtQml/qqml.h>

#include "link/protocol/CmdRetType.h"
#include "link/connect/ConnectionType.h"
#include "link/connect/DualModeChoice.h"
#include "link/protocol/MountMode.h"
#include "link/protocol/GuidingSpeed.h"
#include "peripherals/LocationSensorState.h"
#include "wifi/WifiMode.h"
#include "wifi/WifiSec.h"

namespace Telk {

void registerAstroBaseEnums()
{
    // Set before any registration, so a second call never registers the same names again.
    static bool done = false;
    if (done)
        return;
    done = true;
    const char* uri = "Telk.AstroBase";
    // Error text QML reports when a page tries to instantiate one of these types.
    const QString why = QStringLiteral("enumeration only");
    qmlRegisterUncreatableMetaObject(CmdRetType_::staticMetaObject, uri, 1, 0, "CmdRetType", why);
    qmlRegisterUncreatableMetaObject(ConnectionType_::staticMetaObject, uri, 1, 0, "ConnectionType", why);
    qmlRegisterUncreatableMetaObject(DualModeChoice_::staticMetaObject, uri, 1, 0, "DualModeChoice", why);
    qmlRegisterUncreatableMetaObject(MountMode_::staticMetaObject, uri, 1, 0, "MountMode", why);
    qmlRegisterUncreatableMetaObject(GuidingSpeed_::staticMetaObject, uri, 1, 0, "GuidingSpeed", why);
    qmlRegisterUncreatableMetaObject(LocationSensorState_::staticMetaObject, uri, 1, 0, "LocationSensorState",
                                     why);
    qmlRegisterUncreatableMetaObject(WifiMode_::staticMetaObject, uri, 1, 0, "WifiMode", why);
    qmlRegisterUncreatableMetaObject(WifiSec_::staticMetaObject, uri, 1, 0, "WifiSec", why);
}

}  // namespace Telk
