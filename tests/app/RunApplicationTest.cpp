#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <QJsonArray>
#include <QKeyEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSet>
#include <map>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cerrno>
#include <malloc.h>
#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

#include "app/DependencyInjectToQml.h"
#include "app/GoToRefusals.h"
#include "app/MountUnderTest.h"
#include "app/RunApplication.h"
#include "app/SingleInstance.h"
#include "mount/connect/IConnectable.h"
#include "mount/trail/TrailPointsParam.h"
#include "common/IsolatedHome.h"
#include "common/LogCapture.h"
#include "common/ProcessThreads.h"
#include "common/TempDirFileUtil.h"
#include "common/WaitUntil.h"
#include "core/ui/AppVersion.h"
#include "core/settings/QmlKVStore.h"
#include "core/ui/PlatformUrl.h"
#include "core/settings/QtKVStore.h"
#include "astro/location/Location2.h"
#include "peripherals/QtLocationSensor.h"
#include "link/serial/SlowClosingSerialPort.h"
#include "link/udp/QtUDPBroadcaster.h"
#include "net/McpServer.h"
#include "net/MzaServer.h"
#include "net/NetServer.h"
#include "net/NetTestSupport.h"
#include "net/StellariumServer.h"
#include "net/fakes/LoopbackClient.h"
#include "peripherals/HandleControllerListener.h"
#include "net/fakes/UrlApiFakes.h"
#include "procedures/slew/ISlewingControl.h"

using namespace Telk;

namespace {

// Runs the application with the given arguments after the program name.
int run(const QUrl& mainPage, const ComposeFunction& compose, std::vector<std::string> arguments = {},
        const QString& instanceName = QString())
{
    isolateHome();
    QStandardPaths::setTestModeEnabled(true);
    arguments.insert(arguments.begin(), "mirazon");
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    return runApplication(argc, argv.data(), mainPage, compose, instanceName);
}

// Runs `child` in a forked process and returns the text it returned; the
// child's exit is checked. `meanwhile` runs here while the child runs.
QByteArray inChildProcess(const std::function<QByteArray()>& child, const std::function<void()>& meanwhile = {})
{
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The child never returns into the test runner, not even by an
        // exception.
        QByteArray report;
        try {
            report = child();
        } catch (...) {
            _exit(4);
        }
        const char* p = report.constData();
        qsizetype left = report.size();
        while (left > 0) {
            const ssize_t n = write(fds[1], p, static_cast<size_t>(left));
            if (n <= 0)
                _exit(3);
            p += n;
            left -= n;
        }
        _exit(0);
    }
    close(fds[1]);
    if (meanwhile)
        meanwhile();
    QByteArray report;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process ended abnormally";
    return report;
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
    // Counts the windows there are when the event loop has ended.
    int windows = -1;
    const ComposeFunction countWindows = [&](QQmlApplicationEngine*, KeepAliveList&, PDepContainer&,
                                             const StartupOptions&) {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit,
                         [&] { windows = int(QGuiApplication::topLevelWindows().size()); });
    };
    EXPECT_EQ(run(page("Broken.qml", "import QtQuick.Window\nWindow { visible: true; noSuchProperty: 1 }\n"),
                  countWindows),
              -1);
    EXPECT_EQ(windows, 0) << "no window was shown";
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

// Asking for the options or the version, or a mistyped option, builds
// nothing and takes no part in the one-copy-per-user hand-over: no lock, no
// socket. Qt's own options stay options of the run.
TEST_F(RunApplication, HelpVersionAndMistakesStartNothing)
{
    const QString socket = dir.filePath("instance.sock");
    const QUrl quits = page("Quits.qml", "import QtQml\nTimer { interval: 0; running: true; onTriggered: Qt.quit() }\n");
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        bool runs;
    };
    const Case cases[] = {
        {{"--help"}, 0, false},
        {{"--emulator", "--version", "com-quorvantis-mirazon:/connect"}, 0, false},
        {{"--bogus", "com-quorvantis-mirazon:/connect"}, 1, false},
        {{"-platform", "offscreen", "--emulatr"}, 1, false},
        {{"--comet-source"}, 1, false},
        {{"-platform", "offscreen", "--emulator"}, 0, true},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.arguments)
            line += a + ' ';
        SCOPED_TRACE(line);
        bool composed = false;
        bool listened = false;
        const ComposeFunction record = [&](QQmlApplicationEngine*, KeepAliveList&, PDepContainer&,
                                           const StartupOptions&) {
            composed = true;
            listened = QFile::exists(socket);
        };
        EXPECT_EQ(run(quits, record, c.arguments, socket), c.exitCode);
        EXPECT_EQ(composed, c.runs);
        EXPECT_EQ(listened, c.runs) << "a run listens for later starts";
        EXPECT_FALSE(QFile::exists(socket)) << "nothing listens once it has returned";
        EXPECT_FALSE(QFile::exists(socket + ".lock"));
    }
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

// Records its own release in a shared log, with whether the engine was
// already gone.
class ReleaseProbe : public QObject {
public:
    ReleaseProbe(std::string name, QPointer<QQmlApplicationEngine> engine, std::vector<std::string>& log)
        : name_(std::move(name)), engine_(std::move(engine)), log_(log) {}
    ~ReleaseProbe() override { log_.push_back(name_ + (engine_.isNull() ? "" : " (engine alive)")); }

private:
    std::string name_;
    QPointer<QQmlApplicationEngine> engine_;
    std::vector<std::string>& log_;
};

class HolderProbe : public PlatformUrl {
public:
    explicit HolderProbe(std::vector<std::string>& log) : log_(log) {}
    ~HolderProbe() override { log_.push_back("holder"); }

private:
    std::vector<std::string>& log_;
};

// The pages go first, then what the holder keeps, then the objects QML saw,
// in the order they were handed over.
TEST_F(RunApplication, ShutdownReleasesInOrder)
{
    const QUrl quits = page("Quits.qml", "import QtQml\nTimer { interval: 0; running: true; onTriggered: Qt.quit() }\n");
    std::vector<std::string> log;
    const ComposeFunction compose = [&](QQmlApplicationEngine* engine, KeepAliveList& keepAlive,
                                        PDepContainer& holder, const StartupOptions&) {
        holder.platformUrl = std::make_shared<HolderProbe>(log);
        injectToQml(engine->rootContext(),
                    {{"inj_first", std::make_shared<ReleaseProbe>("first", engine, log)},
                     {"inj_none", nullptr},
                     {"inj_second", std::make_shared<ReleaseProbe>("second", engine, log)}},
                    keepAlive);
    };
    EXPECT_EQ(run(quits, compose), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"holder", "first", "second"}));
}

// A session whose end lets a serial link go on its port's thread, as a
// listener of a line that hangs up as the run ends does: the link is
// destroyed on a thread of its own, slowly here.
class LinkLetGoOnItsPortsThreadAtTheEnd : public Telk::Test::ScriptedConnectable {
public:
    explicit LinkLetGoOnItsPortsThreadAtTheEnd(std::shared_ptr<Telk::Test::SlowClosingSerialPort::Record>& port)
        : port_(port)
    {
    }
    void letGoAtEnd(std::chrono::steady_clock::time_point) override
    {
        port_ = Telk::Test::SlowClosingSerialPort::letGoOnItsPortsThread(std::chrono::milliseconds(300));
    }

private:
    std::shared_ptr<Telk::Test::SlowClosingSerialPort::Record>& port_;
};

// The application returns only once that link is gone.
TEST_F(RunApplication, TheEndWaitsForALinkBeingLetGoOnAThreadOfItsOwn)
{
    const QUrl quits = page("Quits.qml", "import QtQml\nTimer { interval: 0; running: true; onTriggered: Qt.quit() }\n");
    std::shared_ptr<Telk::Test::SlowClosingSerialPort::Record> port;
    const ComposeFunction compose = [&port](QQmlApplicationEngine*, KeepAliveList&, PDepContainer& holder,
                                            const StartupOptions&) {
        holder.connectSession = std::make_shared<LinkLetGoOnItsPortsThreadAtTheEnd>(port);
    };
    EXPECT_EQ(run(quits, compose), 0);
    ASSERT_TRUE(port && port->closing) << "no link was let go at the end";
    port->endReturned = true;
    ASSERT_TRUE(Telk::Test::pollUntil([&] { return port->closed.load(); }));
    EXPECT_FALSE(port->closedAfterTheEnd) << "the application returned while the link was still being let go";
}

// Another program opens a URL of the application's scheme while it runs:
// the desktop starts a second copy with the URL, which hands it to the
// running one and ends. The running one's own command-line URL arrives too.
TEST_F(RunApplication, UrlsReachTheRunningApplication)
{
    const QString socket = dir.filePath("instance.sock");
    const std::string first = "com-quorvantis-mirazon:/connect?returnUrl=a%3A%2F%2Fb";
    const std::string second = "com-quorvantis-mirazon:/goto?ra=1.5&dec=-2";
    const QUrl stays = page("Stays.qml", "import QtQml\nQtObject {}\n");

    // The running copy: its handler collects each URL and ends the run
    // after the second.
    const auto running = [&] {
        QByteArray urls;
        const ComposeFunction compose = [&](QQmlApplicationEngine*, KeepAliveList&, PDepContainer& holder,
                                            const StartupOptions&) {
            holder.platformUrl = std::make_shared<PlatformUrl>();
            holder.platformUrl->setUrlHandler("com-quorvantis-mirazon", [&](std::string url) {
                urls += QByteArray::fromStdString(url) + '\n';
                if (urls.count('\n') == 2)
                    QCoreApplication::quit();
            });
            // Never waits for ever, whatever goes wrong on the other side.
            QTimer::singleShot(20000, qApp, &QCoreApplication::quit);
        };
        const int code = run(stays, compose, {first}, socket);
        return code == 0 ? urls : QByteArray("exit code ") + QByteArray::number(code);
    };
    // The later copy, started once the running one listens.
    bool composed = false;
    const auto later = [&] {
        ASSERT_TRUE(Telk::Test::pollUntil([&] { return QFile::exists(socket); }, std::chrono::seconds(5)));
        const ComposeFunction mustNotRun = [&](QQmlApplicationEngine*, KeepAliveList&, PDepContainer&,
                                               const StartupOptions&) { composed = true; };
        EXPECT_EQ(run(stays, mustNotRun, {"--emulator", second}, socket), 0);
    };
    const QByteArray lines = inChildProcess(running, later);
    EXPECT_FALSE(composed) << "the second copy built nothing";
    EXPECT_EQ(lines.toStdString(), first + "\n" + second + "\n");
}

