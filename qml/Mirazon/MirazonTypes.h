/*
 * Declares, for Qt's QML type registrar, one empty Q_GADGET struct per application class of the
 * module Telk.Mirazon; QML_FOREIGN names the real class and the other macros set how pages see it.
 * Most are uncreatable object types, so pages can type and call the injected objects without
 * building their own. Six are value types with lowercase names for data passed to and from pages.
 * HandleControllerListener is the one named type QML may instantiate. Every QML name equals the
 * class name except IWifiConfig's.
 */
#pragma once

// Classes of the application libraries as the QML module Telk.Mirazon sees
// them. The objects themselves reach QML as "inj_" context properties, made
// by start-up. Enumeration namespaces are registered by
// registerMirazonEnums().
#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include "astro/settings/AppCore.h"
#include "catalog/view/ICatalogList.h"
#include "catalog/ICatalogSettings.h"
#include "catalog/search/IIdentifyCatalogList.h"
#include "catalog/search/ISearchDSO.h"
#include "core/ui/AppVersion.h"
#include "net/IAppServer.h"
#include "peripherals/HandleControllerListener.h"
#include "mount/IOriSensor.h"
#include "wifi/IWifiConfig.h"
#include "wifi/WMWriteResult.h"
#include "wifi/WifiAPSetting.h"
#include "wifi/WifiSTASetting.h"
#include "wifi/WifiSetting.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "pointing/store/IPerMountData.h"
#include "mount/trail/ITrailPointsListMaker.h"
#include "mount/trail/TrailPointsProgress.h"
#include "mount/trail/TrailPointsTaskInfo.h"
#include "procedures/goto/CenteringUIStub.h"
#include "procedures/goto/IGotoStatus.h"
#include "procedures/info/IInfoList.h"
#include "procedures/info/ObjectInfoList.h"
#include "procedures/info/QmlSectionListModel.h"
#include "procedures/slew/ISlewingControl.h"
#include "procedures/tracking/TrackingUI.h"
#include "procedures/tracking/TrailPointsStatus.h"

// The QML_UNCREATABLE string is the error a page gets if it instantiates the type; it names where
// the object comes from instead.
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
    // Without QML_UNCREATABLE; a listener a page makes itself is a separate instance from the
    // injected inj_handleControllerListener.
    Q_GADGET
    QML_FOREIGN(Telk::HandleControllerListener)
    QML_NAMED_ELEMENT(HandleControllerListener)
};

// Uncreatable, so pages cannot make an IOriSensor of their own and use the one start-up injects.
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

// Exposed as WifiConfig, dropping the interface's leading I, unlike every other interface in this
// module.
struct IWifiConfigForeign {
    Q_GADGET
    QML_FOREIGN(Telk::IWifiConfig)
    QML_NAMED_ELEMENT(WifiConfig)
    QML_UNCREATABLE("given to QML as inj_wifiConfig")
};

// The Wi-Fi values the page reads from inj_wifiConfig and builds with its
// newWifi...() methods.
struct WifiSettingForeign {
    // Value type names must start with a lowercase letter in QML, hence wifiSetting; the AP and
    // STA settings below follow the same rule.
    Q_GADGET
    QML_FOREIGN(Telk::WifiSetting)
    QML_VALUE_TYPE(wifiSetting)
};

struct WifiAPSettingForeign {
    Q_GADGET
    QML_FOREIGN(Telk::WifiAPSetting)
    QML_VALUE_TYPE(wifiAPSetting)
};

struct WifiSTASettingForeign {
    Q_GADGET
    QML_FOREIGN(Telk::WifiSTASetting)
    QML_VALUE_TYPE(wifiSTASetting)
};

struct WMWriteResultForeign {
    Q_GADGET
    QML_FOREIGN(Telk::WMWriteResult)
    QML_VALUE_TYPE(wmWriteResult)
};

