// Entry point: starts the application with the whole object graph and the
// main window page.
#include <QUrl>

#include "app/DependencyInjectToQml.h"
#include "app/RunApplication.h"
#include "app/SingleInstance.h"
#include "core/files/HttpDownloader.h"
#include "link/udp/NetworkRoutingHelper.h"

int main(int argc, char* argv[])
{
    // Platform hooks that must run before the application object exists;
    // both are empty on this platform.
    Telk::NetworkRoutingHelper::init();
    Telk::HttpDownloader::init();
    const QUrl mainPage(QStringLiteral("qrc:/main.qml"), QUrl::TolerantMode);
    return Telk::runApplication(argc, argv, mainPage, &Telk::dependencyInjectToQml,
                                Telk::SingleInstance::defaultServerName());
}
