// GoogleTest main with a Qt GUI application object, for tests that paint or
// build Qt Quick items. Standard paths are in Qt's test mode.
#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "common/IsolatedHome.h"

int main(int argc, char** argv)
{
    isolateHome();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName("mirazon-tests");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
