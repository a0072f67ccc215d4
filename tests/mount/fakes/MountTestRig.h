#pragma once

#include <memory>

#include "astro/settings/AppCore.h"
#include "common/MemoryKVStore.h"
#include "mount/axis/MountAxisUtil.h"
#include "mount/fakes/FakeMountAxis.h"
#include "mount/fakes/VirtualTCCancellable.h"

namespace Telk::MountTest {

// What a task is built over in its tests: the fake axes, the virtual clock
// and cancellable, and the real axis routines reading the backlash from
// real settings over memory.
struct MountTestRig {
    MountTestRig()
    {
        appCore->setBacklashAxis1(0.0);
        appCore->setBacklashAxis2(0.0);
    }

    long long now() const { return clock->unixMs(); }
    // Clock time of a recorded call relative to the rig's start.
    long long at(const FakeMountAxis::Call& c) const { return c.atMs - startMs; }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    long long startMs = clock->unixMs();
    std::shared_ptr<VirtualTCCancellable> cancellable = std::make_shared<VirtualTCCancellable>(clock);
    std::shared_ptr<FakeMountAxis> axis = std::make_shared<FakeMountAxis>(clock);
    std::shared_ptr<AppCore> appCore = std::make_shared<AppCore>(std::make_shared<MemoryKVStore>(), nullptr);
    std::shared_ptr<MountAxisUtil> util = std::make_shared<MountAxisUtil>(axis, cancellable, appCore);
};

}  // namespace Telk::MountTest
