#pragma once

#include <QObject>

namespace Telk {

// The kind of link to the mount, shown to QML as ConnectionType. The values
// are stored in the settings file under "cxn.commtype".
namespace ConnectionType_ {
Q_NAMESPACE
enum E { UDP = 0, Emulator = 1, Serial = 2, BLE = 3 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace ConnectionType_

}  // namespace Telk
