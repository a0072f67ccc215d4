/*
 * Builds the application's whole object graph at start-up and hands it to the QML engine.
 * composeObjectGraph constructs the services as shared_ptrs in dependency order, wires a few
 * signals and subscribes language-dependent objects to language switches. It then stores in the
 * caller's holder the objects QML never sees and returns name/object pairs. dependencyInjectToQml
 * passes those pairs to injectToQml on the engine's root context together with the keep-alive
 * list. Objects are shared by pointer, so pages and back-end services act on the same instances.
 * Start-up options can replace the clock and the UDP broadcaster and redirect the comet source.
 */
#include "app/DependencyInjectToQml.h"

#include <QQmlApplicationEngine>

#include "app/ConnectionTypeRunOverride.h"
#include "app/FollowLanguage.h"
#include "app/HelpFile.h"
#include "app/KeyboardLossWatch.h"
#include "core/threads/MainThreadRelease.h"
#include "astro/settings/AltRange.h"
#include "astro/settings/AppCore.h"
#include "astro/coords/AstroCalc.h"
#include "astro/comets/CometCatalogList.h"
#include "astro/comets/CometFile.h"
#include "astro/location/Location2.h"
#include "astro/location/MagneticDeclination.h"
#include "astro/polarscope/PolarScopeInfo.h"
#include "astro/polarscope/PolarScopePaintedItem.h"
#include "astro/format/QAstroFormat.h"
#include "astro/format/QAstroFormatSettings.h"
#include "astro/solar/SolarSystem.h"
#include "astro/visibility/SunVisibility.h"
#include "astro/visibility/Visibility.h"
#include "catalog/CatalogSettings.h"
#include "catalog/database/AstroDatabase.h"
#include "catalog/raw/DoubleStarCatalogList.h"
#include "catalog/raw/NamedDsoCatalogList.h"
#include "catalog/raw/NamedStarCatalogList.h"
#include "catalog/raw/SolarSystemCatalogList.h"
#include "catalog/camera/ITaskProfile_Camera.h"
#include "catalog/search/IdentifyCatalogList.h"
#include "catalog/search/SearchDSO.h"
#include "catalog/userobj/MakeProfileList.h"
#include "catalog/view/CatalogList.h"
#include "core/ui/AppVersion.h"
#include "core/time/AstroClock.h"
#include "core/time/CRealClock.h"
#include "core/ui/LanguageManager.h"
#include "core/ui/PlatformUrl.h"
#include "core/settings/QmlKVStore.h"
#include "core/files/QtFileUtil.h"
#include "core/settings/QtKVStore.h"
#include "core/ui/ToastManagerUIStub.h"
#include "link/ble/OpenBluetoothSetting.h"
#include "link/connect/ConnectionSettings.h"
#include "link/connect/OpenLocationSetting.h"
#include "link/converse/ConverserTimeoutForwarder.h"
#include "link/udp/QtUDPBroadcaster.h"
#include "mount/connect/MountConnectionFactory.h"
#include "mount/object/SunGuard.h"
#include "mount/tasks/AutoAlignTaskStatus.h"
#include "mount/test/TestAZTracking.h"
#include "mount/test/TestTrailPoints.h"
#include "net/MzaServer.h"
#include "net/NetServer.h"
#include "net/McpServer.h"
#include "net/PMSharing.h"
#include "net/StellariumServer.h"
#include "net/UrlApiServer.h"
#include "peripherals/HandleController.h"
#include "peripherals/HandleControllerListener.h"
#include "peripherals/OriSensor.h"
#include "mount/sensor/BlockingAzAltSensor.h"
#include "mount/tasks/AutoAlignTaskStatus.h"
#include "mount/trail/TrailPointsListMaker.h"
#include "mount/ui/DevSetting.h"
#include "mount/ui/MountModePopupStub.h"
#include "mount/ui/TrailPointsTestOption.h"
#include "peripherals/QtLocationSensor.h"
#include "pointing/model/Alignment.h"
#include "pointing/model/ConnectedObjContainer.h"
#include "pointing/model/MountAxisLimit.h"
#include "pointing/store/AlignmentDataContainer.h"
#include "pointing/store/PerMountData.h"
#include "pointing/alignment/AlignIterator.h"
#include "pointing/alignment/AlignStarRater.h"
#include "pointing/alignment/Aligner.h"
#include "pointing/alignment/MountModeContainer.h"
#include "pointing/alignment/PolarAligner.h"
#include "pointing/alignment/SyncManager.h"
#include "pointing/corrections/PAE.h"
#include "procedures/goto/CenteringUIStub.h"
#include "procedures/goto/GotoCenterRoutine.h"
#include "procedures/goto/GotoStatus.h"
#include "procedures/goto/PointAndGo.h"
#include "procedures/info/GeneralInfoList.h"
#include "procedures/info/ObjectInfoList.h"
#include "procedures/slew/SlewingControl.h"
#include "procedures/tracking/TrackingUI.h"
#include "procedures/tracking/TrailPointsStatus.h"
#include "procedures/align/AlignSelectionUIStub.h"
#include "procedures/align/AlignStarCalculator.h"
#include "procedures/align/AlignStarListUIStubs.h"
#include "procedures/align/AlignmentRoutine.h"
#include "procedures/align/InstructionStepUIStub.h"
#include "procedures/align/PolarAlignmentRoutine.h"
#include "procedures/ui/LogPage.h"
#include "procedures/ui/ParkDataLoadUIStub.h"
#include "procedures/ui/ScreenRotationSetting.h"
#include "procedures/ui/UISetting.h"
#include "procedures/ui/UiBlockingMessage.h"
#include "wifi/WifiConfig.h"
#include "wifi/WifiFactory.h"

