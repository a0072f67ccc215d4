// Qt Quick Test runner for the QML modules, on the offscreen platform.
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include "AstroBaseEnums.h"

Q_IMPORT_QML_PLUGIN(Telk_AstroBasePlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { QQuickStyle::setStyle("Material"); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Telk::registerAstroBaseEnums();
        engine->addImportPath("qrc:/qt/qml");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(mirazon_qml, Setup)

#include "tst_qml.moc"
