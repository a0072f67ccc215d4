// Qt Quick Test runner for the QML modules and the application's QML
// resources, on the offscreen platform.
#include <QAnimationDriver>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QPointingDevice>
#include <qpa/qwindowsysteminterface.h>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>
#include <mutex>
#include <thread>

#include "AstroBaseEnums.h"
#include "MirazonEnums.h"
#include "astro/settings/AppCore.h"
#include "astro/coords/AstroCalc.h"
#include "astro/location/Location2.h"
#include "astro/polarscope/PolarScopeInfo.h"
#include "astro/polarscope/PolarScopePaintedItem.h"
#include "astro/format/QAstroFormat.h"
#include "astro/format/QAstroFormatSettings.h"
#include "common/TempDirFileUtil.h"
#include "fakes/FakeWifiConnection.h"
#include "core/time/AstroClock.h"
#include "core/time/CRealClock.h"
#include "core/ui/LanguageManager.h"
#include "core/log/MzLogQSignalLogSink.h"
#include "core/settings/QmlKVStore.h"
#include "core/settings/QtKVStore.h"
#include "core/ui/LanguageManager.h"
#include "link/connect/ConnectionSettings.h"
#include "mount/connect/WritableMountConnection.h"
#include "net/PMSharing.h"
#include "net/fakes/ScriptedBroadcaster.h"
#include "net/McpServer.h"
#include "net/MzaServer.h"
#include "net/NetServer.h"
#include "net/StellariumServer.h"
#include "net/fakes/LoopbackClient.h"
#include "peripherals/HandleController.h"
#include "peripherals/HandleControllerListener.h"
#include "procedures/info/QmlSectionListModel.h"
#include "procedures/ui/ParkDataLoadUIStub.h"
#include "core/threads/ControlledCancellable.h"
#include "procedures/ui/UISetting.h"
#include "wifi/WifiConfig.h"
#include "core/ui/ToastManagerUIStub.h"
#include "astro/settings/AltRange.h"
#include "catalog/CatalogSettings.h"
#include "catalog/CatalogTestSupport.h"
#include "catalog/view/CatalogList.h"
#include "common/MemoryKVStore.h"
#include "pointing/model/Alignment.h"
#include "pointing/model/DefaultAlignmentData.h"
#include "pointing/store/AlignmentDataContainer.h"
#include "pointing/store/PerMountData.h"

// Animation time that a test moves by hand ("testAnimationClock"): while
// installed, QML animations advance only by advance(ms), so a test can see
// what a page shows at an exact moment of an animation.
class ManualAnimationDriver : public QAnimationDriver {
public:
    void step(qint64 ms)
    {
        elapsed_ += ms;
        advance();
    }
    qint64 elapsed() const override { return elapsed_; }

private:
    qint64 elapsed_ = 0;
};

class TestAnimationClock : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void install()
    {
        if (!driver_) {
            driver_ = std::make_unique<ManualAnimationDriver>();
            driver_->install();
        }
    }
    // Moves animation time on in steps of at most 16 ms, as frames would.
    Q_INVOKABLE void advance(int ms)
    {
        for (; ms > 0; ms -= 16)
            driver_->step(qMin(ms, 16));
    }
    Q_INVOKABLE void uninstall()
    {
        if (driver_)
            driver_->uninstall();
        driver_.reset();
    }

private:
    std::unique_ptr<ManualAnimationDriver> driver_;
};

// Asks the park-data question from a thread of its own, as the mount does
// ("parkAsker"); the answers arrive in `answers`, in the order of asking.
// askWithdrawable() asks as a connect does, which withdraw() then gives up.
class ParkAsker : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList answers READ answers NOTIFY answered)
public:
    explicit ParkAsker(std::shared_ptr<Telk::ParkDataLoadUIStub> stub) : stub_(std::move(stub)) {}
    ~ParkAsker() override
    {
        stub_->closeQuestions();
        for (std::thread& t : threads_)
            t.join();
    }
    Q_INVOKABLE void ask()
    {
        threads_.emplace_back([this] { report(stub_->askParkDataLoad()); });
    }
    Q_INVOKABLE void askWithdrawable()
    {
        auto cancel = std::make_shared<Telk::ControlledCancellable>();
        cancels_.push_back(cancel);
        threads_.emplace_back([this, cancel] { report(stub_->askParkDataLoad(*cancel)); });
    }
    Q_INVOKABLE void withdraw()
    {
        for (const auto& c : cancels_)
            c->cancel();
    }
    QVariantList answers() const { return answers_; }

