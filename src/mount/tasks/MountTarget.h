#pragma once

#include <string>

#include "astro/coords/AstroCoord.h"
#include "mount/tasks/TrackingRate.h"

namespace Telk {

// A coordinate kind beside the sky kinds: the pair already holds the two
// mount-axis positions (radians). Nothing converts it; a Go-To drives the
// axes to it as it is.
constexpr CoordType CoordType_MountAxis = static_cast<CoordType>(7);

// Where the user asked the mount to go: a name to show, the position and
// its kind, and the rate to track at once a Go-To to a sky target ended.
struct MountTarget {
    std::string name;
    AstroCoord coord;
    TrackingRate trackingRate = TrackingRate::Sidereal;

    bool operator==(const MountTarget& o) const
    {
        return name == o.name && coord == o.coord && trackingRate == o.trackingRate;
    }
    bool operator!=(const MountTarget& o) const { return !(*this == o); }
};

}  // namespace Telk
