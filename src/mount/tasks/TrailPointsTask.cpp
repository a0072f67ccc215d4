/*
 * Runs a trail. It refuses bad parameters, sets the mount's clock, asks the list maker for
 * mount-axis lists, and for each list slews ahead to a reachable point before handing the list to
 * the sender from there. slewToTrailPoints searches with findSlewToPoint and slews with
 * slewToWaitStop. When the point was reached too late, it reads the axes again and searches with a
 * wider margin. Progress goes out through onProgress_, and sentUpTo_ keeps the sender's last count
 * so that state reports carry it too.
 */
#include "mount/tasks/TrailPointsTask.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/log/MzLog.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk {

namespace {
// The slew search tries one point per this span of the trail.
constexpr double kSearchSpanUs = 2e6;
}  // namespace

TrailPointsTask::TrailPointsTask(std::shared_ptr<IClock> clock, std::shared_ptr<IMountAxisUtil> axisUtil,
                                 std::shared_ptr<IMountAxis> axis, std::shared_ptr<ITelkMCommand> mcommand,
                                 std::shared_ptr<ITrailPointsSender> sender,
                                 std::shared_ptr<ITrailPointsListMaker> listMaker, TrailPointsParam&& param,
                                 std::int64_t timeBaseUnixMs, TrailPointsProgressCallback onProgress)
    : clock_(std::move(clock)),
      axisUtil_(std::move(axisUtil)),
      axis_(std::move(axis)),
      mcommand_(std::move(mcommand)),
      sender_(std::move(sender)),
      listMaker_(std::move(listMaker)),
      param_(std::move(param)),
      timeBaseUnixMs_(timeBaseUnixMs),
      onProgress_(std::move(onProgress))
{
}

// QT_TRANSLATE_NOOP only marks the text for translation in the "mount" context; the pointer holds
// the untranslated source text.
const char* const TrailPointsTask::kNotFollowed =
    QT_TRANSLATE_NOOP("mount", "Not followed: no point could be reached in time");

std::uint32_t TrailPointsTask::tag() const { return MountTaskTag::TrailPoints; }
std::set<MountResource> TrailPointsTask::requiredResources() const
{
    return {MountResource::Axis1, MountResource::Axis2};
}

// Null unless a list was left out.
const char* TrailPointsTask::outcomeText() const { return notFollowed_ ? kNotFollowed : nullptr; }

void TrailPointsTask::report(TrailPointsDetailedState_::E state) const
{
    if (onProgress_)
        onProgress_({state, sentUpTo_});
}

CmdRet TrailPointsTask::run()
{
    MzLogIndentScope indent;
    // A non-empty refusal ends the run with Other before any command reaches the mount.
    const std::string refusal = param_.refusal();
    if (!refusal.empty()) {
        MzLog("Trail refused: %s", refusal.c_str());
        return CmdRetType_::Other;
    }
    const CmdRet clockSet = mcommand_->setMountClock(clock_.get());
    if (!clockSet.ok())
        return clockSet;

    const std::vector<TrailPoints> lists = listMaker_->make(param_, timeBaseUnixMs_);
    // The name is copied out first because param_ is emptied next; the lists now hold everything
    // the run needs, so the param's storage is asked back.
    const std::string name = param_.name;
    param_.name.clear();
    param_.name.shrink_to_fit();
    param_.points.clear();
    param_.points.shrink_to_fit();
    MzLog("Trail \"%s\": %zu list(s)", name.c_str(), lists.size());

    // The sender tells each point it sent.
    const TrailPointsProgressCallback sent = [this](const TrailPointsProgress& p) {
        // Keeps the sender's count so that later report calls for SlewTo and Waiting do not reset
        // the progress.
        sentUpTo_ = p.donePoints;
        if (onProgress_)
            onProgress_(p);
    };
    for (std::size_t k = 0; k < lists.size(); ++k) {
        const TrailPoints& list = lists[k];
        report(TrailPointsDetailedState_::SlewTo);
        const CmdResp<Nullable<std::uint32_t>> at = slewToTrailPoints(list);
        if (!at.isOk())
            return at.ret;
        const Nullable<std::uint32_t>& index = at.value();
        // No point of this list can be reached. Points of this list and every later one are
        // counted for the log; lists of 100, 50 and 30 points with k = 1 give 80 points, logged as
        // lists 2 to 3.
        if (!index) {
            std::size_t droppedPoints = 0;
            for (std::size_t j = k; j < lists.size(); ++j)
                droppedPoints += lists[j].length();
            MzLog("Trail \"%s\": no point of list %zu of %zu can be reached in time; not followed: lists %zu to %zu "
                  "(%zu points)",
                  name.c_str(), k + 1, lists.size(), k + 1, lists.size(), droppedPoints);
            notFollowed_ = true;
            return CmdRetType_::Other;
        }
        report(TrailPointsDetailedState_::Waiting);
        const CmdRet r = sender_->send(list, index.value(), sent);
        if (!r.ok())
            return r;
    }
    return CmdRetType_::Ok;
}

