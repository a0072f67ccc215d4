#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <functional>
#include <mutex>
#include <optional>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/DependencyInjectToQml.h"
#include "astro/visibility/ISunVisibility.h"
#include "catalog/camera/ITaskProfile_Camera.h"
#include "pointing/alignment/ISyncManager.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "procedures/align/AlignSelectionUIStub.h"
#include "procedures/align/AlignmentRoutine.h"
#include "procedures/align/IAlignStarCalculator.h"
#include "procedures/align/InstructionStepUIStub.h"
#include "procedures/align/PolarAlignmentRoutine.h"
#include "procedures/goto/CenteringUIStub.h"
#include "procedures/align/AlignStarListUIStubs.h"
#include "pointing/store/PerMountData.h"
#include "procedures/info/IInfoList.h"
#include "procedures/ui/ParkDataLoadUIStub.h"
#include "app/GoToRefusals.h"
#include "app/MountUnderTest.h"
#include "common/LogCapture.h"
#include "common/QmlFacingReads.h"
#include "common/WaitUntil.h"
#include "common/SignalCounter.h"
#include "core/math/Angles.h"
#include "core/ui/AppVersion.h"
#include "core/files/QtFileUtil.h"
#include "core/ui/ToastManagerUIStub.h"
#include "link/connect/ConnectionType.h"
#include "mount/IOriSensor.h"
#include "mount/connect/IMountConnection.h"
#include "mount/object/IMount.h"
#include "mount/tasks/SlewToSettings.h"
#include "mount/ui/MountModePopupStub.h"
#include "procedures/tracking/TrackingStatus.h"
#include "net/AppServerState.h"
#include "net/McpAngles.h"
#include "astro/coords/CoordConversions.h"
#include "core/math/Angles.h"
#include "pointing/model/IAlignment.h"
#include "mount/tasks/MountTarget.h"
#include "net/fakes/LoopbackClient.h"
#include "net/fakes/ScriptedBroadcaster.h"
#include "fakes/FakeWifiModule.h"
#include "mount/connect/IConnectable.h"
#include "wifi/WifiConfig.h"

using namespace Telk;

namespace {

// Every context property of the application, in the order QML receives
// them, with the class of the object behind it.
struct HandOverRow {
    const char* name;
    const char* className;  // null: the property is null
};
const HandOverRow kHandOver[] = {
    {"inj_kvStore", "Telk::QmlKVStore"},
    {"inj_languageManager", "Telk::LanguageManager"},
    {"inj_location", "Telk::Location2"},
    {"inj_locationSensor", "Telk::QtLocationSensor"},
    {"inj_locationOpenSetting", "Telk::OpenLocationSetting"},
    {"inj_bluetoothOpenSetting", "Telk::OpenBluetoothSetting"},
    {"inj_polarScopePaintedItem", "Telk::PolarScopePaintedItem"},
    {"inj_polarScopeInfo", "Telk::PolarScopeInfo"},
    {"inj_cometFile", "Telk::CometFile"},
    {"inj_perMountData", "Telk::PerMountData"},
    {"inj_appCore", "Telk::AppCore"},
    {"inj_qAstroFormatSettings", "Telk::QAstroFormatSettings"},
    {"inj_sunVisibility", "Telk::SunVisibility"},
    {"inj_catalogSettings", "Telk::CatalogSettings"},
    {"inj_altRange", "Telk::AltRange"},
    {"inj_astroList_ss", "Telk::CatalogList"},
    {"inj_astroList_star", "Telk::CatalogList"},
    {"inj_astroList_double", "Telk::CatalogList"},
    {"inj_astroList_dso", "Telk::CatalogList"},
    {"inj_astroList_comet", "Telk::CatalogList"},
    {"inj_searchDSO", "Telk::SearchDSO"},
    {"inj_astroList_ss_bt", "Telk::CatalogList"},
    {"inj_astroList_double_bt", "Telk::CatalogList"},
    {"inj_astroList_dso_bt", "Telk::CatalogList"},
    {"inj_toastManagerUIStub", "Telk::ToastManagerUIStub"},
    {"inj_mountModePopupStub", "Telk::MountModePopupStub"},
    {"inj_parkDataLoadUIStub", "Telk::ParkDataLoadUIStub"},
    {"inj_alignmentDataContainer", "Telk::AlignmentDataContainer"},
    {"inj_alignStarCalculator", "Telk::AlignStarCalculator"},
    {"inj_alignStarListUIStubs", "Telk::AlignStarListUIStubs"},
    {"inj_centeringUIStub", "Telk::CenteringUIStub"},
    {"inj_alignSelectionUIStub", "Telk::AlignSelectionUIStub"},
    {"inj_alignmentRoutine", "Telk::AlignmentRoutine"},
    {"inj_instructionStepUIStub", "Telk::InstructionStepUIStub"},
    {"inj_polarAlignmentRoutine", "Telk::PolarAlignmentRoutine"},
    {"inj_trailPointsListMaker", "Telk::TrailPointsListMaker"},
    {"inj_pae", "Telk::PAE"},
    {"inj_syncManager", "Telk::SyncManager"},
    {"inj_connectSettings", "Telk::ConnectionSettings"},
    {"inj_mountConnection", "Telk::WritableMountConnection"},
    {"inj_converserTimeoutForwarder", "Telk::ConverserTimeoutForwarder"},
    {"inj_iConnectable", "Telk::MountConnectable"},
    {"inj_generalInfoList", "Telk::GeneralInfoList"},
    {"inj_trackingUI", "Telk::TrackingUI"},
    {"inj_slewingControl", "Telk::SlewingControl"},
    {"inj_wifiConfig", "Telk::WifiConfig"},
    {"inj_pmSharing", "Telk::PMSharing"},
    {"inj_objectInfoList", "Telk::ObjectInfoList"},
    {"inj_gotoStatus", "Telk::GotoStatus"},
    {"inj_trailPointsStatus", "Telk::TrailPointsStatus"},
    {"inj_uiBlockingMessage", "Telk::UiBlockingMessage"},
    {"inj_stellariumServer", "Telk::StellariumServer"},
    {"inj_mcpServer", "Telk::McpServer"},
    {"inj_mzaServer", "Telk::MzaServer"},
    {"inj_helpFile", "Telk::HelpFile"},
    {"inj_oriSensor", "Telk::OriSensor"},
    {"inj_pointAndGo", "Telk::PointAndGo"},
    {"inj_uiSetting", "Telk::UISetting"},
    {"inj_identifyList", "Telk::IdentifyCatalogList"},
    {"inj_userObject_CE", "Telk::UserObjectList"},
    {"inj_userObject_TE", "Telk::UserObjectList"},
    {"inj_cameraControl", "Telk::CameraControlList"},
    {"inj_appVersion", "Telk::AppVersion"},
    {"inj_testAZTracking", "Telk::TestAZTracking"},
    {"inj_testTrailPoints", "Telk::TestTrailPoints"},
    {"inj_logPage", "Telk::LogPage"},
    {"inj_handleControllerListener", "Telk::HandleControllerListener"},
    {"inj_keyboardLossWatch", "Telk::KeyboardLossWatch"},
    {"inj_trailPointsTestOption", "Telk::TrailPointsTestOption"},
    {"inj_devSetting", "Telk::DevSetting"},
    {"inj_screenRotationSetting", "Telk::ScreenRotationSetting"},
    // There is no automatic-alignment procedure: the pages find null.
    {"inj_autoAlignmentRoutine", nullptr},
};

class Composition : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings left by another test would change what the objects read.
        QFile::remove(settingsPath());
    }
    void TearDown() override { QFile::remove(settingsPath()); }

    static QString settingsPath()
    {
        QtFileUtil files(AppVersion::appID());
        return QString::fromStdString(files.writableDir()) + "/Settings.txt";
    }

    // A run at the tests' moment: what the lists show of the sky, which
    // stars are up, is that of the moment, whatever the hour of the run.
    static StartupOptions atTheTestMoment()
    {
        StartupOptions options;
        options.clock = Telk::Test::clockAtTheTestMoment();
        return options;
    }

    // The object handed to the pages under `name` (null when none is).
    QObject* object(const char* name) { return engine.rootContext()->contextProperty(name).value<QObject*>(); }

    // Reads `expression` in a QML component of the engine's root context.
    QVariant qmlValue(const QString& expression)
    {
        QQmlComponent component(&engine);
        component.setData(("import QtQml\nQtObject { property var v: " + expression + " }").toUtf8(), QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object ? object->property("v") : QVariant();
    }

    // In the entry point's order: the engine goes before the objects.
    KeepAliveList keepAlive;
    PDepContainer holder;
    QQmlApplicationEngine engine;
};

TEST_F(Composition, EveryInjectedObjectIsKeptAliveInPropertyOrder)
{
    ASSERT_EQ(std::size(kHandOver), 72u);
    ASSERT_EQ(kHandOver[71].className, nullptr) << "the last property is the null one";

    const std::vector<QmlInjection> injections = composeObjectGraph(&engine, holder, StartupOptions{});
    // The whole list, in order.
    std::vector<std::string> expected, handedOver;
    for (const HandOverRow& row : kHandOver)
        expected.push_back(row.name);
    for (const QmlInjection& injection : injections)
        handedOver.push_back(injection.name.toStdString());
    EXPECT_EQ(handedOver, expected);

    // Each property is the real object of its kind, each object a
    // different one.
    QSet<const QObject*> objects;
    for (const QmlInjection& injection : injections) {
        const auto row = std::find_if(std::begin(kHandOver), std::end(kHandOver), [&](const HandOverRow& r) {
            return injection.name == QLatin1String(r.name);
        });
        if (row == std::end(kHandOver))
            continue;  // reported above
        if (!row->className) {
            EXPECT_EQ(injection.object, nullptr) << row->name;
            continue;
        }
        ASSERT_NE(injection.object, nullptr) << row->name;
        EXPECT_STREQ(injection.object->metaObject()->className(), row->className) << row->name;
        EXPECT_FALSE(objects.contains(injection.object.get())) << row->name << " is another property's object";
        objects.insert(injection.object.get());
    }
    // What QML never sees stays with the holder.
    EXPECT_NE(holder.urlApiServer, nullptr);

    injectToQml(engine.rootContext(), injections, keepAlive);
    int kept = 0;
    for (const QmlInjection& injection : injections) {
        const QVariant property = engine.rootContext()->contextProperty(injection.name);
        EXPECT_EQ(property.value<QObject*>(), injection.object.get()) << injection.name.toStdString();
        if (injection.object) {
            ASSERT_LT(kept, keepAlive.size());
            EXPECT_EQ(keepAlive[kept].get(), injection.object.get()) << injection.name.toStdString();
            ++kept;
        }
    }
    EXPECT_EQ(kept, keepAlive.size());
    EXPECT_EQ(keepAlive.size(), 71) << "every object but the null one";
    EXPECT_EQ(qmlValue("inj_autoAlignmentRoutine === null").toBool(), true);
}

// "--emulator" changes only the kind of link the connection settings give:
// every other property is the same kind of object as in a normal start.
TEST_F(Composition, EmulatorRunWrapsOnlyTheConnectionSettings)
{
    const std::vector<QmlInjection> normal = composeObjectGraph(&engine, holder, StartupOptions{});
    StartupOptions options;
    options.emulator = true;
    PDepContainer otherHolder;
    const std::vector<QmlInjection> emulated = composeObjectGraph(&engine, otherHolder, options);
    ASSERT_EQ(normal.size(), emulated.size());
    for (std::size_t i = 0; i < normal.size(); ++i) {
        ASSERT_EQ(normal[i].name, emulated[i].name);
        const char* want = normal[i].object ? normal[i].object->metaObject()->className() : "null";
        const char* got = emulated[i].object ? emulated[i].object->metaObject()->className() : "null";
        if (normal[i].name == "inj_connectSettings")
            EXPECT_STREQ(got, "Telk::ConnectionTypeRunOverride");
        else
            EXPECT_STREQ(got, want) << normal[i].name.toStdString();
    }
}

