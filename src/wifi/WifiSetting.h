#pragma once

#include <QObject>
#include <QVariant>

#include "core/values/Nullable.h"
#include "wifi/WMState.h"
#include "wifi/WifiAPSetting.h"
#include "wifi/WifiMode.h"
#include "wifi/WifiSTASetting.h"

namespace Telk {

// The module's whole setting, or the part of it a write should change: the
// mode, the access-point and station parts where present, and, for a
// setting read from the module, its state. On the QML side a missing part
// or state is undefined; writing anything but a part of the right type
// removes the part.
struct WifiSetting {
    Q_GADGET
    Q_PROPERTY(Telk::WifiMode_::E mode MEMBER mode)
    Q_PROPERTY(QVariant ap READ qmlAp WRITE setQmlAp)
    Q_PROPERTY(QVariant sta READ qmlSta WRITE setQmlSta)
    Q_PROPERTY(QVariant state READ qmlState)

public:
    WifiMode_::E mode = static_cast<WifiMode_::E>(0);
    Nullable<WifiAPSetting> ap;
    Nullable<WifiSTASetting> sta;
    Nullable<WMState_::E> state;

    bool operator==(const WifiSetting& o) const
    {
        return mode == o.mode && ap == o.ap && sta == o.sta && state == o.state;
    }
    bool operator!=(const WifiSetting& o) const { return !(*this == o); }

    QVariant qmlAp() const;
    void setQmlAp(const QVariant& v);
    QVariant qmlSta() const;
    void setQmlSta(const QVariant& v);
    QVariant qmlState() const;
};

}  // namespace Telk

Q_DECLARE_METATYPE(Telk::WifiSetting)
