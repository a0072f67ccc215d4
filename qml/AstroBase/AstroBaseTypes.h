#pragma once

// Classes of the base libraries as the QML module Telk.AstroBase sees them.
// Enumeration namespaces are registered by registerAstroBaseEnums(): the
// type registrar of Qt 6.4 cannot handle foreign namespaces.
#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include "link/CmdRet.h"

struct CmdRetForeign {
    Q_GADGET
    QML_FOREIGN(Telk::CmdRet)
    QML_VALUE_TYPE(cmdRet)
};
