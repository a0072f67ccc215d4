#pragma once

#include <QObject>

namespace Telk {

// What the mount tracks, as the tracking page and the header's status icon
// show it; QML TrackingStatus.
namespace TrackingStatus_ {
Q_NAMESPACE
// A fixed underlying type: QML hands over any int, and every int must be a
// value the handlers can look at and turn away.
enum E : int { Idle = 0, Sidereal = 1, Lunar = 2, Solar = 3, PointAndTrack = 4 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace TrackingStatus_

}  // namespace Telk
