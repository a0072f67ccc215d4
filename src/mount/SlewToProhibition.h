#pragma once

#include <QObject>

namespace Telk {

// Why a Go-To to a sky position is refused; QML SlewToProhibition. Passed
// as a Nullable: empty means the Go-To is allowed.
namespace SlewToProhibition_ {
Q_NAMESPACE
enum E { AltitudeOutOfRange = 0, TooCloseToSun = 1 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace SlewToProhibition_

}  // namespace Telk