// A start made after the running copy's window has closed, while the copy
// has not ended yet (here it goes on until the start has finished, as an
// end that is busy would): the start is not handed to the closing copy, to
// be dropped there, but comes up on its own with its URL.
TEST_F(RunApplication, AStartAfterTheWindowHasClosedComesUpOnItsOwn)
{
    const QString socket = dir.filePath("instance.sock");
    const QUrl window = page("Window.qml", "import QtQuick.Window\nWindow { visible: true }\n");
    const QByteArray report = inChildProcess([&] {
        int delivered = 0;
        bool handedOver = true;
        bool listens = false;
        const ComposeFunction compose = [&](QQmlApplicationEngine* engine, KeepAliveList&, PDepContainer& holder,
                                            const StartupOptions&) {
            holder.platformUrl = std::make_shared<PlatformUrl>();
            holder.platformUrl->setUrlHandler("com-quorvantis-mirazon", [&](std::string) { ++delivered; });
            // It goes on past its window's close, until it quits below.
            QGuiApplication::setQuitOnLastWindowClosed(false);
            QTimer::singleShot(0, engine, [&] {
                for (QWindow* w : QGuiApplication::topLevelWindows())
                    w->close();
                std::unique_ptr<QThread> later(QThread::create([&] {
                    SingleInstance start(socket);
                    handedOver = start.handOverOrListen({"com-quorvantis-mirazon:/goto?ra=1&dec=2"});
                    listens = start.listening();
                }));
                later->start();
                // The closed copy's event loop turns meanwhile.
                while (!later->wait(10))
                    QCoreApplication::processEvents();
                QCoreApplication::quit();
            });
        };
        const int code = run(window, compose, {}, socket);
        return QByteArray::number(code) + " " + QByteArray::number(handedOver ? 1 : 0) + " "
               + QByteArray::number(listens ? 1 : 0) + " " + QByteArray::number(delivered);
    });
    EXPECT_EQ(report.toStdString(), "0 0 1 0")
        << "the event loop's result, handed over, the start listens, URLs delivered to the closed copy";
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
        return decode(inChildProcess([&] { return encode(runWindowHere(act)); }));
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

// The threads of this process by name.
std::vector<std::string> threadNames()
{
    std::vector<std::string> names;
    for (const auto& thread : Telk::Test::processThreads())
        names.push_back(thread.second.toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

// The threads a run added to those `before`, counted by name (a thread of
// ours carries the program's name, like the main thread), once they have
// had the time to go. Qt's process-wide D-Bus connection, its global pool
// and its system-proxy lookup (started by the first network server) keep
// theirs until the process ends.
std::vector<std::string> threadsAddedSince(const std::vector<std::string>& before)
{
    const auto threadsLeft = [&before] {
        std::vector<std::string> left = threadNames();
        for (const std::string& name : before) {
            const auto at = std::find(left.begin(), left.end(), name);
            if (at != left.end())
                left.erase(at);
        }
        left.erase(std::remove_if(left.begin(), left.end(),
                                  [](const std::string& name) {
                                      return name == "QDBusConnection" || name == "Thread (pooled)"
                                          || name == "QLibProxyWrappe";
                                  }),
                   left.end());
        return left;
    };
    // A worker told to stop ends on its own time: a joined QThread has
    // signalled its end but its system thread is still leaving, a detached
    // worker returns from its last step. Each is given the time to go; the
    // bound only tells one that never goes.
    std::vector<std::string> left;
    Telk::Test::pollUntil(
        [&] {
            left = threadsLeft();
            return left.empty();
        },
        std::chrono::seconds(10));
    return left;
}

// Closes the application's window as the user would, once it has drawn
// itself.
void closeOnceDrawn(QQmlApplicationEngine* engine)
{
    QTimer::singleShot(0, engine, [] {
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (auto* quick = qobject_cast<QQuickWindow*>(w)) {
                QObject::connect(quick, &QQuickWindow::frameSwapped, quick, &QWindow::close, Qt::QueuedConnection);
                quick->update();
            }
        }
    });
}

// The whole application, as the entry point runs it, started and closed
// in a child process; reports the threads left once it has returned.
TEST(WholeApplication, EndsWithNoThreadOfItsOwnLeft)
{
    const QByteArray report = inChildProcess([] {
        const std::vector<std::string> before = threadNames();
        const ComposeFunction compose = [](QQmlApplicationEngine* engine, KeepAliveList& keepAlive,
                                           PDepContainer& holder, const StartupOptions& options) {
            dependencyInjectToQml(engine, keepAlive, holder, options);
            // Closed as the user closes it, once it has drawn itself.
            closeOnceDrawn(engine);
        };
        const int code = run(QUrl(QStringLiteral("qrc:/main.qml")), compose,
                             {"--emulator", "--comet-source", "http://127.0.0.1:9/CometEls.txt"});
        QByteArray report = QByteArray::number(code) + "\n";
        for (const std::string& name : threadsAddedSince(before))
            report += QByteArray::fromStdString(name) + "\n";
        return report;
    });
    const QList<QByteArray> lines = report.trimmed().split('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "0") << "the event loop's result";
    EXPECT_EQ(lines.size(), 1) << "threads left: " << report.toStdString();
}

// The connect session of a run whose end lets go of the mount slowly (a
// controller that does not answer): while it lets go, the user starts the
// application again.
class SlowEndingSession : public Telk::Test::ScriptedConnectable {
public:
    explicit SlowEndingSession(QString instanceName) : instanceName_(std::move(instanceName)) {}
    void letGoAtEnd(std::chrono::steady_clock::time_point) override
    {
        QElapsedTimer took;
        took.start();
        SingleInstance later(instanceName_);
        handedOver = later.handOverOrListen({});
        laterListens = later.listening();
        laterMs = took.elapsed();
    }

    bool handedOver = true;
    bool laterListens = false;
    // How long the later start took to tell it comes up on its own.
    qint64 laterMs = -1;

private:
    QString instanceName_;
};

// A start while the ending run still lets go of the mount is not handed to
// it (nothing would come of it): it comes up on its own, at once, not after
// waiting for the ending run's answer.
TEST(WholeApplication, AStartWhileTheEndLetsGoOfTheMountComesUpOnItsOwn)
{
    const QByteArray report = inChildProcess([] {
        QTemporaryDir dir;
        const QString name = dir.filePath("instance.sock");
        auto session = std::make_shared<SlowEndingSession>(name);
        const ComposeFunction compose = [session](QQmlApplicationEngine* engine, KeepAliveList& keepAlive,
                                                  PDepContainer& holder, const StartupOptions& options) {
            dependencyInjectToQml(engine, keepAlive, holder, options);
            holder.connectSession = session;
            QTimer::singleShot(0, engine, [] {
                for (QWindow* w : QGuiApplication::topLevelWindows())
                    w->close();
            });
        };
        const int code = run(QUrl(QStringLiteral("qrc:/main.qml")), compose,
                             {"--emulator", "--comet-source", "http://127.0.0.1:9/CometEls.txt"}, name);
        return QByteArray::number(code) + " " + QByteArray::number(session->handedOver ? 1 : 0) + " "
               + QByteArray::number(session->laterListens ? 1 : 0) + " " + QByteArray::number(session->laterMs);
    });
    const QList<QByteArray> fields = report.split(' ');
    ASSERT_EQ(fields.size(), 4) << report.toStdString();
    EXPECT_EQ(fields.mid(0, 3).join(' ').toStdString(), "0 0 1")
        << "the event loop's result, handed over, the later start listens";
    // Well below the later start's wait for an answer (15 s).
    EXPECT_LT(fields.at(3).toLongLong(), 5000) << "the later start waited for the ending run";
    RecordProperty("laterStartMs", fields.at(3).toStdString());
}

// Walks the shown window's menus as a user does: opens each enabled entry
// that leads to a page, waits until the page has been drawn, opens the
// pages its buttons lead to, and goes back.
class MenuWalker {
public:
    MenuWalker(QQuickWindow* window, QObject* root) : window_(window), root_(root), context_(qmlContext(root))
    {
        QObject::connect(window, &QQuickWindow::frameSwapped, [this] { ++frames_; });
    }

    QVariant eval(const QString& source)
    {
        QQmlExpression expression(context_, root_, source);
        const QVariant value = expression.evaluate();
        if (expression.hasError())
            problems << source + ": " + expression.error().toString();
        return value;
    }

    // Runs the event loop until pred holds; the bound only guards a broken
    // run. What the pages let go of with deleteLater goes first, as it does
    // when the event loop has control back after a user's click, before the
    // next frame: the walk runs inside one of the loop's calls, which would
    // otherwise keep it all until the walk ends.
    bool settle(const std::function<bool()>& pred)
    {
        return Telk::Test::waitUntil(
            [&] {
                if (pred())
                    return true;
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return false;
            },
            std::chrono::seconds(30));
    }

    // The same for a Go-To asked of the pages (its end, or a point on its
    // way): a refusal of it ends the wait at once, a problem that says why.
    bool settleOnGoTo(const QString& what, const std::function<bool()>& pred)
    {
        std::optional<std::string> refused;
        const bool reached = settle([&] {
            if (pred())
                return true;
            refused = goToRefusals.first();
            return refused.has_value();
        });
        if (refused) {
            problems << what + ": the Go-To was refused: " + QString::fromStdString(*refused);
            return false;
        }
        return reached;
    }

    int depth() { return eval("inj_stackView.depth").toInt(); }

    QQuickWindow* window() const { return window_; }

    // The page on top has been laid out and drawn.
    bool drawn()
    {
        const int before = frames_;
        window_->update();
        return settle([&] { return frames_ > before && !eval("inj_stackView.busy").toBool(); });
    }

    // Connects to the mount as the header's session button does,
    // answering the mount-mode question on its pop-up.
    bool connect() { return startConnect() && waitConnected(); }

    // Connected as the pages' bindings have heard it: the connection reads
    // connected as soon as the mount is published, and tells the pages
    // through a queued notice (until then the pad's keys do nothing, as its
    // buttons show).
    bool waitConnected()
    {
        return settle([&] { return eval("inj_mountConnection.connected && inj_mainFooter.connected").toBool(); })
               && drawn();
    }

    // The connect's start alone: the session button, and the mount-mode
    // question answered; true once answered.
    // `asked`: called once the mode question is up, before it is answered.
    bool startConnect(const std::function<void()>& asked = nullptr)
    {
        eval("inj_iConnectable.startNextAction()");
        return answerMode(asked);
    }

    // The mount-mode question of a connect under way answered Equatorial
    // once it shows; true once answered.
    bool answerMode(const std::function<void()>& asked = nullptr)
    {
        if (!settle([&] { return eval("mainHeader.popupMountmodeOpened").toBool(); }))
            return false;
        if (asked)
            asked();
        QObject* eq = findByName(window_->contentItem(), "eqButton");
        if (!eq)
            eq = root_->findChild<QObject*>("eqButton");
        if (!eq)
            return false;
        QMetaObject::invokeMethod(eq, "clicked");
        return true;
    }

    // `act` pushes one page, named `name`; true once it is drawn.
    bool open(const QString& name, const std::function<void()>& act)
    {
        const int before = depth();
        act();
        if (!settle([&] { return depth() == before + 1; }) || !drawn()) {
            problems << name + " did not open";
            return false;
        }
        return true;
    }

    // `act` asks for a Go-To whose end pushes one page, named `name`; true
    // once it is drawn. A refusal of the Go-To ends the wait at once.
    bool openOnGoTo(const QString& name, const std::function<void()>& act)
    {
        goToRefusals.clear();
        const int before = depth();
        act();
        if (!settleOnGoTo(name, [&] { return depth() == before + 1; }) || !drawn()) {
            problems << name + " did not open";
            return false;
        }
        return true;
    }

    // The back button: the page on top, named `name`, goes.
    bool back(const QString& name)
    {
        const int before = depth();
        eval("inj_stackView.pop()");
        if (!settle([&] { return depth() == before - 1; }) || !drawn()) {
            problems << name + " did not close";
            return false;
        }
        return true;
    }

    // The page `open` pushes, named `name`: drawn, its own pages visited,
    // then popped.
    void visit(const QString& name, const std::function<void()>& act)
    {
        if (!open(name, act))
            return;
        opened << name;
        const auto show = shown.find(name);
        if (show != shown.end()) {
            QObject* item = onTop(show->second.first);
            seen[name + "/" + show->second.first + "." + show->second.second] =
                item ? item->property(show->second.second) : QVariant(QStringLiteral("no such item"));
        }
        if (eval("inj_stackView.currentItem.entries !== undefined").toBool())
            walkMenu(name);
        const auto inner = innerPages.find(name);
        if (inner != innerPages.end()) {
            for (const char* button : inner->second)
                visitByButton(name, button);
        }
        back(name);
    }

    // Clicks the entry of the menu on top that reads `text`; false when the
    // menu has none.
    bool activateEntry(const QString& text)
    {
        const int n = eval("inj_stackView.currentItem.entries.length").toInt();
        for (int i = 0; i < n; ++i) {
            const QString entry = QStringLiteral("inj_stackView.currentItem.entries[%1]").arg(i);
            if (eval(entry + ".text").toString() == text) {
                eval(QStringLiteral("inj_stackView.currentItem.activate(%1)").arg(entry));
                return true;
            }
        }
        problems << "no entry " + text;
        return false;
    }

    void walkMenu(const QString& path)
    {
        const int n = eval("inj_stackView.currentItem.entries.length").toInt();
        for (int i = 0; i < n; ++i) {
            const QString entry = QStringLiteral("inj_stackView.currentItem.entries[%1]").arg(i);
            if (eval(entry + ".spacer === true").toBool())
                continue;
            const QString name = path + "/" + eval(entry + ".text").toString();
            if (!eval(QStringLiteral("inj_stackView.currentItem.isEnabled(%1)").arg(entry)).toBool()) {
                notOpened << name + " (disabled)";
                continue;
            }
            if (eval("!!" + entry + ".action").toBool() && !pageActions.contains(name)) {
                notOpened << name + " (not a page)";
                continue;
            }
            visit(name, [&] {
                // Looked up again: the menu may have rebuilt its entries.
                eval(QStringLiteral("inj_stackView.currentItem.activate(inj_stackView.currentItem.entries[%1])").arg(i));
            });
        }
    }

    // Every page the menus lead to, from the home menu, then the developer
    // page behind the header's hidden button.
    void walkEveryPage()
    {
        // The user-object lists, and the procedures' first pages (each
        // shows its pick list before the mount moves).
        pageActions = {"Home/User Objects/Celestial Objects", "Home/User Objects/Terrestrial Objects",
                       "Home/Alignment/1-Star Alignment", "Home/Alignment/Brightest Star Alignment",
                       "Home/Alignment/2-Star Alignment", "Home/Alignment/3-Star Alignment",
                       "Home/Utility/Advanced/Polar Alignment"};
        innerPages = {
            {"Home/Deep Sky", {"namedButton"}},
            {"Home/Settings/Advanced", {"compensationButton"}},
            {"Developer", {"openTestTrail", "openTestAZTracking", "openLog"}},
        };
        walkMenu("Home");
        // The hidden header button, clicked until it opens the page.
        visit("Developer", [&] {
            for (int i = 0; i < 6; ++i)
                eval("mainHeader.clickTestButton()");
        });
    }

    // The window's item of that object name, pop-ups included.
    QObject* inWindow(const char* name) { return findByName(window_->contentItem(), name); }

    static QObject* findByName(QQuickItem* item, const char* name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == QLatin1String(name))
            return item;
        for (QQuickItem* child : item->childItems())
            if (QObject* found = findByName(child, name))
                return found;
        return nullptr;
    }

    QObject* onTop(const char* name)
    {
        return findByName(qobject_cast<QQuickItem*>(eval("inj_stackView.currentItem").value<QObject*>()), name);
    }

    QStringList opened, notOpened, problems;
    // The Go-Tos refused since the walk began, or since the last clear.
    Telk::Test::GoToRefusals goToRefusals;
    // Entries whose action only opens a page.
    QSet<QString> pageActions;
    // Per page, the object names of the buttons that open further pages.
    std::map<QString, std::vector<const char*>> innerPages;
    // Per page, an item (object name) and its property to record as shown
    // when the page has been drawn, in `seen` ("page/item.property").
    std::map<QString, std::pair<const char*, const char*>> shown;
    QVariantMap seen;

private:
    void visitByButton(const QString& page, const char* button)
    {
        QObject* found = onTop(button);
        const QString name = page + "/" + button;
        if (!found) {
            problems << name + ": no such button";
            return;
        }
        if (!found->property("enabled").toBool()) {
            notOpened << name + " (disabled)";
            return;
        }
        visit(name, [&] { QMetaObject::invokeMethod(found, "clicked"); });
    }

    QQuickWindow* window_;
    QObject* root_;
    QQmlContext* context_;
    int frames_ = 0;
};

// Runs the real window, with every object of a normal start, on the mount
// of `kind` (the emulated one, or a controller reached over the real UDP
// link, set up by `prepare` in the child) in a child process: once it has
// been drawn and the mount
// connected, `drive` works it through the walker and adds what it found to
// the result. The result also holds the event loop's result, whether the
// mount connected and every warning of the pages, their scripts and the QML
// engine; an empty result means the child process died.
// What a run may add: the link to the simulated controller, settings of
// the test's own, and a look at the controller once the application has
// returned (its objects gone), into the result.
struct MountRun {
    Telk::Test::MountUnderTest::Link link;
    QJsonObject settings;
    std::function<void(Telk::Test::MountUnderTest&, QJsonObject&)> afterEnd;
    // A look as the end begins to let go of the mount, before it does, on
    // the main thread, into the result.
    std::function<void(QJsonObject&)> asTheEndLetsGo;
    // Whether the run connects before `drive` (false: `drive` is given the
    // drawn window, and connects itself if it will).
    bool connectFirst = true;
};

// The connect session as the end uses it, with a look taken just before it
// lets go of the mount.
class LookBeforeTheLetGo : public Telk::Test::ScriptedConnectable {
public:
    LookBeforeTheLetGo(std::shared_ptr<IConnectable> session, std::function<void()> look)
        : session_(std::move(session)), look_(std::move(look))
    {
    }
    void letGoAtEnd(std::chrono::steady_clock::time_point until) override
    {
        look_();
        session_->letGoAtEnd(until);
    }

private:
    std::shared_ptr<IConnectable> session_;
    std::function<void()> look_;
};

QJsonObject runOnMount(Telk::Test::MountKind kind, const std::function<void(MenuWalker&, QJsonObject&)>& drive,
                       const std::function<void(Telk::Test::MountUnderTest&)>& prepare = {},
                       const MountRun& how = {})
{
    const QByteArray report = inChildProcess([&drive, &prepare, &how, kind] {
        // In this process, in a thread of its own.
        Telk::Test::MountUnderTest mount(kind, Telk::Test::MountUnderTest::kGoToDegPerSec, how.link);
        if (prepare)
            prepare(mount);
        // Memory is overwritten as it is freed: a page that reads an object
        // already destroyed then crashes at once, not only now and then.
        mallopt(M_PERTURB, 0xa5);
        static QStringList warnings;
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            const QString category = QString::fromLatin1(context.category ? context.category : "");
            const QString file = QString::fromLatin1(context.file ? context.file : "");
            const bool fromQml = category == "qml" || category == "js" || category.startsWith("qt.qml")
                || category.startsWith("qt.quick") || file.contains(".qml") || file.startsWith("qrc:")
                || text.contains("qrc:/") || text.contains(".qml");
            if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
                warnings << text;
            if (previous)
                previous(type, context, text);
        });
        QJsonObject result;
        const ComposeFunction compose = [&](QQmlApplicationEngine* engine, KeepAliveList& keepAlive,
                                            PDepContainer& holder, const StartupOptions& options) {
            // The walk opens the sharing page, whose search broadcasts:
            // loopback only, and the Wi-Fi module probed there too.
            StartupOptions onLoopback = options;
            onLoopback.broadcaster = std::make_shared<QtUDPBroadcaster>(
                [] { return LocalBroadcastAddrList{{QHostAddress::LocalHost, QHostAddress::LocalHost}}; }, 0);
            onLoopback.accessPoint = UdpRemoteHost{"127.0.0.1", "127.0.0.1"};
            mount.prepare(onLoopback, how.settings);
            dependencyInjectToQml(engine, keepAlive, holder, onLoopback);
            if (how.asTheEndLetsGo)
                holder.connectSession = std::make_shared<LookBeforeTheLetGo>(
                    holder.connectSession, [&result, &how] { how.asTheEndLetsGo(result); });
            QTimer::singleShot(0, engine, [&result, &drive, &how, engine] {
                QObject* root = engine->rootObjects().value(0);
                auto* window = qobject_cast<QQuickWindow*>(root);
                if (!window) {
                    QCoreApplication::exit(-2);
                    return;
                }
                MenuWalker walker(window, root);
                if (!how.connectFirst) {
                    result["drawn"] = walker.drawn();
                    drive(walker, result);
                } else {
                    const bool connected = walker.drawn() && walker.connect();
                    result["connected"] = connected;
                    if (connected)
                        drive(walker, result);
                }
                result["problems"] = QJsonArray::fromStringList(walker.problems);
                result["seen"] = QJsonObject::fromVariantMap(walker.seen);
                window->close();
            });
        };
        // The comet list asks a closed port of this machine for its file.
        result["exitCode"] = run(QUrl(QStringLiteral("qrc:/main.qml")), compose,
                                 {"--comet-source", "http://127.0.0.1:9/CometEls.txt"});
        if (how.afterEnd)
            how.afterEnd(mount, result);
        result["warnings"] = QJsonArray::fromStringList(warnings);
        return QJsonDocument(result).toJson(QJsonDocument::Compact);
    });
    return QJsonDocument::fromJson(report).object();
}

