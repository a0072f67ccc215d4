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

}  // namespace Telk
