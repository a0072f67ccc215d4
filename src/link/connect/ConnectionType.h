#pragma once

#include <QObject>

namespace Telk {

// The kind of link to the mount, shown to QML as ConnectionType. The values
// are stored in the settings file under "cxn.commtype".
namespace ConnectionType_ {
Q_NAMESPACE
// A fixed underlying type: QML hands over any int, and every int must be a
// value the setter can look at and turn away.
enum E : int { UDP = 0, Emulator = 1, Serial = 2, BLE = 3 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
// Whether the value names a kind of link.
inline bool isChoice(E e)
{
    switch (e) {
    case UDP:
    case Emulator:
    case Serial:
    case BLE: return true;
    }
    return false;
}
}  // namespace ConnectionType_

}  // namespace Telk
