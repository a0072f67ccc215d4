/*
 * Checks that a trail's timing fits unsigned 32-bit microsecond offsets and returns a readable
 * reason, or empty.
 */
#include "mount/trail/TrailPointsParam.h"

#include <fmt/format.h>

namespace Telk {

std::string TrailPointsParam::refusal() const
{
    // A trail of zero or one point needs no interval.
    if (points.size() < 2)
        return {};
    if (intervalUs == 0)
        return fmt::format("trail \"{}\" has {} points but no time between them", name, points.size());
    // Counted in 64 bits: 50000 us × 85900 gives 4295000000, past kMaxOffsetUs.
    const std::uint64_t lastOffsetUs = static_cast<std::uint64_t>(intervalUs) * (points.size() - 1);
    if (lastOffsetUs > kMaxOffsetUs)
        return fmt::format("trail \"{}\" lasts {:.1f} min ({} points every {} us); at most {:.1f} min can be followed",
                           name, static_cast<double>(lastOffsetUs) / 60e6, points.size(), intervalUs,
                           static_cast<double>(kMaxOffsetUs) / 60e6);
    return {};
}

}  // namespace Telk