// The run ended normally, on a connected mount, without a warning and with
// every step done.
void expectCleanRun(const QJsonObject& result)
{
    EXPECT_EQ(result.value("exitCode").toInt(-99), 0);
    EXPECT_TRUE(result.value("connected").toBool()) << "the mount did not connect";
    for (const QJsonValue& w : result.value("warnings").toArray())
        ADD_FAILURE() << "warning: " << w.toString().toStdString();
    for (const QJsonValue& p : result.value("problems").toArray())
        ADD_FAILURE() << p.toString().toStdString();
}

// Every page the menus lead to opens on the mount, the emulated one or a
// controller reached over the application's real UDP link, with every
// object of a normal start behind it, without a single QML warning; the
// tracking page shows the mount's own PPEC playback state.
class MenuPages : public ::testing::TestWithParam<Telk::Test::MountKind> {};

TEST_P(MenuPages, EveryPageOpensOnTheMountWithoutAWarning)
{
    const Telk::Test::MountKind kind = GetParam();
    // The controller's playback was left on; the emulated mount's is off.
    const bool playbackOn = kind == Telk::Test::MountKind::Udp;
    const auto setPlayback = [playbackOn](Telk::Test::MountUnderTest& mount) {
        if (mount.controller())
            mount.controller()->setPpecPlayback(playbackOn);
    };
    const QJsonObject result = runOnMount(kind, [](MenuWalker& walker, QJsonObject& result) {
        walker.shown = {{"Home/Utility/Tracking", {"ppecPlayback", "checked"}}};
        walker.walkEveryPage();
        result["opened"] = QJsonArray::fromStringList(walker.opened);
        result["notOpened"] = QJsonArray::fromStringList(walker.notOpened);
    }, setPlayback);
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    expectCleanRun(result);
    EXPECT_EQ(result.value("seen").toObject().value("Home/Utility/Tracking/ppecPlayback.checked").toVariant(),
              QVariant(playbackOn));

    QStringList opened;
    for (const QJsonValue& v : result.value("opened").toArray())
        opened << v.toString();
    // With a mount connected, every page of the menus is there to open.
    const char* const everyPage[] = {
        "Home/Alignment", "Home/Alignment/1-Star Alignment", "Home/Alignment/Brightest Star Alignment",
        "Home/Alignment/2-Star Alignment", "Home/Alignment/3-Star Alignment", "Home/Alignment/Sync Samples",
        "Home/Utility/Advanced/Polar Alignment", "Home/Star", "Home/Star/Solar System",
        "Home/Star/Named Star", "Home/Star/Double Star", "Home/Star/Comet", "Home/Deep Sky",
        "Home/Deep Sky/namedButton", "Home/Utility", "Home/Utility/Information", "Home/Utility/Tracking",
        "Home/Utility/Tonight's Best", "Home/Utility/Hibernate", "Home/Utility/PM Sharing", "Home/Utility/Advanced",
        "Home/Utility/Advanced/Polar Scope", "Home/Utility/Advanced/Auto Home", "Home/Utility/Advanced/PPEC",
        "Home/Utility/Advanced/Camera Control", "Home/User Objects", "Home/User Objects/Celestial Objects",
        "Home/User Objects/Terrestrial Objects", "Home/Settings", "Home/Settings/User Interface",
        "Home/Settings/Connect Settings", "Home/Settings/Location", "Home/Settings/Altitude Limit",
        "Home/Settings/Backlash", "Home/Settings/Advanced", "Home/Settings/Advanced/compensationButton", "Developer",
        "Developer/openTestTrail", "Developer/openTestAZTracking", "Developer/openLog",
    };
    for (const char* page : everyPage)
        EXPECT_TRUE(opened.contains(page)) << page << " was not opened; opened: " << opened.join(", ").toStdString();
    std::string left;
    for (const QJsonValue& v : result.value("notOpened").toArray())
        left += v.toString().toStdString() + "; ";
    RecordProperty("notOpened", left);
}

INSTANTIATE_TEST_SUITE_P(Mounts, MenuPages,
                         ::testing::Values(Telk::Test::MountKind::Emulated, Telk::Test::MountKind::Udp),
                         [](const auto& info) { return std::string(Telk::Test::nameOf(info.param)); });

// The alignment screens worked as a user works them, over and over: each
// alignment's star lists picked through up to the page that begins it and
// left again, 1-star alignments centred, the sync samples looked at. Every
// trip starts and ends on the home menu.
class AlignmentRounds {
public:
    explicit AlignmentRounds(MenuWalker& walker) : w_(walker) {}

    // Home › Alignment › `type` › a star picked in each of its lists, the
    // `nth` enabled row or so › back, page by page, to home. A list with no
    // star to pick (none suits the stars picked before, at this hour) ends
    // the trip there.
    void pickThrough(const QString& type, int nth)
    {
        if (openAlignmentMenu() && w_.open(type, [&] { w_.activateEntry(type); })) {
            bool picking = true;
            for (int list = 0; list < 3 && picking && !onSelectionPage(); ++list) {
                if (enabledRows() == 0) {
                    ++listsWithoutAStar;
                    picking = false;
                } else {
                    picking = w_.open(type + ": a star of list " + QString::number(list),
                                      [&] { pick(nth + list, {}); });
                }
            }
            if (picking && !onSelectionPage())
                w_.problems << type + ": the picks did not lead to the page that begins it";
        }
        backHome();
        ++trips;
    }

    // Home › Alignment › Reset Alignment › 1-Star › the star aligned on
    // last time (the mount is still near it) › Begin Alignment › the Go-To
    // › Center. The model gets one sample, and its star count (which the
    // menu beneath shows) goes from none to one.
    void alignOnce()
    {
        if (openAlignmentMenu() && reset()
            && w_.open("1-Star Alignment", [&] { w_.activateEntry("1-Star Alignment"); })
            && w_.open("1-Star: a star", [&] { lastStar_ = pick(0, lastStar_); }) && onSelectionPage()) {
            QObject* begin = w_.onTop("beginButton");
            if (!begin)
                w_.problems << "no Begin Alignment button";
            else if (w_.openOnGoTo("the centring page after the Go-To",
                                   [&] { QMetaObject::invokeMethod(begin, "clicked"); }))
                centre(samples());
        }
        backHome();
        ++trips;
    }

    // Home › Alignment › Sync Samples: one row per sample › back.
    void syncSamples()
    {
        if (openAlignmentMenu() && w_.open("Sync Samples", [&] { w_.activateEntry("Sync Samples"); })) {
            const int rows = w_.eval("inj_stackView.currentItem.samples.length").toInt();
            if (rows != samples())
                w_.problems << QStringLiteral("Sync Samples lists %1 of %2 samples").arg(rows).arg(samples());
        }
        backHome();
        ++trips;
    }

    int trips = 0;
    int centred = 0;
    int listsWithoutAStar = 0;

private:
    bool openAlignmentMenu()
    {
        return w_.open("Alignment", [&] { w_.activateEntry("Alignment"); });
    }

    bool onSelectionPage() { return w_.eval("inj_stackView.currentItem === inj_alignSelectionPage").toBool(); }

    int samples() { return w_.eval("inj_alignmentDataContainer.syncSamples_UI.length").toInt(); }

    int enabledRows()
    {
        return w_.eval("inj_stackView.currentItem.currentRows().filter(function (row) { return row.isEnableListItem }).length")
            .toInt();
    }

    int starCount() { return w_.eval("inj_alignmentDataContainer.alignedStarCount").toInt(); }

    // On the alignment menu, when a model was made: Reset Alignment, and OK
    // in the dialog it asks with.
    bool reset()
    {
        if (starCount() == 0)
            return true;
        QObject* menu = w_.eval("inj_stackView.currentItem").value<QObject*>();
        QObject* dialog = menu ? menu->findChild<QObject*>("resetDialog") : nullptr;
        if (!dialog || !w_.activateEntry("Reset Alignment")
            || !w_.settle([&] { return dialog->property("opened").toBool(); })) {
            w_.problems << "Reset Alignment asked nothing";
            return false;
        }
        QMetaObject::invokeMethod(dialog, "accept");
        if (!w_.settle([&] { return starCount() == 0 && samples() == 0 && !dialog->property("visible").toBool(); })
            || !w_.drawn()) {
            w_.problems << "Reset Alignment left the model";
            return false;
        }
        return true;
    }

    // Clicks a row of the star list on top: the one named `preferred` when
    // it can be picked, otherwise the nth of the first enabled rows. Gives
    // the picked star's name, empty when there was none to pick.
    QString pick(int nth, const QString& preferred)
    {
        const QString named = QString::fromUtf8(QJsonDocument(QJsonArray{preferred}).toJson(QJsonDocument::Compact));
        return w_.eval(QStringLiteral(R"((function (page, preferred, nth) {
                var rows = page.currentRows()
                var enabled = []
                for (var i = 0; i < rows.length; ++i) {
                    if (rows[i].isEnableListItem)
                        enabled.push(i)
                }
                if (enabled.length === 0)
                    return ""
                var index = enabled[nth % Math.min(enabled.length, 8)]
                for (var j = 0; j < enabled.length; ++j) {
                    if (rows[enabled[j]].a === preferred)
                        index = enabled[j]
                }
                page.listView.positionViewAtIndex(index, ListView.Contain)
                var row = page.listView.itemAtIndex(index)
                if (!row)
                    return ""
                row.clicked()
                return rows[index].a
            })(inj_stackView.currentItem, %1[0], %2))")
                               .arg(named)
                               .arg(nth))
            .toString();
    }

    // On the centring page: the pad pressed where it prompts (the last move
    // of an axis must be positive), then Center.
    void centre(int samplesBefore)
    {
        if (!w_.eval("inj_stackView.currentItem === inj_centering").toBool()) {
            w_.problems << "the Go-To did not open the centring page";
            return;
        }
        // The pad's right and up buttons move axis 1 and 2 the positive way.
        const int padOfAxis[] = {0, 2};
        for (int axis = 0; axis < 2; ++axis) {
            if (w_.eval(QStringLiteral("inj_slewingControl.promptButton[%1] === true").arg(axis)).toBool()) {
                w_.eval(QStringLiteral("inj_mainFooter.press(%1)").arg(padOfAxis[axis]));
                w_.drawn();
                w_.eval(QStringLiteral("inj_mainFooter.release(%1)").arg(padOfAxis[axis]));
            }
        }
        QObject* center = w_.onTop("centerButton");
        if (!center || !w_.settle([&] { return center->property("enabled").toBool(); })) {
            w_.problems << "Center stayed disabled";
            return;
        }
        QMetaObject::invokeMethod(center, "clicked");
        // The procedure closes its pages once the sample is in.
        if (!w_.settle([&] { return samples() > samplesBefore && w_.depth() == 2; }) || !w_.drawn() || !w_.drawn()) {
            w_.problems << "Center did not end the alignment";
            return;
        }
        if (samples() != samplesBefore + 1)
            w_.problems << QStringLiteral("one Center stored %1 samples").arg(samples() - samplesBefore);
        ++centred;
    }

    void backHome()
    {
        while (w_.depth() > 1) {
            if (!w_.back("page " + QString::number(w_.depth())))
                return;
        }
    }

    MenuWalker& w_;
    QString lastStar_;
};

// The alignment screens and every page, worked through for hundreds of
// trips on the emulated mount as a user does, without a crash or a single
// warning: each alignment's star lists picked through and left, 1-star
// alignments centred, the sync samples opened, every menu page opened.
// A trip that goes wrong ends the run.
TEST(WindowSoak, AlignmentScreensAndEveryPageForHundredsOfTrips)
{
    constexpr int kRounds = 60;
    const QJsonObject result = runOnMount(Telk::Test::MountKind::Emulated, [](MenuWalker& walker, QJsonObject& result) {
        // Whatever the date, a star of the lists may stand within 5 degrees
        // of the Sun, where a Go-To is refused unless the user allowed it:
        // allowed, as Settings › Advanced does.
        walker.eval("inj_catalogSettings.enableObserveSun = true");
        AlignmentRounds rounds(walker);
        const QString types[] = {"1-Star Alignment", "Brightest Star Alignment", "2-Star Alignment",
                                 "3-Star Alignment"};
        for (int round = 0; round < kRounds && walker.problems.isEmpty(); ++round) {
            for (const QString& type : types)
                rounds.pickThrough(type, round);
            if (round % 5 == 0)
                rounds.alignOnce();
            rounds.syncSamples();
            if (round % 20 == 10) {
                walker.walkEveryPage();
                ++rounds.trips;
            }
        }
        result["trips"] = rounds.trips;
        result["centred"] = rounds.centred;
        result["listsWithoutAStar"] = rounds.listsWithoutAStar;
    });
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    expectCleanRun(result);
    EXPECT_GE(result.value("trips").toInt(), 300);
    EXPECT_GE(result.value("centred").toInt(), 12);
    RecordProperty("trips", result.value("trips").toInt());
    RecordProperty("listsWithoutAStar", result.value("listsWithoutAStar").toInt());
}