// A test hands the run its clock, and the objects read the time from it: at
// noon and at midnight of the first-start place (longitude 0) the Sun
// stands above and below the horizon, whatever the hour of the run.
TEST_F(Composition, TheRunReadsTheTimeFromTheClockGiven)
{
    struct Case {
        const char* moment;  // UTC
        bool sunUp;
    };
    const Case cases[] = {{"2026-07-01T12:00:00", true}, {"2026-07-01T00:00:00", false},
                          {"2026-12-14T21:00:00", false}, {"2026-12-14T09:00:00", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        StartupOptions options;
        options.clock = Telk::Test::RunningClock::fromUtc(c.moment);
        PDepContainer runHolder;
        const std::vector<QmlInjection> objects = composeObjectGraph(&engine, runHolder, options);
        ISunVisibility* sun = nullptr;
        for (const QmlInjection& i : objects)
            if (i.name == "inj_sunVisibility")
                sun = qobject_cast<ISunVisibility*>(i.object.get());
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(sun->sunAboveHorizon(), c.sunUp);
    }
}

// A test that runs the whole application hands it a broadcaster aimed at
// loopback: the sharing page's search must go through it, not through the
// machine's networks.
TEST_F(Composition, ModelSharingBroadcastsThroughTheBroadcasterGiven)
{
    StartupOptions options;
    auto network = std::make_shared<Telk::Test::ScriptedBroadcaster>();
    options.broadcaster = network;
    const std::vector<QmlInjection> injected = composeObjectGraph(&engine, holder, options);
    QObject* sharing = nullptr;
    for (const QmlInjection& i : injected)
        if (i.name == "inj_pmSharing")
            sharing = i.object.get();
    ASSERT_NE(sharing, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(sharing, "setActive", Q_ARG(bool, true)));
    const bool asked =
        Telk::Test::waitUntil([&] { return !network->passes().empty(); }, std::chrono::seconds(3));
    ASSERT_TRUE(QMetaObject::invokeMethod(sharing, "setActive", Q_ARG(bool, false)));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(network->waitStopped());
}

TEST_F(Composition, NullObjectIsANullPropertyAndNotKept)
{
    auto object = std::make_shared<QObject>();
    injectToQml(engine.rootContext(), {{"inj_present", object}, {"inj_absent", nullptr}}, keepAlive);
    ASSERT_EQ(keepAlive.size(), 1);
    EXPECT_EQ(keepAlive[0], object);
    EXPECT_EQ(qmlValue("inj_absent === null").toBool(), true);
    EXPECT_EQ(qmlValue("inj_present !== null").toBool(), true);
}

TEST_F(Composition, PagesReachTheSettingsFileAndTheVersion)
{
    dependencyInjectToQml(&engine, keepAlive, holder, StartupOptions{});

    EXPECT_EQ(qmlValue("inj_appVersion.appTitle").toString(), AppVersion::appTitle());
    EXPECT_EQ(qmlValue("inj_autoAlignmentRoutine === null").toBool(), true);
    EXPECT_EQ(qmlValue("inj_kvStore.loadInt(\"night_mode\", 2)").toInt(), 2);
    qmlValue("inj_kvStore.saveInt(\"night_mode\", 1)");

    // The store behind "inj_kvStore" is the one settings file of the
    // application's data directory.
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object().value("night_mode").toInt(), 1);
}

TEST_F(Composition, StoredSettingsAreReadBeforeQmlAsks)
{
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({ "logpane.hidden": false })");
    }
    dependencyInjectToQml(&engine, keepAlive, holder, StartupOptions{});
    EXPECT_EQ(qmlValue("inj_kvStore.loadBool(\"logpane.hidden\", true)").toBool(), false);
}

TEST_F(Composition, PagesReachTheirObjects)
{
    dependencyInjectToQml(&engine, keepAlive, holder, StartupOptions{});
    // Fresh settings: the defaults the pages show.
    EXPECT_EQ(qmlValue("inj_mzaServer.listeningPort").toInt(), 11881);
    EXPECT_EQ(qmlValue("inj_mcpServer.listeningPort").toInt(), 11882);
    EXPECT_EQ(qmlValue("inj_stellariumServer.listeningPort").toInt(), 10001);
    EXPECT_EQ(qmlValue("inj_appCore.pScopeLight").toDouble(), 0.0);
    EXPECT_EQ(qmlValue("inj_polarScopeInfo.infoList.length").toInt(), 3);
    EXPECT_EQ(qmlValue("inj_locationSensor.active").toBool(), false);
    EXPECT_EQ(qmlValue("inj_connectSettings.type").toInt(), int(ConnectionType_::UDP));
    EXPECT_EQ(qmlValue("typeof inj_sunVisibility.sunAboveHorizon()").toString(), "boolean");
    EXPECT_EQ(qmlValue("inj_catalogSettings.maxStarVmag").toDouble(), 2.0);
    EXPECT_EQ(qmlValue("inj_catalogSettings.enableAltRangeViewFilter").toBool(), true);
    EXPECT_DOUBLE_EQ(qmlValue("inj_altRange.maxAlt").toDouble(), 75 * M_PI / 180);
    EXPECT_EQ(qmlValue("inj_cometFile.downloading").toBool(), false);
    // The user's lists are empty; the objects and groups they hand out are
    // the pages' to use.
    EXPECT_EQ(qmlValue("inj_userObject_CE.list.length").toInt(), 0);
    EXPECT_EQ(qmlValue("inj_userObject_TE.objectLoadCurrent().axis1").toDouble(), 0.0);
    EXPECT_EQ(qmlValue("inj_userObject_CE.objectLoadCurrent().isJ2000").toBool(), true);
    EXPECT_EQ(qmlValue("(function() { inj_cameraControl.add(); return inj_cameraControl.load(0).photos })()").toInt(), 1);
    EXPECT_EQ(qmlValue("inj_cameraControl.count").toString(), "0.0");
    // The alignment menus start the procedures.
    EXPECT_EQ(qmlValue("typeof inj_alignmentRoutine.start").toString(), "function");
    EXPECT_EQ(qmlValue("typeof inj_polarAlignmentRoutine.start").toString(), "function");
}

// The catalogue pages list objects from the shipped database and the
// solar system; each view is its own object.
TEST_F(Composition, CatalogueViewsListTheShippedCatalogues)
{
    dependencyInjectToQml(&engine, keepAlive, holder, atTheTestMoment());
    EXPECT_EQ(qmlValue("inj_astroList_ss.list.length").toInt(), 0);  // not shown yet
    qmlValue("inj_catalogSettings.enableAltRangeViewFilter = false");
    qmlValue("inj_astroList_ss.setDisplayed(true)");
    EXPECT_EQ(qmlValue("inj_astroList_ss.list.length").toInt(), 9);
    EXPECT_EQ(qmlValue("inj_astroList_ss.loadingList").toBool(), false);
    EXPECT_EQ(qmlValue("typeof inj_astroList_ss.list[0].a").toString(), "string");
    EXPECT_EQ(qmlValue("inj_astroList_ss.getAstroObj(0).name").toString(),
              qmlValue("inj_astroList_ss.list[0].a").toString());

    qmlValue("inj_astroList_star.setDisplayed(true)");
    qmlValue("inj_astroList_star.setSearchText(\"vega\")");
    EXPECT_EQ(qmlValue("inj_astroList_star.list.length").toInt(), 1);
    EXPECT_EQ(qmlValue("inj_astroList_star.list[0].a").toString(), "Vega");
    EXPECT_EQ(qmlValue("inj_astroList_star.list[0].d").toString(), "Lyra");
    EXPECT_EQ(qmlValue("inj_astroList_star.getAstroObj(0).kvList.length").toInt(), 2);

    qmlValue("inj_astroList_dso_bt.setDisplayed(true)");
    qmlValue("inj_astroList_dso.setDisplayed(true)");
    const int best = qmlValue("inj_astroList_dso_bt.list.length").toInt();
    EXPECT_GT(best, 200);
    EXPECT_GT(qmlValue("inj_astroList_dso.list.length").toInt(), best);
    EXPECT_EQ(qmlValue("inj_astroList_dso === inj_astroList_dso_bt").toBool(), false);

    qmlValue("inj_searchDSO.dsoType = 3");  // NGC
    qmlValue("inj_searchDSO.numberID = 7000");
    EXPECT_EQ(qmlValue("inj_searchDSO.searchSuccess").toBool(), true);
    EXPECT_EQ(qmlValue("inj_searchDSO.show.a").toString(), "North America Nebula");
    EXPECT_EQ(qmlValue("inj_searchDSO.getAstroObj().name").toString(), "North America Nebula");
}

