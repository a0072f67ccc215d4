#pragma once

#include <cstdint>
#include <functional>

#include "mount/trail/TrailPoints.h"
#include "mount/trail/TrailPointsParam.h"

namespace Telk {

// A developer's synthetic trail: a sweep in hour angle at a constant rate.
struct TestTrailSweep {
    double absRateDps = 0.125;  // degrees per second, sign ignored
    unsigned intervalMs = 50;
    double haStartDeg = -20.0;
    double haEndDeg = 20.0;
};

// Trails for trying out trail following without a real target.
class TestTrailPointsGenerator {
public:
    struct Count {
        std::uint32_t count = 0;
        // Signed towards the end.
        double degPerStep = 0.0;
    };

    // The sweep as an observed-HA/Dec trail in radians at declination 45.
    static TrailPointsParam generateHDObsvEastWest(const TestTrailSweep& sweep);
    // An observed-HA/Dec trail in degrees: point i at (haOf(i/count),
    // decOf(i/count)).
    static TrailPointsParam generateHDObsvDeg(const std::function<double(double)>& haOf,
                                              const std::function<double(double)>& decOf, std::uint32_t count,
                                              unsigned intervalMs);
    // The sweep straight as axis positions: axis 1 sweeps, axis 2 stays at
    // pi/4.
    static TrailPoints generateAxis1(const TestTrailSweep& sweep, std::uint64_t firstIndex, std::int64_t startUnixMs);
    // The number of points of a sweep from startDeg to endDeg at rateDps
    // (points intervalMs apart) and the step between them; a sweep that
    // does not move has no points.
    static Count linear_count_degPerStep(const TestTrailSweep& sweep, double startDeg, double endDeg, double rateDps);
};

}  // namespace Telk
