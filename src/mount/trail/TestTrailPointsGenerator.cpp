/*
 * Builds synthetic trails for trying out trail following. linear_count_degPerStep turns a sweep's
 * span, rate and interval into a point count and a signed step. generateHDObsvEastWest and
 * generateAxis1 lay those points out from haStartDeg in radians: the first as observed HA/Dec at a
 * fixed declination, the second as axis positions in a TrailPoints list. generateHDObsvDeg instead
 * samples two caller functions at fractions of the trail. No method keeps state between calls.
 */
#include "mount/trail/TestTrailPointsGenerator.h"

#include <algorithm>
#include <cmath>

namespace Telk {

namespace {
constexpr double kRadPerDeg = M_PI / 180.0;
constexpr double kSweepDecDeg = 45.0;
}  // namespace

TestTrailPointsGenerator::Count TestTrailPointsGenerator::linear_count_degPerStep(const TestTrailSweep& sweep,
                                                                                double startDeg, double endDeg,
                                                                                double rateDps)
{
    const double span = endDeg - startDeg;
    // The step is the interval in seconds times the rate, signed like the span; the defaults give
    // 0.05 s × 0.125 = 0.00625 degrees per step.
    const double step = std::copysign(sweep.intervalMs / 1000.0 * std::fabs(rateDps), span);
    // A zero rate or zero interval gives step 0, and a NaN or infinite span fails isfinite; both
    // return no points. A zero span gives a count of 0.
    if (step == 0.0 || !std::isfinite(span / step))
        return {};
    // A sweep longer than a trail can last gets one point past that limit,
    // enough for the trail to be refused, not built in full.
    const double maxCount = std::floor(TrailPointsParam::kMaxOffsetUs / (sweep.intervalMs * 1000.0)) + 2.0;
    // trunc drops a final partial step, so the end is not reached: a span of 40 gives 6400 points,
    // the last at 39.99375 past the start. With 50 ms the cap is 85899 + 2 = 85901 points.
    return {static_cast<std::uint32_t>(std::min(std::trunc(span / step), maxCount)), step};
}

TrailPointsParam TestTrailPointsGenerator::generateHDObsvEastWest(const TestTrailSweep& sweep)
{
    const Count c = linear_count_degPerStep(sweep, sweep.haStartDeg, sweep.haEndDeg, sweep.absRateDps);
    TrailPointsParam p;
    p.intervalUs = sweep.intervalMs * 1000u;
    p.inRadians = true;
    p.coordKind = TrailPointsParam::kHaDecObserved;
    p.points.reserve(c.count);
    for (std::uint32_t i = 0; i < c.count; ++i)
        p.points.push_back({(sweep.haStartDeg + i * c.degPerStep) * kRadPerDeg, kSweepDecDeg * kRadPerDeg});
    return p;
}

TrailPointsParam TestTrailPointsGenerator::generateHDObsvDeg(const std::function<double(double)>& haOf,
                                                             const std::function<double(double)>& decOf,
                                                             std::uint32_t count, unsigned intervalMs)
{
    TrailPointsParam p;
    p.intervalUs = intervalMs * 1000u;
    p.inRadians = false;
    p.coordKind = TrailPointsParam::kHaDecObserved;
    p.points.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // f runs from 0 to (count - 1) / count and never reaches 1; a count of 0 skips the loop,
        // so there is no division by zero.
        const double f = static_cast<double>(i) / count;
        p.points.push_back({haOf(f), decOf(f)});
    }
    return p;
}

TrailPoints TestTrailPointsGenerator::generateAxis1(const TestTrailSweep& sweep, std::uint64_t firstIndex,
                                                    std::int64_t startUnixMs)
{
    const Count c = linear_count_degPerStep(sweep, sweep.haStartDeg, sweep.haEndDeg, sweep.absRateDps);
    TrailPoints t;
    t.useAbsSpeed = false;
    t.intervalUs = sweep.intervalMs * 1000u;
    t.firstIndex = firstIndex;
    t.startUnixMs = startUnixMs;
    t.points.reserve(c.count);
    for (std::uint32_t i = 0; i < c.count; ++i)
        t.points.push_back({(sweep.haStartDeg + i * c.degPerStep) * kRadPerDeg, M_PI / 4});
    return t;
}

}  // namespace Telk
