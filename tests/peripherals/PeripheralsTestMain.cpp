// GoogleTest main for the peripherals: a GUI application object (screens,
// cameras) and no sensor plugins of the machine, so that the tests' own
// sensor backends are the only ones.
#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "common/IsolatedHome.h"

int main(int argc, char** argv)
{
    isolateHome();
    qputenv("QT_SENSORS_LOAD_PLUGINS", "0");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName("mirazon-tests");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
