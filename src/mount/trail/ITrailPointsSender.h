#pragma once

#include <cstdint>

#include "link/protocol/CmdRet.h"
#include "mount/trail/TrailPoints.h"
#include "mount/trail/TrailPointsProgress.h"

namespace Telk {

// Feeds the points of one list to the mount, each in time, from a start
// index on. Runs on the trail task's thread and waits only through the
// mount's thread-context cancellable; returns Ok once the list is done,
// Cancel when cancelled, else the failing command's result.
class ITrailPointsSender {
public:
    virtual ~ITrailPointsSender() = default;
    virtual CmdRet send(const TrailPoints& list, std::uint32_t startIndex,
                        const TrailPointsProgressCallback& progress) = 0;
};

}  // namespace Telk
