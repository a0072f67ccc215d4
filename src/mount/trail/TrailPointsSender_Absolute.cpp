/*
 * Uploads a list's points into the motor controller's buffer just in time, then waits for the
 * buffer to empty. send runs sendPoints with resends off, then clears the controller's trail
 * points. sendPoints asks NextTrailPointFinder for the next point due after now plus twice the
 * mean reply latency, and it waits while the buffer is full. It keeps each upload's latency in a
 * four-sample window. readFreeSpace repeats timed-out reads. After the controller is lost, a
 * timeout ends in endOnTheLossCancel, which only waits for the cancel.
 */
#include "mount/trail/TrailPointsSender_Absolute.h"

#include <algorithm>
#include <array>

#include "core/log/MzLog.h"
#include "link/converse/ThreadRetryCount.h"
#include "mount/trail/NextTrailPointFinder.h"

namespace Telk {

namespace {

// How long each look for the cancel waits once the controller was lost; the
// cancel ends the wait at once.
constexpr unsigned long kLossCancelLookMs = 1000;

// The last four reply latencies of point uploads, in ms.
class LatencyWindow {
public:
    void add(std::int64_t ms)
    {
        // The first sample fills all four slots, so the mean starts at that latency instead of
        // being pulled towards zero.
        if (!filled_) {
            samples_.fill(ms);
            filled_ = true;
            return;
        }
        samples_[ring_] = ms;
        // Overwrites the oldest slot; samples 10 then 20 leave 20, 10, 10, 10.
        ring_ = (ring_ + 1) % samples_.size();
    }
    std::int64_t meanMs() const
    {
        std::int64_t sum = 0;
        for (std::int64_t s : samples_)
            sum += s;
        // Integer division truncates: 20, 10, 10, 10 give 50 / 4 = 12.
        return sum / static_cast<std::int64_t>(samples_.size());
    }

private:
    // All zero before any add; meanMs returns 0 until the first reply.
    std::array<std::int64_t, 4> samples_{};
    bool filled_ = false;
    std::size_t ring_ = 0;
};

}  // namespace

TrailPointsSender_Absolute::TrailPointsSender_Absolute(std::shared_ptr<IClock> clock,
                                                       std::shared_ptr<ITCCancellable> cancellable,
                                                       std::shared_ptr<ITelkMCommand> mcommand,
                                                       ControllerLost controllerLost)
    : clock_(std::move(clock)),
      cancellable_(std::move(cancellable)),
      mcommand_(std::move(mcommand)),
      controllerLost_(std::move(controllerLost))
{
}

CmdRet TrailPointsSender_Absolute::send(const TrailPoints& list, std::uint32_t startIndex,
                                        const TrailPointsProgressCallback& progress)
{
    CmdRet r;
    {
        // The braces end the zero-retry scope before clearTrailPoints is sent.
        ScopedThreadRetryCount noResend(0);
        r = sendPoints(list, startIndex, progress);
    }
    if (!r.ok())
        return r;
    // Cleared only after success; on an error or cancel the result returns with the buffer left as
    // it is.
    return mcommand_->clearTrailPoints();
}

bool TrailPointsSender_Absolute::controllerLost() const { return controllerLost_ && controllerLost_(); }

CmdRet TrailPointsSender_Absolute::endOnTheLossCancel()
{
    // Every later exchange would be refused at once: asking again would
    // only spin. The loss cancels every task; the trail ends with them.
    MzLog("Trail: the controller was lost; nothing more is sent");
    // Each look waits up to 1000 ms and the loop leaves only when sleepAwaitCancel reports the
    // cancel.
    while (!cancellable_->sleepAwaitCancel(kLossCancelLookMs)) {
    }
    return CmdRetType_::Cancel;
}

CmdRet TrailPointsSender_Absolute::readFreeSpace(std::uint16_t& freeSpace)
{
    for (;;) {
        const CmdRet r = mcommand_->getAbsoluteTrailPointFreeSpace(freeSpace);
        // Any result but Timeout, ok or error, is returned as it is; only timeouts are asked
        // again.
        if (r.type != CmdRetType_::Timeout)
            return r;
        if (controllerLost())
            return endOnTheLossCancel();
        if (cancellable_->sleepAwaitCancel(kAskAgainMs))
            return CmdRetType_::Cancel;
    }
}

CmdRet TrailPointsSender_Absolute::sendPoints(const TrailPoints& list, std::uint32_t startIndex,
                                              const TrailPointsProgressCallback& progress)
{
    const std::uint16_t capacity = mcommand_->absoluteTrailPointCapacity();
    std::uint16_t freeSpace = 0;
    CmdRet r = readFreeSpace(freeSpace);
    if (!r.ok())
        return r;

    // The finder counts followed points from list time 0 and starts at startIndex.
    NextTrailPointFinder finder{list.unixMs(0), list.intervalUs, list.length(), startIndex};
    LatencyWindow latency;
    const auto intervalMs = static_cast<double>(list.intervalUs) / 1000.0;
    for (;;) {
        // A lost reply goes on to the next point without a pause: the loop
        // looks at its cancel each time round.
        if (cancellable_->isCancelled())
            return CmdRetType_::Cancel;
        // With a mean latency of 40 ms, this asks for a point due after now + 80 ms.
        const Nullable<TrailPointAt> next = finder.findNext(clock_->unixMs() + 2 * latency.meanMs());
        if (!next)
            break;
        if (freeSpace == 0) {
            // A full buffer empties by one point per interval.
            do {
                // With a 50 ms interval, it sleeps 75 ms between reads.
                if (cancellable_->sleepAwaitCancel(static_cast<unsigned long>(intervalMs * 1.5)))
                    return CmdRetType_::Cancel;
                r = readFreeSpace(freeSpace);
                if (!r.ok())
                    return r;
            } while (freeSpace == 0);
            continue;  // time has passed: aim anew
        }
        const TrailPointAt point = next.value();
        // The point is marked used before the upload, so it stays used even if the reply is lost.
        finder.recordUsedPoint(point.index);
        const Nullable<U_ASTRO_COORD> speed =
            list.useAbsSpeed ? Nullable<U_ASTRO_COORD>(list.getSpeedRps(point.index)) : Nullable<U_ASTRO_COORD>();
        const std::int64_t t0 = clock_->unixMs();
        // Starts at the known free space; it is read back only after an ok reply.
        std::uint16_t reportedFree = freeSpace;
        r = mcommand_->sendAbsoluteTrailPoint(point.unixMs, list.getAxisPos(point.index), speed, nullptr, nullptr,
                                              &reportedFree);
        if (r.type == CmdRetType_::Timeout) {
            if (controllerLost())
                return endOnTheLossCancel();
            MzLog("Trail: point %u lost (no reply), skipped", point.index);
            continue;
        }
        if (!r.ok())
            return r;
        // Only answered uploads add a latency sample.
        latency.add(clock_->unixMs() - t0);
        freeSpace = reportedFree;
        // donePoints is the point's index in the whole trail plus one.
        if (progress)
            progress({TrailPointsDetailedState_::Tracking, static_cast<unsigned>(list.paramIndex(point.index) + 1)});
    }
    // The finder has no point left to send.
    return drain(list, capacity);
}

CmdRet TrailPointsSender_Absolute::drain(const TrailPoints& list, std::uint16_t capacity)
{
    for (;;) {
        std::uint16_t freeSpace = 0;
        const CmdRet r = readFreeSpace(freeSpace);
        if (!r.ok())
            return r;
        // left is the number of points still in the buffer; capacity 64 with 60 free leaves 4.
        const int left = static_cast<int>(capacity) - static_cast<int>(freeSpace);
        if (left <= 1)
            return CmdRetType_::Ok;
        // Waits at least two intervals: 4 left at 50000 us is 200 ms.
        const auto waitMs = static_cast<unsigned long>(std::max(2, left)) * list.intervalUs / 1000;
        if (cancellable_->sleepAwaitCancel(waitMs))
            return CmdRetType_::Cancel;
    }
}

}  // namespace Telk