// What a first start shows, object by object, as the pages read it.
TEST_F(Composition, FreshInstallationDefaults)
{
    dependencyInjectToQml(&engine, keepAlive, holder, StartupOptions{});
    struct Case {
        const char* expression;
        QVariant value;
    };
    const Case cases[] = {
        // The mount link's read time-out, retries and the rest.
        {"inj_connectSettings.readTimeoutMs_other", 200},
        {"inj_connectSettings.maxRetryCount", 2},
        {"inj_connectSettings.searchIP", true},
        {"inj_connectSettings.fixedIP", QStringLiteral("192.168.4.1")},
        {"inj_connectSettings.maxUpgradeBaud", 115200},
        {"inj_connectSettings.discoveryTimeoutMs_BLE", 500},
        {"inj_connectSettings.readTimeoutMs_BLE", 1000},
        {"inj_connectSettings.connectAtLaunch", false},
        {"inj_altRange.minAlt", 0.0},
        {"inj_appCore.autoguiderRate1", 2},
        {"inj_appCore.autoguiderRate2", 2},
        {"inj_appCore.backlashAxis1", 0.0},
        {"inj_appCore.backlashAxis2", 0.0},
        {"inj_catalogSettings.maxDsoVmag", 7.0},
        {"inj_catalogSettings.enableVmagFilter", false},
        {"inj_uiSetting.footerPadding", 1},
        {"inj_uiSetting.feedbackUtil", true},
        {"inj_uiSetting.keepScreenOn", true},
        {"inj_screenRotationSetting.rotationLocked", false},
        {"inj_devSetting.autoAlign_trackingStableMs", 15000},
        {"inj_trailPointsTestOption.useAbsSpeed", false},
        {"inj_uiBlockingMessage.showing", false},
        // Sharing off; the servers that need a mount wait for one.
        {"inj_pmSharing.serving", false},
        {"inj_pmSharing.remotePort", 11881},
        {"inj_pmSharing.list.length", 0},
        {"inj_mcpServer.state", int(AppServerState_::MountNotConnected)},
        {"inj_stellariumServer.state", int(AppServerState_::MountNotConnected)},
        {"inj_pae.algNumber", 1},
        {"inj_trailPointsListMaker.eqMeridianFlip", true},
        {"inj_trailPointsListMaker.eqMeridianFlip_ThreshDeg", 5},
        {"inj_perMountData.speedFineAdjustmentFactor", 1.0},
        {"inj_helpFile.helpUrl.toString().endsWith(\"Help/en/index.html\")", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qmlValue(c.expression).toString(), c.value.toString()) << c.expression;
}

// A first start, no mount ever connected (so no mount mode known): what the
// pages and the procedures can call must not raise, for an exception that
// leaves a call from QML ends the application. The star lists have no rows
// (no star can be rated for an unknown mount), a procedure's list page
// still opens, and the alignment model stays unmade.
TEST_F(Composition, NothingRaisesBeforeAnyMountWasKnown)
{
    dependencyInjectToQml(&engine, keepAlive, holder, StartupOptions{});
    auto* calculator = qobject_cast<IAlignStarCalculator*>(object("inj_alignStarCalculator"));
    auto* alignment = qobject_cast<AlignmentRoutine*>(object("inj_alignmentRoutine"));
    auto* polar = qobject_cast<PolarAlignmentRoutine*>(object("inj_polarAlignmentRoutine"));
    auto* listStubs = qobject_cast<AlignStarListUIStubs*>(object("inj_alignStarListUIStubs"));
    auto* selectionStub = qobject_cast<AlignSelectionUIStub*>(object("inj_alignSelectionUIStub"));
    auto* instructionStub = qobject_cast<InstructionStepUIStub*>(object("inj_instructionStepUIStub"));
    auto* centering = qobject_cast<CenteringUIStub*>(object("inj_centeringUIStub"));
    auto* container = qobject_cast<IAlignmentDataContainer*>(object("inj_alignmentDataContainer"));
    auto* sync = qobject_cast<ISyncManager*>(object("inj_syncManager"));
    auto* perMount = qobject_cast<PerMountData*>(object("inj_perMountData"));
    ASSERT_TRUE(calculator && alignment && polar && listStubs && selectionStub && instructionStub && centering
                && container && sync && perMount);
    ASSERT_FALSE(perMount->hasMountIdentity());
    QSignalSpy listOpened(listStubs, &AlignStarListUIStubs::shouldShow);

    const AlignStar vega {"Vega", {4.87, 0.677}};
    const AlignStar altair {"Altair", {5.2, 0.155}};
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"polar alignment", [&] { polar->start(); }},
        {"polar list shown", [&] { calculator->setDisplayed(0, true); }},
        {"polar pick", [&] { listStubs->select(0, 0); }},
        {"polar Next", [&] { instructionStub->pressNext(); }},
        {"1-star alignment", [&] { alignment->start(AlignmentType_::Star1); }},
        {"2-star alignment", [&] { alignment->start(AlignmentType_::Star2); }},
        {"3-star alignment", [&] { alignment->start(AlignmentType_::Star3); }},
        {"brightest-star alignment", [&] { alignment->start(AlignmentType_::BrightestStar); }},
        {"north-level alignment", [&] { alignment->start(AlignmentType_::NorthLevel); }},
        {"first pick", [&] { listStubs->select(0, 0); }},
        {"Begin Alignment", [&] { selectionStub->start(); }},
        {"Centre", [&] { centering->center(); }},
        {"search", [&] { calculator->setSearchText(0, "Veg"); }},
        {"first-star list", [&] { calculator->calculate0(AlignmentType_::Star3); }},
        {"second-star list", [&] { calculator->calculate1(AlignmentType_::Star3, vega); }},
        {"third-star list", [&] { calculator->calculate2(AlignmentType_::Star3, vega, altair); }},
        {"polar-alignment list", [&] { calculator->calculatePolarAlignment(); }},
        {"reset the alignment", [&] { container->reset(); }},
        {"compensation CH", [&] { container->setChAmin(1.5); }},
        {"compensation NP", [&] { container->setNpAmin(-1.5); }},
        {"remove a sample", [&] { sync->removeSample(0); }},
        {"next star choice", [&] { sync->changeAlign(); }},
    };
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        EXPECT_NO_THROW(call());
        EXPECT_TRUE(calculator->list0().empty() && calculator->list1().empty() && calculator->list2().empty());
    }
    ASSERT_GE(listOpened.count(), 1);
    EXPECT_EQ(listOpened.value(0).value(1).toString(), "No measured Mel Maz. Please perform alignment with 2 or 3 stars.");
    EXPECT_FALSE(container->hasAlignmentData());
    EXPECT_EQ(container->alignedStarCount(), 0);
    EXPECT_FALSE(perMount->hasMountIdentity());
    EXPECT_EQ(qmlValue("inj_alignmentDataContainer.chAmin").toDouble(), 0.0);
}

// This machine has no game controller, orientation sensor or camera: the
// application starts all the same and its peripherals stay idle.
TEST_F(Composition, StartsWithoutControllerSensorOrCamera)
{
    {
        // A damaged key map must not stop the start either.
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({ "gamepad_keymap": "%%% not Base64" })");
    }
    dependencyInjectToQml(&engine, keepAlive, holder, StartupOptions{});
    EXPECT_EQ(qmlValue("inj_handleControllerListener.getEvents()").toInt(), 0);
    EXPECT_EQ(qmlValue("inj_oriSensor.azAltString").toString(), QString());
    EXPECT_EQ(qmlValue("inj_oriSensor.periodicUpdating").toBool(), false);
    // Start-up builds no camera.
    EXPECT_EQ(qmlValue("typeof inj_skyCameraManager").toString(), "undefined");
    EXPECT_EQ(qmlValue("typeof inj_photoStore").toString(), "undefined");

    IOriSensor* ori = nullptr;
    for (const auto& object : keepAlive)
        ori = ori ? ori : qobject_cast<IOriSensor*>(object.get());
    ASSERT_NE(ori, nullptr);
    int answers = 0;
    bool present = true;
    ori->requestOne([&](Nullable<U_ASTRO_COORD> v) {
        ++answers;
        present = v.hasValue();
    });
    EXPECT_EQ(answers, 1);  // without a compass, at once
    EXPECT_FALSE(present);

    // Point and Go asks the same sensor, gets nothing and says nothing.
    ToastManagerUIStub* toasts = nullptr;
    for (const auto& object : keepAlive)
        toasts = toasts ? toasts : qobject_cast<ToastManagerUIStub*>(object.get());
    ASSERT_NE(toasts, nullptr);
    Telk::Test::SignalCounter toasted(toasts, &ToastManagerUIStub::shouldToast);
    qmlValue("inj_pointAndGo.startGoTo()");
    QCoreApplication::processEvents();
    EXPECT_EQ(toasted.count(), 0);

    // The default key map replaced the damaged one.
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_NE(QJsonDocument::fromJson(file.readAll()).object().value("gamepad_keymap").toString(), "%%% not Base64");
}

// Bluetooth LE is a kind of link from start-up on: a stored Bluetooth LE
// choice reads back as such, and the pages see it offered (no adapter is
// needed for that).
TEST_F(Composition, BluetoothLEIsRegisteredAtStartUp)
{
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({ "cxn.commtype": 3 })");
    }
    dependencyInjectToQml(&engine, keepAlive, holder, StartupOptions{});
    EXPECT_EQ(qmlValue("inj_connectSettings.bleSupported").toBool(), true);
    EXPECT_EQ(qmlValue("inj_connectSettings.type").toInt(), int(ConnectionType_::BLE));
    EXPECT_EQ(qmlValue("inj_converserTimeoutForwarder.timedout").toBool(), false);
    EXPECT_EQ(qmlValue("inj_qAstroFormatSettings.morePrecision").toBool(), false);
}

// "--emulator" makes this run use the emulated mount without touching the
// user's stored kind of link.
TEST_F(Composition, EmulatorOptionIsForThisRunOnly)
{
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({ "cxn.commtype": 2 })");
    }
    StartupOptions options;
    options.emulator = true;
    dependencyInjectToQml(&engine, keepAlive, holder, options);
    EXPECT_EQ(qmlValue("inj_connectSettings.type").toInt(), int(ConnectionType_::Emulator));
    // Other settings still pass through and are stored.
    qmlValue("inj_connectSettings.maxRetryCount = 5");
    EXPECT_EQ(qmlValue("inj_connectSettings.maxRetryCount").toInt(), 5);

    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(stored.value("cxn.commtype").toInt(), 2);
    EXPECT_EQ(stored.value("cxn.timeoutms").toInt(), 5);
}

// The whole application on a mount: the emulated one, or a simulated
// controller reached through the application's real UDP link. The mount
// is there before the composition and goes after it.
struct MountFirst {
    MountFirst(Telk::Test::MountKind kind, Telk::Test::MountUnderTest::Link link)
        : mount(kind, Telk::Test::MountUnderTest::kGoToDegPerSec, link)
    {
    }
    Telk::Test::MountUnderTest mount;
};

class CompositionOnMount : public ::testing::WithParamInterface<Telk::Test::MountKind>,
                           public MountFirst,
                           public Composition {
protected:
    explicit CompositionOnMount(Telk::Test::MountUnderTest::Link link = {}) : MountFirst(GetParam(), link) {}

    void compose(const QJsonObject& settings = {})
    {
        StartupOptions options;
        mount.prepare(options, settings);
        dependencyInjectToQml(&engine, keepAlive, holder, options);
        // The short messages, as the pages get them.
        auto* toasts = qobject_cast<ToastManagerUIStub*>(object("inj_toastManagerUIStub"));
        if (toasts)
            QObject::connect(toasts, &ToastManagerUIStub::shouldToast, &engine,
                             [this](const QString& text) { toasted << text; });
    }

    // The connected mount, kept while the test holds it.
    std::shared_ptr<IMount> mountObject()
    {
        auto* connection = qobject_cast<IMountConnection*>(object("inj_mountConnection"));
        return connection ? connection->mountShared() : nullptr;
    }

    // Runs the pages' event loop until pred holds; the bound only guards a
    // broken run (the emulated mount slews in real time: a Go-To across the
    // sky takes about 20 s, longer in the sanitizers' builds).
    bool waitFor(const std::function<bool()>& pred) { return Telk::Test::waitUntil(pred, std::chrono::seconds(60)); }
    bool waitForQml(const QString& expression)
    {
        return waitFor([&] { return qmlValue(expression).toBool(); });
    }

    // The same for a Go-To asked of the application (its end, or a point on
    // its way): a refusal of it fails at once, saying why.
    testing::AssertionResult waitOnGoTo(const std::function<bool()>& pred,
                                        std::chrono::seconds bound = std::chrono::seconds(60))
    {
        return Telk::Test::waitOnGoTo(goToRefusals, pred, bound);
    }
    testing::AssertionResult waitOnGoToQml(const QString& expression)
    {
        return waitOnGoTo([&] { return qmlValue(expression).toBool(); });
    }

    // Whether the connected mount may go to each target at the run's
    // moment, by its own Sun guard and altitude limits.
    testing::AssertionResult mayGoTo(const std::vector<MountTarget>& targets)
    {
        const std::shared_ptr<IMount> m = mountObject();
        if (!m)
            return testing::AssertionFailure() << "no mount connected";
        return Telk::Test::mayGoToEach(*m, targets, *mount.clock());
    }

    // Connect as the session button does; both mounts run in either mode,
    // so the mode question comes first and is answered EQ.
    bool connectInEq()
    {
        auto* question = qobject_cast<MountModePopupStub*>(
            engine.rootContext()->contextProperty("inj_mountModePopupStub").value<QObject*>());
        if (!question)
            return false;
        // Asked from the connect worker's thread.
        Telk::Test::SignalCounter asked(question, &MountModePopupStub::shouldShow);
        qmlValue("inj_iConnectable.startNextAction()");
        if (!waitFor([&] { return asked.count() == 1; }))
            return false;
        qmlValue("inj_mountModePopupStub.setResult(0)");
        // The mount is published first, the session's status follows.
        return waitForQml("inj_mountConnection.connected && inj_iConnectable.statusText === 'Connected'");
    }

    // Lets the pages' event loop run for a while.
    void pass(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }

    double axisDeg(int axis)
    {
        return qmlValue(QStringLiteral("inj_mountConnection.mount.lastMountAxisDeg_q()[%1]").arg(axis)).toDouble();
    }

    // A terrestrial object of the user's, gone to from its page.
    void goToFromThePages(double axis1Deg, double axis2Deg)
    {
        qmlValue(QStringLiteral("(function() { var o = inj_userObject_TE.objectLoadCurrent(); o.name = 'Far';"
                                " o.axis1 = %1; o.axis2 = %2; o.startGoTo(); return o.name })()")
                     .arg(axis1Deg)
                     .arg(axis2Deg));
    }

    QStringList toasted;
    Telk::Test::GoToRefusals goToRefusals;
};

