#pragma once

#include <array>
#include <memory>

#include "core/threads/ICancellableThreadContext.h"
#include "core/threads/ITCCancellable.h"
#include "core/values/Nullable.h"
#include "mount/tasks/IAxisAutoHomeTask.h"
#include "mount/tasks/IMountTask.h"

namespace Telk {

// Homes both axes at once, each search on a thread of its own under this
// task's cancellable, so cancelling the task reaches both. Ok only when both
// axes homed; otherwise the first axis's failure, else the second's, else
// Cancel.
class AutoHomeTask : public IMountTask {
public:
    AutoHomeTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<ICancellableThreadContext> threadContext,
                 std::shared_ptr<IAxisAutoHomeTask> firstAxis, std::shared_ptr<IAxisAutoHomeTask> secondAxis);

    std::uint32_t tag() const override;
    std::set<MountResource> requiredResources() const override;
    CmdRet run() override;

private:
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<ICancellableThreadContext> threadContext_;
    std::array<std::shared_ptr<IAxisAutoHomeTask>, 2> axisTasks_;
    std::array<Nullable<CmdRet>, 2> results_;
};

}  // namespace Telk
