#pragma once

#include <memory>

#include "astro/coords/AstroCoord.h"
#include "link/protocol/AXISID.h"
#include "link/protocol/MountMode.h"
#include "mount/tasks/IMountTask.h"
#include "mount/tasks/TrackingParam.h"
#include "mount/trail/TrailPointsParam.h"
#include "mount/trail/TrailPointsProgress.h"

namespace Telk {

// Base of the mount's task factories; the mount holds its factory by it.
class IBaseMountTaskFactory {
public:
    virtual ~IBaseMountTaskFactory() = default;
};

// Builds every motion task of one connected mount with what the task needs,
// so the mount only says what it wants and hands the task to its manager.
class IMountTaskFactory : public IBaseMountTaskFactory {
public:
    // A manual slew at a signed rate (rad/s); `absoluteSpeed` false adds the
    // axis's tracking rate.
    virtual std::shared_ptr<IMountTask> makeAxisSlewTask(AXISID axis, double rateRadPerSec, bool absoluteSpeed) = 0;
    virtual std::shared_ptr<IMountTask> makeAxisStopTask(AXISID axis) = 0;
    // A Go-To to a sky target (RA/Dec of J2000 or of date, observed
    // azimuth/altitude or hour angle/declination) or to axis positions.
    virtual std::shared_ptr<IMountTask> makeSlewToTask(AstroCoord target) = 0;
    // Equatorial tracking for EQ (throws std::logic_error "Read null
    // Nullable" when the rate is empty), altazimuth tracking for any other
    // mode.
    virtual std::shared_ptr<IMountTask> makeTrackingTask(MountMode_::E mode, const TrackingParam& param) = 0;
    // Home search of both axes; the second axis ends `decOffsetRad` past its
    // index.
    virtual std::shared_ptr<IMountTask> makeAutoHomeTask(double decOffsetRad) = 0;
    virtual std::shared_ptr<IMountTask> makePulseGuideTask(AXISID axis, double rateOffsetRadPerSec,
                                                           unsigned durationMs) = 0;
    // Following a trail whose times count from `timeBaseUnixMs`; progress is
    // reported on the task's thread.
    virtual std::shared_ptr<IMountTask> makeTrailPointsTask(TrailPointsParam&& param, long long timeBaseUnixMs,
                                                            TrailPointsProgressCallback onProgress) = 0;
    // A camera auto-alignment of about `count` positions, with its own
    // altazimuth tracker.
    virtual std::shared_ptr<IMountTask> makeAutoAlignTask(unsigned count) = 0;
};

}  // namespace Telk