signals:
    void answered();

private:
    void report(int answer)
    {
        QMetaObject::invokeMethod(this, [this, answer] {
            answers_ << answer;
            emit answered();
        });
    }

    std::shared_ptr<Telk::ParkDataLoadUIStub> stub_;
    std::vector<std::shared_ptr<Telk::ControlledCancellable>> cancels_;
    std::vector<std::thread> threads_;
    QVariantList answers_;
};

// The information pages' row model, rebuilt as a whole by the test as an
// information list does on every refresh ("sectionRows").
class SectionRows : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model CONSTANT)
public:
    QObject* model() { return &model_; }
    // rows: [category, title, value] each.
    Q_INVOKABLE void show(const QVariantList& rows)
    {
        model_.rows.clear();
        for (const QVariant& row : rows) {
            const QStringList cells = row.toStringList();
            model_.rows.push_back({cells.value(0).toStdString(), cells.value(1).toStdString(),
                                   cells.value(2).toStdString()});
        }
        model_.notifyChange();
    }

private:
    Telk::QmlSectionListModel model_;
};

// The network seen by the sharing page ("pmSharingTestNetwork"): what the
// page's client sent, and replies of other copies the test makes up.
class PMSharingTestNetwork : public QObject {
    Q_OBJECT
public:
    explicit PMSharingTestNetwork(std::shared_ptr<Telk::Test::ScriptedBroadcaster> network)
        : network_(std::move(network))
    {
    }
    Q_INVOKABLE int passes() const { return static_cast<int>(network_->passes().size()); }
    Q_INVOKABLE int running() const { return network_->running(); }
    Q_INVOKABLE void reply(const QString& from, const QString& bytes)
    {
        network_->reply(from.toStdString(), bytes.toStdString());
    }
    // The reply of a copy that shares a one-star model of an altazimuth
    // mount with controller version 3.16.0x21.
    Q_INVOKABLE QString modelReply(double alignTimeMs) const
    {
        using namespace Telk;
        TransportAlignmentData tad;
        tad.identity = MountIdentity{{3, 16, 33}, MountMode_::AZ, 7};
        tad.alignmentData = DefaultAlignmentData::makeDefault(MountMode_::AZ, tad.location);
        tad.alignmentData.alignMethod = 1;
        tad.alignmentData.alignTime = static_cast<long long>(alignTimeMs);
        return QString::fromStdString("Ok,AlignmentDataGet," + tad.toString(TransportCipherKeys()));
    }

private:
    std::shared_ptr<Telk::Test::ScriptedBroadcaster> network_;
};

// Ports for the tests of the server rows ("testPorts"): one on which
// nothing listens at the moment of the call, and one that another socket
// holds for as long as this object lives.
class TestPorts : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE int freePort() const { return Telk::Test::freePort(); }
    Q_INVOKABLE int takenPort()
    {
        if (!blocker_) {
            takenPort_ = Telk::Test::freePort();
            blocker_ = std::make_unique<Telk::Test::PortBlocker>(takenPort_);
        }
        return blocker_->ok() ? takenPort_ : 0;
    }

private:
    std::uint16_t takenPort_ = 0;
    std::unique_ptr<Telk::Test::PortBlocker> blocker_;
};

// Keys as the window system hands them to a window ("testKeys"): with the
// repeat mark and the native scan code an X11 server gives them, which Qt
// Quick Test's own key functions cannot set. The window hands each to the
// item that has its keys.
class TestKeys : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void press(QObject* window, int key, bool autoRepeat, int scanCode)
    {
        send(window, QEvent::KeyPress, key, autoRepeat, scanCode);
    }
    Q_INVOKABLE void release(QObject* window, int key, bool autoRepeat, int scanCode)
    {
        send(window, QEvent::KeyRelease, key, autoRepeat, scanCode);
    }

