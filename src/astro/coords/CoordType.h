#pragma once

#include <cstdint>

namespace Telk {

// The coordinate kinds, in the order of the conversion chain: J2000 <-> of
// date <-> hour angle/declination <-> true azimuth/altitude <-> refracted
// azimuth/altitude <-> refracted hour angle/declination.
enum CoordType : std::int32_t {
    RDJ2000 = 0,    // right ascension, declination of the J2000 equinox
    RDJNow = 1,     // right ascension, declination of the equinox of date
    HD = 2,         // hour angle, declination of date
    AzAlt = 3,      // azimuth, true (geometric) altitude
    AzAltObsv = 4,  // azimuth, altitude as observed (refracted)
    HDObsv = 5,     // hour angle, declination of the refracted position
};

inline int format_as(CoordType t) { return static_cast<int>(t); }

}  // namespace Telk
