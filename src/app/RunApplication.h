#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "app/PDepContainer.h"
#include "app/QmlInjection.h"
#include "app/StartupOptions.h"

class QQmlApplicationEngine;

namespace Telk {

using ComposeFunction =
    std::function<void(QQmlApplicationEngine*, KeepAliveList&, PDepContainer&, const StartupOptions&)>;

// Runs the application: the application object, the QML engine, the object
// graph built by `compose`, the main page, then the event loop. Returns the
// event loop's result, or -1 when the main page yields no root object.
// A command line that asks for the options ("--help") or the version
// prints them and returns 0; one with a mistake (an unknown option, a
// missing value) prints it with the usage and returns 1; either way nothing
// is started.
//
// With an `instanceName` the application runs once per user: a start that
// finds one running hands it its URLs and returns 0 at once (see
// SingleInstance). URLs of the application's scheme, from the command line
// or from a later start, reach the holder's platform URL handler once the
// main page is loaded.
//
// Once the last window has closed, or the event loop has ended, the run
// takes no more later starts (one then runs on its own) and closes the
// holder's network server (its ports are free for another copy); once the
// event loop has ended, the holder's connect session lets go of a
// connected mount (what only the application would end is ended first).
// Shutdown order is then fixed by the order of the locals: the engine goes first
// (no page binding outlives an object it reads), then the holder, then the
// keep-alive list, then the application object.
int runApplication(int& argc, char** argv, const QUrl& mainPage, const ComposeFunction& compose,
                   const QString& instanceName = QString());

// Hands URLs of the application's scheme to the holder's platform URL
// handler; anything else is logged and dropped.
void deliverAppUrls(const PDepContainer& holder, const QStringList& urls);

}  // namespace Telk
