#pragma once

#include <QObject>

namespace Telk {

// Lengths the module accepts, in characters: SSID, password and fixed
// address. The page's fields use the same limits.
namespace WMLimit_ {
Q_NAMESPACE
enum E { SsidMin = 1, SsidMax = 32, PassMin = 8, PassMax = 64, IPMax = 64 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace WMLimit_

}  // namespace Telk