// The pages reach a working mount: Connect, the mode question answered,
// gives "Connected" and a mount that moves; Disconnect empties the
// connection.
TEST_P(CompositionOnMount, ThePagesConnectAndMoveTheMount)
{
    compose();
    EXPECT_EQ(qmlValue("inj_mountConnection.connected").toBool(), false);
    EXPECT_EQ(qmlValue("inj_iConnectable.nextActionText").toString(), "Connect");
    ASSERT_TRUE(connectInEq());
    EXPECT_EQ(qmlValue("inj_iConnectable.statusText").toString(), "Connected");
    EXPECT_EQ(qmlValue("inj_iConnectable.nextActionText").toString(), "Disconnect");
    EXPECT_EQ(qmlValue("inj_mountConnection.mount.mountMode").toInt(), int(MountMode_::EQ));
    // A mount on the network has its Wi-Fi module at the address it was
    // reached at.
    EXPECT_EQ(qmlValue("inj_mountConnection.hasWifi").toBool(), GetParam() == Telk::Test::MountKind::Udp);

    qmlValue("inj_mountConnection.mount.setPeriodicPositionRead(true)");
    const double before = axisDeg(1);
    qmlValue("inj_mountConnection.mount.slewAxisAsync_q(1, 0.05)");
    EXPECT_TRUE(waitFor([&] { return axisDeg(1) > before + 0.5; }));
    qmlValue("inj_mountConnection.mount.stopAxisAsync_q(1)");

    // The pages' settings reach the mount and what it keeps.
    qmlValue("inj_mountConnection.mount.flippingMode = 2");
    EXPECT_EQ(qmlValue("inj_mountConnection.mount.flippingMode").toInt(), 2);
    qmlValue("inj_mountConnection.mount.setGuidingSpeed(true, 0)");
    EXPECT_TRUE(waitFor([&] { return qmlValue("inj_appCore.autoguiderRate1").toInt() == 0; }));

    // A terrestrial object of the user goes to the connected mount.
    ASSERT_TRUE(mayGoTo({Telk::Test::axisTarget("Mast", 5, 85)}));
    qmlValue("(function() { var o = inj_userObject_TE.objectLoadCurrent(); o.name = 'Mast'; o.axis1 = 5;"
             " o.axis2 = 85; o.startGoTo(); return o.name })()");
    EXPECT_TRUE(waitOnGoTo([&] {
        return !qmlValue("inj_mountConnection.mount.slewingTo").toBool() && std::abs(axisDeg(0) - 5) < 0.1;
    }));

    // The mount is let go once the controller took what only this
    // application would end.
    qmlValue("inj_iConnectable.startNextAction()");
    ASSERT_TRUE(waitFor([&] { return !qmlValue("inj_mountConnection.connected").toBool(); }));
    EXPECT_TRUE(waitForQml("inj_iConnectable.statusText === 'Disconnected' && !inj_iConnectable.busy"));
}


// The sections of an information list, in order, each once: "A | B".
std::string sectionsOf(QObject* list)
{
    QStringList out;
    auto* infoList = qobject_cast<IInfoList*>(list);
    if (!infoList)
        return "not an information list";
    for (const QmlSectionListModel::Row& row : infoList->listModel()->rows) {
        const QString category = QString::fromStdString(row.category);
        if (out.isEmpty() || out.last() != category)
            out << category;
    }
    return out.join(" | ").toStdString();
}

// Texts the object graph makes once and keeps, on lists and pages that are
// shown while the user switches the language: after the switch each reads
// in the new language without being opened again.
TEST_F(Composition, TextsMadeOnceFollowALanguageChange)
{
    dependencyInjectToQml(&engine, keepAlive, holder, atTheTestMoment());
    auto* listStubs = qobject_cast<AlignStarListUIStubs*>(object("inj_alignStarListUIStubs"));
    auto* selectionStub = qobject_cast<AlignSelectionUIStub*>(object("inj_alignSelectionUIStub"));
    ASSERT_NE(listStubs, nullptr);
    ASSERT_NE(selectionStub, nullptr);
    QSignalSpy titles(listStubs, &AlignStarListUIStubs::retranslated);
    QSignalSpy selection(selectionStub, &AlignSelectionUIStub::retranslated);
    QSignalSpy listOpened(listStubs, &AlignStarListUIStubs::shouldShow);
    QSignalSpy selectionOpened(selectionStub, &AlignSelectionUIStub::shouldShow);

    // The stars of an alignment are rated for the mount last connected.
    auto* perMount = qobject_cast<PerMountData*>(object("inj_perMountData"));
    ASSERT_NE(perMount, nullptr);
    perMount->initWithMount(MountIdentity {{3, 16, 33}, MountMode_::EQ, 3});

    // Every page open, in English.
    qmlValue("inj_catalogSettings.enableAltRangeViewFilter = false");
    qmlValue("inj_generalInfoList.setUpdating(true)");
    qmlValue("inj_astroList_star.setDisplayed(true)");
    qmlValue("inj_astroList_star.setSearchText(\"vega\")");
    qmlValue("inj_objectInfoList.astroObjShow(inj_astroList_star.getAstroObj(0))");
    qmlValue("inj_objectInfoList.setUpdating(true)");
    qmlValue("inj_astroList_ss.setDisplayed(true)");
    qmlValue("inj_searchDSO.dsoType = 3");
    qmlValue("inj_searchDSO.numberID = 7000");
    qmlValue("inj_alignmentRoutine.start(1)");
    qmlValue("inj_alignStarCalculator.setDisplayed(0, true)");
    ASSERT_GT(qmlValue("inj_alignStarCalculator.list0.length").toInt(), 0);
    qmlValue("inj_alignStarListUIStubs.select(0, 0)");
    ASSERT_EQ(selectionOpened.count(), 1);
    const auto moonRow = "inj_astroList_ss.list.filter(function (r) { return r.a === %1 }).length";

    EXPECT_EQ(sectionsOf(object("inj_generalInfoList")), "Coordinates | Polaris | Time | Alignment | Version");
    EXPECT_EQ(sectionsOf(object("inj_objectInfoList")), "Basic Information | Coordinates | Visibility");
    EXPECT_EQ(qmlValue(QString(moonRow).arg("'Moon'")).toInt(), 1);
    EXPECT_TRUE(qmlValue("inj_searchDSO.show.b").toString().startsWith("Magnitude: "));
    EXPECT_TRUE(qmlValue("inj_alignStarCalculator.list0[0].b").toString().startsWith("Magnitude: "));
    EXPECT_TRUE(qmlValue("inj_alignStarCalculator.list0[0].d").toString().startsWith("Quality: "));
    EXPECT_EQ(qmlValue("inj_polarScopeInfo.infoList[0].field").toString().toStdString(), "Local longitude");
    EXPECT_EQ(listOpened.value(0).value(1).toString(), "Choose 1st Star");
    EXPECT_EQ(selectionOpened.value(0).value(0).toString(), "1-Star Alignment");
    const int listsShown = listOpened.count();

    qmlValue("inj_languageManager.language = 'de'");
    ASSERT_EQ(qmlValue("inj_languageManager.language").toString(), "de");

    EXPECT_EQ(sectionsOf(object("inj_generalInfoList")), "Koordinaten | Polaris | Zeit | Ausrichtung | Version");
    EXPECT_EQ(sectionsOf(object("inj_objectInfoList")), "Grunddaten | Koordinaten | Sichtbarkeit");
    EXPECT_EQ(qmlValue(QString(moonRow).arg("'Mond'")).toInt(), 1) << "the solar-system list names its bodies anew";
    EXPECT_TRUE(qmlValue("inj_searchDSO.show.b").toString().startsWith("Helligkeit: "));
    EXPECT_TRUE(qmlValue("inj_alignStarCalculator.list0[0].b").toString().startsWith("Helligkeit: "));
    EXPECT_TRUE(qmlValue("inj_alignStarCalculator.list0[0].d").toString().startsWith("Qualität: "));
    EXPECT_EQ(qmlValue("inj_polarScopeInfo.infoList[0].field").toString().toStdString(), "Geogr. Länge");
    // The procedure's pages get their titles anew, but no page is opened
    // again (the user stays on the page where the language was chosen).
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.value(0).value(0).toInt(), 0);
    EXPECT_EQ(titles.value(0).value(1).toString(), "1. Stern wählen");
    ASSERT_EQ(selection.count(), 1);
    EXPECT_EQ(selection.value(0).value(0).toString(), "1-Stern-Ausrichtung");
    EXPECT_EQ(listOpened.count(), listsShown);
    EXPECT_EQ(selectionOpened.count(), 1);

    // The first list now belongs to the polar alignment: back in English,
    // its title is the polar alignment's.
    qmlValue("inj_polarAlignmentRoutine.start()");
    EXPECT_TRUE(listOpened.value(listOpened.count() - 1).value(1).toString().startsWith("Keine gemessenen"));
    titles.clear();
    qmlValue("inj_languageManager.language = 'en'");
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.value(0).value(1).toString(), "No measured Mel Maz. Please perform alignment with 2 or 3 stars.");
    EXPECT_EQ(sectionsOf(object("inj_objectInfoList")), "Basic Information | Coordinates | Visibility");
}

// Objects whose texts the pages read anew on their change signal announce a
// change of language; a finished exposure group reads "Done" in the new
// language.
TEST_F(Composition, StatusTextsAreReadAgainAfterALanguageChange)
{
    dependencyInjectToQml(&engine, keepAlive, holder, StartupOptions{});
    qmlValue("inj_cameraControl.add()");
    auto* group = qobject_cast<ITaskProfile_Camera*>(qmlValue("inj_cameraControl.list[0]").value<QObject*>());
    ASSERT_NE(group, nullptr);
    group->setCurParam(-1, -1, -1);
    EXPECT_EQ(group->photosCur(), "Done");

    const char* const announcing[] = {"inj_gotoStatus", "inj_trailPointsStatus", "inj_alignmentDataContainer"};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : announcing)
        spies.push_back(std::make_unique<QSignalSpy>(object(name), SIGNAL(valueChanged())));
    QSignalSpy groupSpy(group, &ITaskProfile_Camera::valueCurChanged);

    qmlValue("inj_languageManager.language = 'de'");
    for (std::size_t i = 0; i < spies.size(); ++i)
        EXPECT_EQ(spies[i]->count(), 1) << announcing[i];
    EXPECT_EQ(groupSpy.count(), 1);
    EXPECT_EQ(group->photosCur(), "Fertig");
    EXPECT_EQ(group->exposureCur(), "Fertig");
}

