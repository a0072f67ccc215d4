#include "MirazonEnums.h"

#include <QtQml/qqml.h>

#include "net/AppServerState.h"

namespace Telk {

void registerMirazonEnums()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const char* uri = "Telk.Mirazon";
    const QString why = QStringLiteral("enumeration only");
    qmlRegisterUncreatableMetaObject(AppServerState_::staticMetaObject, uri, 1, 0, "AppServerState", why);
}

}  // namespace Telk
