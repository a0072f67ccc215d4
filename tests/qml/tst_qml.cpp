// Qt Quick Test runner for the QML modules, on the offscreen platform.
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include "AstroBaseEnums.h"
#include "astro/Location2.h"
#include "core/LanguageManager.h"

Q_IMPORT_QML_PLUGIN(Telk_AstroBasePlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { QQuickStyle::setStyle("Material"); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Telk::registerAstroBaseEnums();
        engine->addImportPath("qrc:/qt/qml");
        // A few objects as the application hands them over, owned by the
        // engine, without a settings store.
        auto* location = new Telk::Location2(nullptr, engine);
        auto* languageManager = new Telk::LanguageManager(nullptr, engine, engine);
        engine->rootContext()->setContextProperty("inj_location", location);
        engine->rootContext()->setContextProperty("inj_languageManager", languageManager);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(mirazon_qml, Setup)

#include "tst_qml.moc"
