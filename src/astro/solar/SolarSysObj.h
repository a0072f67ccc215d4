#pragma once

namespace Telk {

// The Sun, the Moon and the planets, by body number.
enum class SolarSysObj : int {
    Sun = 0,
    Mercury = 1,
    Venus = 2,
    Moon = 3,
    Mars = 4,
    Jupiter = 5,
    Saturn = 6,
    Uranus = 7,
    Neptune = 8,
};

inline constexpr int kSolarSysObjCount = 9;

inline int format_as(SolarSysObj b) { return static_cast<int>(b); }

}  // namespace Telk