// The observing round of a user from the pages: a Go-To to a star of the
// list, which then tracks; tracking switched off and on; park at home and
// unpark; a Go-To aborted on its way, after which the mount stands.
TEST_P(CompositionOnMount, GoToTrackingParkAndAbortFromThePages)
{
    compose();
    ASSERT_TRUE(connectInEq());
    qmlValue("inj_mountConnection.mount.setPeriodicPositionRead(true)");

    // The first star of the list (above the horizon, within the altitude
    // limits) that a Go-To may go to now.
    qmlValue("inj_astroList_star.setDisplayed(true)");
    const int star = qmlValue("(function() { for (var i = 0; i < inj_astroList_star.list.length; ++i) {"
                              " inj_objectInfoList.astroObjShow(inj_astroList_star.getAstroObj(i));"
                              " if (inj_objectInfoList.slewToProhibition === undefined) return i } return -1 })()")
                         .toInt();
    ASSERT_GE(star, 0) << "no star of the list may be gone to now";
    ASSERT_TRUE(mayGoTo({Telk::Test::axisTarget("Far", 60, 0)}));
    qmlValue("inj_objectInfoList.startGoTo()");
    ASSERT_TRUE(waitOnGoToQml("inj_gotoStatus.goToRunning"));
    ASSERT_TRUE(waitOnGoToQml("!inj_gotoStatus.goToRunning && inj_mountConnection.mount.realTracking"));
    EXPECT_EQ(qmlValue("inj_trackingUI.trackingStatus").toInt(), int(TrackingStatus_::Sidereal));

    // Tracking off, then on again, as the tracking page switches it.
    qmlValue("inj_trackingUI.setTrackingStatus(0)");
    EXPECT_TRUE(waitForQml("!inj_mountConnection.mount.realTracking"));
    EXPECT_FALSE(qmlValue("inj_mountConnection.mount.trackingEnabled").toBool());
    qmlValue(QStringLiteral("inj_trackingUI.setTrackingStatus(%1)").arg(int(TrackingStatus_::Sidereal)));
    EXPECT_TRUE(waitForQml("inj_mountConnection.mount.realTracking"));

    // Park at home; the hibernate page's unpark lets it move again.
    qmlValue("inj_mountConnection.mount.parkAsync(true)");
    ASSERT_TRUE(waitForQml("inj_mountConnection.mount.parked && !inj_mountConnection.mount.slewingTo"));
    EXPECT_NEAR(axisDeg(0), -90, 0.1);
    EXPECT_NEAR(axisDeg(1), 90, 0.1);
    qmlValue("inj_mountConnection.mount.unparkAsync()");
    EXPECT_TRUE(waitForQml("!inj_mountConnection.mount.parked"));

    // A Go-To aborted on its way ends there, short of its target.
    qmlValue("(function() { var o = inj_userObject_TE.objectLoadCurrent(); o.name = 'Far'; o.axis1 = 60;"
             " o.axis2 = 0; o.startGoTo(); return o.name })()");
    ASSERT_TRUE(waitOnGoTo([&] { return axisDeg(1) < 80; }));
    qmlValue("inj_mountConnection.mount.abortSlewAsync()");
    ASSERT_TRUE(waitForQml("!inj_mountConnection.mount.slewingTo"));
    // The positions are read twice a second: one read after the stop, and
    // one more a while later.
    pass(700);
    const double stoppedAt = axisDeg(1);
    pass(1000);
    EXPECT_NEAR(axisDeg(1), stoppedAt, 0.05) << "the mount stands after the abort";
    EXPECT_GT(axisDeg(1), 5) << "the aborted Go-To did not reach its target";
}

// A park asked for while a Go-To runs: the Go-To gives way, the mount parks
// at home, and the park counts: the mount reads parked, the hibernate data
// is saved, and the mount announces its park while parked (what opens the
// hibernate page's "Hibernate data saved" dialog).
TEST_P(CompositionOnMount, AParkDuringAGoToParks)
{
    compose();
    ASSERT_TRUE(connectInEq());
    qmlValue("inj_mountConnection.mount.setPeriodicPositionRead(true)");
    const std::shared_ptr<IMount> m = mountObject();
    ASSERT_NE(m, nullptr);
    bool announcedParked = false;
    QObject::connect(m.get(), &IMount::parkChanged, &engine,
                     [&announcedParked, m = m.get()] { announcedParked = announcedParked || m->parked(); });
    auto* perMountData = qobject_cast<PerMountData*>(object("inj_perMountData"));
    ASSERT_NE(perMountData, nullptr);
    ASSERT_FALSE(perMountData->parkData().hasValue());

    ASSERT_TRUE(mayGoTo({Telk::Test::axisTarget("Far", 60, 0)}));
    goToFromThePages(60, 0);
    ASSERT_TRUE(waitOnGoTo([&] { return axisDeg(1) < 85; }));
    ASSERT_TRUE(qmlValue("inj_mountConnection.mount.slewingTo").toBool());
    qmlValue("inj_mountConnection.mount.parkAsync(true)");

    ASSERT_TRUE(waitForQml("inj_mountConnection.mount.parked && !inj_mountConnection.mount.slewingTo"));
    EXPECT_NEAR(axisDeg(0), -90, 0.1);
    EXPECT_NEAR(axisDeg(1), 90, 0.1);
    ASSERT_TRUE(perMountData->parkData().hasValue());
    EXPECT_NEAR(perMountData->parkData().value().coord2 * 180 / M_PI, 90, 0.1);
    EXPECT_TRUE(waitFor([&] { return announcedParked; }));
    EXPECT_TRUE(m->parked());
}

// Everything QML can read of the objects handed to it, read as a binding
// reads it (a getter that raised an exception would end the application):
// before a mount is connected, once it is, and while it runs a Go-To.
TEST_P(CompositionOnMount, EveryPropertyOfTheHandedOverObjectsReads)
{
    compose();
    const auto readAll = [&](const char* when) {
        SCOPED_TRACE(when);
        Telk::Test::QmlFacingReads reads;
        for (const HandOverRow& row : kHandOver) {
            if (row.className)
                reads.read(engine.rootContext()->contextProperty(row.name).value<QObject*>(), row.name);
        }
        for (const QString& f : reads.failures())
            ADD_FAILURE() << f.toStdString();
        EXPECT_GT(reads.reads(), 200);
    };
    readAll("no mount");
    ASSERT_TRUE(connectInEq());
    qmlValue("inj_mountConnection.mount.setPeriodicPositionRead(true)");
    readAll("connected");
    ASSERT_TRUE(mayGoTo({Telk::Test::axisTarget("Mast", 40, 45)}));
    qmlValue("(function() { var o = inj_userObject_TE.objectLoadCurrent(); o.name = 'Mast'; o.axis1 = 40;"
             " o.axis2 = 45; o.startGoTo(); return o.name })()");
    ASSERT_TRUE(waitOnGoToQml("inj_gotoStatus.goToRunning"));
    readAll("during a Go-To");
    ASSERT_TRUE(waitOnGoToQml("!inj_mountConnection.mount.slewingTo"));
    readAll("after the Go-To");
}

// Where the mount's axes truly point, by the controller's own step counts
// (the emulated mount: its axis read), through the model alone: the
// simulated mounts have no pointing error, so a correction that bends the
// Go-Tos shows here and not in what the application reports.
U_ASTRO_COORD trueHDObsv(IMount& mount, Telk::MountTest::SimulatedController* controller)
{
    U_ASTRO_COORD axes = mount.readMountAxis().value();
    if (controller) {
        // The controller counts axis 1 of an equatorial mount from a quarter
        // turn past the mount's zero.
        const double radPerStep = 2 * M_PI / 4096000;
        axes = {controller->steps(0) * radPerStep - M_PI / 2, controller->steps(1) * radPerStep};
    }
    return mount.alignment()->toHDObsv(axes);
}

// Right after connecting the mount stands at home, on the pole. A client's
// sync there on the place the text server reports, a one-letter sync on the
// pole, and Center on the centring page after a Go-To to Polaris cannot
// give a correction: each is refused in its own error form (the text
// server's "Error", no one-letter reply, the page left open) and the user
// is told why; nothing is stored. Go-Tos after them end where they were
// sent by the axes themselves, as do ones after a sync taken where the
// mount already pointed and a second sync there, 5' higher (the star
// centred again), which replaces the first.
TEST_P(CompositionOnMount, SyncsNearThePoleAreRefusedAndLaterGoTosLand)
{
    const std::uint16_t textPort = Telk::Test::freePort();
    const std::uint16_t letterPort = Telk::Test::freePort();
    const double latitude = 0.8;
    compose({{"server.mza.port", int(textPort)}, {"server.mcp.port", int(letterPort)}, {"loc.lat", latitude}});
    ASSERT_TRUE(connectInEq());
    const std::shared_ptr<IMount> m = mountObject();
    ASSERT_NE(m, nullptr);
    auto* pointing = qobject_cast<IAlignmentDataContainer*>(object("inj_alignmentDataContainer"));
    ASSERT_NE(pointing, nullptr);
    const QString refused = "Sync refused: too near the pole to correct the pointing";
    const auto told = [&](int times) { return waitFor([&] { return toasted.count(refused) == times; }); };
    // Where the Go-Tos below go, by azimuth and altitude: places a few
    // tens of degrees apart (the emulated mount slews in real time).
    const std::vector<std::array<double, 2>> afterRefusedSyncs{{60, 40}, {100, 35}, {140, 55}};
    const std::vector<std::array<double, 2>> afterSyncsWhereItStood{{140, 30}, {110, 45}};
    const auto mark = [](const std::array<double, 2>& p) {
        return MountTarget{"mark", {{p[0] * M_PI / 180, p[1] * M_PI / 180}, AzAltObsv}, TrackingRate::Sidereal};
    };
    std::vector<MountTarget> marks;
    for (const auto& places : {afterRefusedSyncs, afterSyncsWhereItStood})
        for (const auto& p : places)
            marks.push_back(mark(p));
    ASSERT_TRUE(mayGoTo(marks));

    // The place the text server reports, synced on.
    Telk::Test::UdpClient text(textPort);
    const std::string prefix = "Ok,RightAscensionDeclinationGet,";
    const std::string reported = text.request("RightAscensionDeclinationGet").value_or("<none>");
    ASSERT_EQ(reported.rfind(prefix, 0), 0u) << reported;
    EXPECT_EQ(text.request("SyncToCoordinates," + reported.substr(prefix.size())).value_or("<none>"),
              "Error,SyncToCoordinates");
    EXPECT_TRUE(told(1));

    // The pole of J2000 over the one-letter server.
    ASSERT_TRUE(waitForQml(QStringLiteral("inj_mcpServer.state === %1").arg(int(AppServerState_::Working))));
    Telk::Test::TcpClient letters(letterPort);
    const std::string pole = encodedAngles_Make({0.0, M_PI / 2}, true);
    EXPECT_EQ(Telk::Test::oneLetterReplyTo(letters, "s" + pole.substr(0, pole.size() - 1)), "");
    EXPECT_EQ(Telk::Test::oneLetterReplyTo(letters, "J"), std::string("\0#", 2));
    EXPECT_TRUE(told(2));

    // Polaris from its page: the Go-To ends at the centring page, whose
    // Center is refused and leaves the page open.
    auto* centring = qobject_cast<CenteringUIStub*>(object("inj_centeringUIStub"));
    ASSERT_NE(centring, nullptr);
    Telk::Test::SignalCounter shown(centring, &CenteringUIStub::shouldShow);
    Telk::Test::SignalCounter closed(centring, &CenteringUIStub::shouldInclusivePop);
    qmlValue("inj_astroList_star.setDisplayed(true)");
    qmlValue("inj_astroList_star.setSearchText('polaris')");
    qmlValue("inj_objectInfoList.astroObjShow(inj_astroList_star.getAstroObj(0))");
    ASSERT_EQ(qmlValue("inj_objectInfoList.slewToProhibition === undefined").toBool(), true);
    qmlValue("inj_objectInfoList.startGoTo()");
    ASSERT_TRUE(waitOnGoTo([&] { return shown.count() == 1; }));
    qmlValue("inj_centeringUIStub.center()");
    EXPECT_TRUE(told(3));
    pass(300);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_FALSE(toasted.contains("Communication error"));
    EXPECT_TRUE(pointing->syncSamples().samples.empty());
    EXPECT_EQ(pointing->alignedStarCount(), 0);

    const auto goTosLand = [&](const char* when, const std::vector<std::array<double, 2>>& places) {
        SCOPED_TRACE(when);
        for (const auto& p : places) {
            SCOPED_TRACE(testing::Message() << "Go-To to az " << p[0] << ", alt " << p[1]);
            const U_ASTRO_COORD azAlt = mark(p).coord.coord;
            const std::shared_ptr<GoToHandle> goTo = m->startGoTo(mark(p));
            ASSERT_NE(goTo, nullptr) << goToRefusals.first().value_or("refused without a word");
            ASSERT_TRUE(waitOnGoTo([&] { return goTo->ended(); }));
            ASSERT_TRUE(goTo->result().value().ok());
            const double off = angularSeparation(trueHDObsv(*m, mount.controller()), azAltToHADec(azAlt, latitude));
            EXPECT_LT(off * 180 / M_PI * 60, 2.0) << "arcminutes off the target";
        }
    };
    goTosLand("after the refused syncs", afterRefusedSyncs);

    // Where the mount stands now, synced on over the text server: taken,
    // and no Go-To moves.
    const std::string azAltPrefix = "Ok,AzimuthAltitudeGet,";
    const std::string azAlt = text.request("AzimuthAltitudeGet").value_or("<none>");
    ASSERT_EQ(azAlt.rfind(azAltPrefix, 0), 0u) << azAlt;
    EXPECT_EQ(text.request("SyncToAltAz," + azAlt.substr(azAltPrefix.size())).value_or("<none>"), "Ok,SyncToAltAz");
    EXPECT_EQ(pointing->syncSamples().samples.size(), 1u);
    double az = 0, alt = 0;
    ASSERT_EQ(std::sscanf(azAlt.c_str() + azAltPrefix.size(), "%lf,%lf", &az, &alt), 2) << azAlt;
    const std::string higher = "SyncToAltAz," + std::to_string(az) + "," + std::to_string(alt + 5.0 / 60);
    EXPECT_EQ(text.request(higher).value_or("<none>"), "Ok,SyncToAltAz");
    EXPECT_EQ(pointing->syncSamples().samples.size(), 1u);
    goTosLand("after two syncs where the mount stood", afterSyncsWhereItStood);
}

