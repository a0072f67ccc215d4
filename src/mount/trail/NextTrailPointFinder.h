#pragma once

#include <cstdint>

#include "core/values/Nullable.h"

namespace Telk {

// A point of a trail list and the Unix ms it is due at.
struct TrailPointAt {
    std::uint32_t index = 0;
    std::int64_t unixMs = 0;

    bool operator==(const TrailPointAt& o) const { return index == o.index && unixMs == o.unixMs; }
};

// Picks, by time, the next point of a list to send, never one that was
// already used. Points are due at startUnixMs + index * interval.
struct NextTrailPointFinder {
    // The list's unixMs(0).
    std::int64_t startUnixMs = 0;
    std::uint32_t intervalUs = 0;
    // The list's length().
    std::uint32_t length = 0;
    // The lowest index not yet used.
    std::uint32_t nextMinIndex = 0;

    // The point due at tMs (or the first unused one after it), or nothing
    // when the list has no unused point left from then on.
    Nullable<TrailPointAt> findNext(std::int64_t tMs) const;
    // Marks the point and every earlier one used; marking a point below the
    // lowest unused one is a logic error "Used point already recorded".
    void recordUsedPoint(std::uint32_t index);
};

}  // namespace Telk
