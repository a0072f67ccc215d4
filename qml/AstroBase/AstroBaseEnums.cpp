#include "AstroBaseEnums.h"

#include <QtQml/qqml.h>

#include "link/protocol/CmdRetType.h"
#include "link/connect/ConnectionType.h"
#include "link/connect/DualModeChoice.h"
#include "link/protocol/MountMode.h"
#include "peripherals/LocationSensorState.h"

namespace Telk {

void registerAstroBaseEnums()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const char* uri = "Telk.AstroBase";
    const QString why = QStringLiteral("enumeration only");
    qmlRegisterUncreatableMetaObject(CmdRetType_::staticMetaObject, uri, 1, 0, "CmdRetType", why);
    qmlRegisterUncreatableMetaObject(ConnectionType_::staticMetaObject, uri, 1, 0, "ConnectionType", why);
    qmlRegisterUncreatableMetaObject(DualModeChoice_::staticMetaObject, uri, 1, 0, "DualModeChoice", why);
    qmlRegisterUncreatableMetaObject(MountMode_::staticMetaObject, uri, 1, 0, "MountMode", why);
    qmlRegisterUncreatableMetaObject(LocationSensorState_::staticMetaObject, uri, 1, 0, "LocationSensorState",
                                     why);
}

}  // namespace Telk
