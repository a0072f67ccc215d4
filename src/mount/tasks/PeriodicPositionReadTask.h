#pragma once

#include <memory>

#include "core/threads/ITCCancellable.h"
#include "core/time/IClock.h"
#include "link/device/IMountAxis.h"
#include "mount/tasks/IMountTask.h"

namespace Telk {

// Keeps the axis positions no older than half a second while a live
// position display is wanted: reads them when the last reading is 500 ms old
// and otherwise sleeps until the next reading falls due, so readings made by
// other tasks push the next read back. Holds only PositionRead, so it runs
// beside every motion task. One instance per mount, started again each time
// reading is switched on; it runs until cancelled and then returns Cancel.
class PeriodicPositionReadTask : public IMountTask {
public:
    static constexpr long long kPeriodMs = 500;

    PeriodicPositionReadTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IClock> clock,
                             std::shared_ptr<IMountAxis> axis, bool firstAxisOnly);

    std::uint32_t tag() const override;
    std::set<MountResource> requiredResources() const override;
    CmdRet run() override;

private:
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<IClock> clock_;
    std::shared_ptr<IMountAxis> axis_;
    bool firstAxisOnly_;
};

}  // namespace Telk
