#pragma once

#include <cstdint>
#include <vector>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// One stretch of a trail as mount-axis positions (radians, axis 1 and 2) one
// interval apart. With useAbsSpeed the list carries one lead-in point before
// and two lead-out points after the points that are followed, so that an
// axis speed can be derived for each followed point; indexes below count
// followed points from 0.
struct TrailPoints {
    bool useAbsSpeed = false;
    std::uint32_t intervalUs = 0;
    // Index, in the trail, of the first stored point.
    std::uint64_t firstIndex = 0;
    // Unix ms of the first stored point.
    std::int64_t startUnixMs = 0;
    std::vector<U_ASTRO_COORD> points;

    // The number of followed points.
    std::uint32_t length() const;
    U_ASTRO_COORD getAxisPos(std::uint32_t i) const;
    std::int64_t unixMs(std::uint32_t i) const;
    // The index, in the whole trail, of followed point i.
    std::uint64_t paramIndex(std::uint32_t i) const;
    // Axis speeds (rad/s) at a followed point; only with useAbsSpeed, else a
    // logic error "No speed".
    U_ASTRO_COORD getSpeedRps(std::uint32_t i) const;
    // The rate per interval at the second-earliest of four consecutive
    // positions, from a cubic through them; `a` is the latest, `d` the
    // earliest.
    static double cubicSpeedInterpolate(double a, double b, double c, double d);
};

}  // namespace Telk
