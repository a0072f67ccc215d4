#include "wifi/WifiSetting.h"

namespace Telk {

namespace {

template <typename T>
QVariant partToQml(const Nullable<T>& part)
{
    return part.hasValue() ? QVariant::fromValue(part.value()) : QVariant();
}

template <typename T>
void partFromQml(Nullable<T>& part, const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<T>())
        part = v.value<T>();
    else
        part.reset();
}

}  // namespace

QVariant WifiSetting::qmlAp() const { return partToQml(ap); }
void WifiSetting::setQmlAp(const QVariant& v) { partFromQml(ap, v); }
QVariant WifiSetting::qmlSta() const { return partToQml(sta); }
void WifiSetting::setQmlSta(const QVariant& v) { partFromQml(sta, v); }

// A plain number, so that QML compares it with WMState values as it is.
QVariant WifiSetting::qmlState() const
{
    return state.hasValue() ? QVariant(static_cast<int>(state.value())) : QVariant();
}

}  // namespace Telk
