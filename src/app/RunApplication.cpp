#include "app/RunApplication.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "AstroBaseEnums.h"
#include "MirazonEnums.h"
#include "app/QuitOnSignal.h"
#include "app/SingleInstance.h"
#include "app/UrlScheme.h"
#include "core/log/MzLog.h"
#include "core/ui/PlatformUrl.h"
#include "link/serial/PortThreadRelease.h"
#include "mount/connect/MountConnectable.h"

// The QML modules are static; their plugins are linked in through here.
Q_IMPORT_QML_PLUGIN(Telk_AstroBasePlugin)
Q_IMPORT_QML_PLUGIN(Telk_MirazonPlugin)

namespace Telk {

namespace {

// A later start asked for the application: its window comes forward.
void bringWindowsForward()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        window->raise();
        window->requestActivate();
    }
}

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// A command line that asks for a text instead of a run: prints it, and
// returns the exit code (0, or 1 for a mistake, as Qt's parser does).
int answerInsteadOfRunning(const CommandLine& commandLine)
{
    const bool mistake = commandLine.request == CommandLine::Request::Error;
    std::FILE* out = mistake ? stderr : stdout;
    std::fputs(commandLine.text.toLocal8Bit().constData(), out);
    std::fflush(out);
    return mistake ? 1 : 0;
}

}  // namespace

void deliverAppUrls(const PDepContainer& holder, const QStringList& urls)
{
    for (const QString& text : urls) {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid() || url.scheme() != QLatin1String(kAppUrlScheme)) {
            MzLog("URL not of the application's scheme, dropped");
            continue;
        }
        // The query may carry another program's data: only the path is
        // logged.
        MzLog("URL %s handed to the application", url.path().toUtf8().constData());
        if (holder.platformUrl)
            holder.platformUrl->dispatchUrl(url);
    }
}

int runApplication(int& argc, char** argv, const QUrl& mainPage, const ComposeFunction& compose,
                   const QString& instanceName)
{
    // Read before anything else: asking for the options or the version needs
    // no display, and neither that nor a mistyped option reaches a running
    // copy, a port, a lock or a setting.
    CommandLine commandLine = readCommandLine(argumentList(argc, argv));
    if (commandLine.request == CommandLine::Request::Help || commandLine.request == CommandLine::Request::Version)
        return answerInsteadOfRunning(commandLine);

    QGuiApplication app(argc, argv);
    // Qt's own options (-platform, -style and the like) were unknown above;
    // the application object has taken them out: what is left is read again.
    if (commandLine.request == CommandLine::Request::Error) {
        commandLine = readCommandLine(app.arguments());
        if (commandLine.request != CommandLine::Request::Run)
            return answerInsteadOfRunning(commandLine);
    }
    for (const QString& note : commandLine.notes)
        MzLog("Start-up: %s", note.toUtf8().constData());
    const StartupOptions& options = commandLine.options;

    QIcon::setThemeName(QStringLiteral("app"));
    // First after the command line, so that a request to end arriving at any
    // later moment of the start is kept and honoured once the event loop runs.
    QuitOnSignal quitOnSignal;

    std::unique_ptr<SingleInstance> instance;
    // A start that left its URLs to a running copy which may still act on
    // them runs without them.
    bool ownUrls = true;
    if (!instanceName.isEmpty()) {
        instance = std::make_unique<SingleInstance>(instanceName);
        if (instance->handOverOrListen(options.urls))
            return 0;
        ownUrls = instance->actsOnItsUrls();
    }

    if (options.emulator)
        MzLog("Start-up: emulated mount for this run");

    registerAstroBaseEnums();
    registerMirazonEnums();
    // The style must be chosen before the engine exists, and only once a
    // process (Qt keeps it after the application object is gone).
    if (QQuickStyle::name() != QLatin1String("Material"))
        QQuickStyle::setStyle(QStringLiteral("Material"));

    // Runs once the run's objects, declared below, have gone: a serial
    // link that the last of them let go on its port's thread (a line that
    // hung up as they went) is destroyed on a thread of its own, and is
    // waited for here, within the end's bound, before the application
    // object and the process's statics go.
    std::optional<std::chrono::steady_clock::time_point> endBound;
    const auto linkReleases = qScopeGuard([&endBound] {
        if (endBound && !PortThreadRelease::waitForReleases(*endBound))
            MzLog("End: a link still being let go was left to finish");
    });
    KeepAliveList keepAlive;
    PDepContainer holder;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:///"));
    // Where the static QML modules put their type information.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    compose(&engine, keepAlive, holder, options);

    const QUrl url = mainPage;
    // Queued, so that a main page without root object ends the event loop
    // at its first turn with -1.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [url](QObject* object, const QUrl& objectUrl) {
            if (!object && url == objectUrl)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    // The run ends once its last window has closed (or its event loop has
    // ended otherwise): from then on no later start is handed to it (one
    // comes up on its own instead of handing itself to this ending run) and
    // no other program reaches it, so that a copy started while this one
    // still waits for the mount below gets the ports.
    const auto stopServing = [&instance, &holder] {
        if (instance)
            instance->close();
        if (holder.netServer)
            holder.netServer->close();
    };
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &engine, stopServing);
    // Bound to the engine: nothing is delivered once the pages are gone.
    if (instance) {
        QObject::connect(instance.get(), &SingleInstance::received, &engine, [&holder](const QStringList& urls) {
            bringWindowsForward();
            deliverAppUrls(holder, urls);
        });
    }
    engine.load(url);
    if (ownUrls && !options.urls.isEmpty())
        QTimer::singleShot(0, &engine, [&holder, &options] { deliverAppUrls(holder, options.urls); });
    const int result = app.exec();
    endBound = std::chrono::steady_clock::now() + MountConnectable::kLongestLetGoBound;
    stopServing();
    // Every orderly end comes here (the last window closed, a signal that
    // closed them, an exit asked): the mount is left with nothing moving
    // that no program holds any longer, before the pages and the objects
    // go.
    if (holder.connectSession)
        holder.connectSession->letGoAtEnd(*endBound);
    return result;
}

}  // namespace Telk
