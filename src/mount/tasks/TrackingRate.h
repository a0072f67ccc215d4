#pragma once

#include <cstdint>

#include "astro/rates/AstroRate.h"

namespace Telk {

// The rate an equatorial axis follows the sky at.
enum class TrackingRate : std::int32_t { Sidereal = 0, Lunar = 1, Solar = 2 };

inline int format_as(TrackingRate r) { return static_cast<int>(r); }

// Radians per second; 0 for a value that names no rate.
inline double trackingRateRps(TrackingRate r) { return AstroBaseRate(static_cast<AstroRateType>(r)); }

}  // namespace Telk
