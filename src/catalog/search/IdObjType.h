#pragma once

#include <cstdint>

namespace Telk {

// The kind of an object found near the pointing.
enum class IdObjType : std::uint32_t { Star = 0, DSO = 1, SolarSystem = 2 };

inline std::uint32_t format_as(IdObjType t) { return static_cast<std::uint32_t>(t); }

}  // namespace Telk
