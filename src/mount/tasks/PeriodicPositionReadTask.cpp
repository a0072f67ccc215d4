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
        // Ages on the steady clock: a wall clock set back does not make the
        // readings recent and stop the reads.
        long long oldestAge = axis_->lastAxisPosition(AXIS1).ageMs(*clock_);
        if (!firstAxisOnly_)
            oldestAge = std::max<long long>(oldestAge, axis_->lastAxisPosition(AXIS2).ageMs(*clock_));

        bool refreshed = false;
        bool refreshFailed = false;
        if (oldestAge >= kPeriodMs) {
            const CmdRet r = firstAxisOnly_ ? axis_->updateAxisPosition(AXIS1).ret : axis_->updateBothAxisPosition().ret;
            if (r.type == CmdRetType_::Cancel)
                break;
            refreshed = true;
            refreshFailed = !r.ok();
        }

        long long waitMs = kPeriodMs;
        for (AXISID a : axes)
            waitMs = std::min<long long>(waitMs, kPeriodMs - axis_->lastAxisPosition(a).ageMs(*clock_));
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