INSTANTIATE_TEST_SUITE_P(Mounts, CompositionOnMount,
                         ::testing::Values(Telk::Test::MountKind::Emulated, Telk::Test::MountKind::Udp),
                         [](const auto& info) { return std::string(Telk::Test::nameOf(info.param)); });

// What only a real link shows: the controller behind it falling silent or
// restarting while the whole application is connected to it over UDP.
class CompositionOnController : public CompositionOnMount {
protected:
    Telk::MountTest::SimulatedController& controller() { return *mount.controller(); }

    // The message kept up until the user closes it, as its pop-up shows it:
    // in the language of the moment; empty while none is kept.
    QString keptMessage()
    {
        return qmlValue("inj_uiBlockingMessage.messageText === '' ? ''"
                        " : qsTranslate(inj_uiBlockingMessage.messageContext, inj_uiBlockingMessage.messageText)")
            .toString();
    }
    bool waitKept(const QString& text)
    {
        return waitFor([&] { return keptMessage() == text; });
    }
};

const char* const kLostSilent =
    "The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its "
    "last command: connect again to control it.";
const char* const kLostRestarted =
    "The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.";

// The controller falls silent while a Go-To from the pages runs: within
// 15 s the user is told, the Go-To ends as failed and the session ends;
// from the first unanswered exchange on the text server reports no Go-To
// running (it gives no reply, as without a mount, then without one too).
// Once the controller answers again, connecting again works.
TEST_P(CompositionOnController, ASilentControllerIsReportedAndConnectingAgainWorks)
{
    const std::uint16_t textPort = Telk::Test::freePort();
    compose({{"server.mza.port", int(textPort)}});
    ASSERT_TRUE(connectInEq());
    qmlValue("inj_mountConnection.mount.setPeriodicPositionRead(true)");
    std::shared_ptr<IMount> m = mountObject();
    ASSERT_NE(m, nullptr);
    auto ends = std::make_shared<std::vector<CmdRet>>();
    auto endsMutex = std::make_shared<std::mutex>();
    m->slewToDoneListeners.append([ends, endsMutex](CmdRet r) {
        std::lock_guard<std::mutex> lock(*endsMutex);
        ends->push_back(r);
    });
    Telk::Test::UdpClient textClient(textPort);
    EXPECT_EQ(textClient.request("SlewingGet").value_or("<none>"), "Ok,SlewingGet,0");

    ASSERT_TRUE(mayGoTo({Telk::Test::axisTarget("Far", 60, 0)}));
    goToFromThePages(60, 0);
    ASSERT_TRUE(waitOnGoTo([&] { return axisDeg(1) < 85; }));
    EXPECT_EQ(textClient.request("SlewingGet").value_or("<none>"), "Ok,SlewingGet,1");
    QElapsedTimer sinceSilent;
    controller().setSilent(true);
    sinceSilent.start();

    ASSERT_TRUE(waitFor([&] { return !m->controllerAnswering(); }));
    EXPECT_FALSE(textClient.request("SlewingGet", 500).has_value());
    EXPECT_FALSE(textClient.request("RightAscensionGet", 500).has_value());

    ASSERT_TRUE(waitKept(kLostSilent));
    EXPECT_LE(sinceSilent.elapsed(), 15000);
    // Held here, the mount lives on until its Go-To's task has ended.
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> lock(*endsMutex);
        return !ends->empty();
    }));
    {
        std::lock_guard<std::mutex> lock(*endsMutex);
        EXPECT_EQ(ends->size(), 1u);
        EXPECT_FALSE(ends->front().ok());
    }
    EXPECT_FALSE(m->slewingTo());
    m.reset();
    ASSERT_TRUE(waitForQml("!inj_mountConnection.connected && inj_iConnectable.statusText === 'Disconnected'"));
    EXPECT_FALSE(textClient.request("SlewingGet", 500).has_value());

    controller().setSilent(false);
    ASSERT_TRUE(connectInEq());
    EXPECT_EQ(textClient.request("SlewingGet").value_or("<none>"), "Ok,SlewingGet,0");
}

// The controller goes silent and comes back re-initialised (a power cut)
// while the application is connected: the user is told, nothing drives it
// from its zero, and the next connect sets it up again from home.
TEST_P(CompositionOnController, ARestartedControllerIsNotMovedAndConnectingAgainWorks)
{
    compose();
    ASSERT_TRUE(connectInEq());
    qmlValue("inj_mountConnection.mount.setPeriodicPositionRead(true)");
    qmlValue("inj_mountConnection.mount.trackingEnabled = false");
    ASSERT_TRUE(waitForQml("!inj_mountConnection.mount.realTracking"));
    std::shared_ptr<IMount> m = mountObject();
    ASSERT_NE(m, nullptr);

    controller().setSilent(true);
    ASSERT_TRUE(waitFor([&] { return !m->controllerAnswering(); }));
    m.reset();
    controller().restart();
    controller().setSilent(false);
    // The user asks for motion at once: nothing of it reaches the axes.
    qmlValue("inj_mountConnection.mount.trackingEnabled = true");
    ASSERT_TRUE(waitKept(kLostRestarted));
    ASSERT_TRUE(waitForQml("!inj_mountConnection.connected && inj_iConnectable.statusText === 'Disconnected'"));
    EXPECT_EQ(controller().steps(0), 0);
    EXPECT_EQ(controller().steps(1), 0);
    EXPECT_FALSE(controller().moving(0));
    EXPECT_FALSE(controller().moving(1));

    ASSERT_TRUE(connectInEq());
    EXPECT_NEAR(axisDeg(0), -90, 0.1);
    EXPECT_NEAR(axisDeg(1), 90, 0.1);
}

// However the controller is lost, with a Go-To on its way or the mount
// only tracking: one message, kept until the user closes it, names the
// cause and what the telescope may still do, in the language of the moment
// (no toast says it as well). The session ends with it.
TEST_P(CompositionOnController, TheLastingMessageNamesTheCauseOfTheLoss)
{
    struct Case {
        const char* what;
        bool goTo;
        bool restart;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"restarted during a Go-To", true, true, kLostRestarted,
         "Die Montierung wurde neu gestartet und kennt ihre Position nicht mehr: erneut verbinden. Nachführung und "
         "GoTo wurden gestoppt."},
        {"silent while tracking", false, false, kLostSilent,
         "Die Montierung antwortet nicht und wurde getrennt. Sie kann mit ihrem letzten Befehl noch nachführen, "
         "schwenken oder ein GoTo beenden: erneut verbinden, um sie zu steuern."},
    };
    compose();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(connectInEq());
        qmlValue("inj_mountConnection.mount.trackingEnabled = true");
        ASSERT_TRUE(waitForQml("inj_mountConnection.mount.realTracking"));
        std::shared_ptr<IMount> m = mountObject();
        ASSERT_NE(m, nullptr);
        if (c.goTo) {
            ASSERT_TRUE(mayGoTo({Telk::Test::axisTarget("Far", 60, 0)}));
            goToFromThePages(60, 0);
            ASSERT_TRUE(waitOnGoToQml("inj_gotoStatus.goToRunning"));
        }
        toasted.clear();

        controller().setSilent(true);
        if (c.restart) {
            // Silent long enough for the Go-To's pop-up to say so, then
            // back from its power cut.
            ASSERT_TRUE(waitFor([&] { return !m->controllerAnswering(); }));
            ASSERT_TRUE(waitForQml("!inj_gotoStatus.answering"));
            controller().restart();
            controller().setSilent(false);
        }
        m.reset();
        ASSERT_TRUE(waitForQml("!inj_mountConnection.connected && inj_iConnectable.statusText === 'Disconnected'"));
        EXPECT_TRUE(waitKept(c.english)) << keptMessage().toStdString();
        EXPECT_TRUE(qmlValue("inj_gotoStatus.done").toBool());
        EXPECT_TRUE(toasted.isEmpty()) << toasted.join(" | ").toStdString();

        qmlValue("inj_languageManager.language = 'de'");
        EXPECT_EQ(keptMessage().toStdString(), c.german);
        qmlValue("inj_languageManager.language = 'en'");
        qmlValue("inj_uiBlockingMessage.closeMessage()");
        EXPECT_EQ(keptMessage(), "");
        controller().setSilent(false);
    }
}

