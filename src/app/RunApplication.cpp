#include "app/RunApplication.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include "AstroBaseEnums.h"
#include "MirazonEnums.h"
#include "core/MzLog.h"

// The QML modules are static; their plugins are linked in through here.
Q_IMPORT_QML_PLUGIN(Telk_AstroBasePlugin)
Q_IMPORT_QML_PLUGIN(Telk_MirazonPlugin)

namespace Telk {

int runApplication(int& argc, char** argv, const QUrl& mainPage, const ComposeFunction& compose)
{
    QGuiApplication app(argc, argv);
    QIcon::setThemeName(QStringLiteral("app"));
    const StartupOptions options = parseStartupOptions(app.arguments());
    if (options.emulator)
        MzLog("Start-up: emulated mount for this run");

    registerAstroBaseEnums();
    registerMirazonEnums();
    // The style must be chosen before the engine exists, and only once a
    // process (Qt keeps it after the application object is gone).
    if (QQuickStyle::name() != QLatin1String("Material"))
        QQuickStyle::setStyle(QStringLiteral("Material"));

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
    engine.load(url);
    return app.exec();
}

}  // namespace Telk