// The program itself, started as a user starts it the first time (an empty
// home directory) and ended by the session: it comes up without a page
// error, ends normally, and leaves its settings file with the window's
// first-start rectangle.
TEST(WholeApplication, FirstStartOfTheProgramKeepsItsDefaults)
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray errPath = QFile::encodeName(home.filePath("stderr.txt"));

    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", QFile::encodeName(home.path()).constData(), 1);
        setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()).constData(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        FILE* err = freopen(errPath.constData(), "w", stderr);
        (void)err;
        // A closed loopback port for the comet file: no test reaches past this machine.
        execl(MZ_APP_BINARY, "mirazon", "--emulator", "--comet-source", "http://127.0.0.1:9/CometEls.txt",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // It listens for later starts before it builds anything; the request
    // to end is then kept until its event loop runs.
    const QString socket = runtime.filePath("MirazonPro.sock");
    EXPECT_TRUE(Telk::Test::pollUntil([&] { return QFile::exists(socket); }, std::chrono::seconds(10)));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    QFile err(QFile::decodeName(errPath));
    ASSERT_TRUE(err.open(QIODevice::ReadOnly));
    for (const QByteArray& line : err.readAll().split('\n'))
        EXPECT_FALSE(line.contains("qrc:/")) << "a page warned: " << line.toStdString();

    QFile settings(home.filePath(".local/share/MirazonPro/Settings.txt"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << settings.fileName().toStdString();
    const QJsonObject stored = QJsonDocument::fromJson(settings.readAll()).object();
    EXPECT_EQ(stored.value("ui.winrect.x").toDouble(), 40);
    EXPECT_EQ(stored.value("ui.winrect.y").toDouble(), 40);
    EXPECT_EQ(stored.value("ui.winrect.width").toDouble(), 428);
    EXPECT_EQ(stored.value("ui.winrect.height").toDouble(), 926);
    EXPECT_FALSE(stored.value("gamepad_keymap").toString().isEmpty()) << "the controller's default key map";
    EXPECT_FALSE(QFile::exists(socket)) << "the socket goes with the program";
}

// The window's item of object name `name` (pop-ups included), read with
// `property`; an invalid value when there is none.
QVariant shownProperty(MenuWalker& walker, const char* name, const char* property)
{
    QObject* item = walker.inWindow(name);
    return item ? item->property(property) : QVariant();
}

// The mount the pages hold; null, and noted as a problem, without one.
IMount* pagesMount(MenuWalker& walker)
{
    auto* mount = qobject_cast<IMount*>(walker.eval("inj_mountConnection.mount").value<QObject*>());
    if (!mount)
        walker.problems << "no mount";
    return mount;
}

// A Go-To asked from the pages to the terrestrial object "Mast" (axis
// positions 40 and 45 degrees), once the mount's own checks (the Sun guard,
// the altitude limits) allow it at the clock's time; true once its dialog
// is open.
bool goToMastFromThePages(MenuWalker& walker, const IClock& clock)
{
    auto* m = qobject_cast<IMount*>(walker.eval("inj_mountConnection.mount").value<QObject*>());
    const testing::AssertionResult may =
        m ? Telk::Test::mayGoToEach(*m, {Telk::Test::axisTarget("Mast", 40, 45)}, clock)
          : testing::AssertionFailure() << "no mount";
    if (!may) {
        walker.problems << QString::fromStdString(may.message());
        return false;
    }
    walker.goToRefusals.clear();
    walker.eval("(function() { var o = inj_userObject_TE.objectLoadCurrent(); o.name = 'Mast';"
                " o.axis1 = 40; o.axis2 = 45; o.startGoTo() })()");
    return walker.settleOnGoTo("the Go-To dialog", [&] { return walker.eval("inj_popupGoTo.opened").toBool(); });
}

// A Go-To from the pages while the controller, reached over the real UDP
// link, falls silent: the dialog says that the mount does not answer as
// soon as an exchange goes unanswered (long before the session ends); when
// the session ends one message, no toast beside it, says why and to
// connect again, and stays up until the user closes it. A
// two-line toast then stands clear of the slew pad.
TEST(WholeApplication, TheGoToDialogSaysWhenTheMountDoesNotAnswer)
{
    Telk::Test::MountUnderTest* under = nullptr;
    const QJsonObject result = runOnMount(
        Telk::Test::MountKind::Udp,
        [&under](MenuWalker& walker, QJsonObject& result) {
            result["dialogOpened"] = goToMastFromThePages(walker, *under->clock());
            if (!result["dialogOpened"].toBool())
                return;
            result["distanceShown"] = shownProperty(walker, "remainingAngle", "visible").toBool();
            QElapsedTimer silence;
            under->controller()->setSilent(true);
            silence.start();
            result["noticeShown"] = walker.settle([&] {
                return shownProperty(walker, "notAnswering", "visible").toBool()
                    && walker.eval("inj_popupGoTo.opened").toBool();
            });
            result["noticeAfterMs"] = static_cast<int>(silence.elapsed());
            result["noticeText"] = shownProperty(walker, "notAnswering", "text").toString();
            result["connectedAtNotice"] = walker.eval("inj_mountConnection.connected").toBool();

            result["sessionEnded"] = walker.settle(
                [&] { return !walker.eval("inj_mountConnection.connected || inj_popupGoTo.visible").toBool(); });
            result["keptShown"] = walker.settle([&] { return walker.eval("uiBlockingMessage.visible").toBool(); });
            result["keptText"] = walker.eval("uiBlockingMessage.visible ? uiBlockingMessage.message : ''").toString();
            result["toasts"] = walker.eval("inj_toaster.count").toInt();
            QObject* close = walker.inWindow("closeMessage");
            if (close)
                QMetaObject::invokeMethod(close, "clicked");
            result["closed"] = walker.settle([&] { return !walker.eval("uiBlockingMessage.visible").toBool(); });

            walker.eval("inj_toaster.show('A message long enough to take two lines in the toast at the foot of"
                        " the window, above the slew pad')");
            walker.drawn();
            result["toastLines"] = walker.eval("inj_toaster.itemAtIndex(0).children[0].children[0].lineCount").toInt();
            result["toastClearOfPad"] = walker.eval(
                "(function() { var t = inj_toaster.itemAtIndex(0).children[0];"
                " var box = t.mapToItem(null, 0, 0, t.width, t.height);"
                " var pad = inj_mainFooter.mapToItem(null, 0, 0, inj_mainFooter.width, inj_mainFooter.height);"
                " return inj_mainFooter.visible && box.y + box.height <= pad.y })()").toBool();
        },
        [&under](Telk::Test::MountUnderTest& mount) { under = &mount; });
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    expectCleanRun(result);
    EXPECT_TRUE(result.value("dialogOpened").toBool());
    EXPECT_TRUE(result.value("distanceShown").toBool());
    ASSERT_TRUE(result.value("noticeShown").toBool()) << "the dialog never said it";
    EXPECT_EQ(result.value("noticeText").toString(), "The mount does not answer");
    EXPECT_TRUE(result.value("connectedAtNotice").toBool()) << "said while the session still runs";
    EXPECT_LT(result.value("noticeAfterMs").toInt(), 8000);
    RecordProperty("noticeAfterMs", result.value("noticeAfterMs").toInt());
    EXPECT_TRUE(result.value("sessionEnded").toBool());
    EXPECT_TRUE(result.value("keptShown").toBool());
    EXPECT_EQ(result.value("keptText").toString(),
              "The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a "
              "Go-To at its last command: connect again to control it.");
    EXPECT_EQ(result.value("toasts").toInt(), 0) << "told twice";
    EXPECT_TRUE(result.value("closed").toBool());
    EXPECT_EQ(result.value("toastLines").toInt(), 2);
    EXPECT_TRUE(result.value("toastClearOfPad").toBool()) << "the toast covers the slew pad";
}

// A key to the window that has the activation, as the keyboard's keys go;
// `autoRepeat` marks it as a repeat, as the platform may.
void keyToTheActiveWindow(int key, QEvent::Type type = QEvent::KeyPress, const QString& text = QString(),
                          bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    if (QWindow* focus = QGuiApplication::focusWindow())
        QCoreApplication::sendEvent(focus, &event);
}

// The window of the application and another program's window, which takes
// the activation from it as a user's switch to another program does; and
// the slew pad's keys as the keyboard gives them.
class WindowInTheBackground {
public:
    explicit WindowInTheBackground(MenuWalker& walker) : walker_(walker), window_(walker.window())
    {
        other_.resize(200, 200);
    }

    bool toBackground()
    {
        other_.show();
        other_.requestActivate();
        return walker_.settle([&] { return other_.isActive() && !window_->isActive(); });
    }

    bool toFront()
    {
        window_->requestActivate();
        return walker_.settle([&] { return window_->isActive(); });
    }

    bool inBackground() const { return !window_->isActive(); }

    // The right arrow held, then let go, and "+" then "-" on the pad: into
    // `result`, under `when`, whether the first axis slewed by hand and
    // stopped and the speed stepped up and down.
    void padKeys(const QString& when, QJsonObject& result)
    {
        auto* mount = qobject_cast<IMount*>(walker_.eval("inj_mountConnection.mount").value<QObject*>());
        if (!mount) {
            walker_.problems << when + ": no mount";
            return;
        }
        key(Qt::Key_Right);
        result[when + "/slewed"] = walker_.settle([&] { return mount->manualSlewDirection(AXIS1) == 1; });
        key(Qt::Key_Right, QEvent::KeyRelease);
        result[when + "/stopped"] = walker_.settle([&] { return mount->manualSlewDirection(AXIS1) == 0; });
        const int rate = walker_.eval("inj_slewingControl.intRate").toInt();
        key(Qt::Key_Plus, QEvent::KeyPress, "+");
        key(Qt::Key_Plus, QEvent::KeyRelease, "+");
        result[when + "/faster"] = walker_.eval("inj_slewingControl.intRate").toInt() == rate + 1;
        key(Qt::Key_Minus, QEvent::KeyPress, "-");
        key(Qt::Key_Minus, QEvent::KeyRelease, "-");
        result[when + "/slower"] = walker_.eval("inj_slewingControl.intRate").toInt() == rate;
    }

private:
    static void key(int key, QEvent::Type type = QEvent::KeyPress, const QString& text = QString())
    {
        keyToTheActiveWindow(key, type, text);
    }

    MenuWalker& walker_;
    QQuickWindow* window_;
    QWindow other_;
};

// The slew pad's keys after a dialog that closed by itself while another
// program's window had the activation. The connect: to a tracking mount
// (the controller over UDP), asked from the header; the mode answered in
// front, the user switches away while the dialog reads "Connecting" (the
// tracking rate is being read) and it closes at the connect's end. The
// Go-To: its dialog closes at the Go-To's end (the emulated mount). The
// keys act in front before; once the window is active again, the right
// arrow slews the first axis by hand until it is let go, and "+" and "-"
// step the speed, as before.
TEST(WholeApplication, PadKeysActAfterADialogClosedWhileTheWindowWasInTheBackground)
{
    const struct {
        const char* dialog;
        Telk::Test::MountKind kind;
    } cases[] = {{"connect", Telk::Test::MountKind::Udp}, {"goTo", Telk::Test::MountKind::Emulated}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        const bool connect = QString(c.dialog) == "connect";
        Telk::Test::MountUnderTest* under = nullptr;
        const QJsonObject result = runOnMount(
            c.kind,
            [&under, connect](MenuWalker& walker, QJsonObject& result) {
                WindowInTheBackground user(walker);
                result["frontBefore"] = user.toFront();
                user.padKeys("before", result);
                if (connect) {
                    // Tracking, then disconnected: the controller tracks on.
                    walker.eval("inj_trackingUI.setTrackingStatus(1)");
                    const auto tracking = [&] {
                        return walker.eval("inj_mountConnection.mount.realTracking").toBool();
                    };
                    if (!walker.settle(tracking)) {
                        walker.problems << "the mount did not track";
                        return;
                    }
                    walker.eval("inj_iConnectable.startNextAction()");
                    if (!walker.settle([&] { return !walker.eval("inj_mountConnection.connected").toBool(); })) {
                        walker.problems << "the mount did not disconnect";
                        return;
                    }
                    QMetaObject::invokeMethod(walker.inWindow("sessionButton"), "clicked");
                    if (!walker.settle([&] { return walker.eval("mainHeader.popupMountmodeOpened").toBool(); })) {
                        walker.problems << "the mode was not asked";
                        return;
                    }
                    // The controller pauses (far shorter than its silence
                    // window) from the mode's answer until the window is in
                    // the background: the connect waits for it meanwhile,
                    // however long a loaded machine takes to get there.
                    under->controller()->setSilent(true);
                    QMetaObject::invokeMethod(walker.inWindow("eqButton"), "clicked");
                    walker.settle([&] { return !walker.inWindow("eqButton"); });
                    result["opened"] = walker.eval("mainHeader.popupConnectOpened && !inj_mountConnection.connected")
                                           .toBool();
                    result["background"] = user.toBackground();
                    under->controller()->setSilent(false);
                    result["closed"] = walker.settle([&] {
                        return walker.eval("inj_mountConnection.connected").toBool() && !walker.inWindow("deviceFrame");
                    });
                } else {
                    result["opened"] = goToMastFromThePages(walker, *under->clock());
                    if (!result["opened"].toBool())
                        return;
                    result["background"] = user.toBackground();
                    result["closed"] = walker.settleOnGoTo("the Go-To", [&] {
                        return !walker.eval("inj_popupGoTo.visible || inj_gotoStatus.goToRunning").toBool();
                    });
                }
                result["closedInBackground"] = user.inBackground();
                result["front"] = user.toFront();
                user.padKeys("after", result);
            },
            [&under](Telk::Test::MountUnderTest& mount) { under = &mount; });
        ASSERT_FALSE(result.isEmpty()) << "the application crashed";
        expectCleanRun(result);
        for (const char* step : {"frontBefore", "before/slewed", "before/stopped", "before/faster", "before/slower",
                                 "opened", "background", "closed", "closedInBackground", "front", "after/slewed",
                                 "after/stopped", "after/faster", "after/slower"})
            EXPECT_TRUE(result.value(step).toBool()) << step;
    }
}

// Counts the pad model's button states (each press and release of the
// pad), from the signal each of them raises.
class PadInputCounter {
public:
    explicit PadInputCounter(MenuWalker& walker)
        : control_(qobject_cast<ISlewingControl*>(walker.eval("inj_slewingControl").value<QObject*>()))
    {
        if (control_)
            QObject::connect(control_, &ISlewingControl::enButtonChanged, control_, [this] { ++count_; });
        else
            walker.problems << "no slewing control";
    }
    int count() const { return count_; }

private:
    ISlewingControl* control_;
    int count_ = 0;
};

// A right arrow held down as the window has the keyboard again: its
// repeats come as a release and a press, both marked.
void markedRepeatsOfTheRightArrow()
{
    for (int i = 0; i < 3; ++i) {
        keyToTheActiveWindow(Qt::Key_Right, QEvent::KeyRelease, QString(), true);
        keyToTheActiveWindow(Qt::Key_Right, QEvent::KeyPress, QString(), true);
    }
}

// A right arrow still held as the keyboard came back: its repeats, then its
// release, once the pad has taken it as real. Into `result`, the pad's
// presses and releases during the repeats and after the release.
void heldAcrossThenLetGo(MenuWalker& walker, const PadInputCounter& pad, QJsonObject& result)
{
    const int before = pad.count();
    markedRepeatsOfTheRightArrow();
    result["padInputsHeldAcross"] = pad.count() - before;
    keyToTheActiveWindow(Qt::Key_Right, QEvent::KeyRelease);
    walker.settle([&] { return walker.eval("inj_mainFooter.releasePending === 0").toBool(); });
    result["padInputsHeldAcrossReleased"] = pad.count() - before;
}

// The right arrow held on an X11 server with key auto-repeat on: after its
// press, its repeats come as a release and a press at once, neither marked
// as a repeat. It slews the first axis by hand from its press to its end,
// the real release or a switch to another program's window (the release
// then goes to that window): one press and one release reach the pad's
// model, one start and one stop the controller over UDP.
TEST(WholeApplication, AHeldArrowKeySlewsOnceFromItsPressToItsEnd)
{
    const char* const endings[] = {"released", "window in the background"};
    for (const char* ending : endings) {
        SCOPED_TRACE(ending);
        const bool released = QString(ending) == "released";
        Telk::Test::MountUnderTest* under = nullptr;
        const QJsonObject result = runOnMount(
            Telk::Test::MountKind::Udp,
            [&under, released](MenuWalker& walker, QJsonObject& result) {
                WindowInTheBackground user(walker);
                result["front"] = user.toFront();
                IMount* const mount = pagesMount(walker);
                if (!mount)
                    return;
                PadInputCounter pad(walker);
                MountTest::SimulatedController& controller = *under->controller();
                const auto running = [&] { return controller.runningSpeed(0).has_value(); };
                result["stoodBefore"] = !controller.moving(0);
                under->fake()->clearFrames();
                keyToTheActiveWindow(Qt::Key_Right);
                result["slewing"] = walker.settle(running);
                for (int i = 0; i < 8; ++i) {
                    keyToTheActiveWindow(Qt::Key_Right, QEvent::KeyRelease);
                    keyToTheActiveWindow(Qt::Key_Right);
                    // Whatever the pair started has reached the controller.
                    walker.settle([&] { return running() && mount->manualSlewDirection(AXIS1) == 1; });
                }
                result["padInputsWhileHeld"] = pad.count();
                if (released)
                    keyToTheActiveWindow(Qt::Key_Right, QEvent::KeyRelease);
                else
                    result["background"] = user.toBackground();
                result["stopped"] = walker.settle(
                    [&] { return mount->manualSlewDirection(AXIS1) == 0 && !controller.moving(0); });
                result["padInputs"] = pad.count();
                // The first axis's motion commands; a frame sent again at
                // once (its answer was late) counts once.
                std::vector<std::string> motion;
                for (const std::string& frame : under->fake()->frames()) {
                    const bool axis1Motion = frame.size() >= 3 && frame[0] == ':'
                        && std::string("GIJK").find(frame[1]) != std::string::npos && frame[2] == '1';
                    if (axis1Motion && (motion.empty() || motion.back() != frame))
                        motion.push_back(frame);
                }
                result["starts"] = static_cast<int>(std::count(motion.begin(), motion.end(), ":J1"));
                result["stops"] = static_cast<int>(std::count(motion.begin(), motion.end(), ":K1"));
            },
            [&under](Telk::Test::MountUnderTest& mount) { under = &mount; });
        ASSERT_FALSE(result.isEmpty()) << "the application crashed";
        expectCleanRun(result);
        EXPECT_TRUE(result.value("front").toBool());
        EXPECT_TRUE(result.value("stoodBefore").toBool());
        EXPECT_TRUE(result.value("slewing").toBool()) << "the arrow did not slew";
        EXPECT_EQ(result.value("padInputsWhileHeld").toInt(-1), 1) << "presses and releases while held";
        if (!released) {
            EXPECT_TRUE(result.value("background").toBool());
        }
        EXPECT_TRUE(result.value("stopped").toBool()) << "the axis slews on";
        EXPECT_EQ(result.value("padInputs").toInt(-1), 2);
        EXPECT_EQ(result.value("starts").toInt(-1), 1) << "starts on the wire";
        EXPECT_EQ(result.value("stops").toInt(-1), 1) << "stops on the wire";
        RecordProperty(std::string("padInputs/") + ending, result.value("padInputs").toInt(-1));
        RecordProperty(std::string("starts/") + ending, result.value("starts").toInt(-1));
    }
}

// The window coming back after a switch to another program's window made
// while the right arrow was held and repeating (X11 sends each repeat as a
// release and a press, both marked): the key's release went to that
// window, and X11 marks the key's next press here as a repeat too, alone.
// Each such press after a return slews the first axis by hand. A key held
// down across the switch and back repeats as marked pairs only: it moves
// nothing until it is pressed again.
TEST(WholeApplication, APressAfterComingBackSlewsAndAKeyHeldAcrossDoesNot)
{
    constexpr int kReturns = 5;
    const QJsonObject result = runOnMount(Telk::Test::MountKind::Emulated, [](MenuWalker& walker, QJsonObject& result) {
        WindowInTheBackground user(walker);
        result["front"] = user.toFront();
        IMount* const mount = pagesMount(walker);
        if (!mount)
            return;
        PadInputCounter pad(walker);
        const auto direction = [mount] { return mount->manualSlewDirection(AXIS1); };
        // Held until it repeats, then the switch to the other window and
        // back: the axis stops as the window goes to the background.
        const auto heldAcrossASwitch = [&] {
            markedRepeatsOfTheRightArrow();
            if (!user.toBackground() || !walker.settle([&] { return direction() == 0; }) || !user.toFront()) {
                walker.problems << "the switch to the other window and back failed";
                return false;
            }
            return true;
        };

        keyToTheActiveWindow(Qt::Key_Right);
        if (!walker.settle([&] { return direction() == 1; })) {
            walker.problems << "the first press did not slew";
            return;
        }
        if (!heldAcrossASwitch())
            return;
        int slewed = 0;
        for (int i = 0; i < kReturns; ++i) {
            const int before = pad.count();
            keyToTheActiveWindow(Qt::Key_Right, QEvent::KeyPress, QString(), true);
            if (pad.count() > before && walker.settle([&] { return direction() == 1; }))
                ++slewed;
            if (!heldAcrossASwitch())
                return;
        }
        result["slewedAfterReturns"] = slewed;

        // Still held as the window came back: its repeats, then its release.
        heldAcrossThenLetGo(walker, pad, result);
        result["stoodHeldAcross"] = direction() == 0;

        // Pressed again, it slews until let go.
        keyToTheActiveWindow(Qt::Key_Right);
        result["slewedPressedAgain"] = walker.settle([&] { return direction() == 1; });
        keyToTheActiveWindow(Qt::Key_Right, QEvent::KeyRelease);
        result["stoppedPressedAgain"] = walker.settle([&] { return direction() == 0; });
    });
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    expectCleanRun(result);
    EXPECT_TRUE(result.value("front").toBool());
    EXPECT_EQ(result.value("slewedAfterReturns").toInt(-1), kReturns) << "presses after a return that slewed";
    RecordProperty("slewedAfterReturns", result.value("slewedAfterReturns").toInt(-1));
    EXPECT_EQ(result.value("padInputsHeldAcross").toInt(-1), 0) << "a key held across the return pressed a button";
    EXPECT_EQ(result.value("padInputsHeldAcrossReleased").toInt(-1), 0);
    EXPECT_TRUE(result.value("stoodHeldAcross").toBool());
    EXPECT_TRUE(result.value("slewedPressedAgain").toBool());
    EXPECT_TRUE(result.value("stoppedPressedAgain").toBool());
}

// The keyboard focus leaving the window and coming back, as the X11
// platform reads it from the window system and hands it to the
// application's native event filters: a focus loss and a focus gain. The
// platform tells the window nothing of a loss this short (it deactivates a
// window only once the focus has stayed away for a while); here the events
// reach only the filters and the window stays active throughout, so what
// the loss lets go is let go by what reads the filters' events.
void briefLossOfTheKeyboard(QWindow* window)
{
    const auto tell = [window](std::uint8_t type) {
        xcb_focus_in_event_t event{};
        event.response_type = type;
        event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
        event.event = static_cast<xcb_window_t>(window->winId());
        event.mode = XCB_NOTIFY_MODE_NORMAL;
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
    };
    tell(XCB_FOCUS_OUT);
    tell(XCB_FOCUS_IN);
}

// The right arrow held while another window takes the keyboard for a
// moment too short for the platform to deactivate this one, and let go
// there: the first axis stops as the keyboard goes (the controller over
// UDP stops moving). An arrow held across such a moment repeats as marked
// pairs once the keyboard is back and moves nothing until it is pressed
// again; pressed again, it slews until let go.
TEST(WholeApplication, AnArrowLetGoWhileAnotherWindowBrieflyHadTheKeyboardStopsItsAxis)
{
    for (const auto kind : {Telk::Test::MountKind::Emulated, Telk::Test::MountKind::Udp}) {
        SCOPED_TRACE(kind == Telk::Test::MountKind::Udp ? "over UDP" : "emulated");
        Telk::Test::MountUnderTest* under = nullptr;
        const QJsonObject result = runOnMount(
            kind,
            [&under](MenuWalker& walker, QJsonObject& result) {
                WindowInTheBackground user(walker);
                result["front"] = user.toFront();
                IMount* const mount = pagesMount(walker);
                if (!mount)
                    return;
                PadInputCounter pad(walker);
                MountTest::SimulatedController* const controller = under->controller();
                const auto stands = [&] {
                    return mount->manualSlewDirection(AXIS1) == 0 && !(controller && controller->moving(0));
                };
                const auto slews = [&] { return walker.settle([&] { return mount->manualSlewDirection(AXIS1) == 1; }); };

                keyToTheActiveWindow(Qt::Key_Right);
                result["slewed"] = slews();
                briefLossOfTheKeyboard(walker.window());
                // Its release went to the other window.
                result["stopped"] = walker.settle(stands);

                // Held across such a moment: its repeats once back.
                keyToTheActiveWindow(Qt::Key_Right);
                result["slewedHeldAcross"] = slews();
                briefLossOfTheKeyboard(walker.window());
                result["stoppedHeldAcross"] = walker.settle(stands);
                heldAcrossThenLetGo(walker, pad, result);
                result["stoodHeldAcross"] = stands();

                keyToTheActiveWindow(Qt::Key_Right);
                result["slewedPressedAgain"] = slews();
                keyToTheActiveWindow(Qt::Key_Right, QEvent::KeyRelease);
                result["stoppedPressedAgain"] = walker.settle(stands);
            },
            [&under](Telk::Test::MountUnderTest& mount) { under = &mount; });
        ASSERT_FALSE(result.isEmpty()) << "the application crashed";
        expectCleanRun(result);
        for (const char* step : {"front", "slewed", "stopped", "slewedHeldAcross", "stoppedHeldAcross",
                                 "stoodHeldAcross", "slewedPressedAgain", "stoppedPressedAgain"})
            EXPECT_TRUE(result.value(step).toBool()) << step;
        EXPECT_EQ(result.value("padInputsHeldAcross").toInt(-1), 0) << "a key held across the loss pressed a button";
        EXPECT_EQ(result.value("padInputsHeldAcrossReleased").toInt(-1), 0);
    }
}

// The right arrow held as a dialog opens (the connection's, from the
// header) stops its axis as the dialog takes the keys: the key's release
// goes to the dialog, never to the pad. Once the dialog has closed
// (Escape), the arrow slews again until let go.
TEST(WholeApplication, AnArrowHeldAsADialogOpensStopsItsAxis)
{
    const QJsonObject result = runOnMount(Telk::Test::MountKind::Emulated, [](MenuWalker& walker, QJsonObject& result) {
        WindowInTheBackground user(walker);
        result["front"] = user.toFront();
        IMount* const mount = pagesMount(walker);
        if (!mount)
            return;
        const auto direction = [mount] { return mount->manualSlewDirection(AXIS1); };
        const auto dialogOpen = [&] { return walker.eval("mainHeader.popupConnectOpened").toBool(); };
        keyToTheActiveWindow(Qt::Key_Right);
        result["slewed"] = walker.settle([&] { return direction() == 1; });
        QMetaObject::invokeMethod(walker.inWindow("sessionButton"), "clicked");
        result["dialogOpened"] = walker.settle(dialogOpen);
        result["stoppedAsItOpened"] = walker.settle([&] { return direction() == 0; });
        keyToTheActiveWindow(Qt::Key_Right, QEvent::KeyRelease);
        keyToTheActiveWindow(Qt::Key_Escape);
        keyToTheActiveWindow(Qt::Key_Escape, QEvent::KeyRelease);
        result["dialogClosed"] = walker.settle([&] { return !dialogOpen(); });
        result["stillConnected"] = walker.eval("inj_mountConnection.connected").toBool();
        keyToTheActiveWindow(Qt::Key_Right);
        result["slewedAgain"] = walker.settle([&] { return direction() == 1; });
        keyToTheActiveWindow(Qt::Key_Right, QEvent::KeyRelease);
        result["stoppedAgain"] = walker.settle([&] { return direction() == 0; });
    });
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    expectCleanRun(result);
    for (const char* step :
         {"front", "slewed", "dialogOpened", "stoppedAsItOpened", "dialogClosed", "stillConnected", "slewedAgain",
          "stoppedAgain"})
        EXPECT_TRUE(result.value(step).toBool()) << step;
}

// The game controller's mount keys work the slew pad in front: from the
// main window, the left stick pushed right slews the first axis by hand
// until it comes back. While the trail-points pop-up, which has a pad of
// its own, covers the main window's pad, that pad hears nothing: the
// pop-up's pad holds the direction alone, and the stick still slews and
// stops the axis.
TEST(WholeApplication, TheGameControllersMountKeysWorkThePadInFront)
{
    const QJsonObject result = runOnMount(Telk::Test::MountKind::Emulated, [](MenuWalker& walker, QJsonObject& result) {
        IMount* const mount = pagesMount(walker);
        auto* listener =
            qobject_cast<HandleControllerListener*>(walker.eval("inj_handleControllerListener").value<QObject*>());
        if (!mount || !listener) {
            walker.problems << "no game controller listener";
            return;
        }
        // The stick's deflection, as the controller reports it.
        const auto stick = [listener](float value) {
            listener->handleControllerEvent(HandleController::HandleControllerKey::JOYSTICK_LEFT_X,
                                            HandleController::HandleControllerAction::UP, value);
        };
        const auto direction = [mount] { return mount->manualSlewDirection(AXIS1); };
        // Whether the main window's pad, or the pop-up's, holds the right
        // button.
        const auto mainPadHolds = [&walker] { return walker.eval("inj_mainFooter.buttonDown[0] === true").toBool(); };
        const auto popUpPadHolds = [&walker] {
            QObject* pad = walker.inWindow("trailPointsPad");
            return pad && pad->property("buttonDown").toList().value(0).toBool();
        };

        stick(1.0f);
        result["slewed"] = walker.settle([&] { return direction() == 1; });
        result["mainPadHeld"] = mainPadHolds();
        stick(0.0f);
        result["stopped"] = walker.settle([&] { return direction() == 0; });

        walker.eval("trailPointsPopup.open()");
        result["popUpOpened"] = walker.settle([&] { return walker.eval("trailPointsPopup.opened").toBool(); });
        stick(1.0f);
        result["slewedUnderThePopUp"] = walker.settle([&] { return direction() == 1; });
        result["popUpPadHeld"] = popUpPadHolds();
        result["mainPadHeldUnderThePopUp"] = mainPadHolds();
        stick(0.0f);
        result["stoppedUnderThePopUp"] = walker.settle([&] { return direction() == 0; });
        walker.eval("trailPointsPopup.close()");
        result["popUpClosed"] = walker.settle([&] { return !walker.eval("trailPointsPopup.visible").toBool(); });
    });
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    expectCleanRun(result);
    for (const char* step : {"slewed", "mainPadHeld", "stopped", "popUpOpened", "slewedUnderThePopUp", "popUpPadHeld",
                             "stoppedUnderThePopUp", "popUpClosed"})
        EXPECT_TRUE(result.value(step).toBool()) << step;
    EXPECT_FALSE(result.value("mainPadHeldUnderThePopUp").toBool(true)) << "the covered pad heard the controller";
}

// A trail the window shows tracking, over the serial line, when its
// controller is lost: the line hangs up, or the controller falls silent
// until the watch finds it lost. The controller has taken the trail's first
// points and answers none after them. The session takes the mount from the
// pages; the trail pop-up stays up and shows the trail ended with the
// loss's result, within a second of the loss, and its busy wheel stops.
TEST(WholeApplication, ATrailItsControllerLostIsShownEndedInItsPopUp)
{
    for (const bool hangUp : {true, false}) {
        SCOPED_TRACE(hangUp ? "the line hangs up" : "the controller falls silent");
        Telk::Test::MountUnderTest* under = nullptr;
        // The trail frames the controller took, and how many it answers
        // (none: all).
        auto trailFrames = std::make_shared<std::atomic<int>>(0);
        auto answered = std::make_shared<std::atomic<int>>(-1);
        MountRun how;
        how.link.extendedCommands = true;
        const QJsonObject result = runOnMount(
            Telk::Test::MountKind::Serial,
            [&](MenuWalker& walker, QJsonObject& result) {
                IMount* const mount = pagesMount(walker);
                if (!mount)
                    return;
                // Told on the watch's thread as it finds the loss.
                auto foundAt = std::make_shared<std::atomic<qint64>>(0);
                QElapsedTimer clock;
                clock.start();
                QObject::connect(
                    mount, &IMount::controllerAnsweringChanged, mount,
                    [mount, foundAt, clock] {
                        qint64 none = 0;
                        if (mount->controllerGone())
                            foundAt->compare_exchange_strong(none, clock.elapsed() + 1);
                    },
                    Qt::DirectConnection);
                // Thirty points a second apart in observed hour angle and
                // declination, from ten seconds on: high in the night sky.
                TrailPointsParam trail;
                trail.name = "pass";
                trail.coordKind = TrailPointsParam::kHaDecObserved;
                trail.inRadians = false;
                trail.intervalUs = 1000000;
                trail.startUnixMs = under->clock()->unixMs() + 10000;
                for (int i = 0; i < 30; ++i)
                    trail.points.push_back({-10.0 + 0.1 * i, 40.0});
                // The look at the trail buffer and two points are answered,
                // nothing of the trail after them.
                *answered = trailFrames->load() + 3;
                result["started"] = mount->trackTrailPointsAsync(std::move(trail));
                const auto state = [&walker] { return walker.eval("trailPointsPopup.stateText()").toString(); };
                result["shownTracking"] = walker.settle([&] {
                    return trailFrames->load() > answered->load() && walker.eval("trailPointsPopup.opened").toBool()
                           && state() == "Tracking";
                });
                QObject* const busy = walker.inWindow("trailBusy");
                result["turning"] = busy && busy->property("running").toBool();

                qint64 lossAt = clock.elapsed();
                if (hangUp)
                    dynamic_cast<Telk::Test::FakePtyController*>(under->linkEnd())->hangUp();
                else
                    under->controller()->setSilent(true);
                qint64 shownAt = -1;
                result["shownEnded"] = walker.settle([&] {
                    if (shownAt < 0 && walker.eval("trailPointsPopup.finished").toBool())
                        shownAt = clock.elapsed();
                    return shownAt >= 0 && foundAt->load() != 0;
                });
                if (!hangUp)
                    lossAt = foundAt->load() - 1;
                result["lossToShownMs"] = static_cast<int>(shownAt - lossAt);
                result["state"] = state();
                result["turningAfter"] = busy && busy->property("running").toBool();
                result["taken"] = walker.settle([&] { return !walker.eval("inj_mountConnection.connected").toBool(); });
                result["stillUp"] = walker.eval("trailPointsPopup.opened").toBool();
                result["stateWhenTaken"] = state();
            },
            [&under, trailFrames, answered](Telk::Test::MountUnderTest& mount) {
                under = &mount;
                MountTest::SimulatedController* const controller = mount.controller();
                mount.linkEnd()->setHandler([controller, trailFrames, answered](const std::string& f) {
                    const bool trailFrame = f.rfind(":X10E", 0) == 0 || f.rfind(":X10D", 0) == 0;
                    if (trailFrame) {
                        const int n = ++*trailFrames;
                        const int last = answered->load();
                        if (last >= 0 && n > last)
                            return Telk::Test::FakeReply{};
                    }
                    return controller->reply(f);
                });
            },
            how);
        ASSERT_FALSE(result.isEmpty()) << "the application crashed";
        expectCleanRun(result);
        EXPECT_TRUE(result.value("started").toBool());
        ASSERT_TRUE(result.value("shownTracking").toBool()) << "the pop-up never showed the trail tracking";
        EXPECT_TRUE(result.value("turning").toBool());
        ASSERT_TRUE(result.value("shownEnded").toBool()) << "the pop-up still shows the trail running";
        EXPECT_LE(result.value("lossToShownMs").toInt(), 1000);
        std::printf("%s: loss to the pop-up's trail shown ended %d ms\n",
                    hangUp ? "the line hangs up" : "the controller falls silent",
                    result.value("lossToShownMs").toInt());
        RecordProperty(std::string(hangUp ? "hang-up" : "silence") + " lossToShownMs",
                       result.value("lossToShownMs").toInt());
        EXPECT_EQ(result.value("state").toString(), "Communication error");
        EXPECT_FALSE(result.value("turningAfter").toBool()) << "the busy wheel still turns";
        EXPECT_TRUE(result.value("taken").toBool());
        EXPECT_TRUE(result.value("stillUp").toBool());
        EXPECT_EQ(result.value("stateWhenTaken").toString(), "Communication error");
    }
}

// Two trails in a row on the same mount, over the serial line, the pop-up
// up all the while: the first is followed to its end; the second, which
// the mount cannot follow (no point of it can be reached in time), is
// shown as itself from its start: its name and total, no point done, its
// result, and no wheel, whatever the first showed last.
TEST(WholeApplication, EachTrailIsShownInThePopUpAsItself)
{
    MountRun how;
    how.link.extendedCommands = true;
    Telk::Test::MountUnderTest* under = nullptr;
    const QJsonObject result = runOnMount(
        Telk::Test::MountKind::Serial,
        [&](MenuWalker& walker, QJsonObject& result) {
            IMount* const mount = pagesMount(walker);
            if (!mount)
                return;
            const auto eval = [&walker](const char* js) { return walker.eval(js).toString(); };
            // Where the mount points, in observed hour angle and
            // declination (radians).
            const CmdResp<U_ASTRO_COORD> here = mount->readHDObsv();
            result["read"] = here.isOk();
            if (!here.isOk())
                return;
            const auto trail = [&](const char* name, int points, qint64 inMs, double ha, double dec) {
                TrailPointsParam t;
                t.name = name;
                t.coordKind = TrailPointsParam::kHaDecObserved;
                t.inRadians = true;
                t.intervalUs = 20000;
                t.startUnixMs = under->clock()->unixMs() + inMs;
                for (int i = 0; i < points; ++i)
                    t.points.push_back({ha + 0.0001 * i, dec});
                return mount->trackTrailPointsAsync(std::move(t));
            };
            // Where the mount points, twelve seconds ahead: time enough to
            // be there.
            result["firstStarted"] = trail("first", 30, 12000, here.value().coord1, here.value().coord2);
            result["firstEnded"] = walker.settle([&] {
                return walker.eval("trailPointsPopup.opened").toBool() && eval("trailPointsPopup.info ? trailPointsPopup.info.objectName : ''") == "first"
                       && walker.eval("trailPointsPopup.finished").toBool();
            });
            result["firstState"] = eval("trailPointsPopup.stateText()");
            result["firstProgress"] = eval("trailPointsPopup.progressText()");
            // Far from there, due at once: no point can be reached in time.
            result["secondStarted"] = trail("second", 16, 200, here.value().coord1 + 1.5, -0.5);
            result["secondEnded"] = walker.settle([&] {
                return eval("trailPointsPopup.info ? trailPointsPopup.info.objectName : ''") == "second"
                       && walker.eval("trailPointsPopup.finished").toBool();
            });
            result["secondState"] = eval("trailPointsPopup.stateText()");
            result["secondProgress"] = eval("trailPointsPopup.progressText()");
            QObject* const busy = walker.inWindow("trailBusy");
            result["turning"] = !busy || busy->property("running").toBool();
        },
        [&under](Telk::Test::MountUnderTest& mount) { under = &mount; }, how);
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    expectCleanRun(result);
    ASSERT_TRUE(result.value("read").toBool());
    EXPECT_TRUE(result.value("firstStarted").toBool());
    ASSERT_TRUE(result.value("firstEnded").toBool()) << "the first trail was never shown ended";
    EXPECT_EQ(result.value("firstState").toString(), "Successful");
    EXPECT_EQ(result.value("firstProgress").toString(), "30/30\n(100%)");
    EXPECT_TRUE(result.value("secondStarted").toBool());
    ASSERT_TRUE(result.value("secondEnded").toBool()) << "the second trail was never shown ended";
    EXPECT_EQ(result.value("secondState").toString(), "Not followed: no point could be reached in time");
    EXPECT_EQ(result.value("secondProgress").toString(), "0/16\n(0%)");
    EXPECT_FALSE(result.value("turning").toBool()) << "the busy wheel turns for a trail that has ended";
}

// Typing into the named stars' search field: the arrows the field leaves
// (up and down, right at the end of its text) and "+" typed into it move
// nothing and change no speed; once the page is left, the field with it,
// the same arrow slews by hand until it is let go.
TEST(WholeApplication, KeysTypedIntoAFieldMoveNothing)
{
    const QJsonObject result = runOnMount(Telk::Test::MountKind::Emulated, [](MenuWalker& walker, QJsonObject& result) {
        WindowInTheBackground user(walker);
        result["front"] = user.toFront();
        IMount* const mount = pagesMount(walker);
        if (!mount)
            return;
        PadInputCounter pad(walker);
        if (!walker.open("Star", [&] { walker.activateEntry("Star"); })
            || !walker.open("Named Star", [&] { walker.activateEntry("Named Star"); }))
            return;
        auto* field = qobject_cast<QQuickItem*>(walker.onTop("searchField"));
        if (!field) {
            walker.problems << "no search field";
            return;
        }
        field->forceActiveFocus(Qt::MouseFocusReason);
        result["fieldHasTheKeys"] = field->hasActiveFocus();
        const int rate = walker.eval("inj_slewingControl.intRate").toInt();
        const auto type = [](int key, const QString& text = QString()) {
            keyToTheActiveWindow(key, QEvent::KeyPress, text);
            keyToTheActiveWindow(key, QEvent::KeyRelease, text);
        };
        type(Qt::Key_C, "C");
        type(Qt::Key_A, "a");
        QStringList moved;
        const std::pair<int, const char*> arrows[] = {
            {Qt::Key_Up, "up"}, {Qt::Key_Down, "down"}, {Qt::Key_Right, "right"}, {Qt::Key_Left, "left"}};
        for (const auto& [key, name] : arrows) {
            keyToTheActiveWindow(key);
            if (mount->manualSlewDirection(AXIS1) != 0 || mount->manualSlewDirection(AXIS2) != 0)
                moved << name;
            keyToTheActiveWindow(key, QEvent::KeyRelease);
        }
        type(Qt::Key_End);
        type(Qt::Key_Plus, "+");
        type(Qt::Key_Minus, "-");
        result["movedBy"] = moved.join(' ');
        result["padInputsWhileTyping"] = pad.count();
        result["rateStepped"] = walker.eval("inj_slewingControl.intRate").toInt() != rate;
        result["text"] = field->property("text").toString();

        walker.back("Named Star");
        result["fieldLetGo"] = !field->hasActiveFocus();
        keyToTheActiveWindow(Qt::Key_Up);
        result["slewed"] = walker.settle([&] { return mount->manualSlewDirection(AXIS2) == 1; });
        keyToTheActiveWindow(Qt::Key_Up, QEvent::KeyRelease);
        result["stopped"] = walker.settle([&] { return mount->manualSlewDirection(AXIS2) == 0; });
        result["padInputs"] = pad.count();
    });
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    expectCleanRun(result);
    EXPECT_TRUE(result.value("front").toBool());
    EXPECT_TRUE(result.value("fieldHasTheKeys").toBool());
    EXPECT_EQ(result.value("movedBy").toString().toStdString(), "") << "arrow keys that slewed while typing";
    EXPECT_EQ(result.value("padInputsWhileTyping").toInt(-1), 0);
    EXPECT_FALSE(result.value("rateStepped").toBool());
    EXPECT_EQ(result.value("text").toString().toStdString(), "Ca+-");
    EXPECT_TRUE(result.value("fieldLetGo").toBool());
    EXPECT_TRUE(result.value("slewed").toBool()) << "the arrow did not slew once the field was gone";
    EXPECT_TRUE(result.value("stopped").toBool());
    EXPECT_EQ(result.value("padInputs").toInt(-1), 2);
}

// What is wrong with the rows the pick list on top shows: a right-hand
// text narrower than it needs (cut short) or running past the row.
// The application lets go of the mount while its first axis moves, over
// the real UDP link to the simulated controller: ended in order (the
// window's close as the window manager asks it, SIGTERM as at log-out) or
// by a Disconnect. What only the application would end is ended first: a
// slew held by the right arrow, a client's MoveAxis, a guide pulse under
// way. The controller has taken it by the time the application has
// returned (or the session has ended): the axis stands, or runs at the
// tracking speed where tracking is on. A controller that does not answer
// holds the end up for a short bound only.
TEST(WholeApplication, LettingGoOfTheMountEndsWhatOnlyTheApplicationWouldEnd)
{
    enum class Motion { Arrow, MoveAxis, Pulse };
    enum class Ending { Close, Sigterm, Disconnect };
    const struct {
        const char* what;
        Motion motion;
        bool tracking;
        Ending ending;
        bool silent;
        bool lossy;
    } cases[] = {
        {"the arrow, the window's close", Motion::Arrow, false, Ending::Close, false, false},
        {"the arrow, SIGTERM", Motion::Arrow, false, Ending::Sigterm, false, false},
        {"the arrow, tracking on, a lossy link, the window's close", Motion::Arrow, true, Ending::Close, false, true},
        {"a client's MoveAxis, SIGTERM", Motion::MoveAxis, false, Ending::Sigterm, false, false},
        {"a client's MoveAxis, tracking on, the window's close", Motion::MoveAxis, true, Ending::Close, false,
         false},
        {"a client's MoveAxis, a Disconnect", Motion::MoveAxis, false, Ending::Disconnect, false, false},
        {"a guide pulse, tracking on, SIGTERM", Motion::Pulse, true, Ending::Sigterm, false, false},
        {"the arrow, the controller silent, the window's close", Motion::Arrow, false, Ending::Close, true, false},
        {"a client's MoveAxis, the controller silent, a Disconnect", Motion::MoveAxis, false, Ending::Disconnect, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint16_t textPort = Telk::Test::freePort();
        Telk::Test::MountUnderTest* under = nullptr;
        QElapsedTimer ended;
        // Where the first axis is: its speed (0 standing, or going to a
        // target), into the result under `key`.
        const auto axisInto = [&under](QJsonObject& result, const QString& key) {
            const std::optional<double> speed = under->controller()->runningSpeed(0);
            result[key + "Moving"] = under->controller()->moving(0);
            result[key + "Speed"] = speed ? *speed : 0.0;
        };
        MountRun how;
        if (c.lossy)
            how.link = Telk::Test::MountUnderTest::lossyLink();
        how.settings = {{"server.mza.port", int(textPort)}};
        how.afterEnd = [&](Telk::Test::MountUnderTest&, QJsonObject& result) {
            result["exitMs"] = ended.isValid() ? static_cast<int>(ended.elapsed()) : -1;
            axisInto(result, "afterEnd");
        };
        const QJsonObject result = runOnMount(
            Telk::Test::MountKind::Udp,
            [&](MenuWalker& walker, QJsonObject& result) {
                IMount* const mount = pagesMount(walker);
                if (!mount)
                    return;
                MountTest::SimulatedController& controller = *under->controller();
                std::optional<double> tracking;
                if (c.tracking) {
                    mount->setTrackingEnabled(true);
                    walker.settle([&] { return (tracking = controller.runningSpeed(0)).has_value(); });
                    result["trackingSpeed"] = tracking ? *tracking : 0.0;
                }
                WindowInTheBackground user(walker);
                Telk::Test::UdpClient text(textPort);
                switch (c.motion) {
                case Motion::Arrow:
                    result["front"] = user.toFront();
                    keyToTheActiveWindow(Qt::Key_Right);
                    break;
                case Motion::MoveAxis:
                    result["reply"] = QString::fromStdString(text.request("MoveAxis,0,4").value_or("<none>"));
                    break;
                case Motion::Pulse:
                    result["reply"] = QString::fromStdString(text.request("PulseGuide,2,5000").value_or("<none>"));
                    break;
                }
                // Off the tracking speed (or off standing): the motion runs.
                result["moved"] = walker.settle([&] {
                    const std::optional<double> s = controller.runningSpeed(0);
                    return s && (tracking ? std::abs(*s - *tracking) > 0.2 * std::abs(*tracking) : *s != 0);
                });
                if (c.silent)
                    controller.setSilent(true);
                QWindow* const window = walker.window();
                ended.start();
                switch (c.ending) {
                case Ending::Close: window->close(); break;
                case Ending::Sigterm:
                    ::kill(::getpid(), SIGTERM);
                    result["closedBySignal"] = walker.settle([&] { return !window->isVisible(); });
                    break;
                case Ending::Disconnect:
                    walker.eval("inj_iConnectable.startNextAction()");
                    result["disconnected"] = walker.settle([&] {
                        return walker.eval("inj_iConnectable.statusText === 'Disconnected' && !inj_iConnectable.busy")
                            .toBool();
                    });
                    axisInto(result, "afterDisconnect");
                    result["keptMessage"] = walker.eval("inj_uiBlockingMessage.messageText").toString();

                    break;
                }
            },
            [&under](Telk::Test::MountUnderTest& mount) { under = &mount; }, how);
        ASSERT_FALSE(result.isEmpty()) << "the application crashed";
        expectCleanRun(result);
        EXPECT_TRUE(result.value("moved").toBool()) << "the motion never ran";
        if (c.motion == Motion::Arrow)
            EXPECT_TRUE(result.value("front").toBool());
        else if (c.motion == Motion::MoveAxis)
            EXPECT_EQ(result.value("reply").toString(), "Ok,MoveAxis");
        else
            EXPECT_EQ(result.value("reply").toString(), "Ok,PulseGuide");
        if (c.ending == Ending::Sigterm)
            EXPECT_TRUE(result.value("closedBySignal").toBool());
        const QString after = c.ending == Ending::Disconnect ? "afterDisconnect" : "afterEnd";
        if (c.ending == Ending::Disconnect) {
            EXPECT_TRUE(result.value("disconnected").toBool());
            // The window keeps it up when the controller never took the
            // stop, and only then.
            EXPECT_EQ(result.value("keptMessage").toString().toStdString(),
                      c.silent ? std::string(IConnectable::kStopNotConfirmed) : std::string());
        }
        if (c.silent) {
            // The bound only guards an end that waits for the controller.
            EXPECT_LT(result.value("exitMs").toInt(), 10000);
            RecordProperty(std::string("exitMs/") + c.what, result.value("exitMs").toInt());
        } else if (c.tracking) {
            const double tracking = result.value("trackingSpeed").toDouble();
            EXPECT_NE(tracking, 0.0);
            EXPECT_NEAR(result.value(after + "Speed").toDouble(), tracking, 0.02 * std::abs(tracking))
                << "not back to tracking";
        } else {
            EXPECT_FALSE(result.value(after + "Moving").toBool()) << "the axis moves on";
        }
    }
}

// The end over a serial line, both axes slewing (two arrows held, or a
// client's MoveAxis on each), the controller falling silent, a SIGTERM:
// the stops it never takes are resent until the end's let-go is over, and
// the application then ends normally, nothing the link's threads use going
// while they still run. Opening the line warned nothing either.
TEST(WholeApplication, AnEndOverASerialLineWithTheControllerSilentEndsNormally)
{
    enum class Motion { Arrows, MoveAxis };
    const struct {
        const char* what;
        Motion motion;
    } cases[] = {
        {"two arrows held", Motion::Arrows},
        {"a client's MoveAxis on each axis", Motion::MoveAxis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint16_t textPort = Telk::Test::freePort();
        Telk::Test::MountUnderTest* under = nullptr;
        std::shared_ptr<Telk::Test::QtMessageCapture> qt;
        QElapsedTimer ended;
        MountRun how;
        how.settings = {{"server.mza.port", int(textPort)}};
        how.afterEnd = [&](Telk::Test::MountUnderTest&, QJsonObject& result) {
            result["exitMs"] = ended.isValid() ? static_cast<int>(ended.elapsed()) : -1;
            QStringList notifiers;
            for (const QString& m : qt->messages())
                if (m.contains(QLatin1String("QSocketNotifier")))
                    notifiers << m;
            result["notifierWarnings"] = notifiers.join(QLatin1String("; "));
        };
        const QJsonObject result = runOnMount(
            Telk::Test::MountKind::Serial,
            [&](MenuWalker& walker, QJsonObject& result) {
                MountTest::SimulatedController& controller = *under->controller();
                WindowInTheBackground user(walker);
                Telk::Test::UdpClient text(textPort);
                if (c.motion == Motion::Arrows) {
                    result["front"] = user.toFront();
                    keyToTheActiveWindow(Qt::Key_Right);
                    keyToTheActiveWindow(Qt::Key_Up);
                } else {
                    result["front"] = true;
                    QStringList replies;
                    for (const char* ask : {"MoveAxis,0,4", "MoveAxis,1,4"})
                        replies << QString::fromStdString(text.request(ask).value_or("<none>"));
                    result["replies"] = replies.join(QLatin1Char(' '));
                }
                result["moved"] = walker.settle([&] { return controller.moving(0) && controller.moving(1); });
                controller.setSilent(true);
                QWindow* const window = walker.window();
                ended.start();
                ::kill(::getpid(), SIGTERM);
                result["closedBySignal"] = walker.settle([&] { return !window->isVisible(); });
            },
            [&](Telk::Test::MountUnderTest& mount) {
                under = &mount;
                qt = std::make_shared<Telk::Test::QtMessageCapture>();
            },
            how);
        ASSERT_FALSE(result.isEmpty()) << "the application crashed";
        expectCleanRun(result);
        EXPECT_TRUE(result.value("front").toBool());
        if (c.motion == Motion::MoveAxis) {
            EXPECT_EQ(result.value("replies").toString(), "Ok,MoveAxis Ok,MoveAxis");
        }
        EXPECT_TRUE(result.value("moved").toBool()) << "both axes never slewed";
        EXPECT_TRUE(result.value("closedBySignal").toBool());
        EXPECT_LT(result.value("exitMs").toInt(), 10000);
        EXPECT_EQ(result.value("notifierWarnings").toString().toStdString(), "");
        RecordProperty(std::string("exitMs/") + c.what, result.value("exitMs").toInt());
    }
}

// The application ended while it connects to the mount, over UDP and over a
// serial line. The connect found the second axis slewing and stopped it, and
// the controller loses every stop of that axis, so the connect waits on
// while the stop is sent again: what the connect logs and the stops the
// controller lost show it under way when the window is closed. The end
// cancels the connect, ends what it still exchanges on the link and waits
// for its threads: the application returns 0 and leaves no thread running.
TEST(WholeApplication, AnEndDuringAConnectEndsNormallyAndLeavesNoThreadOnTheLink)
{
    for (const Telk::Test::MountKind kind : {Telk::Test::MountKind::Udp, Telk::Test::MountKind::Serial}) {
        SCOPED_TRACE(Telk::Test::nameOf(kind));
        auto stopsLost = std::make_shared<std::atomic<int>>(0);
        std::vector<std::string> before;
        std::shared_ptr<Telk::Test::LogCapture> log;
        MountRun how;
        how.connectFirst = false;
        how.afterEnd = [&](Telk::Test::MountUnderTest&, QJsonObject& result) {
            QStringList left;
            for (const std::string& name : threadsAddedSince(before))
                left << QString::fromStdString(name);
            result["threadsLeft"] = left.join(QLatin1String(", "));
            result["connectCancelled"] = log->contains("Mount: the connect is cancelled");
            result["leftRunning"] = log->contains("left running");
        };
        const QJsonObject result = runOnMount(
            kind,
            [&](MenuWalker& walker, QJsonObject& result) {
                result["connectStarted"] = walker.startConnect();
                result["underWay"] = walker.settle([&] { return stopsLost->load() > 0; })
                                     && log->contains("Mount: the second axis is stopped")
                                     && !walker.eval("inj_mountConnection.connected").toBool();
            },
            [&](Telk::Test::MountUnderTest& mount) {
                MountTest::SimulatedController* const controller = mount.controller();
                controller->runAt(1, 4000);
                mount.linkEnd()->setHandler([controller, stopsLost](const std::string& frame) {
                    if (frame.size() >= 3 && (frame[1] == 'K' || frame[1] == 'L') && frame[2] == '2') {
                        ++*stopsLost;
                        return Telk::Test::FakeReply{};
                    }
                    return controller->reply(frame);
                });
                log = std::make_shared<Telk::Test::LogCapture>();
                before = threadNames();
            },
            how);
        ASSERT_FALSE(result.isEmpty()) << "the application crashed";
        EXPECT_EQ(result.value("exitCode").toInt(-99), 0);
        for (const QJsonValue& w : result.value("warnings").toArray())
            ADD_FAILURE() << "warning: " << w.toString().toStdString();
        for (const QJsonValue& p : result.value("problems").toArray())
            ADD_FAILURE() << p.toString().toStdString();
        EXPECT_TRUE(result.value("drawn").toBool());
        EXPECT_TRUE(result.value("connectStarted").toBool());
        EXPECT_TRUE(result.value("underWay").toBool()) << "the end did not come during the connect";
        EXPECT_TRUE(result.value("connectCancelled").toBool());
        EXPECT_FALSE(result.value("leftRunning").toBool()) << "the end gave up on a thread on the link";
        EXPECT_EQ(result.value("threadsLeft").toString().toStdString(), "");
    }
}

// A click of the mouse on the item, as the user's, through the window: a
// modal pop-up takes what falls outside it.
void clickOn(QQuickWindow* window, QQuickItem* item)
{
    if (!item)
        return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// The visible item of that object name that reads `text` (pop-ups
// included); null when there is none.
QQuickItem* shownReading(QQuickItem* item, const char* name, const QString& text)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == QLatin1String(name) && item->property("text").toString() == text)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shownReading(child, name, text))
            return found;
    return nullptr;
}

// Over a serial line, with a hand slew running, the user disconnects in
// the connect dialog, and presses the header's session button with the
// mouse as soon as it reads "Connect": the press opens a session, which
// connects (the mode answered), round after round. The controller takes
// its stops a moment late, so that the let-go lasts a while: meanwhile the
// dialog, which covers the window, says "Disconnecting", and so does the
// header.
TEST(WholeApplication, TheHeadersConnectPressedAsSoonAsItReadsSoAfterADisconnectConnects)
{
    constexpr int kRounds = 5;
    const auto slowStops = std::make_shared<std::atomic<bool>>(false);
    const auto prepare = [slowStops](Telk::Test::MountUnderTest& mount) {
        Telk::Test::FakeMotorController* const line = mount.linkEnd();
        MountTest::SimulatedController* const controller = mount.controller();
        line->setHandler([controller, slowStops](const std::string& frame) {
            Telk::Test::FakeReply reply = controller->reply(frame);
            if (slowStops->load() && frame.size() > 1 && (frame[1] == 'K' || frame[1] == 'L'))
                reply.delayMs = 150;
            return reply;
        });
    };
    MountRun how;
    // Each reply is waited for a second: the late stop is taken at its
    // first send.
    how.settings = {{"cxn.resends", 1000}};
    const QJsonObject result = runOnMount(
        Telk::Test::MountKind::Serial,
        [slowStops](MenuWalker& walker, QJsonObject& result) {
            auto* const session = qobject_cast<IConnectable*>(walker.eval("inj_iConnectable").value<QObject*>());
            if (!session) {
                walker.problems << "no connect session";
                return;
            }
            const auto started = std::make_shared<int>(0);
            const QMetaObject::Connection counting =
                QObject::connect(session, &IConnectable::sessionStarted, session, [started] { ++*started; });
            QQuickWindow* const window = walker.window();
            auto* const header = qobject_cast<QQuickItem*>(walker.inWindow("sessionButton"));
            const auto headerReads = [header] { return header->property("text").toString(); };
            QJsonArray rounds;
            for (int round = 0; round < kRounds; ++round) {
                QJsonObject seen;
                IMount* const mount = pagesMount(walker);
                if (!mount)
                    break;
                slowStops->store(false);
                // The mode question gone, its fade too: until then it takes
                // a press outside it.
                walker.settle([&] {
                    auto* const eq = qobject_cast<QQuickItem*>(walker.inWindow("eqButton"));
                    return !eq || !eq->isVisible();
                });
                seen["slewing"] = mount->slewAxisAsync(AXIS1, 0.01)
                                  && walker.settle([&] { return mount->manualSlewDirection(AXIS1) != 0; });
                clickOn(window, header);
                seen["dialogOpened"] = walker.settle([&] {
                    return !!shownReading(window->contentItem(), "nextButton", QStringLiteral("Disconnect"));
                });
                slowStops->store(true);
                clickOn(window, shownReading(window->contentItem(), "nextButton", QStringLiteral("Disconnect")));
                // What the header read while the session let the mount go.
                QStringList whileLettingGo;
                seen["offered"] = walker.settle([&] {
                    if (session->disconnecting() && !whileLettingGo.contains(headerReads()))
                        whileLettingGo << headerReads();
                    return headerReads() == QStringLiteral("Connect");
                });
                seen["whileLettingGo"] = QJsonArray::fromStringList(whileLettingGo);
                const int before = *started;
                clickOn(window, header);
                seen["taken"] = *started == before + 1;
                seen["connected"] = *started == before + 1 && walker.answerMode() && walker.waitConnected();
                rounds.append(seen);
                if (!seen["connected"].toBool())
                    break;
            }
            QObject::disconnect(counting);
            result["rounds"] = rounds;
        },
        prepare, how);
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    expectCleanRun(result);
    const QJsonArray rounds = result.value("rounds").toArray();
    int takenAtOnce = 0;
    for (int i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE("round " + std::to_string(i + 1));
        const QJsonObject seen = rounds.at(i).toObject();
        EXPECT_TRUE(seen.value("slewing").toBool());
        EXPECT_TRUE(seen.value("dialogOpened").toBool());
        EXPECT_TRUE(seen.value("offered").toBool()) << "the header never read Connect";
        EXPECT_EQ(seen.value("whileLettingGo").toVariant().toStringList().join(", ").toStdString(), "Disconnecting")
            << "what the header read while the session let the mount go";
        EXPECT_TRUE(seen.value("taken").toBool()) << "the press on Connect was lost";
        EXPECT_TRUE(seen.value("connected").toBool());
        takenAtOnce += seen.value("taken").toBool() ? 1 : 0;
    }
    EXPECT_EQ(rounds.size(), kRounds);
    RecordProperty("connectTakenOnFirstPress", std::to_string(takenAtOnce) + " of " + std::to_string(rounds.size()));
}

// The serial line hangs up while the application connects to the mount,
// once the user chose the mode, as the connect reads the controller's
// set-up: the window never shows the mount connected, the connect pop-up
// reads "Cannot Connect" with no failure of its own, and the message of a
// mount that does not answer (it may still move) is kept up until the user
// closes it.
TEST(WholeApplication, ALineThatHangsUpDuringAConnectIsToldAndNothingShowsConnected)
{
    const QString lost = QStringLiteral(
        "The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at "
        "its last command: connect again to control it.");
    Telk::Test::FakePtyController* line = nullptr;
    MountRun how;
    how.connectFirst = false;
    const QJsonObject result = runOnMount(
        Telk::Test::MountKind::Serial,
        [&](MenuWalker& walker, QJsonObject& result) {
            // The third frame the mount's connect sends finds the line gone.
            result["connectStarted"] = walker.startConnect([&] { line->hangUpAtFrame(3); });
            bool shownConnected = false;
            result["told"] = walker.settle([&] {
                shownConnected = shownConnected || walker.eval("inj_mountConnection.connected").toBool();
                return walker.eval("inj_uiBlockingMessage.messageText").toString() == lost;
            });
            result["shownConnected"] = shownConnected;
            result["hungUp"] = line->hungUp();
            result["status"] = walker.eval("inj_iConnectable.statusText").toString();
            result["detail"] = walker.eval("inj_iConnectable.statusDetailText").toString();
        },
        [&](Telk::Test::MountUnderTest& mount) {
            line = dynamic_cast<Telk::Test::FakePtyController*>(mount.linkEnd());
        },
        how);
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    EXPECT_EQ(result.value("exitCode").toInt(-99), 0);
    for (const QJsonValue& w : result.value("warnings").toArray())
        ADD_FAILURE() << "warning: " << w.toString().toStdString();
    EXPECT_TRUE(result.value("connectStarted").toBool());
    EXPECT_TRUE(result.value("hungUp").toBool());
    EXPECT_TRUE(result.value("told").toBool()) << "the loss was not kept up";
    EXPECT_FALSE(result.value("shownConnected").toBool());
    EXPECT_EQ(result.value("status").toString().toStdString(), "Cannot Connect");
    EXPECT_EQ(result.value("detail").toString().toStdString(), "");
}

// A run that ends gives up its ports before it lets go of the mount (which
// a silent controller draws out for seconds): a copy started meanwhile gets
// every one of them for its own servers, the text protocol's (TCP and UDP),
// the planetarium's and the one-letter protocol's, where the copy that ends
// had them listening with the mount connected.
TEST(WholeApplication, AnEndingRunGivesUpItsPortsBeforeItLetsGoOfTheMount)
{
    std::vector<std::uint16_t> ports;
    while (ports.size() < 3) {
        const std::uint16_t port = Telk::Test::freePort();
        if (port != 0 && std::find(ports.begin(), ports.end(), port) == ports.end())
            ports.push_back(port);
    }
    const std::uint16_t text = ports[0];
    const std::uint16_t planetarium = ports[1];
    const std::uint16_t oneLetter = ports[2];
    MountRun how;
    how.settings = {{MzaServer::kPortKey, int(text)},
                    {StellariumServer::kPortKey, int(planetarium)},
                    {McpServer::kPortKey, int(oneLetter)}};
    // Another copy's servers, as it starts.
    how.asTheEndLetsGo = [=](QJsonObject& result) {
        NetServer next;
        const INetServer::TcpHandler silent{[](INetServer::IStream*) {}, {}};
        const auto textTcp = next.addTcpServer(text, silent);
        const auto textUdp = next.addUdpServer(text, [](const CBytes&) { return INetServer::Answer(); });
        const auto planetariumTcp = next.addTcpServer(planetarium, silent);
        const auto oneLetterTcp = next.addTcpServer(oneLetter, silent);
        Telk::Test::drain(next.thread());
        QStringList held;
        if (!next.tcpWorking(textTcp))
            held << "text TCP";
        if (!next.udpWorking(textUdp))
            held << "text UDP";
        if (!next.tcpWorking(planetariumTcp))
            held << "planetarium";
        if (!next.tcpWorking(oneLetterTcp))
            held << "one-letter";
        result["heldAsTheEndLetsGo"] = held.join(", ");
    };
    const QJsonObject result = runOnMount(
        Telk::Test::MountKind::Emulated,
        [=](MenuWalker& walker, QJsonObject& result) {
            const auto listens = [](std::uint16_t port) { return Telk::Test::TcpClient(port).connected(); };
            QStringList closed;
            if (!walker.settle([&] { return listens(text) && listens(planetarium) && listens(oneLetter); }))
                closed << "a TCP port";
            if (!Telk::Test::UdpClient(text).request("ServerVersion"))
                closed << "text UDP";
            result["closedWhileRunning"] = closed.join(", ");
        },
        {}, how);
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    expectCleanRun(result);
    EXPECT_EQ(result.value("closedWhileRunning").toString().toStdString(), "");
    EXPECT_EQ(result.value("heldAsTheEndLetsGo").toString(QStringLiteral("<no let-go>")).toStdString(), "");
}

const char* const kListRowMisfits = R"((function() {
    var list = inj_stackView.currentItem.listView
    var out = []
    var find = function (item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var f = find(item.children[i], name)
            if (f)
                return f
        }
        return null
    }
    for (var i = 0; i < list.count; ++i) {
        var row = list.itemAtIndex(i)
        if (!row || !row.visible || row.y + row.height < list.contentY || row.y > list.contentY + list.height)
            continue
        var names = ["textB", "textD"]
        for (var n = 0; n < names.length; ++n) {
            var t = find(row, names[n])
            var end = t.mapToItem(row, t.width, 0).x
            if (t.width + 0.5 < t.implicitWidth || end > row.width + 0.5)
                out.push("row " + i + " \"" + t.text + "\" " + t.width.toFixed(1) + " wide for "
                         + t.implicitWidth.toFixed(1) + ", ends at " + end.toFixed(1))
        }
    }
    return out.join("; ")
})())";