// The mount was parked when the session ended, so the next connect asks
// "Hibernate data present. Restore state to mount?". The connect is
// cancelled while the question is open: the question closes by itself
// (answered as a cancel: the hibernate data stays) and nobody answers it.
// Connect, pressed again, goes on at once: it reaches the controller and
// asks the question anew, and its answer (Restore) connects the mount.
TEST_P(CompositionOnController, ACancelClosesTheParkQuestionAndTheNextConnectAsksAgain)
{
    compose();
    ASSERT_TRUE(connectInEq());
    auto* perMountData = qobject_cast<PerMountData*>(object("inj_perMountData"));
    ASSERT_NE(perMountData, nullptr);
    const U_ASTRO_COORD parkedAt = mountObject()->lastMountAxis();
    perMountData->setParkData(parkedAt);
    qmlValue("inj_iConnectable.startNextAction()");
    ASSERT_TRUE(waitForQml("!inj_mountConnection.connected && inj_iConnectable.statusText === 'Disconnected'"));

    auto* question = qobject_cast<ParkDataLoadUIStub*>(object("inj_parkDataLoadUIStub"));
    auto* modeQuestion = qobject_cast<MountModePopupStub*>(object("inj_mountModePopupStub"));
    ASSERT_NE(question, nullptr);
    ASSERT_NE(modeQuestion, nullptr);
    Telk::Test::SignalCounter asked(question, &ParkDataLoadUIStub::shouldShow);
    Telk::Test::SignalCounter closed(question, &ParkDataLoadUIStub::shouldClose);
    Telk::Test::SignalCounter modeAsked(modeQuestion, &MountModePopupStub::shouldShow);
    const auto connectUntilAsked = [&](int times) {
        qmlValue("inj_iConnectable.startSession()");
        if (!waitFor([&] { return modeAsked.count() == times; }))
            return false;
        qmlValue("inj_mountModePopupStub.setResult(0)");
        return waitFor([&] { return asked.count() == times; });
    };
    ASSERT_TRUE(connectUntilAsked(1));

    QElapsedTimer timer;
    timer.start();
    qmlValue("inj_iConnectable.cancelSession()");
    ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
    const qint64 closedAfter = timer.elapsed();
    EXPECT_FALSE(qmlValue("inj_mountConnection.connected").toBool());
    EXPECT_TRUE(perMountData->parkData().hasValue());

    mount.fake()->clearFrames();
    timer.restart();
    ASSERT_TRUE(connectUntilAsked(2));
    std::printf("the question closed %lld ms after the cancel; Connect again asked anew after %lld ms\n",
                static_cast<long long>(closedAfter), static_cast<long long>(timer.elapsed()));
    const std::vector<std::string> frames = mount.fake()->frames();
    // The session's worker, free again, read the mount's attributes.
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const std::string& f) { return f.rfind(":q1", 0) == 0; }));
    EXPECT_EQ(closed.count(), 1);
    question->setResult(ParkDataLoadOption_::Load);
    ASSERT_TRUE(waitForQml("inj_mountConnection.connected && inj_iConnectable.statusText === 'Connected'"));
    EXPECT_FALSE(perMountData->parkData().hasValue());
}

// A Disconnect while the first axis slews and the controller has fallen
// silent: the window keeps up that the mount did not confirm its stop, in
// the language of the moment.
TEST_P(CompositionOnController, AStopNeverTakenAtADisconnectIsToldInTheLanguageOfTheMoment)
{
    compose();
    ASSERT_TRUE(connectInEq());
    qmlValue("inj_mountConnection.mount.slewAxisAsync_q(0, 0.05)");
    ASSERT_TRUE(waitFor([&] { return controller().runningSpeed(0).has_value(); }));
    controller().setSilent(true);
    qmlValue("inj_iConnectable.startNextAction()");
    ASSERT_TRUE(waitForQml("!inj_mountConnection.connected && inj_iConnectable.statusText === 'Disconnected'"));
    EXPECT_TRUE(waitKept(IConnectable::kStopNotConfirmed)) << keptMessage().toStdString();
    qmlValue("inj_languageManager.language = 'de'");
    EXPECT_EQ(keptMessage().toStdString(),
              "Die Montierung hat beim Trennen nicht bestätigt, dass sie angehalten hat: Sie bewegt sich möglicherweise "
              "noch. Prüfen Sie das Teleskop und schalten Sie die Montierung aus, falls sie sich bewegt.");
    qmlValue("inj_languageManager.language = 'en'");
    qmlValue("inj_uiBlockingMessage.closeMessage()");
    controller().setSilent(false);
}

// The mount's Wi-Fi module behind the simulated controller, as the
// application reaches both over the one UDP link: AT commands go to the
// module, the rest to the controller, which answers only while the module
// keeps the application on its network.
struct WifiModuleOnTheLink {
    WifiModuleOnTheLink(Telk::Test::FakeUdpController& fake, Telk::MountTest::SimulatedController& controller)
        : fake_(fake)
    {
        fake_.setHandler([this, &controller](const std::string& frame) {
            if (frame.rfind("AT", 0) == 0) {
                const CmdResp<CBytes> r = module.converse(CBytes(frame));
                return r.isOk() ? Telk::Test::FakeReply(r.value().StdString()) : Telk::Test::FakeReply();
            }
            if (!module.linkUp())
                return Telk::Test::FakeReply();
            return controller.reply(frame);
        });
    }
    ~WifiModuleOnTheLink() { fake_.setHandler(nullptr); }
    Telk::WifiTest::FakeWifiModule module;

private:
    Telk::Test::FakeUdpController& fake_;
};

