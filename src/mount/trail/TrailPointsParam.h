#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// A trail as it arrives: sky positions one interval apart from a start time,
// such as a satellite pass. Moved into the task that follows it.
struct TrailPointsParam {
    // Kinds of the points' coordinates.
    static constexpr std::uint32_t kRaDecJ2000 = 0;
    static constexpr std::uint32_t kRaDecOfDate = 1;
    static constexpr std::uint32_t kHaDecObserved = 2;

    // A point's time offset from the start is counted in unsigned 32-bit
    // microseconds, so a trail must end within this offset (about 71.6 min).
    static constexpr std::uint64_t kMaxOffsetUs = 0xFFFFFFFFull;

    std::string name;  // UTF-8
    std::uint32_t intervalUs = 0;
    // Time of point 0, for converting sky coordinates.
    std::int64_t startUnixMs = 0;
    std::vector<U_ASTRO_COORD> points;
    // False: the points are in degrees.
    bool inRadians = true;
    // One of the kinds above; any other kind puts every point at HA 0, Dec 0.
    std::uint32_t coordKind = kRaDecJ2000;

    // Why this trail cannot be followed, or empty when it can: a trail of
    // more than one point needs a positive interval, and its last point must
    // lie within kMaxOffsetUs of the first.
    std::string refusal() const;
};

}  // namespace Telk
