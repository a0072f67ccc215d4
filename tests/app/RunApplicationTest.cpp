#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "app/RunApplication.h"
#include "common/IsolatedHome.h"
#include "common/TempDirFileUtil.h"
#include "core/AppVersion.h"
#include "core/QmlKVStore.h"
#include "core/QtKVStore.h"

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

// The real main window over a settings file of its own.
class MainWindow : public ::testing::Test {
protected:
    std::shared_ptr<TempDirFileUtil> files = std::make_shared<TempDirFileUtil>();
    std::shared_ptr<QtKVStore> store = std::make_shared<QtKVStore>("Settings.txt", files);
    QList<QQmlError> warnings;
    QRect shownGeometry;

    // Starts the application, lets `act` work on the shown window, then
    // closes the window as the user would.
    int runWindow(const std::function<void(QQuickWindow*)>& act)
    {
        const ComposeFunction compose = [&](QQmlApplicationEngine* engine, KeepAliveList& keepAlive, PDepContainer&,
                                            const StartupOptions&) {
            QObject::connect(engine, &QQmlApplicationEngine::warnings,
                             [&](const QList<QQmlError>& w) { warnings += w; });
            injectToQml(engine->rootContext(),
                        {{"inj_kvStore", std::make_shared<QmlKVStore>(store)},
                         {"inj_appVersion", std::make_shared<AppVersion>()}},
                        keepAlive);
            QTimer::singleShot(0, [&] {
                const QWindowList windows = QGuiApplication::topLevelWindows();
                QQuickWindow* window = nullptr;
                for (QWindow* w : windows)
                    if (auto* quick = qobject_cast<QQuickWindow*>(w))
                        window = quick;
                ASSERT_NE(window, nullptr);
                shownGeometry = window->geometry();
                act(window);
                window->close();
            });
        };
        return run(QUrl("qrc:/main.qml"), compose);
    }
};

TEST_F(MainWindow, OpensWithoutWarningsAndKeepsItsRectangle)
{
    ASSERT_EQ(runWindow([](QQuickWindow* window) { window->setGeometry(100, 120, 500, 600); }), 0);
    for (const QQmlError& w : warnings)
        ADD_FAILURE() << w.toString().toStdString();
    EXPECT_EQ(shownGeometry, QRect(40, 40, 428, 926)) << "first start";
    EXPECT_EQ(store->loadDouble("ui.winrect.x", 0), 100);
    EXPECT_EQ(store->loadDouble("ui.winrect.y", 0), 120);
    EXPECT_EQ(store->loadDouble("ui.winrect.width", 0), 500);
    EXPECT_EQ(store->loadDouble("ui.winrect.height", 0), 600);

    ASSERT_EQ(runWindow([](QQuickWindow*) {}), 0);
    EXPECT_EQ(shownGeometry, QRect(100, 120, 500, 600)) << "next start";
}

}  // namespace

#include "RunApplicationTest.moc"
