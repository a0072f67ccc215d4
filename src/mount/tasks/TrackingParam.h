#pragma once

#include "core/values/Nullable.h"
#include "mount/tasks/MountTarget.h"
#include "mount/tasks/TrackingRate.h"

namespace Telk {

// What to track. Rate tracking sets `rate` (the recorded sky position then
// turns at it); point-and-track (altazimuth only) sets `target`, which
// brings its own rate. Equatorial tracking reads only `rate`.
struct TrackingParam {
    Nullable<TrackingRate> rate = TrackingRate::Sidereal;
    Nullable<MountTarget> target;

    bool operator==(const TrackingParam& o) const { return rate == o.rate && target == o.target; }
    bool operator!=(const TrackingParam& o) const { return !(*this == o); }
};

}  // namespace Telk
