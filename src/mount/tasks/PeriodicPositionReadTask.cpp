#include "mount/tasks/PeriodicPositionReadTask.h"

#include <algorithm>
#include <vector>

#include "mount/tasks/MountTaskTag.h"

namespace Telk {

PeriodicPositionReadTask::PeriodicPositionReadTask(std::shared_ptr<ITCCancellable> cancellable,
                                                   std::shared_ptr<IClock> clock, std::shared_ptr<IMountAxis> axis,
                                                   bool firstAxisOnly)
    : cancellable_(std::move(cancellable)), clock_(std::move(clock)), axis_(std::move(axis)), firstAxisOnly_(firstAxisOnly)
{
}

std::uint32_t PeriodicPositionReadTask::tag() const { return MountTaskTag::PositionRead; }
std::set<MountResource> PeriodicPositionReadTask::requiredResources() const { return {MountResource::PositionRead}; }

CmdRet PeriodicPositionReadTask::run()
{
    const std::vector<AXISID> axes = firstAxisOnly_ ? std::vector<AXISID>{AXIS1} : std::vector<AXISID>{AXIS1, AXIS2};
    for (;;) {
        long long oldest = axis_->lastAxisPosition(AXIS1).timeMs;
        if (!firstAxisOnly_)
            oldest = std::min<long long>(oldest, axis_->lastAxisPosition(AXIS2).timeMs);

        bool refreshed = false;
        bool refreshFailed = false;
        if (clock_->unixMs() - oldest >= kPeriodMs) {
            const CmdRet r = firstAxisOnly_ ? axis_->updateAxisPosition(AXIS1).ret : axis_->updateBothAxisPosition().ret;
            if (r.type == CmdRetType_::Cancel)
                break;
            refreshed = true;
            refreshFailed = !r.ok();
        }

        long long waitMs = kPeriodMs;
        for (AXISID a : axes)
            waitMs = std::min(waitMs, axis_->lastAxisPosition(a).timeMs - clock_->unixMs() + kPeriodMs);
        // A failed read leaves the reading stale; trying again at once would
        // keep the link busy with nothing but failing reads. The next try
        // comes one period later.
        if (refreshFailed || (refreshed && waitMs <= 0))
            waitMs = kPeriodMs;
        if (waitMs <= 0)
            continue;
        if (cancellable_->sleepAwaitCancel(static_cast<unsigned long>(waitMs)))
            break;
    }
    return CmdRetType_::Cancel;
}

}  // namespace Telk
