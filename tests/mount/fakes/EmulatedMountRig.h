#pragma once

#include <memory>

#include "astro/settings/AppCore.h"
#include "common/MemoryKVStore.h"
#include "link/emulator/EmulatorMountAxis.h"
#include "link/emulator/EmulatorTelkDevice.h"
#include "mount/axis/MountAxisUtil.h"
#include "mount/emulator/EmTelkMCommand.h"
#include "mount/factory/MountTaskFactory.h"
#include "mount/fakes/SkyRig.h"
#include "mount/fakes/VirtualTCCancellable.h"
#include "pointing/store/PerMountData.h"

namespace Telk::MountTest {

// The emulated mount with the task factory over it, parked at home: real
// axes of the emulator, mount commands, pointing model and coordinates.
// Only time is virtual: every wait of a task moves the clock on at once.
struct EmulatedMountRig {
    explicit EmulatedMountRig(MountMode_::E mode) : sky(mode, 40.0, clock)
    {
        axis->initRead(false);
        // The tolerance the mount sets when it connects to the emulator.
        EmulatorTelkDevice device;
        settings->setArrivalToleranceRad(SlewToSettings::arrivalToleranceFor(
            mode, device.mountModelCode(), device.initReadMCVersion(AXIS1).value()));
        const U_ASTRO_COORD home = sky.alignment->homeMountAxis();
        placeAt(home);
    }

    void placeAt(const U_ASTRO_COORD& axes)
    {
        axis->setAxisPosition(AXIS1, axes.coord1);
        axis->setAxisPosition(AXIS2, axes.coord2);
    }
    U_ASTRO_COORD axesNow() { return axis->updateBothAxisPosition().value(); }

    std::shared_ptr<MotionTest::FakeClock> clock = std::make_shared<MotionTest::FakeClock>(1700000000000LL);
    std::shared_ptr<VirtualTCCancellable> cancellable = std::make_shared<VirtualTCCancellable>(clock);
    SkyRig sky;
    std::shared_ptr<EmulatorMountAxis> axis = std::make_shared<EmulatorMountAxis>(
        cancellable, clock, std::make_shared<MountAxisTimeContainer>(),
        std::make_shared<PerMountData>(std::make_shared<MemoryKVStore>()), std::make_shared<EmulatorSettings>(nullptr));
    std::shared_ptr<AppCore> appCore = std::make_shared<AppCore>(std::make_shared<MemoryKVStore>(), nullptr);
    std::shared_ptr<SlewToSettings> settings = std::make_shared<SlewToSettings>();
    MountTaskFactory factory{
        MountTaskFactory::Services{cancellable, cancellable, clock, sky.location, sky.astroCalc, sky.alignment, sky.pae},
        MountTaskFactory::MountObjects{axis, std::make_shared<MountAxisUtil>(axis, cancellable, appCore), sky.mode,
                                       settings, std::make_shared<SlewToTargetMAContainer>(),
                                       std::make_shared<EmTelkMCommand>(clock)}};
};

}  // namespace Telk::MountTest
