// Entry point: starts the application with the whole object graph and the
// main window page.
#include <QUrl>

#include "app/DependencyInjectToQml.h"
#include "app/RunApplication.h"

int main(int argc, char* argv[])
{
    const QUrl mainPage(QStringLiteral("qrc:/main.qml"), QUrl::TolerantMode);
    return Telk::runApplication(argc, argv, mainPage, &Telk::dependencyInjectToQml);
}