// A write on the Wi-Fi page that moves the mount's link to another network
// (the access point renamed) while the first axis slews: the application
// has the axis stand before the step that moves the link, the session ends,
// and nothing is kept up, the stop having been taken.
TEST_P(CompositionOnController, AWifiWriteThatMovesTheLinkStopsTheSlewFirst)
{
    WifiModuleOnTheLink wifi(*mount.fake(), controller());
    compose();
    ASSERT_TRUE(connectInEq());
    ASSERT_TRUE(qmlValue("inj_mountConnection.hasWifi").toBool());
    qmlValue("inj_mountConnection.mount.slewAxisAsync_q(0, 0.05)");
    ASSERT_TRUE(waitFor([&] { return controller().runningSpeed(0).has_value(); }));

    auto* config = qobject_cast<WifiConfig*>(object("inj_wifiConfig"));
    ASSERT_NE(config, nullptr);
    config->readAsync();
    ASSERT_TRUE(waitFor([&] { return config->currentSetting().hasValue(); }));
    WifiSetting wanted = config->currentSetting().value();
    ASSERT_TRUE(wanted.ap.hasValue());
    WifiAPSetting ap = wanted.ap.value();
    ap.ssid = "Mount-0043";
    wanted.ap = ap;
    config->writeAsync(wanted);

    ASSERT_TRUE(waitForQml("!inj_mountConnection.connected && inj_iConnectable.statusText === 'Disconnected'"));
    EXPECT_EQ(wifi.module.setting().apSsid, "Mount-0043") << "the write never reached the module";
    EXPECT_FALSE(wifi.module.linkUp());
    EXPECT_FALSE(controller().moving(0)) << "the axis slews on with no program holding it";
    EXPECT_EQ(keptMessage().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Mounts, CompositionOnController, ::testing::Values(Telk::Test::MountKind::Udp),
                         [](const auto& info) { return std::string(Telk::Test::nameOf(info.param)); });

// Go-Tos from the pages over a link that loses a fifth of the controller's
// replies (and duplicates some others), on the letter commands and on the
// extended ones: every Go-To that ends as arrived stands within the
// arrival tolerance by the controller's own count, and every one arrives.
// The targets are axis positions, so the count tells directly; each short
// last approach is over before a lost reply's resend would go.
class CompositionOnLossyLink : public CompositionOnMount {
protected:
    explicit CompositionOnLossyLink(bool extended)
        : CompositionOnMount(Telk::Test::MountUnderTest::lossyLink(extended))
    {
    }

    void goToSeriesEndsOnTarget()
    {
        compose();
        ASSERT_TRUE(connectInEq()) << qmlValue("inj_iConnectable.statusText").toString().toStdString();
        std::shared_ptr<IMount> m = mountObject();
        ASSERT_NE(m, nullptr);
        auto ends = std::make_shared<std::vector<CmdRet>>();
        auto endsMutex = std::make_shared<std::mutex>();
        auto count = [ends, endsMutex] {
            std::lock_guard<std::mutex> lock(*endsMutex);
            return ends->size();
        };
        const double toleranceRad = SlewToSettings::kEqToleranceRad;
        const double kDeg = M_PI / 180;
        const double stepsPerDeg = 4096000 / 360.0;
        // Down and up, far and near (a few arc-minutes, a third of a
        // degree, degrees) on both axes.
        const double targets[][2] = {{60, 10}, {58, 8},    {58.2, 8.05}, {70, -20}, {69.7, -20.3},
                                     {30, 40}, {30.05, 40}, {-10, 60},   {-10.4, 59.9}, {-9, 61}};
        std::vector<MountTarget> aims;
        for (const auto& t : targets)
            aims.push_back(Telk::Test::axisTarget("Far", t[0], t[1]));
        ASSERT_TRUE(mayGoTo(aims));
        double worstRad = 0;
        for (const auto& t : targets) {
            SCOPED_TRACE(testing::Message() << "Go-To to " << t[0] << ", " << t[1]);
            const size_t before = count();
            m->slewToDoneListeners.append([ends, endsMutex](CmdRet r) {
                std::lock_guard<std::mutex> lock(*endsMutex);
                ends->push_back(r);
            });
            goToFromThePages(t[0], t[1]);
            ASSERT_TRUE(waitOnGoTo([&] { return count() > before; }, std::chrono::seconds(120)));
            {
                std::lock_guard<std::mutex> lock(*endsMutex);
                EXPECT_TRUE(ends->back().ok()) << "ended " << CmdRetTypeString(ends->back().type);
            }
            // Where the controller says it stands, as logical axis angles
            // (the first axis's count starts a quarter turn on).
            const U_ASTRO_COORD at{(controller().steps(0) / stepsPerDeg - 90) * kDeg,
                                   controller().steps(1) / stepsPerDeg * kDeg};
            const U_ASTRO_COORD aim{t[0] * kDeg, t[1] * kDeg};
            const double separation = angularSeparation(at, aim);
            worstRad = std::max(worstRad, std::max(separation, std::fabs(at.coord1 - aim.coord1)));
            EXPECT_LE(separation, toleranceRad);
            EXPECT_LE(std::fabs(at.coord1 - aim.coord1), toleranceRad);
        }
        const int lost = mount.fake()->lostReplies();
        std::printf("%zu Go-Tos, %d replies lost, %d duplicated; worst by the controller's count %.2f arcmin\n",
                    std::size(targets), lost, mount.fake()->duplicatedReplies(), worstRad / kDeg * 60);
        RecordProperty("worstArcsec", static_cast<int>(worstRad / kDeg * 3600));
        EXPECT_GT(lost, 0);
    }

    Telk::MountTest::SimulatedController& controller() { return *mount.controller(); }
};

class CompositionOnLossyLetters : public CompositionOnLossyLink {
protected:
    CompositionOnLossyLetters() : CompositionOnLossyLink(false) {}
};
class CompositionOnLossyExtended : public CompositionOnLossyLink {
protected:
    CompositionOnLossyExtended() : CompositionOnLossyLink(true) {}
};

TEST_P(CompositionOnLossyLetters, GoTosFromThePagesEndOnTargetByTheControllersCount) { goToSeriesEndsOnTarget(); }
TEST_P(CompositionOnLossyExtended, GoTosFromThePagesEndOnTargetByTheControllersCount) { goToSeriesEndsOnTarget(); }

INSTANTIATE_TEST_SUITE_P(Mounts, CompositionOnLossyLetters, ::testing::Values(Telk::Test::MountKind::Udp),
                         [](const auto& info) { return std::string(Telk::Test::nameOf(info.param)); });
INSTANTIATE_TEST_SUITE_P(Mounts, CompositionOnLossyExtended, ::testing::Values(Telk::Test::MountKind::Udp),
                         [](const auto& info) { return std::string(Telk::Test::nameOf(info.param)); });


// The controller tracks on by itself while the application has given it
// up (a Wi-Fi drop). Tracking was started from the tracking page; the
// controller falls silent until the application disconnects and keeps its
// message up, then answers again and Connect is pressed again. From the
// moment the mount is there, the tracking page, the header's tracking icon
// and the text server read tracking at the sidereal rate, and the
// controller's first axis ran on at its speed: the connect neither stopped
// nor restarted it, so an exposure goes on. On a clean link with the letter
// commands, and on a lossy one with the extended commands.
class CompositionReconnecting : public CompositionOnMount {
protected:
    explicit CompositionReconnecting(Telk::Test::MountUnderTest::Link link) : CompositionOnMount(link) {}

    // Frames of the first axis that stop it or start it afresh, in either
    // command set, since the frames were last cleared.
    std::vector<std::string> firstAxisStopsOrStarts()
    {
        std::vector<std::string> out;
        for (const std::string& f : mount.fake()->frames()) {
            if (f.size() < 3 || f[2] != '1')
                continue;
            const bool letter = std::string("KLJG").find(f[1]) != std::string::npos;
            const bool extendedStop = f.compare(1, 4, "X102") == 0 && f.find_first_not_of('0', 5) == std::string::npos;
            if (letter || extendedStop || f.compare(1, 4, "X104") == 0)
                out.push_back(f);
        }
        return out;
    }
    bool firstAxisSentASpeed()
    {
        for (const std::string& f : mount.fake()->frames())
            if (f.size() >= 5 && (f.compare(1, 2, "I1") == 0 || f.compare(1, 4, "X102") == 0))
                return true;
        return false;
    }

    void trackingIsTakenUpAtTheNextConnect()
    {
        Telk::MountTest::SimulatedController& controller = *mount.controller();
        const std::uint16_t textPort = Telk::Test::freePort();
        compose({{"server.mza.port", int(textPort)}});
        ASSERT_TRUE(connectInEq());
        Telk::Test::UdpClient textClient(textPort);
        EXPECT_EQ(textClient.request("TrackingGet").value_or("<none>"), "Ok,TrackingGet,0");

        qmlValue(QStringLiteral("inj_trackingUI.setTrackingStatus(%1)").arg(int(TrackingStatus_::Sidereal)));
        ASSERT_TRUE(waitForQml("inj_mountConnection.mount.realTracking"));
        // The controller's first axis at the sidereal rate, in steps per
        // second of its count of 4,096,000 a turn.
        const double sidereal = 7.292115845221407e-5 * 4096000 / (2 * M_PI);
        ASSERT_TRUE(waitFor([&] {
            const std::optional<double> v = controller.runningSpeed(0);
            return v && std::fabs(std::fabs(v.value()) - sidereal) < 1e-3 * sidereal;
        }));
        const double tracked = controller.runningSpeed(0).value();

        controller.setSilent(true);
        // The disconnect and the message that stays up reach the pages as
        // two hand-overs: both are waited for.
        ASSERT_TRUE(waitForQml("!inj_mountConnection.connected && inj_iConnectable.statusText === 'Disconnected'"
                               " && inj_uiBlockingMessage.messageText !== ''"));
        EXPECT_EQ(qmlValue("inj_trackingUI.trackingStatus").toInt(), int(TrackingStatus_::Idle));
        ASSERT_TRUE(controller.runningSpeed(0).has_value()) << "the controller tracks on by itself";

        controller.setSilent(false);
        mount.fake()->clearFrames();
        toasted.clear();
        ASSERT_TRUE(connectInEq());
        EXPECT_EQ(qmlValue("inj_trackingUI.trackingStatus").toInt(), int(TrackingStatus_::Sidereal));
        EXPECT_TRUE(qmlValue("inj_mountConnection.mount.realTracking").toBool());
        EXPECT_EQ(textClient.request("TrackingGet").value_or("<none>"), "Ok,TrackingGet,1");
        EXPECT_EQ(textClient.request("TrackingRateGet").value_or("<none>"), "Ok,TrackingRateGet,0");
        EXPECT_EQ(textClient.request("SlewingGet").value_or("<none>"), "Ok,SlewingGet,0");

        // The tracking task's command has reached the controller: the same
        // speed, and nothing stopped the axis on the way.
        ASSERT_TRUE(waitFor([&] { return firstAxisSentASpeed(); }));
        EXPECT_TRUE(firstAxisStopsOrStarts().empty());
        ASSERT_TRUE(controller.runningSpeed(0).has_value());
        EXPECT_NEAR(controller.runningSpeed(0).value(), tracked, 1e-4 * sidereal);
        EXPECT_TRUE(toasted.isEmpty()) << toasted.join(" | ").toStdString();
    }
};

class CompositionReconnectingLetters : public CompositionReconnecting {
protected:
    CompositionReconnectingLetters() : CompositionReconnecting({}) {}
};
class CompositionReconnectingLossyExtended : public CompositionReconnecting {
protected:
    CompositionReconnectingLossyExtended() : CompositionReconnecting(Telk::Test::MountUnderTest::lossyLink(true)) {}
};

TEST_P(CompositionReconnectingLetters, AConnectWhileTheControllerTracksReportsAndKeepsTracking)
{
    trackingIsTakenUpAtTheNextConnect();
}
TEST_P(CompositionReconnectingLossyExtended, AConnectWhileTheControllerTracksReportsAndKeepsTracking)
{
    trackingIsTakenUpAtTheNextConnect();
}

// The controller tracks on its first axis and slews its second at 2 degrees
// a second (its keys, or a session before this one, left it so) when the
// application starts. Connect is pressed, and the connect pop-up dismissed
// while the connect reads the first axis's rate: the attempt ends there
// (the second axis, found slewing, was stopped before the reading, and the
// message saying so came then and stays), the controller is sent nothing
// more than readings on their way, nothing else is told and the header
// offers Connect. The second axis is slewed again and Connect pressed
// again: it is stopped and the message says so again, the first axis's
// tracking is taken up without a stop and the tracking page reads sidereal
// tracking.
TEST_P(CompositionReconnectingLetters, ACancelledConnectSendsNothingMoreAndTheNextTakesTheTrackingUp)
{
    Telk::MountTest::SimulatedController& controller = *mount.controller();
    constexpr double kStepsPerRad = 4096000 / (2 * M_PI);
    const double sidereal = 7.292115845221407e-5 * kStepsPerRad;
    const double slew = 2 * M_PI / 180 * kStepsPerRad;
    for (int axis : {0, 1})
        controller.setInitialized(axis, true);
    controller.runAt(0, sidereal);
    controller.runAt(1, slew);
    const auto firstAxisReads = [&] {
        int n = 0;
        for (const std::string& f : mount.fake()->frames())
            if (f.compare(0, 3, ":j1") == 0 || f.compare(0, 7, ":X10003") == 0)
                ++n;
        return n;
    };
    compose();
    Telk::Test::LogCapture log;
    auto* question = qobject_cast<MountModePopupStub*>(object("inj_mountModePopupStub"));
    ASSERT_NE(question, nullptr);
    Telk::Test::SignalCounter asked(question, &MountModePopupStub::shouldShow);
    qmlValue("inj_iConnectable.startSession()");
    ASSERT_TRUE(waitFor([&] { return asked.count() == 1; }));
    qmlValue("inj_mountModePopupStub.setResult(0)");
    ASSERT_TRUE(waitFor([&] { return firstAxisReads() >= 6; }));

    // As the pop-up does when the user closes it. Besides the readings on
    // their way then, nothing more reaches the controller.
    const std::size_t atCancel = mount.fake()->frames().size();
    qmlValue("inj_iConnectable.cancelSession()");
    ASSERT_TRUE(waitFor([&] { return log.contains("Connect: the mount of an abandoned attempt is let go"); }));
    const std::vector<std::string> frames = mount.fake()->frames();
    const std::vector<std::string> after(frames.begin() + static_cast<std::ptrdiff_t>(atCancel), frames.end());
    EXPECT_LE(after.size(), 2u);
    for (const std::string& f : after)
        EXPECT_EQ(f.compare(0, 3, ":j1"), 0) << f;
    EXPECT_FALSE(qmlValue("inj_mountConnection.connected").toBool());
    EXPECT_EQ(qmlValue("inj_iConnectable.nextActionText").toString(), "Connect");
    EXPECT_NE(qmlValue("inj_iConnectable.statusText").toString(), "Cannot Connect");
    const QString secondStopped = "The second axis was moving when the mount was connected and has been stopped.";
    EXPECT_EQ(toasted, QStringList{secondStopped}) << toasted.join(" | ").toStdString();
    EXPECT_FALSE(controller.moving(1));
    ASSERT_TRUE(controller.runningSpeed(0).has_value());
    const double tracked = controller.runningSpeed(0).value();

    controller.runAt(1, -slew);
    mount.fake()->clearFrames();
    toasted.clear();
    ASSERT_TRUE(connectInEq());
    EXPECT_EQ(qmlValue("inj_trackingUI.trackingStatus").toInt(), int(TrackingStatus_::Sidereal));
    EXPECT_TRUE(qmlValue("inj_mountConnection.mount.realTracking").toBool());
    ASSERT_TRUE(waitFor([&] { return !toasted.isEmpty(); }));
    EXPECT_EQ(toasted, QStringList{secondStopped}) << toasted.join(" | ").toStdString();
    EXPECT_FALSE(controller.moving(1));
    // Stopped before the first axis's rate was read: only the connect's
    // own position read of the first axis came before the stop.
    {
        int readsBefore = 0;
        bool stopped = false;
        for (const std::string& f : mount.fake()->frames()) {
            if (f.compare(0, 3, ":K2") == 0 || f.compare(0, 3, ":L2") == 0) {
                stopped = true;
                break;
            }
            if (f.compare(0, 3, ":j1") == 0)
                ++readsBefore;
        }
        EXPECT_TRUE(stopped);
        EXPECT_EQ(readsBefore, 1);
    }
    ASSERT_TRUE(waitFor([&] { return firstAxisSentASpeed(); }));
    EXPECT_TRUE(firstAxisStopsOrStarts().empty());
    ASSERT_TRUE(controller.runningSpeed(0).has_value());
    EXPECT_NEAR(controller.runningSpeed(0).value(), tracked, 1e-4 * sidereal);
}

INSTANTIATE_TEST_SUITE_P(Mounts, CompositionReconnectingLetters, ::testing::Values(Telk::Test::MountKind::Udp),
                         [](const auto& info) { return std::string(Telk::Test::nameOf(info.param)); });
INSTANTIATE_TEST_SUITE_P(Mounts, CompositionReconnectingLossyExtended,
                         ::testing::Values(Telk::Test::MountKind::Udp),
                         [](const auto& info) { return std::string(Telk::Test::nameOf(info.param)); });

}  // namespace
