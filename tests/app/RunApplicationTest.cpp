#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/RunApplication.h"
#include "common/IsolatedHome.h"
#include "common/TempDirFileUtil.h"
#include "core/AppVersion.h"
#include "core/QmlKVStore.h"
#include "core/QtKVStore.h"
#include "astro/Location2.h"
#include "peripherals/QtLocationSensor.h"

using namespace Telk;

namespace {

// Runs the application with the given arguments after the program name.
int run(const QUrl& mainPage, const ComposeFunction& compose, std::vector<std::string> arguments = {})
{
    isolateHome();
    QStandardPaths::setTestModeEnabled(true);
    arguments.insert(arguments.begin(), "mirazon");
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    return runApplication(argc, argv.data(), mainPage, compose);
}

class RunApplication : public ::testing::Test {
protected:
    QUrl page(const char* name, const QByteArray& qml)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(qml);
        return QUrl::fromLocalFile(path);
    }

    QTemporaryDir dir;
};

const ComposeFunction nothing = [](QQmlApplicationEngine*, KeepAliveList&, PDepContainer&, const StartupOptions&) {};

TEST_F(RunApplication, MainPageWithoutRootObjectEndsWithMinusOne)
{
    EXPECT_EQ(run(page("Broken.qml", "import QtQuick\nItem { noSuchProperty: 1 }\n"), nothing), -1);
    EXPECT_EQ(run(QUrl::fromLocalFile(dir.filePath("Missing.qml")), nothing), -1);
}

TEST_F(RunApplication, ReturnsTheEventLoopsResult)
{
    const QUrl quits = page("Quits.qml", "import QtQml\nTimer { interval: 0; running: true; onTriggered: Qt.exit(3) }\n");
    EXPECT_EQ(run(quits, nothing), 3);
}

TEST_F(RunApplication, CommandLineReachesTheComposition)
{
    const QUrl quits = page("Quits.qml", "import QtQml\nTimer { interval: 0; running: true; onTriggered: Qt.quit() }\n");
    std::vector<bool> seen;
    const ComposeFunction record = [&](QQmlApplicationEngine*, KeepAliveList&, PDepContainer&,
                                       const StartupOptions& options) { seen.push_back(options.emulator); };
    EXPECT_EQ(run(quits, record), 0);
    EXPECT_EQ(run(quits, record, {"--emulator"}), 0);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// Records, when destroyed, whether the engine and the application object
// were still there.
class Probe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int value READ value CONSTANT)
public:
    Probe(QPointer<QQmlApplicationEngine> engine, bool& engineGone, bool& appAlive)
        : engine_(std::move(engine)), engineGone_(engineGone), appAlive_(appAlive) {}
    ~Probe() override
    {
        engineGone_ = engine_.isNull();
        appAlive_ = QCoreApplication::instance() != nullptr;
    }
    int value() const { return 7; }

private:
    QPointer<QQmlApplicationEngine> engine_;
    bool& engineGone_;
    bool& appAlive_;
};

TEST_F(RunApplication, EngineGoesBeforeTheInjectedObjects)
{
    const QUrl reads = page("Reads.qml",
                            "import QtQml\nQtObject {\n property int seen: inj_probe.value\n"
                            " property Timer t: Timer { interval: 0; running: true; onTriggered: Qt.exit(seen) }\n}\n");
    bool engineGone = false;
    bool appAlive = false;
    const ComposeFunction compose = [&](QQmlApplicationEngine* engine, KeepAliveList& keepAlive, PDepContainer&,
                                        const StartupOptions&) {
        auto probe = std::make_shared<Probe>(QPointer<QQmlApplicationEngine>(engine), engineGone, appAlive);
        injectToQml(engine->rootContext(), {{"inj_probe", probe}}, keepAlive);
    };
    EXPECT_EQ(run(reads, compose), 7);
    EXPECT_TRUE(engineGone) << "an injected object was released while the engine still ran";
    EXPECT_TRUE(appAlive) << "the application object went before the injected objects";
}

// A platform setting that is on or off; counts how often the window asks
// for it to be opened.
class FakeSettingOpener : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enable READ enable CONSTANT)
public:
    FakeSettingOpener(bool enable, int& opens) : enable_(enable), opens_(opens) {}
    bool enable() const { return enable_; }
    Q_INVOKABLE void open() { ++opens_; }

private:
    bool enable_;
    int& opens_;
};

// The real main window over a settings file of its own. Each start runs in
// a child process: Qt 6.4 frees its QML animation timer with the application
// object but leaves it registered with the thread's animation clock, so a
// second application in the same process that animates (any tab bar does)
// reads freed memory.
class MainWindow : public ::testing::Test {
protected:
    struct Outcome {
        int exitCode = -99;
        bool windowFound = false;
        QRect shownGeometry;
        QStringList warnings;
        int locationSettingOpens = 0;
        int bluetoothSettingOpens = 0;
    };

    // Whether location and Bluetooth are switched on at the next start.
    bool locationOn = true;
    bool bluetoothOn = true;

    std::shared_ptr<TempDirFileUtil> files = std::make_shared<TempDirFileUtil>();

    // The settings file as the last start left it.
    std::shared_ptr<QtKVStore> storedSettings() { return std::make_shared<QtKVStore>("Settings.txt", files); }