struct IAlignmentDataContainerForeign {
    Q_GADGET
    QML_FOREIGN(Telk::IAlignmentDataContainer)
    QML_NAMED_ELEMENT(IAlignmentDataContainer)
    QML_UNCREATABLE("made by start-up")
};

struct IPerMountDataForeign {
    Q_GADGET
    QML_FOREIGN(Telk::IPerMountData)
    QML_NAMED_ELEMENT(IPerMountData)
    QML_UNCREATABLE("made by start-up")
};

// Registered by interface, so the type names pages use stay valid whichever concrete class
// start-up injects.
struct ICatalogListForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ICatalogList)
    QML_NAMED_ELEMENT(ICatalogList)
    QML_UNCREATABLE("made by start-up")
};

struct ISearchDSOForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ISearchDSO)
    QML_NAMED_ELEMENT(ISearchDSO)
    QML_UNCREATABLE("made by start-up")
};

struct IIdentifyCatalogListForeign {
    Q_GADGET
    QML_FOREIGN(Telk::IIdentifyCatalogList)
    QML_NAMED_ELEMENT(IIdentifyCatalogList)
    QML_UNCREATABLE("made by start-up")
};

struct ITrailPointsListMakerForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ITrailPointsListMaker)
    QML_NAMED_ELEMENT(ITrailPointsListMaker)
    QML_UNCREATABLE("made by start-up")
};

// The two trail-points value types, available to pages as trailPointsProgress and
// trailPointsTaskInfo.
struct TrailPointsProgressForeign {
    Q_GADGET
    QML_FOREIGN(Telk::TrailPointsProgress)
    QML_VALUE_TYPE(trailPointsProgress)
};

struct TrailPointsTaskInfoForeign {
    Q_GADGET
    QML_FOREIGN(Telk::TrailPointsTaskInfo)
    QML_VALUE_TYPE(trailPointsTaskInfo)
};

// The pages' models of the procedures library.
struct IInfoListForeign {
    Q_GADGET
    QML_FOREIGN(Telk::IInfoList)
    QML_NAMED_ELEMENT(IInfoList)
    QML_UNCREATABLE("made by start-up")
};

// Unlike its neighbours, its message points to an information list rather than to start-up as the
// source of instances.
struct QmlSectionListModelForeign {
    Q_GADGET
    QML_FOREIGN(Telk::QmlSectionListModel)
    QML_NAMED_ELEMENT(QmlSectionListModel)
    QML_UNCREATABLE("an information list's model")
};

struct ObjectInfoListForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ObjectInfoList)
    QML_NAMED_ELEMENT(ObjectInfoList)
    QML_UNCREATABLE("made by start-up")
};

struct IGotoStatusForeign {
    Q_GADGET
    QML_FOREIGN(Telk::IGotoStatus)
    QML_NAMED_ELEMENT(IGotoStatus)
    QML_UNCREATABLE("made by start-up")
};

struct CenteringUIStubForeign {
    Q_GADGET
    QML_FOREIGN(Telk::CenteringUIStub)
    QML_NAMED_ELEMENT(CenteringUIStub)
    QML_UNCREATABLE("made by start-up")
};

struct ISlewingControlForeign {
    Q_GADGET
    QML_FOREIGN(Telk::ISlewingControl)
    QML_NAMED_ELEMENT(ISlewingControl)
    QML_UNCREATABLE("made by start-up")
};

// TrackingUI and TrailPointsStatus are registered by class name, not through interfaces like most
// of their neighbours.
struct TrackingUIForeign {
    Q_GADGET
    QML_FOREIGN(Telk::TrackingUI)
    QML_NAMED_ELEMENT(TrackingUI)
    QML_UNCREATABLE("made by start-up")
};

struct TrailPointsStatusForeign {
    Q_GADGET
    QML_FOREIGN(Telk::TrailPointsStatus)
    QML_NAMED_ELEMENT(TrailPointsStatus)
    QML_UNCREATABLE("made by start-up")
};
