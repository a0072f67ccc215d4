/*
 * Builds the objects of one mount connection and the session that publishes its axis and device.
 * make takes the emulated path when no converser is given. For a real controller it wraps the
 * converser so that every exchange passes a ControllerWatch, and it hooks the watch into the
 * axis's and command's beforeMotion. The axis, command, positions container and Go-To records
 * built here are shared by the trail sender, the task factory and the Mount. runCancellable runs a
 * caller's reads with its cancel joined to the record's shared cancellables.
 */
#include "mount/connect/MountFactory.h"

#include <optional>
#include <stdexcept>

#include "core/threads/ScopedJointCancellable.h"
#include "link/connect/IConnectionSettings.h"
#include "link/device/CmdXUtil.h"
#include "link/device/MountAxisTimeContainer.h"
#include "link/device/TelkMCommand.h"
#include "link/device/TelkMountAxis.h"
#include "link/emulator/EmulatorMountAxis.h"
#include "link/emulator/EmulatorSettings.h"
#include "mount/connect/ControllerWatch.h"
#include "mount/connect/WatchedTelkConverser.h"
#include "mount/axis/MountAxisUtil.h"
#include "mount/emulator/EmTelkMCommand.h"
#include "mount/factory/MountTaskFactory.h"
#include "mount/object/Mount.h"
#include "mount/tasks/MountTaskManager.h"
#include "mount/tasks/AutoAlignTaskStatus.h"
#include "mount/tasks/IAutoAlignSampleSource.h"
#include "mount/tasks/PeriodicPositionReadTask.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "mount/tasks/SlewToSettings.h"
#include "mount/tasks/SlewToTargetMAContainer.h"
#include "mount/trail/TrailPointsSender_Absolute.h"
#include "mount/trail/TrailPointsSender_Emulator.h"

