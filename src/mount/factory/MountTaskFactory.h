#pragma once

#include <memory>
#include <utility>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "astro/location/ILocation.h"
#include "core/threads/ICancellableThreadContext.h"
#include "core/time/IClock.h"
#include "core/threads/ITCCancellable.h"
#include "link/device/IMountAxis.h"
#include "link/device/ITelkMCommand.h"
#include "mount/axis/IMountAxisUtil.h"
#include "mount/sensor/IBlockingAzAltSensor.h"
#include "mount/factory/IMountTaskFactory.h"
#include "mount/tasks/AZTrackingTask.h"
#include "mount/tasks/IAutoAlignSampleSource.h"
#include "mount/tasks/IAutoAlignTaskOutput.h"
#include "mount/tasks/SlewToSettings.h"
#include "mount/tasks/SlewToTargetMAContainer.h"
#include "mount/trail/ITrailPointsListMaker.h"
#include "mount/trail/ITrailPointsSender.h"
#include "pointing/alignment/ISyncManager.h"
#include "pointing/corrections/IPAE.h"
#include "pointing/model/IAlignment.h"
#include "pointing/store/IAlignmentDataContainer.h"

namespace Telk {

// The task factory of one connected mount.
class MountTaskFactory : public IMountTaskFactory {
public:
    // What every connection shares.
    struct Services {
        // The mount's thread-context cancellable in its two roles: tasks wait
        // through the first, the auto-home threads install through the
        // second. Both are one object.
        std::shared_ptr<ITCCancellable> cancellable;
        std::shared_ptr<ICancellableThreadContext> threadContext;
        std::shared_ptr<IClock> clock;
        std::shared_ptr<ILocation> location;
        std::shared_ptr<IAstroCalc> astroCalc;
        std::shared_ptr<IAlignment> alignment;
        std::shared_ptr<IPAE> pae;
        // Turns a trail into mount-axis lists.
        std::shared_ptr<ITrailPointsListMaker> trailPointsListMaker;
    };
    // What the camera auto-alignment works with besides: the device's
    // orientation, the solver of where the telescope points (none in this
    // build), the samples and the model they make, and where its progress
    // goes.
    struct AutoAlignServices {
        std::shared_ptr<IBlockingAzAltSensor> blockingAzAltSensor;
        std::shared_ptr<IAutoAlignSampleSource> sampleSource;
        std::shared_ptr<ISyncManager> syncManager;
        std::shared_ptr<IAlignmentDataContainer> alignmentStore;
        std::shared_ptr<IAstroFormat> astroFormat;
        std::shared_ptr<IAutoAlignTaskOutput> output;
    };
    // What is made for this connection.
    struct MountObjects {
        std::shared_ptr<IMountAxis> axis;
        std::shared_ptr<IMountAxisUtil> axisUtil;
        MountMode_::E mode = MountMode_::EQ;
        std::shared_ptr<SlewToSettings> slewToSettings;
        std::shared_ptr<SlewToTargetMAContainer> slewToTarget;
        std::shared_ptr<ITelkMCommand> command;
        // Feeds trail points to this mount's controller (or emulator).
        std::shared_ptr<ITrailPointsSender> trailPointsSender;
    };

    MountTaskFactory(Services services, MountObjects mount, AutoAlignServices autoAlign = {});

    std::shared_ptr<IMountTask> makeAxisSlewTask(AXISID axis, double rateRadPerSec, bool absoluteSpeed) override;
    std::shared_ptr<IMountTask> makeAxisStopTask(AXISID axis) override;
    std::shared_ptr<IMountTask> makeSlewToTask(AstroCoord target) override;
    std::shared_ptr<IMountTask> makeTrackingTask(MountMode_::E mode, const TrackingParam& param) override;
    std::shared_ptr<IMountTask> makeAutoHomeTask(double decOffsetRad) override;
    std::shared_ptr<IMountTask> makePulseGuideTask(AXISID axis, double rateOffsetRadPerSec,
                                                   unsigned durationMs) override;
    std::shared_ptr<IMountTask> makeTrailPointsTask(TrailPointsParam&& param, long long timeBaseUnixMs,
                                                    TrailPointsProgressCallback onProgress) override;
    // Refused (std::logic_error) while no sample source is set.
    std::shared_ptr<IMountTask> makeAutoAlignTask(unsigned count) override;

    // An altazimuth tracking task with default parameters (sidereal rate, no
    // target) and those parameters, which the caller may change while the
    // task is not running.
    std::pair<std::shared_ptr<AZTrackingTask>, std::shared_ptr<TrackingParam>> makeAzTrackingTask();

    const Services& services() const { return services_; }
    const MountObjects& mountObjects() const { return mount_; }

private:
    Services services_;
    MountObjects mount_;
    AutoAlignServices autoAlign_;
};

}  // namespace Telk
