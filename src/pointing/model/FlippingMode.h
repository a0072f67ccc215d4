#pragma once

#include <QObject>

namespace Telk {

// Pier side of an equatorial mount for a Go-To: chosen from the hour angle
// (Auto), the normal side (No), or the flipped side (Yes).
namespace FlippingMode_ {
Q_NAMESPACE
// A fixed underlying type: QML hands over any int, and every int must be a
// value the handlers can look at and turn away.
enum E : int { Auto = 0, No = 1, Yes = 2 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace FlippingMode_

}  // namespace Telk
