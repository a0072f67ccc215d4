#pragma once

#include <QObject>
#include <QVariant>

#include "core/values/Nullable.h"
#include "wifi/WMProgrammerPlannerWriteState.h"
#include "wifi/WifiMode.h"

namespace Telk {

// The outcome of one call of a write: whether its steps went through,
// whether the whole write is done, the state to pass to the next call, and
// the network the user must rejoin when a step cut the link (STA: the
// station's network, AP: the module's access point; undefined in QML when
// none).
struct WMWriteResult {
    Q_GADGET
    Q_PROPERTY(bool ok MEMBER ok)
    Q_PROPERTY(bool allDone MEMBER allDone)
    Q_PROPERTY(QVariant needConnect READ qmlNeedConnect)

public:
    bool ok = false;
    bool allDone = false;
    WMProgrammerPlannerWriteState writeState;
    Nullable<WifiMode_::E> needConnect;

    bool operator==(const WMWriteResult& o) const
    {
        return ok == o.ok && allDone == o.allDone && writeState == o.writeState && needConnect == o.needConnect;
    }

    // A plain number, so that QML compares it with WifiMode values as it is.
    QVariant qmlNeedConnect() const
    {
        return needConnect.hasValue() ? QVariant(static_cast<int>(needConnect.value())) : QVariant();
    }
};

}  // namespace Telk

Q_DECLARE_METATYPE(Telk::WMWriteResult)
