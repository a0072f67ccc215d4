#pragma once

#include <QJsonObject>
#include <QString>

namespace Telk {

// Reads a key only when it holds the expected JSON type; otherwise the
// target keeps its value.
inline void readJsonNumber(const QJsonObject& json, const char* key, double& target)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isDouble())
        target = v.toDouble();
}

inline void readJsonBool(const QJsonObject& json, const char* key, bool& target)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isBool())
        target = v.toBool();
}

inline void readJsonString(const QJsonObject& json, const char* key, QString& target)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isString())
        target = v.toString();
}

}  // namespace Telk
