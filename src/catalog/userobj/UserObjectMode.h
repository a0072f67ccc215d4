#pragma once

#include <QObject>

namespace Telk {

// The two lists of the user's own targets: celestial objects by right
// ascension and declination (CE), terrestrial ones by the two axis
// positions (TE).
namespace UserObjectMode_ {
Q_NAMESPACE
enum E { CE = 0, TE = 1 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace UserObjectMode_

}  // namespace Telk
