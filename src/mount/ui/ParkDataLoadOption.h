#pragma once

#include <QObject>

namespace Telk {

// The user's answer to "restore the saved park position?".
namespace ParkDataLoadOption_ {
Q_NAMESPACE
// A fixed underlying type: QML hands over any int, and every int must be a
// value the handlers can look at and turn away.
enum E : int { Discard = 0, Load = 1, Cancel = 2 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace ParkDataLoadOption_

}  // namespace Telk
