#pragma once

#include <QObject>

namespace Telk {

// Whether an app-protocol server listens; QML AppServerState.
namespace AppServerState_ {
Q_NAMESPACE
enum E { Working = 0, NotWorking = 1, MountNotConnected = 2 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace AppServerState_

}  // namespace Telk