namespace Telk {

namespace {

// What the trail sender asks after a reply that did not come: whether the
// watch found the controller lost, so that its refusals are final.
TrailPointsSender_Absolute::ControllerLost controllerLostOf(const std::shared_ptr<ControllerWatch>& watch)
{
    // With no watch, as on the emulated path, the sender gets an empty callback and has nothing to
    // ask.
    if (!watch)
        return nullptr;
    // The watch is held weakly, so the sender never keeps it alive; once it is gone the callback
    // answers false.
    return [weak = std::weak_ptr<ControllerWatch>(watch)] {
        const std::shared_ptr<ControllerWatch> w = weak.lock();
        // True only once the watch has recorded a loss.
        return w && w->loss().hasValue();
    };
}

}  // namespace

MountFactory::MountFactory(std::shared_ptr<FactoryMainDeps> deps) : deps_(std::move(deps))
{
    // make and runCancellable read deps_ without a check, so a null record is refused here.
    if (!deps_)
        throw std::invalid_argument("MountFactory: the shared objects are required");
}

void MountFactory::runCancellable(const std::shared_ptr<ICancellable>& cancel, const std::function<void()>& reads)
{
    // The joint lives only while reads runs and is destroyed after reads returns.
    std::optional<ScopedJointCancellable> joint;
    // Without both the shared cancellable and the thread context, no joint is made and reads runs
    // without `cancel` joined in.
    if (deps_->cancellable && deps_->threadContext)
        joint.emplace(*deps_->cancellable, *deps_->threadContext, cancel);
    reads();
}

IMountFactory::Made MountFactory::make(MountMode_::E mode, std::shared_ptr<ITelkConverser> converser,
                                       std::shared_ptr<ITelkDevice> device,
                                       std::shared_ptr<IPerMountData> perMountData)
{
    const FactoryMainDeps& d = *deps_;
    // A null store falls back to the record's shared per-mount data.
    if (!perMountData)
        perMountData = d.perMountData;

    // An absent converser chooses the emulator for everything below: no watch, an emulated axis
    // and command, and the emulator trail sender.
    const bool emulator = !converser;
    // A real controller is watched: everything the mount's objects send
    // passes the watch.
    std::shared_ptr<ControllerWatch> watch;
    if (!emulator) {
        watch = std::make_shared<ControllerWatch>(device, d.controllerWatchTiming, d.cancellable, d.threadContext);
        // From here on the wrapped converser stands in for the plain one, so cmdX, the axis, the
        // command and the Mount all exchange through the watch.
        converser = std::make_shared<WatchedTelkConverser>(converser, watch);
    }

    auto taskManager = std::make_shared<MountTaskManager>(d.threadContext);
    auto positions = std::make_shared<MountAxisTimeContainer>();
    auto cmdX = std::make_shared<CmdXUtil>(converser, device);

    std::shared_ptr<IMountAxis> axis;
    std::shared_ptr<ITelkMCommand> command;
    if (emulator) {
        // Built without a store: the emulated Go-To always runs at its
        // default speed.
        auto settings = std::make_shared<EmulatorSettings>(nullptr);
        axis = std::make_shared<EmulatorMountAxis>(d.cancellable, d.clock, positions, perMountData, settings);
        command = std::make_shared<EmTelkMCommand>(d.clock);
    } else {
        const std::shared_ptr<ILocation> location = d.location;
        // Left empty when the record has no connection settings. Otherwise the lambda reads
        // maxRetryCount on each call, so a changed setting reaches an axis that already exists.
        TelkMountAxis::ResendCountFn resends;
        if (const std::shared_ptr<IConnectionSettings> settings = d.connectionSettings)
            resends = [settings] { return settings->maxRetryCount(); };
        // The latitude lambda keeps the location alive and reads it each time it is called, not
        // once at build time.
        axis = std::make_shared<TelkMountAxis>(
            converser, device, cmdX, d.cancellable, d.clock, positions,
            [location] { return location->latitudeRad(); }, perMountData, resends);
        command = std::make_shared<TelkMCommand>(converser, device, cmdX, d.clock, d.cancellable, positions);
    }
    // Only a real controller has a watch. The axis and command call it before they start a motion,
    // so the watch learns of motion before it goes out.
    if (watch) {
        const std::weak_ptr<ControllerWatch> weakWatch = watch;
        // A weak capture as well: the hooks do not keep the watch alive and do nothing once it is
        // gone.
        const auto motionComes = [weakWatch] {
            if (const std::shared_ptr<ControllerWatch> w = weakWatch.lock())
                w->beforeMotion();
        };
        axis->beforeMotion.append(motionComes);
        command->beforeMotion.append(motionComes);
    }
    auto axisUtil = std::make_shared<MountAxisUtil>(axis, d.cancellable, d.appCore);
    auto slewToSettings = std::make_shared<SlewToSettings>();
    auto slewToTarget = std::make_shared<SlewToTargetMAContainer>();

    // The emulated sender works from the shared positions. The real one sends through the command
    // and asks the watch whether a missing reply means the controller is lost.
    std::shared_ptr<ITrailPointsSender> sender;
    if (emulator)
        sender = std::make_shared<TrailPointsSender_Emulator>(d.clock, d.cancellable, positions);
    else
        sender = std::make_shared<TrailPointsSender_Absolute>(d.clock, d.cancellable, command,
                                                              controllerLostOf(watch));

    MountTaskFactory::Services services;
    services.cancellable = d.cancellable;
    services.threadContext = d.threadContext;
    services.clock = d.clock;
    services.location = d.location;
    services.astroCalc = d.astroCalc;
    services.alignment = d.alignment;
    services.pae = d.pae;
    services.trailPointsListMaker = d.trailPointsListMaker;
    MountTaskFactory::MountObjects objects;
    objects.axis = axis;
    objects.axisUtil = axisUtil;
    objects.mode = mode;
    objects.slewToSettings = slewToSettings;
    objects.slewToTarget = slewToTarget;
    objects.command = command;
    objects.trailPointsSender = sender;
    MountTaskFactory::AutoAlignServices autoAlign;
    autoAlign.blockingAzAltSensor = d.blockingAzAltSensor;
    autoAlign.sampleSource = d.autoAlignSampleSource;
    autoAlign.syncManager = d.syncManager;
    autoAlign.alignmentStore = d.alignmentDataContainer;
    autoAlign.astroFormat = d.astroFormat;
    autoAlign.output = d.autoAlignTaskStatus;
    auto taskFactory = std::make_shared<MountTaskFactory>(services, objects, autoAlign);

    auto periodicRead = std::make_shared<PeriodicPositionReadTask>(d.cancellable, d.clock, axis, false);

    // The watch is null for an emulated mount.
    auto mount = std::make_shared<Mount>(mode, converser, device, axis, positions, d.alignment, taskManager, taskFactory,
                                         periodicRead, d.astroCalc, d.altRange, slewToSettings, slewToTarget, command,
                                         d.appCore, perMountData, d.shortMessageSink, d.parkDataOption, d.pae, d.clock,
                                         d.location, d.syncManager, d.sunGuard, watch);
    // The session holds the record's connected-axis and connected-device holders; nothing is
    // placed in them until setConnected(true).
    auto session = std::make_shared<MountFactory_Session>(d.connectedAxis, axis, d.connectedDevice, device);
    // The caller gets the mount, its session and the watch, which is null when the mount is
    // emulated.
    return {mount, session, watch};
}

MountFactory_Session::MountFactory_Session(std::shared_ptr<ConnectedObjContainer<IMountAxis>> axisHolder,
                                           std::shared_ptr<IMountAxis> axis,
                                           std::shared_ptr<ConnectedObjContainer<ITelkDevice>> deviceHolder,
                                           std::shared_ptr<ITelkDevice> device)
    : axisHolder_(std::move(axisHolder)),
      axis_(std::move(axis)),
      deviceHolder_(std::move(deviceHolder)),
      device_(std::move(device))
{
}

void MountFactory_Session::setConnected(bool connected)
{
    // Each holder is optional; a null one is skipped, so the other is still set or emptied.
    if (axisHolder_)
        axisHolder_->set(connected ? axis_ : nullptr);
    if (deviceHolder_)
        deviceHolder_->set(connected ? device_ : nullptr);
}

}  // namespace Telk
