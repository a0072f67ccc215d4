/*
 * Plays a trail list on the emulated mount. For each point NextTrailPointFinder picks from now, it
 * sleeps until the point's time unless the point is due within 20 ms. It then writes both axes
 * into the shared position store as one timestamped reading, signals the change and reports
 * progress, and pauses before asking for the next point. A cancel during any wait returns Cancel;
 * running out of points returns Ok.
 */
#include "mount/trail/TrailPointsSender_Emulator.h"

#include "mount/trail/NextTrailPointFinder.h"

namespace Telk {

namespace {
// A point due within this is placed at once.
constexpr std::int64_t kEarlyMs = 20;
// The pause after each placed point; the next point is then looked up from the clock after it.
constexpr unsigned long kPauseMs = 100;
}  // namespace

TrailPointsSender_Emulator::TrailPointsSender_Emulator(std::shared_ptr<IClock> clock,
                                                       std::shared_ptr<ITCCancellable> cancellable,
                                                       std::shared_ptr<MountAxisTimeContainer> positions)
    : clock_(std::move(clock)), cancellable_(std::move(cancellable)), positions_(std::move(positions))
{
}

CmdRet TrailPointsSender_Emulator::send(const TrailPoints& list, std::uint32_t startIndex,
                                        const TrailPointsProgressCallback& progress)
{
    NextTrailPointFinder finder{list.unixMs(0), list.intervalUs, list.length(), startIndex};
    Nullable<TrailPointAt> next = finder.findNext(clock_->unixMs());
    while (next) {
        const TrailPointAt point = next.value();
        const std::int64_t aheadMs = point.unixMs - clock_->unixMs();
        // A point 15 ms ahead is placed at once; one 300 ms ahead waits 300 ms.
        if (aheadMs > kEarlyMs && cancellable_->sleepAwaitCancel(static_cast<unsigned long>(aheadMs)))
            return CmdRetType_::Cancel;
        finder.recordUsedPoint(point.index);
        const U_ASTRO_COORD pos = list.getAxisPos(point.index);
        // A reading of now, on both clocks: its age is measured on the
        // steady one, and a reading without it would never be recent.
        AxisPositionTime reading = AxisPositionTime::readNow(pos.coord1, *clock_);
        positions_->store(AXIS1, reading);
        // The same reading is reused, so both axes share one timestamp.
        reading.position = pos.coord2;
        positions_->store(AXIS2, reading);
        // Signalled once, after both axes are stored.
        positions_->changed();
        if (progress)
            progress({TrailPointsDetailedState_::Tracking, static_cast<unsigned>(list.paramIndex(point.index) + 1)});
        if (cancellable_->sleepAwaitCancel(kPauseMs))
            return CmdRetType_::Cancel;
        next = finder.findNext(clock_->unixMs());
    }
    return CmdRetType_::Ok;
}

}  // namespace Telk
