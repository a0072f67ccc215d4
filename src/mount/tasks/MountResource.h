#pragma once

#include <cstdint>

#include "link/protocol/AXISID.h"

namespace Telk {

// A part of the mount a task occupies. Tasks whose sets share a part never
// run at once. Value 2 belongs to no task.
enum class MountResource : std::uint32_t { Axis1 = 0, Axis2 = 1, PositionRead = 3 };

inline std::uint32_t format_as(MountResource r) { return static_cast<std::uint32_t>(r); }

// The resource of a task bound to one axis.
inline MountResource resourceOfAxis(AXISID axis) { return axis == AXIS2 ? MountResource::Axis2 : MountResource::Axis1; }

}  // namespace Telk