namespace Telk {

// The clock, the broadcaster and the comet source fall back to built-in ones when the options
// leave them empty; emulator, accessPoint and mountUdpPort only change anything when set.
std::vector<QmlInjection> composeObjectGraph(QQmlApplicationEngine* engine, PDepContainer& holder,
                                             const StartupOptions& options)
{
    // Construction, dependencies first, each object once. The settings file
    // is read here, in full, before any object that keeps a setting exists.
    auto fileUtil = std::make_shared<QtFileUtil>(AppVersion::appID());
    // Every settings-backed object below receives this one store, so all of them read and write
    // the same Settings.txt through fileUtil.
    auto kvStore = std::make_shared<QtKVStore>("Settings.txt", fileUtil);
    // Pages get this wrapper as inj_kvStore; the store itself is never injected.
    auto qmlKVStore = std::make_shared<QmlKVStore>(kvStore);
    // Location2 is built on kvStore and shared by the calculator, visibility, the polar scope
    // info, comets, the aligners, the magnetic declination and the servers.
    auto location = std::make_shared<Location2>(kvStore);
    // LanguageManager is the only object here that receives the engine; the followLanguage calls
    // near the end subscribe to it.
    auto languageManager = std::make_shared<LanguageManager>(kvStore, engine);
    auto locationOpenSetting = std::make_shared<OpenLocationSetting>();
    auto bluetoothOpenSetting = std::make_shared<OpenBluetoothSetting>();
    auto uiSetting = std::make_shared<UISetting>(kvStore);
    // A clock from the options replaces the real one; CRealClock is made only when none was given,
    // and astroClock and every other clock user are built on the chosen one.
    std::shared_ptr<IClock> clock = options.clock;
    if (!clock)
        clock = std::make_shared<CRealClock>();
    auto astroClock = std::make_shared<AstroClock>(clock);
    // astroCalc depends on location and the astronomical clock, so it comes after both; most
    // objects below take it.
    auto astroCalc = std::make_shared<AstroCalc>(location, astroClock);
    auto altRange = std::make_shared<AltRange>(kvStore);
    auto formatSettings = std::make_shared<QAstroFormatSettings>(kvStore);
    auto astroFormat = std::make_shared<QAstroFormat>(languageManager, formatSettings);
    auto perMountData = std::make_shared<PerMountData>(kvStore);
    auto visibility = std::make_shared<Visibility>(location, astroCalc, astroClock);
    // appCore takes the store and the formatter and later joins mainDeps.
    auto appCore = std::make_shared<AppCore>(kvStore, astroFormat);
    // The painted polar scope needs only the calculator; its info object also takes the formatter,
    // location and clock.
    auto polarScopePaintedItem = std::make_shared<PolarScopePaintedItem>(astroCalc);
    auto polarScopeInfo = std::make_shared<PolarScopeInfo>(astroCalc, astroFormat, location, astroClock);
    // An empty cometSourceUrl option selects CometFile::kDefaultSourceUrl.
    auto cometFile = std::make_shared<CometFile>(
        fileUtil, options.cometSourceUrl.empty() ? CometFile::kDefaultSourceUrl : options.cometSourceUrl);
    auto solarSystem = std::make_shared<SolarSystem>(astroClock, astroCalc, languageManager);
    // sunVisibility is used by the catalogue settings and the SunGuard, and is injected for pages.
    auto sunVisibility = std::make_shared<SunVisibility>(astroCalc, solarSystem, astroClock);
    // The catalogue settings need the clock, altRange, astroCalc and sunVisibility, all built
    // above; the views, the deep-sky search, the star calculator and the object information list
    // take them.
    auto catalogSettings = std::make_shared<CatalogSettings>(kvStore, clock, altRange, astroCalc, sunVisibility);

    // The catalogues: the raw lists, then one list view over each, all
    // views sharing the calculator, the formatter and the settings; the
    // best-tonight views have raw lists of their own.
    auto astroDatabase = std::make_shared<AstroDatabase>(languageManager, fileUtil);
    // Captures by reference: it is only called within this function, where astroCalc, astroFormat
    // and catalogSettings outlive every call.
    auto catalogView = [&](std::shared_ptr<ICatalogListRaw> raw) {
        return std::make_shared<CatalogList>(std::move(raw), astroCalc, astroFormat, catalogSettings);
    };
    // The bool is false for these raw lists and true for the three _bt ones below, which are
    // separate instances from their counterparts.
    auto solarSystemList = std::make_shared<SolarSystemCatalogList>(solarSystem, false);
    auto namedStars = std::make_shared<NamedStarCatalogList>(astroCalc, astroDatabase);
    // Double stars and named deep-sky objects share astroDatabase with the named stars.
    auto doubleStars = std::make_shared<DoubleStarCatalogList>(astroCalc, astroDatabase, false);
    auto namedDso = std::make_shared<NamedDsoCatalogList>(astroCalc, astroDatabase, false);
    // Comets and named stars have no _bt list; the comet list reads cometFile and the raw clock
    // besides astroClock.
    auto comets = std::make_shared<CometCatalogList>(astroClock, location, cometFile, clock);
    auto astroList_ss = catalogView(solarSystemList);
    auto astroList_star = catalogView(namedStars);
    auto astroList_double = catalogView(doubleStars);
    auto astroList_dso = catalogView(namedDso);
    auto astroList_comet = catalogView(comets);
    auto solarSystemList_bt = std::make_shared<SolarSystemCatalogList>(solarSystem, true);
    auto doubleStars_bt = std::make_shared<DoubleStarCatalogList>(astroCalc, astroDatabase, true);
    auto namedDso_bt = std::make_shared<NamedDsoCatalogList>(astroCalc, astroDatabase, true);
    auto astroList_ss_bt = catalogView(solarSystemList_bt);
    auto astroList_double_bt = catalogView(doubleStars_bt);
    auto astroList_dso_bt = catalogView(namedDso_bt);

    // One toast stub receives messages from the alignment data store, the connection (as
    // shortMessageSink), pointAndGo, pmSharing and the three routines, and is injected as
    // inj_toastManagerUIStub.
    auto toastManagerUIStub = std::make_shared<ToastManagerUIStub>();
    auto mountModePopupStub = std::make_shared<MountModePopupStub>();
    auto parkDataLoadUIStub = std::make_shared<ParkDataLoadUIStub>();
    // Built on the per-mount data; the star rater below takes this container.
    auto mountModeContainer = std::make_shared<MountModeContainer>(perMountData);

    // The pointing model: the current alignment record, shared by the
    // objects that read and replace it, and the holders of the connected
    // mount's axes and device (empty until a mount is connected).
    auto alignmentRecord = std::make_shared<AlignmentModelHolder>();
    auto connectedAxis = std::make_shared<ConnectedObjContainer<IMountAxis>>();
    auto connectedDevice = std::make_shared<ConnectedObjContainer<ITelkDevice>>();
    // The axis limit is given the holder, not an axis, since no mount is connected yet.
    auto axisLimit = std::make_shared<MountAxisLimit>(connectedAxis);
    auto alignment = std::make_shared<Alignment>(alignmentRecord, axisLimit);
    // The alignment data store gets both the shared record and the Alignment made from it.
    auto alignmentDataContainer = std::make_shared<AlignmentDataContainer>(
        location, perMountData, alignmentRecord, alignment, toastManagerUIStub, astroCalc, astroFormat);

    // The pointing corrections: three algorithms over one sample list, and
    // the selector the developer page switches.
    auto paeSamples = std::make_shared<PaeSampleList>();
    // The same paeSamples instance goes to syncManager below, so the corrections and the sync
    // manager work on one list.
    auto pae = makePAE(paeSamples);
    auto trailPointsListMaker = std::make_shared<TrailPointsListMaker>(alignment, astroCalc, kvStore, pae);

    // Aligning: the solver, the rating of candidate stars and the choice
    // among the samples, and the sync manager that ties them together.
    auto aligner = std::make_shared<Aligner>(alignmentDataContainer, perMountData, location, clock);
    auto alignStarRater = std::make_shared<AlignStarRater>(mountModeContainer);
    auto alignIterator = std::make_shared<AlignIterator>(alignStarRater);
    // Takes the samples, solver, alignment, data store, iterator and calculator built above; the
    // polar aligner, alignmentRoutine and mainDeps take it in turn.
    auto syncManager = std::make_shared<SyncManager>(paeSamples, aligner, alignment, alignmentDataContainer,
                                                     alignIterator, astroCalc);

    auto magneticDeclination = std::make_shared<MagneticDeclination>(clock, location);
    // oriSensor is given the formatter and the magnetic declination, which is built from the clock
    // and location.
    auto oriSensor = std::make_shared<OriSensor>(astroFormat, magneticDeclination);
    // The mount's camera auto-alignment reads the orientation through it
    // and reports its progress to the status object.
    auto blockingAzAltSensor = std::make_shared<BlockingAzAltSensor>(oriSensor);
    // autoAlignTaskStatus and blockingAzAltSensor reach the mount only through mainDeps; neither
    // is injected.
    auto autoAlignTaskStatus = std::make_shared<AutoAlignTaskStatus>();

    // "--emulator" changes the kind of link for this run only; the user's
    // stored choice stays as it is.
    std::shared_ptr<IConnectionSettings> connectionSettings = std::make_shared<ConnectionSettings>(kvStore);
    // Only the variable's target changes: the factory's deps and inj_connectSettings both get
    // whichever object this leaves, so neither side tests the option.
    if (options.emulator)
        connectionSettings = std::make_shared<ConnectionTypeRunOverride>(connectionSettings, ConnectionType_::Emulator);
    // The timeout forwarder goes both to the connection factory and, as
    // inj_converserTimeoutForwarder, to QML.
    auto converserTimeoutForwarder = std::make_shared<ConverserTimeoutForwarder>();

    // Everything a connection to a mount shares, then the connection: the
    // link helpers (Bluetooth LE registered there), the mount factory, the
    // holder the pages and the servers read, and the connect session.
    auto mainDeps = std::make_shared<FactoryMainDeps>();
    // Filled field by field before connectionDeps takes the pointer and makeMountConnection
    // receives it.
    mainDeps->location = location;
    mainDeps->clock = clock;
    mainDeps->astroCalc = astroCalc;
    mainDeps->altRange = altRange;
    mainDeps->alignment = alignment;
    mainDeps->perMountData = perMountData;
    mainDeps->appCore = appCore;
    mainDeps->connectionSettings = connectionSettings;
    mainDeps->shortMessageSink = toastManagerUIStub;
    mainDeps->parkDataOption = parkDataLoadUIStub;
    mainDeps->pae = pae;
    mainDeps->connectedAxis = connectedAxis;
    mainDeps->connectedDevice = connectedDevice;
    mainDeps->trailPointsListMaker = trailPointsListMaker;
    mainDeps->syncManager = syncManager;
    mainDeps->astroFormat = astroFormat;
    mainDeps->autoAlignTaskStatus = autoAlignTaskStatus;
    mainDeps->blockingAzAltSensor = blockingAzAltSensor;
    // The SunGuard is made only for the factory and is held by no other object here.
    mainDeps->sunGuard = std::make_shared<SunGuard>(sunVisibility, catalogSettings);
    mainDeps->alignmentDataContainer = alignmentDataContainer;
    // Wi-Fi discovery and pointing-model sharing ask every local network
    // through it.
    std::shared_ptr<IUDPBroadcaster> udpBroadcaster = options.broadcaster;
    // A broadcaster from the options replaces the Qt one; the chosen instance goes to both the
    // connection and pmSharing.
    if (!udpBroadcaster)
        udpBroadcaster = std::make_shared<QtUDPBroadcaster>();
    MountConnectionFactory_Deps connectionDeps;
    connectionDeps.mainDeps = mainDeps;
    connectionDeps.broadcaster = udpBroadcaster;
    // Copied only when the option is present; otherwise connectionDeps keeps its own value for the
    // field.
    if (options.accessPoint)
        connectionDeps.accessPoint = *options.accessPoint;
    if (options.mountUdpPort)
        connectionDeps.mountUdpPort = *options.mountUdpPort;
    connectionDeps.timeoutForwarder = converserTimeoutForwarder;
    connectionDeps.mountModePopup = mountModePopupStub;
    connectionDeps.wifiFactory = std::make_shared<WifiFactory>();
    // The pair gives mountConnection, which the procedures, lists, servers and pages below share,
    // and connectable, the connect session that holder and QML also keep.
    const MountConnectionPair mountConnectionPair = makeMountConnection(connectionDeps);
    // Every user of the connection below gets this same shared_ptr.
    const std::shared_ptr<IMountConnection> mountConnection = mountConnectionPair.mountConnection;
    auto generalInfoList =
        std::make_shared<GeneralInfoList>(astroCalc, astroFormat, mountConnection, alignmentDataContainer, astroClock);
    auto pointAndGo =
        std::make_shared<PointAndGo>(mountConnection, oriSensor, astroCalc, catalogSettings, toastManagerUIStub);

    // The deep-sky search and identify send to and read from whichever mount
    // the connection holds.
    auto searchDSO = std::make_shared<SearchDSO>(astroDatabase, clock, astroFormat, astroCalc, mountConnection,
                                                 catalogSettings);
    // Takes the raw lists of named stars, the solar system and deep-sky objects, not their
    // catalogue views.
    auto identifyList = std::make_shared<IdentifyCatalogList>(namedStars, solarSystemList, namedDso, astroCalc,
                                                              astroFormat, oriSensor, mountConnection);

    auto platformUrl = std::make_shared<PlatformUrl>();
    // resolveHelpPagePath is passed as a function for HelpFile to call.
    auto helpFile = std::make_shared<HelpFile>(fileUtil, languageManager, platformUrl, &resolveHelpPagePath);
    // Slewing control works only through mountConnection; the centring stub takes it.
    auto slewingControl = std::make_shared<SlewingControl>(mountConnection);

    // The Wi-Fi page works on the planner of the connected mount; a write
    // about to move the link elsewhere first has the session let go of the
    // mount, and once it moved the session ends. The page's worker may
    // outlive the run: the session it holds is let go on the main thread.
    const std::shared_ptr<IConnectable> connectSession = mountConnectionPair.connectable;
    // Each callback copies a shared_ptr, so wifiConfig keeps the connection and the session alive
    // while it lives. The first callback asks mountConnection for the Wi-Fi object at every call,
    // so the planner of a later connection is found.
    auto wifiConfig = std::make_shared<WifiConfig>(
        WifiConfigLink{[mountConnection] { return mountConnection->wifiShared(); },
                       [session = MainThreadRelease::wrap(connectSession)] { session->letGoBeforeLinkMoves(); },
                       [mountConnection] { mountConnection->interruptionDisconnect(); }});
    auto pmSharing =
        std::make_shared<PMSharing>(alignmentDataContainer, mountConnection, udpBroadcaster, toastManagerUIStub, kvStore);

    // One blocking-message object serves the connect session's two signals below, the goto status
    // and the URL API server.
    auto uiBlockingMessage = std::make_shared<UiBlockingMessage>();
    // A Disconnect whose stop the controller never took is told until the
    // user closes it.
    QObject::connect(connectSession.get(), &IConnectable::stopNotConfirmed, uiBlockingMessage.get(),
                     [message = uiBlockingMessage.get()] {
                         // The raw pointer suffices: with uiBlockingMessage as the context object,
                         // Qt drops the connection when that object is destroyed.
                         message->keepMessage("mount", IConnectable::kStopNotConfirmed);
                     });
    // So is a connect that found the controller lost, in the words a
    // connected mount's loss is told in.
    QObject::connect(connectSession.get(), &IConnectable::controllerLostOnConnect, uiBlockingMessage.get(),
                     [message = uiBlockingMessage.get()](const QString& text) {
                         // The UTF-8 bytes of text live only until the end of this statement.
                         message->keepMessage("mount", text.toUtf8().constData());
                     });
    auto gotoStatus = std::make_shared<GotoStatus>(mountConnection, astroFormat, astroCalc, uiBlockingMessage);
    auto trailPointsStatus = std::make_shared<TrailPointsStatus>(mountConnection, astroFormat, astroCalc);
    // The polar aligner is made before the star calculator, which takes it.
    auto polarAligner = std::make_shared<PolarAligner>(altRange, location, astroCalc, alignmentDataContainer,
                                                       syncManager);

    // Star and polar alignment: the pick lists over the named stars, and the
    // stubs of the pages the procedures open; the centring page's stub is
    // shared with the Go-To with centring that the object information page
    // starts.
    auto alignStarCalculator = std::make_shared<AlignStarCalculator>(namedStars, solarSystem, alignStarRater,
                                                                     astroCalc, catalogSettings, astroFormat,
                                                                     polarAligner, altRange);
    auto alignStarListUIStubs = std::make_shared<AlignStarListUIStubs>();
    // The centring stub takes the same slewing control object that pages get as
    // inj_slewingControl.
    auto centeringUIStub = std::make_shared<CenteringUIStub>(slewingControl, astroCalc, astroFormat);
    auto alignSelectionUIStub = std::make_shared<AlignSelectionUIStub>();
    auto alignmentRoutine = std::make_shared<AlignmentRoutine>(alignStarCalculator, mountConnection,
                                                               alignStarListUIStubs, centeringUIStub,
                                                               alignSelectionUIStub, astroFormat, astroCalc,
                                                               alignmentDataContainer, syncManager, toastManagerUIStub);
    auto instructionStepUIStub = std::make_shared<InstructionStepUIStub>();
    auto polarAlignmentRoutine = std::make_shared<PolarAlignmentRoutine>(
        alignStarCalculator, mountConnection, alignStarListUIStubs, centeringUIStub, instructionStepUIStub,
        astroCalc, polarAligner, alignmentDataContainer, toastManagerUIStub);
    // The Go-To with centring is made before objectInfoList, which takes it.
    auto gotoCenterRoutine = std::make_shared<GotoCenterRoutine>(mountConnection, centeringUIStub, toastManagerUIStub);

    // The protocol servers share one network thread. The text-protocol
    // server runs from here on, with or without a mount, and hands out the
    // pointing model while the user shares it; the planetarium and
    // one-letter servers listen while a mount is connected.
    auto netServer = std::make_shared<NetServer>();
    // StellariumServer and McpServer are made through MountBoundAppServer::create, MzaServer
    // directly; all three get netServer and kvStore, and only MzaServer gets pmSharing.
    auto stellariumServer = MountBoundAppServer::create<StellariumServer>(astroCalc, astroClock, mountConnection,
                                                                          netServer, kvStore);
    auto mcpServer = MountBoundAppServer::create<McpServer>(location, astroCalc, astroClock, mountConnection,
                                                            alignmentDataContainer, netServer, kvStore);
    auto mzaServer = std::make_shared<MzaServer>(location, astroCalc, astroClock, mountConnection,
                                                 alignmentDataContainer, pmSharing, netServer, kvStore);

    // Other applications on the device reach the mount through URLs of the
    // application's scheme.
    auto urlApiServer = std::make_shared<UrlApiServer>(platformUrl, alignmentDataContainer, mountConnection,
                                                       uiBlockingMessage, mountConnectionPair.connectable, kvStore);

    auto objectInfoList = std::make_shared<ObjectInfoList>(astroCalc, astroFormat, altRange, mountConnection, visibility,
                                                           gotoCenterRoutine, catalogSettings);

    // The user's celestial and terrestrial objects and the camera programme,
    // read from the settings at once.
    const auto [userObject_CE, userObject_TE, cameraControl] = makeProfileList(kvStore, astroCalc, mountConnection);

    // locationSensor, trackingUI and appVersion are only injected; no other object here takes
    // them.
    auto locationSensor = std::make_shared<QtLocationSensor>();
    auto trackingUI = std::make_shared<TrackingUI>(mountConnection);
    auto appVersion = std::make_shared<AppVersion>();
    // Developer object: tunes altazimuth tracking and shows its last steps.
    auto testAZTracking = std::make_shared<TestAZTracking>();
    // Developer object: has the connected mount follow a synthetic trail.
    auto testTrailPoints = std::make_shared<TestTrailPoints>(mountConnection);
    auto logPage = std::make_shared<LogPage>();
    // This HandleController instance is passed only to the listener and is not injected.
    auto handleController = std::make_shared<HandleController>();
    auto handleControllerListener = std::make_shared<HandleControllerListener>(kvStore, handleController);
    auto keyboardLossWatch = std::make_shared<KeyboardLossWatch>();
    auto trailPointsTestOption = std::make_shared<TrailPointsTestOption>();
    // The developer settings read the connected device through its holder.
    auto devSetting = std::make_shared<DevSetting>(connectedDevice);
    auto screenRotationSetting = std::make_shared<ScreenRotationSetting>();

    // Texts made here once and kept are made again in the new language when
    // the user switches; the pages' own texts follow by the engine's
    // re-translation.
    LanguageManager& languages = *languageManager;
    followLanguage(languages, generalInfoList, [](GeneralInfoList& l) { l.refresh(); });
    followLanguage(languages, objectInfoList, [](ObjectInfoList& l) { l.refresh(); });
    // The braced list holds copies of the eight view pointers; each view gets its own
    // subscription.
    for (const auto& view : {astroList_ss, astroList_star, astroList_double, astroList_dso, astroList_comet,
                             astroList_ss_bt, astroList_double_bt, astroList_dso_bt})
        followLanguage(languages, view, [](CatalogList& l) { l.refresh(); });
    followLanguage(languages, searchDSO, [](SearchDSO& s) { s.refresh(); });
    followLanguage(languages, identifyList, [](IdentifyCatalogList& l) { l.retranslate(); });
    // The alignment star calculator rebuilds its displayed lists rather than retranslating.
    followLanguage(languages, alignStarCalculator, [](AlignStarCalculator& c) { c.updateDisplayedLists(); });
    followLanguage(languages, alignStarListUIStubs, [](AlignStarListUIStubs& s) { s.retranslate(); });
    followLanguage(languages, alignSelectionUIStub, [](AlignSelectionUIStub& s) { s.retranslate(); });
    followLanguage(languages, instructionStepUIStub, [](InstructionStepUIStub& s) { s.retranslate(); });
    followLanguage(languages, centeringUIStub, [](CenteringUIStub& s) { s.retranslate(); });
    followLanguage(languages, polarScopeInfo, [](PolarScopeInfo& p) { p.update(); });
    // For these three, emitting valueChanged is the whole refresh: bound pages read their values
    // again in the new language.
    followLanguage(languages, alignmentDataContainer, [](AlignmentDataContainer& c) { emit c.valueChanged(); });
    followLanguage(languages, gotoStatus, [](GotoStatus& s) { emit s.valueChanged(); });
    followLanguage(languages, trailPointsStatus, [](TrailPointsStatus& s) { emit s.valueChanged(); });
    followLanguage(languages, cameraControl, [](ICameraControlList& c) {
        for (QObject* group : c.list()) {
            // qobject_cast gives null for a group that is not an ITaskProfile_Camera, and such
            // groups are skipped.
            if (auto* g = qobject_cast<ITaskProfile_Camera*>(group))
                emit g->valueCurChanged();
        }
    });

    // The holder keeps what QML never sees.
    holder.platformUrl = platformUrl;
    // urlApiServer appears in no injection entry and is passed to no other object built here, so
    // this reference is what outlasts the return.
    holder.urlApiServer = urlApiServer;
    // The connect session goes here as well as to QML as inj_iConnectable.
    holder.connectSession = mountConnectionPair.connectable;
    holder.netServer = netServer;

    // Hand-over, in the order QML receives the context properties.
    return {
        {QStringLiteral("inj_kvStore"), qmlKVStore},
        {QStringLiteral("inj_languageManager"), languageManager},
        {QStringLiteral("inj_location"), location},
        {QStringLiteral("inj_locationSensor"), locationSensor},
        {QStringLiteral("inj_locationOpenSetting"), locationOpenSetting},
        {QStringLiteral("inj_bluetoothOpenSetting"), bluetoothOpenSetting},
        {QStringLiteral("inj_polarScopePaintedItem"), polarScopePaintedItem},
        {QStringLiteral("inj_polarScopeInfo"), polarScopeInfo},
        {QStringLiteral("inj_cometFile"), cometFile},
        {QStringLiteral("inj_perMountData"), perMountData},
        {QStringLiteral("inj_appCore"), appCore},
        {QStringLiteral("inj_qAstroFormatSettings"), formatSettings},
        {QStringLiteral("inj_sunVisibility"), sunVisibility},
        {QStringLiteral("inj_catalogSettings"), catalogSettings},
        {QStringLiteral("inj_altRange"), altRange},
        {QStringLiteral("inj_astroList_ss"), astroList_ss},
        {QStringLiteral("inj_astroList_star"), astroList_star},
        {QStringLiteral("inj_astroList_double"), astroList_double},
        {QStringLiteral("inj_astroList_dso"), astroList_dso},
        {QStringLiteral("inj_astroList_comet"), astroList_comet},
        {QStringLiteral("inj_searchDSO"), searchDSO},
        {QStringLiteral("inj_astroList_ss_bt"), astroList_ss_bt},
        {QStringLiteral("inj_astroList_double_bt"), astroList_double_bt},
        {QStringLiteral("inj_astroList_dso_bt"), astroList_dso_bt},
        {QStringLiteral("inj_toastManagerUIStub"), toastManagerUIStub},
        {QStringLiteral("inj_mountModePopupStub"), mountModePopupStub},
        {QStringLiteral("inj_parkDataLoadUIStub"), parkDataLoadUIStub},
        {QStringLiteral("inj_alignmentDataContainer"), alignmentDataContainer},
        {QStringLiteral("inj_alignStarCalculator"), alignStarCalculator},
        {QStringLiteral("inj_alignStarListUIStubs"), alignStarListUIStubs},
        {QStringLiteral("inj_centeringUIStub"), centeringUIStub},
        {QStringLiteral("inj_alignSelectionUIStub"), alignSelectionUIStub},
        {QStringLiteral("inj_alignmentRoutine"), alignmentRoutine},
        {QStringLiteral("inj_instructionStepUIStub"), instructionStepUIStub},
        {QStringLiteral("inj_polarAlignmentRoutine"), polarAlignmentRoutine},
        {QStringLiteral("inj_trailPointsListMaker"), trailPointsListMaker},
        {QStringLiteral("inj_pae"), pae},
        {QStringLiteral("inj_syncManager"), syncManager},
        {QStringLiteral("inj_connectSettings"), connectionSettings},
        {QStringLiteral("inj_mountConnection"), mountConnection},
        {QStringLiteral("inj_converserTimeoutForwarder"), converserTimeoutForwarder},
        {QStringLiteral("inj_iConnectable"), mountConnectionPair.connectable},
        {QStringLiteral("inj_generalInfoList"), generalInfoList},
        {QStringLiteral("inj_trackingUI"), trackingUI},
        {QStringLiteral("inj_slewingControl"), slewingControl},
        {QStringLiteral("inj_wifiConfig"), wifiConfig},
        {QStringLiteral("inj_pmSharing"), pmSharing},
        {QStringLiteral("inj_objectInfoList"), objectInfoList},
        {QStringLiteral("inj_gotoStatus"), gotoStatus},
        {QStringLiteral("inj_trailPointsStatus"), trailPointsStatus},
        {QStringLiteral("inj_uiBlockingMessage"), uiBlockingMessage},
        {QStringLiteral("inj_stellariumServer"), stellariumServer},
        {QStringLiteral("inj_mcpServer"), mcpServer},
        {QStringLiteral("inj_mzaServer"), mzaServer},
        {QStringLiteral("inj_helpFile"), helpFile},
        {QStringLiteral("inj_oriSensor"), oriSensor},
        {QStringLiteral("inj_pointAndGo"), pointAndGo},
        {QStringLiteral("inj_uiSetting"), uiSetting},
        {QStringLiteral("inj_identifyList"), identifyList},
        {QStringLiteral("inj_userObject_CE"), userObject_CE},
        {QStringLiteral("inj_userObject_TE"), userObject_TE},
        {QStringLiteral("inj_cameraControl"), cameraControl},
        {QStringLiteral("inj_appVersion"), appVersion},
        {QStringLiteral("inj_testAZTracking"), testAZTracking},
        {QStringLiteral("inj_testTrailPoints"), testTrailPoints},
        {QStringLiteral("inj_logPage"), logPage},
        {QStringLiteral("inj_handleControllerListener"), handleControllerListener},
        {QStringLiteral("inj_keyboardLossWatch"), keyboardLossWatch},
        {QStringLiteral("inj_trailPointsTestOption"), trailPointsTestOption},
        {QStringLiteral("inj_devSetting"), devSetting},
        {QStringLiteral("inj_screenRotationSetting"), screenRotationSetting},
        // There is no automatic-alignment procedure: pages find null.
        {QStringLiteral("inj_autoAlignmentRoutine"), nullptr},
    };
}

// holder is filled by composeObjectGraph and keepAlive by injectToQml; both belong to the caller.
void dependencyInjectToQml(QQmlApplicationEngine* engine, KeepAliveList& keepAlive, PDepContainer& holder,
                           const StartupOptions& options)
{
    // Names set on the root context are visible to every component the engine loads.
    QQmlContext* context = engine->rootContext();
    injectToQml(context, composeObjectGraph(engine, holder, options), keepAlive);
}

}  // namespace Telk