// Languages switched at run time, back and forth, as the user does on the
// user-interface page: the first star's pick list opened before and after
// each switch shows every row whole in the new language, and the centring
// page open over it takes each new language without a layout warning.
TEST(WholeApplication, PagesTakeEachLanguageSwitchedToAtRunTime)
{
    const QJsonObject result = runOnMount(Telk::Test::MountKind::Emulated, [](MenuWalker& walker, QJsonObject& result) {
        QJsonArray misfits;
        const auto pickList = [&](const QString& when) {
            walker.eval("inj_alignmentRoutine.start(1)");
            if (!walker.settle([&] { return walker.depth() == 2; }) || !walker.drawn()) {
                walker.problems << when + ": the pick list did not open";
                return;
            }
            const QString bad = walker.eval(kListRowMisfits).toString();
            if (!bad.isEmpty())
                misfits.append(when + ": " + bad);
        };
        const char* const languages[] = {"ru", "de", "ja", "ru", "en", "ru", "ja", "de"};
        pickList("en");
        for (const char* code : languages) {
            walker.back("pick list");
            walker.eval(QStringLiteral("inj_languageManager.language = '%1'").arg(code));
            walker.drawn();
            pickList(code);
            // The centring page over the list, then the next language there.
            walker.eval("inj_centeringUIStub.shouldShow('Vega', 'az 10° alt 30°')");
            walker.settle([&] { return walker.depth() == 3; });
            walker.drawn();
            walker.eval(QStringLiteral("inj_languageManager.language = '%1'").arg(code == QLatin1String("ja") ? "ru" : "ja"));
            walker.drawn();
            walker.eval(QStringLiteral("inj_languageManager.language = '%1'").arg(code));
            walker.drawn();
            walker.back("centring page");
        }
        walker.back("pick list");
        // The language is kept in the settings file, which the later tests
        // of this process start from: leave it as it was.
        walker.eval("inj_languageManager.language = 'en'");
        walker.drawn();
        result["misfits"] = misfits;
    });
    ASSERT_FALSE(result.isEmpty()) << "the application crashed";
    expectCleanRun(result);
    for (const QJsonValue& m : result.value("misfits").toArray())
        ADD_FAILURE() << m.toString().toStdString();
}

