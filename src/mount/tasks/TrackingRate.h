#pragma once

#include <cstdint>

namespace Telk {

// The rate an equatorial axis follows the sky at.
enum class TrackingRate : std::int32_t { Sidereal = 0, Lunar = 1, Solar = 2 };

inline int format_as(TrackingRate r) { return static_cast<int>(r); }

// Radians per second; 0 for a value that names no rate.
inline double trackingRateRps(TrackingRate r)
{
    switch (r) {
    case TrackingRate::Sidereal:
        return 7.292115845221407e-05;
    case TrackingRate::Lunar:
        return 7.023457754504344e-05;
    case TrackingRate::Solar:
        return 7.27220521664304e-05;
    }
    return 0.0;
}

}  // namespace Telk
