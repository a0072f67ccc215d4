#pragma once

// Classes of the base libraries as the QML module Telk.AstroBase sees them.
// Enumeration namespaces are registered by registerAstroBaseEnums(): the
// type registrar of Qt 6.4 cannot handle foreign namespaces.
#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include "link/CmdRet.h"
#include "link/ConverserTimeoutForwarder.h"
#include "link/IConnectionSettings.h"

struct CmdRetForeign {
    Q_GADGET
    QML_FOREIGN(Telk::CmdRet)
    QML_VALUE_TYPE(cmdRet)
};

struct IConnectionSettingsForeign {
    Q_GADGET
    QML_FOREIGN(Telk::IConnectionSettings)
    QML_NAMED_ELEMENT(ConnectionSettings)
    QML_UNCREATABLE("given to QML as inj_connectSettings")
};

struct ConverserTimeoutForwarderForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ConverserTimeoutForwarder)
    QML_NAMED_ELEMENT(ConverserTimeoutForwarder)
    QML_UNCREATABLE("given to QML as inj_converserTimeoutForwarder")
};