CmdResp<Nullable<std::uint32_t>> TrailPointsTask::slewToTrailPoints(const TrailPoints& list)
{
    CmdResp<U_ASTRO_COORD> current = axisUtil_->updateMountAxis();
    if (!current.isOk())
        return current.ret;
    for (int attempt = 0;; ++attempt) {
        const Nullable<TrailPointAt> point =
            findSlewToPoint(*axisUtil_, list, current.value(), clock_->unixMs(), attempt);
        // Nothing reachable is an Ok without an index, not a failure; run turns it into Other.
        if (!point)
            return CmdResp<Nullable<std::uint32_t>>::ok({});
        const CmdRet slewed = slewToWaitStop(list.getAxisPos(point.value().index));
        if (!slewed.ok())
            return slewed;
        // The due time is checked only after both axes stopped. A point still in the future is
        // where the mount waits. Otherwise the axes are read again and the search runs with a 10%
        // larger margin.
        if (point.value().unixMs > clock_->unixMs())
            return CmdResp<Nullable<std::uint32_t>>::ok(point.value().index);
        // attempt + 2 is the next attempt's number, counting the first as 1.
        MzLog("Trail: reached point %u too late, attempt %d", point.value().index, attempt + 2);
        current = axisUtil_->updateMountAxis();
        if (!current.isOk())
            return current.ret;
    }
}

Nullable<TrailPointAt> TrailPointsTask::findSlewToPoint(IMountAxisUtil& axisUtil, const TrailPoints& list,
                                                        const U_ASTRO_COORD& current, std::int64_t nowMs, int attempt)
{
    const std::uint32_t length = list.length();
    if (length == 0)
        return {};
    // At least one: with intervals above four seconds the span holds less
    // than half a point.
    std::uint32_t step = 1;
    // A point is tried every kSearchSpanUs of trail time. An interval of 500000 µs gives step 4.
    // An interval of 5000000 µs gives round(0.4) = 0, which is raised to 1. A 3-point list at
    // 100000 µs gives 20, which is cut to 3, so only point 0 is tried.
    if (list.intervalUs > 0)
        step = static_cast<std::uint32_t>(
            std::clamp(std::round(kSearchSpanUs / static_cast<double>(list.intervalUs)), 1.0, double(length)));
    const double margin = 1.0 + 0.1 * attempt;
    // A 64-bit counter, so i += step cannot wrap around before reaching length.
    for (std::uint64_t i = 0; i < length; i += step) {
        const auto index = static_cast<std::uint32_t>(i);
        const U_ASTRO_COORD target = list.getAxisPos(index);
        // Both axes move together, so the slower estimate decides. With 3000 ms and 5000 ms and
        // attempt 1, the point must be due at least 5500 ms from now.
        const std::int64_t ms = std::max(axisUtil.axisSlewToMsEstimate(AXIS1, std::fabs(current.coord1 - target.coord1)),
                                         axisUtil.axisSlewToMsEstimate(AXIS2, std::fabs(current.coord2 - target.coord2)));
        const std::int64_t due = list.unixMs(index);
        if (due - nowMs >= static_cast<std::int64_t>(static_cast<double>(ms) * margin))
            return TrailPointAt{index, due};
    }
    return {};
}

CmdRet TrailPointsTask::slewToWaitStop(const U_ASTRO_COORD& target)
{
    // Axis 2 starts right after axis 1 without waiting for it; waitStop covers both.
    CmdRet r = axis_->axisSlewTo(AXIS1, target.coord1);
    if (!r.ok())
        return r;
    r = axis_->axisSlewTo(AXIS2, target.coord2);
    if (!r.ok())
        return r;
    return axisUtil_->waitStop(true);
}

}  // namespace Telk
