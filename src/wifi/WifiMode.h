#pragma once

#include <QObject>

namespace Telk {

// The Wi-Fi module's mode: station, access point or both. 0 stands for "no
// mode" in a setting that has not been filled yet.
namespace WifiMode_ {
Q_NAMESPACE
enum E { STA = 1, AP = 2, Both = 3 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace WifiMode_

}  // namespace Telk
