/*
 * Gives indexed access to a trail stretch's followed points and hides the lead-in and lead-out
 * points stored with useAbsSpeed. Followed point i is stored point i + 1, and its time and trail
 * index shift by one interval to match. Speeds come from four stored points through a cubic.
 */
#include "mount/trail/TrailPoints.h"

#include <cmath>
#include <stdexcept>

namespace Telk {

std::uint32_t TrailPoints::length() const
{
    const auto stored = static_cast<std::uint32_t>(points.size());
    if (!useAbsSpeed)
        return stored;
    // Fewer than four stored points leave nothing to follow; 10 stored points give 7.
    return stored < 4 ? 0 : stored - 3;
}

U_ASTRO_COORD TrailPoints::getAxisPos(std::uint32_t i) const { return points.at(useAbsSpeed ? i + 1 : i); }

std::int64_t TrailPoints::unixMs(std::uint32_t i) const
{
    const double steps = static_cast<double>(i) + (useAbsSpeed ? 1.0 : 0.0);
    // With useAbsSpeed, a 50000 us interval and i = 2, this is 3 steps, so startUnixMs + 150.
    return startUnixMs + std::llround(static_cast<double>(intervalUs) * steps / 1000.0);
}

std::uint64_t TrailPoints::paramIndex(std::uint32_t i) const { return firstIndex + (useAbsSpeed ? 1 : 0) + i; }

U_ASTRO_COORD TrailPoints::getSpeedRps(std::uint32_t i) const
{
    if (!useAbsSpeed)
        throw std::logic_error("No speed");
    // For followed point i, stored points i to i + 3 are the one before it, the point itself and
    // the two after; at() throws past the end.
    const U_ASTRO_COORD& p0 = points.at(i);
    const U_ASTRO_COORD& p1 = points.at(i + 1);
    const U_ASTRO_COORD& p2 = points.at(i + 2);
    const U_ASTRO_COORD& p3 = points.at(i + 3);
    // Turns a rate per interval into a rate per second; 50000 us gives 20.
    const double perSecond = 1e6 / static_cast<double>(intervalUs);
    return U_ASTRO_COORD{perSecond * cubicSpeedInterpolate(p3.coord1, p2.coord1, p1.coord1, p0.coord1),
                         perSecond * cubicSpeedInterpolate(p3.coord2, p2.coord2, p1.coord2, p0.coord2)};
}

double TrailPoints::cubicSpeedInterpolate(double a, double b, double c, double d)
{
    // Positions d=0, c=1, b=2, a=3 rising one per interval give -0.5 + 2 - 0.5 - 0 = 1.
    return -a / 6.0 + b - c / 2.0 - d / 3.0;
}

}  // namespace Telk
