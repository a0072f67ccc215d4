#pragma once

#include <QObject>

namespace Telk {

// What the location sensor can say about its signal; QML LocationSensorState.
namespace LocationSensorState_ {
Q_NAMESPACE
enum E { NoSensor = 0, NoPermission = 1, Waiting = 2, HasSignal = 3, NoSignalAlways = 4, NoSignalForNow = 5 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace LocationSensorState_

}  // namespace Telk
