#pragma once

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// Altazimuth tracking run outside the task manager, for a job that owns the
// axes itself and wants the mount to keep following the sky between its
// own moves.
class ITaskAzTracker {
public:
    virtual ~ITaskAzTracker() = default;
    // Tracks the observed (azimuth, altitude) point at the sidereal rate.
    virtual void pointAndTrackAsync(U_ASTRO_COORD azAlt) = 0;
    // Tracks whatever the mount points at now, at the sidereal rate.
    virtual void trackAsync() = 0;
    // Asks the tracking to end; returns without waiting for it.
    virtual void relinquishControl() = 0;
    // Whether a started tracking run has not ended yet.
    virtual bool isTracking() const = 0;
};

}  // namespace Telk