    // Starts the application, lets `act` work on the shown window, then
    // closes the window as the user would.
    Outcome runWindow(const std::function<void(QQuickWindow*)>& act)
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return {};
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeFds[0]);
            const QByteArray report = encode(runWindowHere(act));
            const char* p = report.constData();
            qsizetype left = report.size();
            while (left > 0) {
                const ssize_t n = write(pipeFds[1], p, static_cast<size_t>(left));
                if (n <= 0)
                    break;
                p += n;
                left -= n;
            }
            close(pipeFds[1]);
            _exit(0);
        }
        close(pipeFds[1]);
        QByteArray report;
        char buffer[4096];
        ssize_t n;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
            report.append(buffer, n);
        close(pipeFds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start ended abnormally";
        return decode(report);
    }

private:
    Outcome runWindowHere(const std::function<void(QQuickWindow*)>& act)
    {
        Outcome outcome;
        auto store = storedSettings();
        const ComposeFunction compose = [&](QQmlApplicationEngine* engine, KeepAliveList& keepAlive, PDepContainer&,
                                            const StartupOptions&) {
            QObject::connect(engine, &QQmlApplicationEngine::warnings, [&](const QList<QQmlError>& w) {
                for (const QQmlError& e : w)
                    outcome.warnings << e.toString();
            });
            // What the window reaches at start-up; the location sensor has
            // no positioning here.
            injectToQml(engine->rootContext(),
                        {{"inj_kvStore", std::make_shared<QmlKVStore>(store)},
                         {"inj_location", std::make_shared<Location2>(store)},
                         {"inj_locationSensor", std::make_shared<QtLocationSensor>(
                                                    [](QObject*) -> QGeoPositionInfoSource* { return nullptr; })},
                         {"inj_locationOpenSetting",
                          std::make_shared<FakeSettingOpener>(locationOn, outcome.locationSettingOpens)},
                         {"inj_bluetoothOpenSetting",
                          std::make_shared<FakeSettingOpener>(bluetoothOn, outcome.bluetoothSettingOpens)},
                         {"inj_appVersion", std::make_shared<AppVersion>()}},
                        keepAlive);
            QTimer::singleShot(0, [&] {
                const QWindowList windows = QGuiApplication::topLevelWindows();
                QQuickWindow* window = nullptr;
                for (QWindow* w : windows)
                    if (auto* quick = qobject_cast<QQuickWindow*>(w))
                        window = quick;
                outcome.windowFound = window != nullptr;
                if (!window) {
                    QCoreApplication::exit(-2);
                    return;
                }
                outcome.shownGeometry = window->geometry();
                act(window);
                window->close();
            });
        };
        outcome.exitCode = run(QUrl("qrc:/main.qml"), compose);
        return outcome;
    }

    static QByteArray encode(const Outcome& o)
    {
        QJsonObject json;
        json["exitCode"] = o.exitCode;
        json["windowFound"] = o.windowFound;
        json["geometry"] = QJsonArray {o.shownGeometry.x(), o.shownGeometry.y(), o.shownGeometry.width(),
                                       o.shownGeometry.height()};
        json["warnings"] = QJsonArray::fromStringList(o.warnings);
        json["locationSettingOpens"] = o.locationSettingOpens;
        json["bluetoothSettingOpens"] = o.bluetoothSettingOpens;
        return QJsonDocument(json).toJson(QJsonDocument::Compact);
    }

    static Outcome decode(const QByteArray& report)
    {
        const QJsonObject json = QJsonDocument::fromJson(report).object();
        Outcome o;
        o.exitCode = json.value("exitCode").toInt(-99);
        o.windowFound = json.value("windowFound").toBool();
        const QJsonArray g = json.value("geometry").toArray();
        o.shownGeometry = QRect(g.at(0).toInt(), g.at(1).toInt(), g.at(2).toInt(), g.at(3).toInt());
        for (const QJsonValue& w : json.value("warnings").toArray())
            o.warnings << w.toString();
        o.locationSettingOpens = json.value("locationSettingOpens").toInt(-1);
        o.bluetoothSettingOpens = json.value("bluetoothSettingOpens").toInt(-1);
        return o;
    }
};

TEST_F(MainWindow, OpensWithoutWarningsAndKeepsItsRectangle)
{
    locationOn = false;
    const Outcome first = runWindow([](QQuickWindow* window) { window->setGeometry(100, 120, 500, 600); });
    ASSERT_TRUE(first.windowFound);
    ASSERT_EQ(first.exitCode, 0);
    for (const QString& w : first.warnings)
        ADD_FAILURE() << w.toStdString();
    EXPECT_EQ(first.shownGeometry, QRect(40, 40, 428, 926)) << "first start";
    // Only what is off is opened, once.
    EXPECT_EQ(first.locationSettingOpens, 1);
    EXPECT_EQ(first.bluetoothSettingOpens, 0);
    auto store = storedSettings();
    EXPECT_EQ(store->loadDouble("ui.winrect.x", 0), 100);
    EXPECT_EQ(store->loadDouble("ui.winrect.y", 0), 120);
    EXPECT_EQ(store->loadDouble("ui.winrect.width", 0), 500);
    EXPECT_EQ(store->loadDouble("ui.winrect.height", 0), 600);

    locationOn = true;
    bluetoothOn = false;
    const Outcome next = runWindow([](QQuickWindow*) {});
    ASSERT_EQ(next.exitCode, 0);
    for (const QString& w : next.warnings)
        ADD_FAILURE() << w.toStdString();
    EXPECT_EQ(next.shownGeometry, QRect(100, 120, 500, 600)) << "next start";
    EXPECT_EQ(next.locationSettingOpens, 0);
    EXPECT_EQ(next.bluetoothSettingOpens, 1);
}

}  // namespace

#include "RunApplicationTest.moc"
