#pragma once

#include <memory>
#include <utility>

#include "core/math/U_ASTRO_COORD.h"
#include "core/threads/CallbackList.h"
#include "link/protocol/MountMode.h"
#include "pointing/model/FlippingMode.h"

namespace Telk {

// The pointing model applied: sky (observed hour angle, declination) to
// mount axes (axis 1, axis 2) and back, the pier side of an equatorial mount,
// the axis rates that follow a sky point, and the polar-axis error read out
// of the model. Angles in radians.
class IAlignment {
public:
    // Handed from the first point of a trail to the later ones: which pier
    // side the trail started on.
    class TrailPointsStart {
    public:
        virtual ~TrailPointsStart() = default;
    };

    virtual ~IAlignment() = default;

    virtual MountMode_::E mountMode() = 0;
    // EQ (-pi/2, +pi/2), AZ (0, 0).
    virtual U_ASTRO_COORD homeMountAxis() = 0;
    // (Maz, Mel): azimuth and elevation error of the polar (or azimuth) axis.
    virtual std::pair<double, double> CalculateMelMaz() = 0;
    virtual double CalculateAxis1Tilt() = 0;
    // Mount axes to the sky, error terms removed.
    virtual U_ASTRO_COORD toHDObsv(const U_ASTRO_COORD& mount) = 0;
    virtual U_ASTRO_COORD toMAAligned_SlewTo(const U_ASTRO_COORD& target, const U_ASTRO_COORD& current) = 0;
    // The target on the pier side (EQ) or turn (AZ) the mount is on now.
    virtual U_ASTRO_COORD toMAAligned_Template(const U_ASTRO_COORD& target, const U_ASTRO_COORD& current) = 0;
    // (axis-1 rate, axis-2 rate) in the unit of haRate.
    virtual std::pair<double, double> mountAxisRatesAtHDObsv(const U_ASTRO_COORD& sky, double haRate) = 0;
    virtual FlippingMode_::E flippingMode() = 0;
    virtual void setFlippingMode(FlippingMode_::E mode) = 0;
    virtual bool doFlippingForHADec(const U_ASTRO_COORD& sky, FlippingMode_::E mode) = 0;
    virtual bool isMountCoordWithFlipping(const U_ASTRO_COORD& mount) = 0;
    virtual std::pair<U_ASTRO_COORD, std::unique_ptr<TrailPointsStart>> toMAAligned_TrailPoints_First(
        const U_ASTRO_COORD& sky) = 0;
    virtual U_ASTRO_COORD toMAAligned_TrailPoints(const U_ASTRO_COORD& sky, const U_ASTRO_COORD& current,
                                                  const TrailPointsStart& start) = 0;

    // Called by setFlippingMode.
    CallbackList<void()> flippingModeChanged;
    // Called by the current-alignment store whenever it replaces the model,
    // before the store's own listeners.
    CallbackList<void()> alignmentChanged;
};

}  // namespace Telk
