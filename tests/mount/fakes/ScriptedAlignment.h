/*
 * A fake pointing model whose forward transforms add kAxis1Offset to coordinate 1 and whose
 * inverse toHDObsv subtracts it, so a Go-To or trail target can be checked by hand. Flip checks
 * answer false, and the tilt and Mel/Maz values are zero. The trail transforms count starts and
 * keep each current axis position under a mutex, so a test can read them while the mount works on
 * another thread.
 */
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "pointing/model/IAlignment.h"

namespace Telk::MountTest {

// A pointing model simple enough to follow by hand: mount axis 1 is the
// observed hour angle plus 1 rad, axis 2 the declination, in both
// directions. The mode is set by the test; the current axes handed to the
// trail and Go-To transforms are recorded.
class ScriptedAlignment : public IAlignment {
public:
    static constexpr double kAxis1Offset = 1.0;

    MountMode_::E mode = MountMode_::EQ;

    // Returns a copy taken under the lock, so a test can read it while the mount keeps appending.
    std::vector<U_ASTRO_COORD> trailCurrents() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return trailCurrents_;
    }
    int trailStarts() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return trailStarts_;
    }

    // Example: sky (0.5, 0.2) gives axes (1.5, 0.2), and toHDObsv takes (1.5, 0.2) back to (0.5,
    // 0.2).
    static U_ASTRO_COORD toAxes(const U_ASTRO_COORD& sky) { return {sky.coord1 + kAxis1Offset, sky.coord2}; }

    MountMode_::E mountMode() override { return mode; }
    U_ASTRO_COORD homeMountAxis() override { return {}; }
    std::pair<double, double> CalculateMelMaz() override { return {0.0, 0.0}; }
    double CalculateAxis1Tilt() override { return 0.0; }
    U_ASTRO_COORD toHDObsv(const U_ASTRO_COORD& mount) override
    {
        return {mount.coord1 - kAxis1Offset, mount.coord2};
    }
    // The current position is ignored, so the result depends on the target alone.
    U_ASTRO_COORD toMAAligned_SlewTo(const U_ASTRO_COORD& target, const U_ASTRO_COORD&) override
    {
        return toAxes(target);
    }
    U_ASTRO_COORD toMAAligned_Template(const U_ASTRO_COORD& target, const U_ASTRO_COORD&) override
    {
        return toAxes(target);
    }
    // The hour-angle rate goes straight to axis 1 and axis 2 stays still, matching the offset-only
    // map of toAxes.
    std::pair<double, double> mountAxisRatesAtHDObsv(const U_ASTRO_COORD&, double haRate) override
    {
        return {haRate, 0.0};
    }
    FlippingMode_::E flippingMode() override { return flipping_; }
    void setFlippingMode(FlippingMode_::E m) override { flipping_ = m; }
    bool doFlippingForHADec(const U_ASTRO_COORD&, FlippingMode_::E) override { return false; }
    bool isMountCoordWithFlipping(const U_ASTRO_COORD&) override { return false; }
    // Each call counts one trail start. The returned TrailPointsStart is not read by the later
    // trail calls.
    std::pair<U_ASTRO_COORD, std::unique_ptr<TrailPointsStart>> toMAAligned_TrailPoints_First(
        const U_ASTRO_COORD& sky) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++trailStarts_;
        return {toAxes(sky), std::make_unique<TrailPointsStart>()};
    }
    // Keeps each current position passed in, in call order, then maps the sky point as a Go-To
    // would.
    U_ASTRO_COORD toMAAligned_TrailPoints(const U_ASTRO_COORD& sky, const U_ASTRO_COORD& current,
                                          const TrailPointsStart&) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        trailCurrents_.push_back(current);
        return toAxes(sky);
    }

private:
    mutable std::mutex mutex_;
    FlippingMode_::E flipping_{};
    std::vector<U_ASTRO_COORD> trailCurrents_;
    int trailStarts_ = 0;
};

}  // namespace Telk::MountTest
