#pragma once

// Classes of the application libraries as the QML module Telk.Mirazon sees
// them. The objects themselves reach QML as "inj_" context properties, made
// by start-up. Enumeration namespaces are registered by
// registerMirazonEnums().
#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include "astro/AppCore.h"
#include "catalog/ICatalogSettings.h"
#include "core/AppVersion.h"
#include "net/IAppServer.h"
#include "peripherals/HandleControllerListener.h"
#include "mount/IOriSensor.h"

struct AppVersionForeign {
    Q_GADGET
    QML_FOREIGN(Telk::AppVersion)
    QML_NAMED_ELEMENT(AppVersion)
    QML_UNCREATABLE("made by start-up")
};

struct AppCoreForeign {
    Q_GADGET
    QML_FOREIGN(Telk::AppCore)
    QML_NAMED_ELEMENT(AppCore)
    QML_UNCREATABLE("made by start-up")
};

struct IAppServerForeign {
    Q_GADGET
    QML_FOREIGN(Telk::IAppServer)
    QML_NAMED_ELEMENT(IAppServer)
    QML_UNCREATABLE("made by start-up")
};

// Creatable; pages read its events
// (HandleControllerListener.HandleControllerEvent.UI_OK).
struct HandleControllerListenerForeign {
    Q_GADGET
    QML_FOREIGN(Telk::HandleControllerListener)
    QML_NAMED_ELEMENT(HandleControllerListener)
};

struct IOriSensorForeign {
    Q_GADGET
    QML_FOREIGN(Telk::IOriSensor)
    QML_NAMED_ELEMENT(IOriSensor)
    QML_UNCREATABLE("made by start-up")
};

struct ICatalogSettingsForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ICatalogSettings)
    QML_NAMED_ELEMENT(ICatalogSettings)
    QML_UNCREATABLE("made by start-up")
};
