#pragma once

#include <cmath>

// Angles as the tests write them, in radians. A namespace of their own, so
// that a file opts in with a using-directive and files of other programs
// that keep a constant of the same name are not made ambiguous.
namespace Telk::Test::Angles {

constexpr double kPi = M_PI;
constexpr double kDeg = M_PI / 180.0;
constexpr double kArcmin = kDeg / 60.0;
// An hour of right ascension or hour angle.
constexpr double kHour = M_PI / 12.0;

}  // namespace Telk::Test::Angles
