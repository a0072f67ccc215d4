/*
 * Registers twelve enumeration namespaces under the QML module URI Telk.Mirazon, version 1.0, each
 * as an uncreatable type built from the namespace's staticMetaObject. Pages read the keys through
 * the type name, while any attempt to instantiate one fails with the shared error text.
 * Registration follows the same run-once pattern as the Telk.AstroBase enumerations.
 */
#include "MirazonEnums.h"

#include <QtQml/qqml.h>

#include "catalog/CatalogSortOrder.h"
#include "catalog/search/DeepSkyCatalog.h"
#include "mount/ui/ParkDataLoadOption.h"
#include "mount/SlewToProhibition.h"
#include "pointing/model/FlippingMode.h"
#include "mount/trail/TrailPointsDetailedState.h"
#include "net/AppServerState.h"
#include "procedures/tracking/TrackingStatus.h"
#include "procedures/align/AlignmentType.h"
#include "wifi/WMFailure.h"
#include "wifi/WMLimit.h"
#include "wifi/WMState.h"

namespace Telk {

void registerMirazonEnums()
{
    // Set before the first registration; every later call returns at once instead of registering
    // the names again.
    static bool done = false;
    if (done)
        return;
    done = true;
    const char* uri = "Telk.Mirazon";
    // Shown by QML when a page tries to create one of these types.
    const QString why = QStringLiteral("enumeration only");
    qmlRegisterUncreatableMetaObject(AlignmentType_::staticMetaObject, uri, 1, 0, "AlignmentType", why);
    qmlRegisterUncreatableMetaObject(AppServerState_::staticMetaObject, uri, 1, 0, "AppServerState", why);
    qmlRegisterUncreatableMetaObject(CatalogSortOrder_::staticMetaObject, uri, 1, 0, "CatalogSortOrder", why);
    qmlRegisterUncreatableMetaObject(DeepSkyCatalog_::staticMetaObject, uri, 1, 0, "DeepSkyCatalog", why);
    qmlRegisterUncreatableMetaObject(FlippingMode_::staticMetaObject, uri, 1, 0, "FlippingMode", why);
    qmlRegisterUncreatableMetaObject(SlewToProhibition_::staticMetaObject, uri, 1, 0, "SlewToProhibition", why);
    qmlRegisterUncreatableMetaObject(ParkDataLoadOption_::staticMetaObject, uri, 1, 0, "ParkDataLoadOption", why);
    qmlRegisterUncreatableMetaObject(WMState_::staticMetaObject, uri, 1, 0, "WMState", why);
    qmlRegisterUncreatableMetaObject(WMLimit_::staticMetaObject, uri, 1, 0, "WMLimit", why);
    // The namespace is WMFailStep_ although its header is WMFailure.h; QML sees it as WMFailStep.
    qmlRegisterUncreatableMetaObject(WMFailStep_::staticMetaObject, uri, 1, 0, "WMFailStep", why);
    qmlRegisterUncreatableMetaObject(TrackingStatus_::staticMetaObject, uri, 1, 0, "TrackingStatus", why);
    qmlRegisterUncreatableMetaObject(TrailPointsDetailedState_::staticMetaObject, uri, 1, 0,
                                     "TrailPointsDetailedState", why);
}

}  // namespace Telk
