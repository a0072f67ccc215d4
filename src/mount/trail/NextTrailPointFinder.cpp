/*
 * Maps a time to an index of an evenly spaced list and keeps a lower bound so that no point is
 * picked twice.
 */
#include "mount/trail/NextTrailPointFinder.h"

#include <cmath>
#include <stdexcept>

namespace Telk {

Nullable<TrailPointAt> NextTrailPointFinder::findNext(std::int64_t tMs) const
{
    double candidate = 0.0;
    // With start 1000 ms, intervalUs 500000 and tMs 2300: 1300 / 500 = 2.6, truncated to index 2,
    // due at 2000. A time at or before the start gives index 0.
    if (tMs > startUnixMs && intervalUs > 0)
        candidate = std::trunc(static_cast<double>(tMs - startUnixMs) / (static_cast<double>(intervalUs) * 0.001));
    // Compared as a double first: a time far past the list is no index.
    if (candidate < static_cast<double>(nextMinIndex))
        candidate = static_cast<double>(nextMinIndex);
    if (candidate >= static_cast<double>(length))
        return {};
    const auto index = static_cast<std::uint32_t>(candidate);
    const auto offsetMs = static_cast<std::int64_t>(static_cast<double>(index) * (static_cast<double>(intervalUs) / 1000.0));
    return TrailPointAt{index, startUnixMs + offsetMs};
}

void NextTrailPointFinder::recordUsedPoint(std::uint32_t index)
{
    // Recording the same index twice also throws, since it now sits below nextMinIndex.
    if (index < nextMinIndex)
        throw std::logic_error("Used point already recorded");
    nextMinIndex = index + 1;
}

}  // namespace Telk
