#pragma once

#include <QObject>

namespace Telk {

// Security of the module's access point, as the module numbers it (1 is no
// value the module takes).
namespace WifiSec_ {
Q_NAMESPACE
enum E { Open = 0, WPA_PSK = 2, WPA2_PSK = 3, WPA_WPA2_PSK = 4 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace WifiSec_

}  // namespace Telk
