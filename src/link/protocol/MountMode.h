#pragma once

#include <QObject>

namespace Telk {

// Equatorial or altazimuth operation of the mount. The device needs it to
// map the first axis between logical and raw positions.
namespace MountMode_ {
Q_NAMESPACE
enum E { EQ = 0, AZ = 1 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace MountMode_

}  // namespace Telk
