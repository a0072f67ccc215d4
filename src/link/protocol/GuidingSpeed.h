#pragma once

#include <QObject>

namespace Telk {

// The autoguider speed as a fraction of the sidereal rate: 0.125, 0.25,
// 0.5, 0.75 or 1.
namespace GuidingSpeed_ {
Q_NAMESPACE
// A fixed underlying type: QML hands over any int, and every int must be a
// value the handlers can look at and turn away.
enum E : int { X125 = 0, X25 = 1, X5 = 2, X75 = 3, Sidereal = 4 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace GuidingSpeed_

}  // namespace Telk