// A running copy as a later start finds it: a socket that listens where the
// user's running copy would, and only counts who connects.
class StandInRunningCopy {
public:
    explicit StandInRunningCopy(const QString& path)
    {
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (fd_ < 0 || name.size() >= qsizetype(sizeof address.sun_path)) {
            ADD_FAILURE() << "no socket at " << name.constData();
            return;
        }
        std::copy(name.begin(), name.end(), address.sun_path);
        if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 8) != 0)
            ADD_FAILURE() << "cannot listen at " << name.constData();
    }
    ~StandInRunningCopy()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    // Connections that arrived since the last look.
    int connections() { return static_cast<int>(handOvers().size()); }
    // What each start that connected since the last look wrote, once it has
    // closed its side.
    QList<QByteArray> handOvers()
    {
        QList<QByteArray> handed;
        while (true) {
            const int client = accept(fd_, nullptr, nullptr);
            if (client < 0)
                return handed;
            QByteArray data;
            char buffer[4096];
            ssize_t n;
            while ((n = recv(client, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
                data.append(buffer, n);
            close(client);
            handed << data;
        }
    }

private:
    int fd_ = -1;
};

// Gives up, for this process's threads from now on, the power to write
// where permissions forbid it (root has it): a read-only directory then
// keeps this process out too. Whether that is so.
bool writesOnlyWherePermitted()
{
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[power / 32].effective &= ~(1u << (power % 32));
        data[power / 32].permitted &= ~(1u << (power % 32));
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// A later start that cannot leave its claim beside the running copy's
// socket (the runtime directory read-only) hands its URL over without one.
// The running copy, busy, does not take it within the start's wait, and
// nothing can withdraw it: it is left to the running copy, which acts on it
// once its loop turns again. The start comes up on its own, and its window
// shows, without acting on the URL: never two copies act on one URL.
TEST_F(RunApplication, AStartThatLeftItsUrlToABusyRunningCopyComesUpWithoutActingOnIt)
{
    const std::string url = "com-quorvantis-mirazon:/goto?ra=1&dec=2";
    const QUrl window = page("Window.qml", "import QtQuick.Window\nWindow { visible: true }\n");
    const QByteArray report = inChildProcess([&] {
        QTemporaryDir runtime;
        const QString socket = runtime.filePath("instance.sock");
        StandInRunningCopy running(socket);
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
        if (!writesOnlyWherePermitted() || !QFile::setPermissions(runtime.path(), readOnly)
            || QFile(runtime.filePath("claim")).open(QIODevice::WriteOnly))
            return QByteArray("no read-only runtime directory");
        int acted = 0;
        const ComposeFunction compose = [&](QQmlApplicationEngine* engine, KeepAliveList&, PDepContainer& holder,
                                            const StartupOptions&) {
            holder.platformUrl = std::make_shared<PlatformUrl>();
            holder.platformUrl->setUrlHandler("com-quorvantis-mirazon", [&](std::string) { ++acted; });
            // Closed once it has drawn itself: the URLs a start acts on are
            // handed to it before its window draws.
            closeOnceDrawn(engine);
        };
        const int code = run(window, compose, {url}, socket);
        QFile::setPermissions(runtime.path(), readOnly | QFile::WriteOwner);
        QByteArray handed = running.handOvers().join('|');
        handed.replace('\n', ';');
        return QByteArray::number(code) + " " + QByteArray::number(acted) + " " + handed;
    });
    EXPECT_EQ(report.toStdString(), "0 0 " + url + ";;")
        << "the event loop's result, the URLs the start acted on, what it handed to the running copy (no claim)";
}

struct ProgramRun {
    bool exited = false;  // false: ended by a signal, or did not end and was killed
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built program with the arguments, in a home and a runtime
// directory of its own, with a display (the offscreen one) or none at all.
ProgramRun runProgram(const std::vector<std::string>& arguments, const QString& home, const QString& runtime,
                      bool display)
{
    QTemporaryDir outputs;
    const QByteArray outPath = QFile::encodeName(outputs.filePath("out.txt"));
    const QByteArray errPath = QFile::encodeName(outputs.filePath("err.txt"));
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", QFile::encodeName(home).constData(), 1);
        setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime).constData(), 1);
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            unsetenv(name);
        if (display)
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!freopen(outPath.constData(), "w", stdout) || !freopen(errPath.constData(), "w", stderr))
            _exit(126);
        std::vector<char*> argv {const_cast<char*>("mirazon")};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(MZ_APP_BINARY, argv.data());
        _exit(127);
    }
    ProgramRun result;
    int status = 0;
    // The bound only guards a run that went wrong: what is asked here ends
    // at once.
    if (!Telk::Test::pollUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(60))) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return result;
    }
    result.exited = WIFEXITED(status);
    result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
    QFile out(QFile::decodeName(outPath));
    QFile err(QFile::decodeName(errPath));
    if (out.open(QIODevice::ReadOnly))
        result.out = out.readAll();
    if (err.open(QIODevice::ReadOnly))
        result.err = err.readAll();
    return result;
}

