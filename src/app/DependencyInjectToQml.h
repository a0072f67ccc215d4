#pragma once

#include <vector>

#include "app/PDepContainer.h"
#include "app/QmlInjection.h"
#include "app/StartupOptions.h"

class QQmlApplicationEngine;

namespace Telk {

// The composition root: builds every long-lived object once, each with its
// dependencies passed to its constructor, fills the holder, and returns
// the objects QML sees with their context-property names, in the order QML
// receives them. Runs once on the main thread before the main page loads.
std::vector<QmlInjection> composeObjectGraph(QQmlApplicationEngine* engine, PDepContainer& holder,
                                             const StartupOptions& options);

// composeObjectGraph, then hands its result to the engine's root context.
void dependencyInjectToQml(QQmlApplicationEngine* engine, KeepAliveList& keepAlive, PDepContainer& holder,
                           const StartupOptions& options);

}  // namespace Telk
