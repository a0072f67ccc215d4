#pragma once

#include <QObject>

namespace Telk {

// How to open a mount that supports both equatorial and altazimuth
// operation, shown to QML as DualModeChoice. Stored under
// "connect_multi_mountmode".
namespace DualModeChoice_ {
Q_NAMESPACE
// A fixed underlying type: QML hands over any int, and every int must be a
// value the setter can look at and turn away.
enum E : int { PromptMode = 0, UseEQ = 1, UseAZ = 2 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
// Whether the value is one of the choices.
inline bool isChoice(E e)
{
    switch (e) {
    case PromptMode:
    case UseEQ:
    case UseAZ: return true;
    }
    return false;
}
}  // namespace DualModeChoice_

}  // namespace Telk
