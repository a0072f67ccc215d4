#pragma once

#include <memory>

#include "core/time/IClock.h"
#include "link/device/IMountAxis.h"
#include "link/device/ITelkMCommand.h"
#include "mount/axis/IMountAxisUtil.h"
#include "mount/tasks/IMountTask.h"
#include "mount/trail/ITrailPointsListMaker.h"
#include "mount/trail/ITrailPointsSender.h"
#include "mount/trail/NextTrailPointFinder.h"

namespace Telk {

// Makes the mount follow a trail: sets the mount's clock, has the list
// maker turn the trail into mount-axis lists, and for each list slews ahead
// to the earliest point the mount can still reach in time, then hands the
// list to the sender from that point on.
//
// A trail the time model cannot hold, or a list of which no point can be
// reached any more, ends the run with Other: the mount did not follow the
// trail, and the log names what was left out. A list left out so makes the
// run's outcome say that the trail was not followed.
//
// Its progress counts only points sent: the slew ahead and the wait at the
// point reached count none of the list's points, a list left out none.
class TrailPointsTask : public IMountTask {
public:
    TrailPointsTask(std::shared_ptr<IClock> clock, std::shared_ptr<IMountAxisUtil> axisUtil,
                    std::shared_ptr<IMountAxis> axis, std::shared_ptr<ITelkMCommand> mcommand,
                    std::shared_ptr<ITrailPointsSender> sender, std::shared_ptr<ITrailPointsListMaker> listMaker,
                    TrailPointsParam&& param, std::int64_t timeBaseUnixMs, TrailPointsProgressCallback onProgress);

    std::uint32_t tag() const override;
    std::set<MountResource> requiredResources() const override;
    CmdRet run() override;
    const char* outcomeText() const override;
    // The outcome of a run that left a list out.
    static const char* const kNotFollowed;

    // Ok with the index of the point the mount now waits at, or Ok without
    // one when no point of the list can be reached in time.
    CmdResp<Nullable<std::uint32_t>> slewToTrailPoints(const TrailPoints& list);
    // The earliest point, among every point about two seconds apart, that
    // an axis slew from `current` reaches before its time; each further
    // attempt adds 10% to the slew-time estimate.
    static Nullable<TrailPointAt> findSlewToPoint(IMountAxisUtil& axisUtil, const TrailPoints& list,
                                                  const U_ASTRO_COORD& current, std::int64_t nowMs, int attempt);
    // Slews axis 1, then axis 2 to the position and waits until both stand.
    CmdRet slewToWaitStop(const U_ASTRO_COORD& target);

private:
    void report(TrailPointsDetailedState_::E state) const;

    std::shared_ptr<IClock> clock_;
    std::shared_ptr<IMountAxisUtil> axisUtil_;
    std::shared_ptr<IMountAxis> axis_;
    std::shared_ptr<ITelkMCommand> mcommand_;
    std::shared_ptr<ITrailPointsSender> sender_;
    std::shared_ptr<ITrailPointsListMaker> listMaker_;
    TrailPointsParam param_;
    std::int64_t timeBaseUnixMs_;
    TrailPointsProgressCallback onProgress_;
    // The progress's count: the points up to the last one sent. This and
    // the next are written and read on the run's thread.
    unsigned sentUpTo_ = 0;
    bool notFollowed_ = false;
};

}  // namespace Telk
