/*
 * Publishes each injection as a named context property, keeping every non-null object alive in the
 * caller's list, in order.
 */
#include "app/QmlInjection.h"

#include <QQmlContext>

namespace Telk {

void injectToQml(QQmlContext* context, const std::vector<QmlInjection>& injections, KeepAliveList& keepAlive)
{
    for (const QmlInjection& injection : injections) {
        context->setContextProperty(injection.name, injection.object.get());
        if (injection.object)
            keepAlive.append(injection.object);
    }
}

}  // namespace Telk
