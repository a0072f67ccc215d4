#pragma once

namespace Telk {

// The steps of a write, numbered in the order that breaks ties between steps
// of the same kind.
namespace WMStep_ {
enum E { ModeAP = 0, ModeSTA = 1, ModeBoth = 2, APSetting = 3, STACredentials = 4, STAAddress = 5 };
constexpr int Count = 6;
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace WMStep_

}  // namespace Telk
