/*
 * Adapts the C++ getters' Nullable results for the QML properties: an empty Nullable becomes an
 * invalid QVariant, which QML sees as undefined, and a failure is flattened into a map with "step"
 * and "answered" keys.
 */
#include "wifi/IWifiConfig.h"

namespace Telk {

QVariant IWifiConfig::qmlCurrentSetting() const
{
    const Nullable<WifiSetting> s = currentSetting();
    return s.hasValue() ? QVariant::fromValue(s.value()) : QVariant();
}

QVariant IWifiConfig::qmlLastWriteResult() const
{
    const Nullable<WMWriteResult> r = lastWriteResult();
    return r.hasValue() ? QVariant::fromValue(r.value()) : QVariant();
}

QVariant IWifiConfig::qmlLastFailure() const
{
    const Nullable<WMFailure> f = lastFailure();
    if (f.isNull())
        return QVariant();
    return QVariantMap{{QStringLiteral("step"), static_cast<int>(f.value().step)},
                       {QStringLiteral("answered"), f.value().answered}};
}

}  // namespace Telk
