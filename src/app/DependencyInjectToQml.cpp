#include "app/DependencyInjectToQml.h"

#include <QQmlApplicationEngine>

#include "core/AppVersion.h"
#include "core/QmlKVStore.h"
#include "core/QtFileUtil.h"
#include "core/QtKVStore.h"

namespace Telk {

std::vector<QmlInjection> composeObjectGraph(QQmlApplicationEngine* engine, PDepContainer& holder,
                                             const StartupOptions& options)
{
    // Construction, dependencies first. The settings file is read here, in
    // full, before any object that keeps a setting exists.
    auto fileUtil = std::make_shared<QtFileUtil>(AppVersion::appID());
    auto kvStore = std::make_shared<QtKVStore>("Settings.txt", fileUtil);
    auto qmlKVStore = std::make_shared<QmlKVStore>(kvStore);
    auto appVersion = std::make_shared<AppVersion>();

    // Hand-over, in the order QML receives the context properties.
    return {
        {QStringLiteral("inj_kvStore"), qmlKVStore},
        {QStringLiteral("inj_appVersion"), appVersion},
        // There is no automatic-alignment procedure: pages find null.
        {QStringLiteral("inj_autoAlignmentRoutine"), nullptr},
    };
}

void dependencyInjectToQml(QQmlApplicationEngine* engine, KeepAliveList& keepAlive, PDepContainer& holder,
                           const StartupOptions& options)
{
    QQmlContext* context = engine->rootContext();
    injectToQml(context, composeObjectGraph(engine, holder, options), keepAlive);
}

}  // namespace Telk
