// Qt Quick Test runner for the QML modules and the application's QML
// resources, on the offscreen platform.
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>

#include "AstroBaseEnums.h"
#include "common/TempDirFileUtil.h"
#include "core/MzLogQSignalLogSink.h"
#include "core/QmlKVStore.h"
#include "core/QtKVStore.h"
#include "astro/Location2.h"
#include "core/LanguageManager.h"

Q_IMPORT_QML_PLUGIN(Telk_AstroBasePlugin)
Q_IMPORT_QML_PLUGIN(Telk_MirazonPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { QQuickStyle::setStyle("Material"); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Telk::registerAstroBaseEnums();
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
    }
    void cleanupTestCase()
    {
        logSink_.reset();
        qmlKVStore_.reset();
        kvStore_.reset();
    }

private:
    std::shared_ptr<Telk::QtKVStore> kvStore_;
    std::unique_ptr<Telk::QmlKVStore> qmlKVStore_;
    std::unique_ptr<Telk::MzLogQSignalLogSink> logSink_;
};

QUICK_TEST_MAIN_WITH_SETUP(mirazon_qml, Setup)

#include "tst_qml.moc"
