/*
 * Declares, for Qt's QML type registrar, one empty Q_GADGET struct per library class, so the
 * module Telk.AstroBase can describe those classes from here. QML_FOREIGN names the real class and
 * the other macros say how QML sees it. QML_VALUE_TYPE entries become value types under the given
 * lowercase name and QML_NAMED_ELEMENT entries become object types. QML_UNCREATABLE keeps pages
 * from instantiating a type, with its string as the error text. The structs add no members of
 * their own.
 */
#pragma once

// Classes of the base libraries as the QML module Telk.AstroBase sees them.
// Enumeration namespaces are registered by registerAstroBaseEnums(): the
// type registrar of Qt 6.4 cannot handle foreign namespaces.
#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include "astro/settings/AltRange.h"
#include "astro/objects/AstroListUIItem.h"
#include "astro/objects/AstroObj.h"
#include "astro/location/CLocation.h"
#include "astro/comets/ICometFile.h"
#include "astro/location/ILocation.h"
#include "astro/visibility/ISunVisibility.h"
#include "astro/format/QAstroFormatSettings.h"
#include "astro/polarscope/PolarScopeInfo.h"
#include "astro/polarscope/PolarScopePaintedItem.h"
#include "astro/rates/QAstroRate.h"
#include "core/ui/LanguageManager.h"
#include "core/ui/LanguageManagerEntry.h"
#include "core/ui/ToastManagerUIStub.h"
#include "link/protocol/CmdRet.h"
#include "link/converse/ConverserTimeoutForwarder.h"
#include "link/connect/IConnectionSettings.h"
#include "peripherals/HandleController.h"
#include "peripherals/ILocationSensor.h"
#include "peripherals/LocationSensorReading.h"

// Value types need lowercase names in QML; pages use cmdRet as a property type and read the
// gadget's properties.
struct CmdRetForeign {
    Q_GADGET
    QML_FOREIGN(Telk::CmdRet)
    QML_VALUE_TYPE(cmdRet)
};

// Registered under the interface's name without the leading I, unlike the other interfaces below,
// which keep their class names.
struct IConnectionSettingsForeign {
    Q_GADGET
    QML_FOREIGN(Telk::IConnectionSettings)
    QML_NAMED_ELEMENT(ConnectionSettings)
    QML_UNCREATABLE("given to QML as inj_connectSettings")
};

// Its message names the context property through which pages reach the instance.
struct ConverserTimeoutForwarderForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ConverserTimeoutForwarder)
    QML_NAMED_ELEMENT(ConverserTimeoutForwarder)
    QML_UNCREATABLE("given to QML as inj_converserTimeoutForwarder")
};

struct CLocationForeign {
    Q_GADGET
    QML_FOREIGN(Telk::CLocation)
    QML_VALUE_TYPE(cLocation)
};

struct LanguageManagerEntryForeign {
    Q_GADGET
    QML_FOREIGN(Telk::LanguageManagerEntry)
    QML_VALUE_TYPE(languageManagerEntry)
};

struct AstroObjForeign {
    Q_GADGET
    QML_FOREIGN(Telk::AstroObj)
    QML_VALUE_TYPE(astroObj)
};

// One row of any list; list properties of rows reach QML as sequences.
struct AstroListUIItemForeign {
    Q_GADGET
    QML_FOREIGN(Telk::AstroListUIItem)
    QML_VALUE_TYPE(astroListUIItem)
};

// QML_ANONYMOUS leaves the vector type unnamed in QML; QML_SEQUENTIAL_CONTAINER gives the engine
// the element type it converts each entry to.
struct AstroListUIItemListForeign {
    Q_GADGET
    QML_FOREIGN(std::vector<Telk::AstroListUIItem>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(Telk::AstroListUIItem)
};

// The objects below reach QML only as context properties ("inj_...").
struct ILocationForeign {
    // Registering the class lets pages use the injected object's properties and invokable methods
    // with known types and name the type in annotations; creating one fails with the given
    // message.
    Q_GADGET
    QML_FOREIGN(Telk::ILocation)
    QML_NAMED_ELEMENT(ILocation)
    QML_UNCREATABLE("provided by the application")
};

struct LanguageManagerForeign {
    Q_GADGET
    QML_FOREIGN(Telk::LanguageManager)
    QML_NAMED_ELEMENT(LanguageManager)
    QML_UNCREATABLE("provided by the application")
};

struct AltRangeForeign {
    Q_GADGET
    QML_FOREIGN(Telk::AltRange)
    QML_NAMED_ELEMENT(AltRange)
    QML_UNCREATABLE("provided by the application")
};

struct ICometFileForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ICometFile)
    QML_NAMED_ELEMENT(ICometFile)
    QML_UNCREATABLE("provided by the application")
};

struct QAstroFormatSettingsForeign {
    Q_GADGET
    QML_FOREIGN(Telk::QAstroFormatSettings)
    QML_NAMED_ELEMENT(QAstroFormatSettings)
    QML_UNCREATABLE("provided by the application")
};

struct QAstroRateForeign {
    Q_GADGET
    QML_FOREIGN(Telk::QAstroRate)
    QML_NAMED_ELEMENT(QAstroRate)
    QML_UNCREATABLE("provided by the application")
};

struct ISunVisibilityForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ISunVisibility)
    QML_NAMED_ELEMENT(ISunVisibility)
    QML_UNCREATABLE("provided by the application")
};

struct ToastManagerUIStubForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ToastManagerUIStub)
    QML_NAMED_ELEMENT(ToastManagerUIStub)
    QML_UNCREATABLE("provided by the application")
};

// A plain value type, unlike ILocationSensor below, which is registered as an uncreatable object
// type.
struct LocationSensorReadingForeign {
    Q_GADGET
    QML_FOREIGN(Telk::LocationSensorReading)
    QML_VALUE_TYPE(locationSensorReading)
};

struct ILocationSensorForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ILocationSensor)
    QML_NAMED_ELEMENT(ILocationSensor)
    QML_UNCREATABLE("provided by the application")
};

struct PolarScopeInfoForeign {
    Q_GADGET
    QML_FOREIGN(Telk::PolarScopeInfo)
    QML_NAMED_ELEMENT(PolarScopeInfo)
    QML_UNCREATABLE("provided by the application")
};

struct PolarScopePaintedItemForeign {
    Q_GADGET
    QML_FOREIGN(Telk::PolarScopePaintedItem)
    QML_NAMED_ELEMENT(PolarScopePaintedItem)
    QML_UNCREATABLE("provided by the application")
};

// Creatable; QML mostly reads its enumerations
// (HandleController.HandleControllerAction.DOWN).
struct HandleControllerForeign {
    // Enumerations are read through the type name and need no instance.
    Q_GADGET
    QML_FOREIGN(Telk::HandleController)
    QML_NAMED_ELEMENT(HandleController)
};
