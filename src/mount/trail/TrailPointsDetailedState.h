#pragma once

#include <QObject>

namespace Telk {

// Where a trail run stands, shown to QML as TrailPointsDetailedState:
// slewing ahead to the trail, waiting at a point for its time, following.
namespace TrailPointsDetailedState_ {
Q_NAMESPACE
enum E { SlewTo = 0, Waiting = 1, Tracking = 2 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace TrailPointsDetailedState_

}  // namespace Telk
