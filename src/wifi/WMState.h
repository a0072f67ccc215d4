#pragma once

#include <QObject>

namespace Telk {

// The module's mode together with the way this application reaches it:
// AA access point only; Ad both modes, station not joined to a network; AD
// both modes, station joined, the application on the access point; SD both
// modes, station joined, the application on the station's network; SS
// station only.
namespace WMState_ {
Q_NAMESPACE
enum E { AA = 0, Ad = 1, AD = 2, SD = 3, SS = 4 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace WMState_

}  // namespace Telk
