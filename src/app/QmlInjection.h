#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QQmlContext;

namespace Telk {

// Owns every object handed to QML; QML itself only gets plain pointers.
using KeepAliveList = QList<std::shared_ptr<QObject>>;

// One context property: its name (the "inj_" form) and the object behind
// it. A null object gives QML a null property and nothing to keep alive.
struct QmlInjection {
    QString name;
    std::shared_ptr<QObject> object;
};

// Sets the context properties in the given order and appends each object
// to the keep-alive list in that same order.
void injectToQml(QQmlContext* context, const std::vector<QmlInjection>& injections, KeepAliveList& keepAlive);

}  // namespace Telk