private:
    static void send(QObject* window, QEvent::Type type, int key, bool autoRepeat, int scanCode)
    {
        QKeyEvent event(type, key, Qt::NoModifier, static_cast<quint32>(scanCode), 0, 0,
                        key == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
        QCoreApplication::sendEvent(window, &event);
    }
};

// The mouse as the window system hands it to a window ("testMouse"): each
// event with the buttons held down after it, as a real mouse's, where Qt
// Quick Test's own mouse functions tell only the one button. x and y are
// in the window's coordinates.
class TestMouse : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void press(QObject* window, qreal x, qreal y, int button, int buttons)
    {
        send(window, QEvent::MouseButtonPress, x, y, button, buttons);
    }
    Q_INVOKABLE void move(QObject* window, qreal x, qreal y, int buttons)
    {
        send(window, QEvent::MouseMove, x, y, Qt::NoButton, buttons);
    }
    Q_INVOKABLE void release(QObject* window, qreal x, qreal y, int button, int buttons)
    {
        send(window, QEvent::MouseButtonRelease, x, y, button, buttons);
    }

private:
    static void send(QObject* window, QEvent::Type type, qreal x, qreal y, int button, int buttons)
    {
        auto* w = qobject_cast<QWindow*>(window);
        if (!w)
            return;
        const QPointF at(x, y);
        QMouseEvent event(type, at, at, w->mapToGlobal(at), static_cast<Qt::MouseButton>(button),
                          static_cast<Qt::MouseButtons>(buttons), Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
};

// What Qt Quick Test's own touch functions cannot send of their touch
// screen ("testTouch"): a cancel of its touches by the system, and a mouse
// event Qt makes of one of them. The screen is there once the test has
// asked for touch events; x and y are in the window's coordinates.
class TestTouch : public QObject {
    Q_OBJECT
public:
    // The press Qt makes of touch point 0 for an item that takes no touch:
    // the left button, from the touch screen, with that point's id.
    Q_INVOKABLE void mouseCopy(QObject* window, qreal x, qreal y)
    {
        auto* w = qobject_cast<QWindow*>(window);
        if (!w || !screen())
            return;
        const QPointF at(x, y);
        QMouseEvent event(QEvent::MouseButtonPress, at, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier, Qt::MouseEventSynthesizedByQt, screen());
        QCoreApplication::sendEvent(w, &event);
    }
    // The system cancels every touch of the screen.
    Q_INVOKABLE void cancel(QObject* window)
    {
        auto* w = qobject_cast<QWindow*>(window);
        if (w && screen())
            QWindowSystemInterface::handleTouchCancelEvent<QWindowSystemInterface::SynchronousDelivery>(w, screen());
    }

private:
    static const QPointingDevice* screen()
    {
        for (const QInputDevice* device : QInputDevice::devices()) {
            if (device->type() == QInputDevice::DeviceType::TouchScreen)
                return static_cast<const QPointingDevice*>(device);
        }
        return nullptr;
    }
};

Q_IMPORT_QML_PLUGIN(Telk_AstroBasePlugin)
Q_IMPORT_QML_PLUGIN(Telk_MirazonPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { QQuickStyle::setStyle("Material"); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Telk::registerAstroBaseEnums();
        Telk::registerMirazonEnums();
        engine->addImportPath("qrc:/qt/qml");

        // What start-up hands to every page, over a settings file of its own.
        kvStore_ = std::make_shared<Telk::QtKVStore>("Settings.txt", std::make_shared<TempDirFileUtil>());
        qmlKVStore_ = std::make_unique<Telk::QmlKVStore>(kvStore_);
        logSink_ = std::make_unique<Telk::MzLogQSignalLogSink>();
        engine->rootContext()->setContextProperty("inj_kvStore", qmlKVStore_.get());
        engine->rootContext()->setContextProperty("inj_qSignalLogSink", logSink_.get());

        // A few objects as the application hands them over, owned by the
        // engine, without a settings store.
        auto* location = new Telk::Location2(nullptr, engine);
        auto* languageManager = new Telk::LanguageManager(nullptr, engine, engine);
        engine->rootContext()->setContextProperty("inj_location", location);
        engine->rootContext()->setContextProperty("inj_languageManager", languageManager);

        // The settings, servers and polar-scope objects of the pages, over
        // this file's settings store. A test file that needs another state
        // declares its own object under the same name.
        using namespace Telk;
        auto calc = std::make_shared<AstroCalc>(std::shared_ptr<ILocation>(location, [](ILocation*) {}),
                                                std::make_shared<AstroClock>(std::make_shared<CRealClock>()));
        auto formatSettings = std::make_shared<QAstroFormatSettings>(kvStore_);
        auto format = std::make_shared<QAstroFormat>(
            std::shared_ptr<ILanguageManager>(languageManager, [](ILanguageManager*) {}), formatSettings);
        objects_ = {
            {"inj_connectSettings", std::make_shared<ConnectionSettings>(kvStore_)},
            {"inj_appCore", std::make_shared<AppCore>(kvStore_, format)},
            {"inj_handleControllerListener",
             std::make_shared<HandleControllerListener>(kvStore_, std::make_shared<HandleController>())},
            {"inj_polarScopeInfo",
             std::make_shared<PolarScopeInfo>(calc, format, std::shared_ptr<ILocation>(location, [](ILocation*) {}),
                                              std::make_shared<AstroClock>(std::make_shared<CRealClock>()))},
            {"inj_polarScopePaintedItem", std::make_shared<PolarScopePaintedItem>(calc)},
        };
        // The Wi-Fi page's model over a module behind a fake mount
        // connection, which the test drives as "wifiTestConnection".
        auto wifiConnection =
            std::make_shared<WifiTest::FakeWifiConnection>(std::make_shared<WifiTest::FakeWifiModule>());
        objects_.emplace_back("wifiTestConnection", wifiConnection);
        objects_.emplace_back("inj_wifiConfig", std::make_shared<WifiConfig>(wifiConnection->link()));

        // The pointing model of a mount adopted with a two-star model in
        // force and three samples, two of them its stars.
        // It keeps listening to its location until it goes, so the location
        // is its own, not the engine's (each test file gets a new engine).
        auto perMount = std::make_shared<PerMountData>(kvStore_);
        auto model = std::make_shared<AlignmentModelHolder>();
        auto modelLocation = std::make_shared<Location2>(nullptr);
        auto container = std::make_shared<AlignmentDataContainer>(modelLocation, perMount, model,
            std::make_shared<Alignment>(model, nullptr), std::make_shared<ToastManagerUIStub>(), calc, format);
        perMount->initWithMount(MountIdentity{{3, 16, 33}, MountMode_::EQ, 3});
        ALIGNMENT_DATA twoStar = DefaultAlignmentData::makeDefault(MountMode_::EQ, modelLocation->location());
        twoStar.alignMethod = 2;
        SyncSamples samples;
        samples.samples = {{{0.1, 0.5}, {0.1, 0.5}, "Vega"}, {{-0.4, 0.2}, {-0.4, 0.2}, "Deneb"},
                           {{0.7, -0.1}, {0.7, -0.1}, "Altair"}};
        samples.alignIndexes = {2, 0};
        container->setAlignmentData(&twoStar, std::move(samples));
        objects_.push_back({"inj_perMountData", perMount});
        objects_.push_back({"inj_alignmentDataContainer", container});

        // Pointing-model sharing over a network the test scripts; no mount.
        auto sharingNetwork = std::make_shared<Test::ScriptedBroadcaster>();
        auto sharingToasts = std::make_shared<ToastManagerUIStub>();
        objects_.push_back({"pmSharingTestNetwork", std::make_shared<PMSharingTestNetwork>(sharingNetwork)});
        objects_.push_back({"pmSharingToasts", sharingToasts});
        auto pmSharing = std::make_shared<PMSharing>(container, std::make_shared<WritableMountConnection>(),
                                                     sharingNetwork, sharingToasts, kvStore_,
                                                     std::chrono::milliseconds(20));
        objects_.push_back({"inj_pmSharing", pmSharing});

        // The protocol servers as start-up builds them, sharing one network
        // thread, each on a port of its own that was free; no mount is
        // connected, so only the text-protocol server listens.
        auto netServer = std::make_shared<NetServer>();
        auto serverConnection = std::make_shared<WritableMountConnection>();
        auto serverClock = std::make_shared<AstroClock>(std::make_shared<CRealClock>());
        for (const char* key : {MzaServer::kPortKey, McpServer::kPortKey, StellariumServer::kPortKey})
            kvStore_->saveInt(key, Test::freePort());
        objects_.push_back({"inj_mzaServer",
                            std::make_shared<MzaServer>(modelLocation, calc, serverClock, serverConnection, container,
                                                        pmSharing, netServer, kvStore_)});
        objects_.push_back({"inj_mcpServer",
                            MountBoundAppServer::create<McpServer>(modelLocation, calc, serverClock, serverConnection,
                                                                   container, netServer, kvStore_)});
        objects_.push_back({"inj_stellariumServer", MountBoundAppServer::create<StellariumServer>(
                                                        calc, serverClock, serverConnection, netServer, kvStore_)});
        objects_.push_back({"testPorts", std::make_shared<TestPorts>()});

        // A real catalogue list view over 30 hand-placed stars "Star 00" to
        // "Star 29", brightest first.
        auto catalogRaw = std::make_shared<catalogtest::ScriptedRawList>();
        for (int i = 0; i < 30; ++i) {
            const std::string name = (i < 10 ? "Star 0" : "Star ") + std::to_string(i);
            catalogRaw->objects.push_back(catalogtest::placed(name, 0.1f * i, 10.0 * i, 45));
        }
        auto catalogSky = std::make_shared<catalogtest::HandPlacedSky>();
        auto catalogSettings = std::make_shared<CatalogSettings>(
            std::make_shared<MemoryKVStore>(), std::make_shared<catalogtest::FakeClock>(),
            std::make_shared<AltRange>(nullptr), catalogSky, std::make_shared<catalogtest::FakeSunVisibility>());
        objects_.push_back({"catalogTestList", std::make_shared<CatalogList>(catalogRaw, catalogSky,
                                                                             std::make_shared<catalogtest::PlainFormat>(),
                                                                             catalogSettings)});

        auto parkStub = std::make_shared<ParkDataLoadUIStub>();
        objects_.push_back({"inj_qAstroFormatSettings", formatSettings});
        objects_.push_back({"inj_uiSetting", std::make_shared<UISetting>(kvStore_)});
        objects_.push_back({"inj_parkDataLoadUIStub", parkStub});
        objects_.push_back({"parkAsker", std::make_shared<ParkAsker>(parkStub)});
        objects_.push_back({"testAnimationClock", std::make_shared<TestAnimationClock>()});
        objects_.push_back({"sectionRows", std::make_shared<SectionRows>()});
        objects_.push_back({"testKeys", std::make_shared<TestKeys>()});
        objects_.push_back({"testMouse", std::make_shared<TestMouse>()});
        objects_.push_back({"testTouch", std::make_shared<TestTouch>()});
        for (const auto& [name, object] : objects_)
            engine->rootContext()->setContextProperty(name, object.get());
    }
    void cleanupTestCase()
    {
        objects_.clear();
        logSink_.reset();
        qmlKVStore_.reset();
        kvStore_.reset();
    }

private:
    std::shared_ptr<Telk::QtKVStore> kvStore_;
    std::unique_ptr<Telk::QmlKVStore> qmlKVStore_;
    std::unique_ptr<Telk::MzLogQSignalLogSink> logSink_;
    std::vector<std::pair<QString, std::shared_ptr<QObject>>> objects_;
};

QUICK_TEST_MAIN_WITH_SETUP(mirazon_qml, Setup)

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer (scripts/sanitizers/run.sh): Qt's scene graph
// keeps a few textures and images to the end, and the leak suppressions name
// the Qt functions that made them, some frames below the allocation. Qt is
// built without frame pointers, so the fast unwinder stops at its first
// frame; the slow one reaches them, and twelve frames are enough. Slow
// unwinding makes every allocation dearer, so only this program asks for it
// (an ASAN_OPTIONS of the caller still has the last word).
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0:malloc_context_size=12";
}
#endif

#include "tst_qml.moc"
