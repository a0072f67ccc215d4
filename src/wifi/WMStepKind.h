#pragma once

namespace Telk {

// What a step does to the link over which the application talks to the
// module, ordered from harmless to senseless: the planner runs the
// harmless steps first.
namespace WMStepKind_ {
enum E {
    KeepsLink = 0,  // the link survives
    MayStall = 1,   // the link survives, the module may be slow to answer
    DropsLink = 2,  // the link is lost after the step
    Impossible = 3  // the step makes no sense in this state
};
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace WMStepKind_

}  // namespace Telk