// The program asked for its options or version from a terminal without a
// display, or started with a mistyped option: it prints, ends, and leaves the
// running copy, the home and the runtime directory alone.
TEST(WholeApplication, HelpVersionAndMistakesPrintAndEnd)
{
    const QByteArray version = QByteArray::fromStdString(AppVersion::version());
    struct Case {
        std::vector<std::string> arguments;
        bool display;
        int exitCode;
        std::vector<QByteArray> out;  // parts of standard output, or of standard error for a mistake
    };
    const Case cases[] = {
        {{"--help"},
         false,
         0,
         {"Usage: mirazon [options] [url...]", "--emulator", "--comet-source <url>", "com-quorvantis-mirazon:"}},
        {{"-h", "com-quorvantis-mirazon:/connect"}, false, 0, {"Usage: mirazon [options] [url...]"}},
        {{"--version"}, false, 0, {"mirazon " + version + "\n"}},
        {{"--bogus", "--emulator"}, true, 1, {"mirazon: Unknown option 'bogus'.", "Usage: mirazon [options]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        QTemporaryDir home;
        QTemporaryDir runtime;
        ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        StandInRunningCopy running(runtime.filePath("MirazonPro.sock"));

        const ProgramRun run = runProgram(c.arguments, home.path(), runtime.path(), c.display);
        if (!run.exited) {
            ADD_FAILURE() << "ended by a signal or never: " << run.err.toStdString();
            continue;
        }
        EXPECT_EQ(run.exitCode, c.exitCode);
        const QByteArray& text = c.exitCode == 0 ? run.out : run.err;
        for (const QByteArray& part : c.out)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in:\n" << text.toStdString();
        EXPECT_TRUE((c.exitCode == 0 ? run.err : run.out).isEmpty())
            << "the other stream: " << (c.exitCode == 0 ? run.err : run.out).toStdString();

        EXPECT_EQ(running.connections(), 0) << "it reached the running copy";
        const QDir::Filters everything = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        EXPECT_EQ(QDir(runtime.path()).entryList(everything), QStringList {"MirazonPro.sock"});
        EXPECT_TRUE(QDir(home.path()).entryList(everything).isEmpty()) << "it wrote into the home directory";
    }
}

}  // namespace

#include "RunApplicationTest.moc"
