#pragma once

#include <QObject>

namespace Telk {

// How to open a mount that supports both equatorial and altazimuth
// operation, shown to QML as DualModeChoice. Stored under
// "connect_multi_mountmode".
namespace DualModeChoice_ {
Q_NAMESPACE
enum E { PromptMode = 0, UseEQ = 1, UseAZ = 2 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace DualModeChoice_

}  // namespace Telk
