#pragma once

#include <cmath>
#include <cstdint>

// Units of the text protocol: degrees for azimuth, altitude, declination,
// site and offsets; hours for right ascension and sidereal time; degrees per
// second for rates. Inside the application every angle is in radians.
namespace Telk::MzaUnits {

constexpr double kRadToDeg = 180.0 / M_PI;
constexpr double kDegToRad = M_PI / 180.0;
constexpr double kRadToHour = 12.0 / M_PI;
constexpr double kHourToRad = M_PI / 12.0;

// Axis 0 or 1, compared as unsigned so that a negative number is none.
inline bool isAxis(std::int32_t axis) { return static_cast<std::uint32_t>(axis) <= 1; }

}  // namespace Telk::MzaUnits
