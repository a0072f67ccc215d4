// GoogleTest main with a Qt application object, so code that needs the event
// loop, standard paths or translators runs as in the application. Standard
// paths are in Qt's test mode: nothing touches the user's real settings.
#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "common/IsolatedHome.h"

int main(int argc, char** argv)
{
    isolateHome();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName("mirazon-tests");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
