/*
 * Each make method builds a new task from shared pointers copied out of the three bundles the
 * factory was given. The factory keeps no per-task state, so each call yields a fresh task that
 * shares the mount's axis, command and cancellable objects with the tasks made before it.
 * Altazimuth tracking and auto-alignment both go through makeAzTrackingTask. It returns the task
 * together with the parameter object that task was built on, so the caller fills in or changes
 * what the task will read.
 */
#include "mount/factory/MountTaskFactory.h"

#include <stdexcept>

#include "mount/tasks/AutoAlignTask.h"
#include "mount/tasks/AutoHomeTask.h"
#include "mount/tasks/AxisAutoHomeTask.h"
#include "mount/tasks/AxisSlewTask.h"
#include "mount/tasks/AxisStopTask.h"
#include "mount/tasks/EQTrackingTask.h"
#include "mount/tasks/PulseGuideTask.h"
#include "mount/tasks/SlewToTask.h"
#include "mount/tasks/TaskAzTracker.h"
#include "mount/tasks/TrailPointsTask.h"

namespace Telk {

MountTaskFactory::MountTaskFactory(Services services, MountObjects mount, AutoAlignServices autoAlign)
    : services_(std::move(services)), mount_(std::move(mount)), autoAlign_(std::move(autoAlign))
{
}

std::shared_ptr<IMountTask> MountTaskFactory::makeAxisSlewTask(AXISID axis, double rateRadPerSec, bool absoluteSpeed)
{
    return std::make_shared<AxisSlewTask>(services_.cancellable, mount_.axis, mount_.axisUtil, axis, rateRadPerSec,
                                          absoluteSpeed);
}

std::shared_ptr<IMountTask> MountTaskFactory::makeAxisStopTask(AXISID axis)
{
    return std::make_shared<AxisStopTask>(services_.cancellable, mount_.axis, axis);
}

std::shared_ptr<IMountTask> MountTaskFactory::makeSlewToTask(AstroCoord target)
{
    return std::make_shared<SlewToTask>(services_.cancellable, services_.clock, mount_.axis, mount_.axisUtil,
                                        services_.astroCalc, services_.alignment, mount_.slewToSettings,
                                        mount_.slewToTarget, services_.pae, mount_.mode, target);
}

std::shared_ptr<IMountTask> MountTaskFactory::makeTrackingTask(MountMode_::E mode, const TrackingParam& param)
{
    // For EQ only the rate is passed on; the other fields of param play no part here.
    if (mode == MountMode_::EQ)
        return std::make_shared<EQTrackingTask>(services_.cancellable, mount_.axis, mount_.axisUtil,
                                                services_.location, param.rate.value());
    auto made = makeAzTrackingTask();
    *made.second = param;
    return made.first;
}

std::pair<std::shared_ptr<AZTrackingTask>, std::shared_ptr<TrackingParam>> MountTaskFactory::makeAzTrackingTask()
{
    // Made before the task so that the task and the returned pair hold the same parameter object.
    auto param = std::make_shared<TrackingParam>();
    auto task = std::make_shared<AZTrackingTask>(services_.cancellable, mount_.axis, mount_.axisUtil,
                                                 services_.location, services_.astroCalc, services_.clock,
                                                 services_.alignment, mount_.command, services_.pae, param);
    return {task, param};
}

std::shared_ptr<IMountTask> MountTaskFactory::makeAutoHomeTask(double decOffsetRad)
{
    // The first axis homes with no offset; only the second axis gets decOffsetRad. AutoHomeTask
    // runs the two through the thread context.
    auto first = std::make_shared<AxisAutoHomeTask>(services_.cancellable, mount_.axis, mount_.command,
                                                    services_.alignment, AXIS1, 0.0);
    auto second = std::make_shared<AxisAutoHomeTask>(services_.cancellable, mount_.axis, mount_.command,
                                                     services_.alignment, AXIS2, decOffsetRad);
    return std::make_shared<AutoHomeTask>(services_.cancellable, services_.threadContext, first, second);
}

std::shared_ptr<IMountTask> MountTaskFactory::makePulseGuideTask(AXISID axis, double rateOffsetRadPerSec,
                                                                 unsigned durationMs)
{
    return std::make_shared<PulseGuideTask>(services_.cancellable, mount_.axis, services_.clock, axis,
                                            rateOffsetRadPerSec, durationMs);
}

std::shared_ptr<IMountTask> MountTaskFactory::makeTrailPointsTask(TrailPointsParam&& param, long long timeBaseUnixMs,
                                                                  TrailPointsProgressCallback onProgress)
{
    // Unlike the other tasks, this one gets no cancellable from the factory; param and the
    // progress callback are moved in.
    return std::make_shared<TrailPointsTask>(services_.clock, mount_.axisUtil, mount_.axis, mount_.command,
                                             mount_.trailPointsSender, services_.trailPointsListMaker,
                                             std::move(param), timeBaseUnixMs, std::move(onProgress));
}

std::shared_ptr<IMountTask> MountTaskFactory::makeAutoAlignTask(unsigned count)
{
    // Checked before anything is built, so a refused call makes no tracking task. Only
    // sampleSource is checked; the other AutoAlignServices members pass through as given, and are
    // null when the factory was built with the default.
    if (!autoAlign_.sampleSource)
        throw std::logic_error("Auto align: no sample source");
    auto tracking = makeAzTrackingTask();
    AutoAlignTask::Deps d;
    d.cancellable = services_.cancellable;
    d.axis = mount_.axis;
    d.axisUtil = mount_.axisUtil;
    d.sensor = autoAlign_.blockingAzAltSensor;
    d.sampleSource = autoAlign_.sampleSource;
    d.syncManager = autoAlign_.syncManager;
    d.alignmentStore = autoAlign_.alignmentStore;
    d.alignment = services_.alignment;
    d.astroCalc = services_.astroCalc;
    d.astroFormat = autoAlign_.astroFormat;
    d.location = services_.location;
    // The tracker gets both halves of the pair, so the parameters it holds are the ones the
    // tracking task reads, plus the thread context.
    d.tracker = std::make_shared<TaskAzTracker>(tracking.first, tracking.second, services_.threadContext);
    d.output = autoAlign_.output;
    // The mount mode is fixed when the task is built, taken from the connection's MountObjects.
    return std::make_shared<AutoAlignTask>(std::move(d), mount_.mode, count);
}

}  // namespace Telk
