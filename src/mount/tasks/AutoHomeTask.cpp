/*
 * Runs the home searches of both axes at once and merges their two results into one. Each search
 * runs on a thread of its own. That thread puts the task's cancellable into its thread context for
 * the search, takes it out afterwards, and writes its result into its own slot of results_.
 */
#include "mount/tasks/AutoHomeTask.h"

#include <exception>
#include <thread>

#include "core/log/MzLog.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk {

AutoHomeTask::AutoHomeTask(std::shared_ptr<ITCCancellable> cancellable,
                           std::shared_ptr<ICancellableThreadContext> threadContext,
                           std::shared_ptr<IAxisAutoHomeTask> firstAxis, std::shared_ptr<IAxisAutoHomeTask> secondAxis)
    : cancellable_(std::move(cancellable)),
      threadContext_(std::move(threadContext)),
      axisTasks_{std::move(firstAxis), std::move(secondAxis)}
{
}

std::uint32_t AutoHomeTask::tag() const { return MountTaskTag::AutoHome; }
std::set<MountResource> AutoHomeTask::requiredResources() const
{
    return {MountResource::Axis1, MountResource::Axis2};
}

CmdRet AutoHomeTask::run()
{
    const std::shared_ptr<ICancellable> taskCancellable = cancellable_->getICancellable();
    results_ = {};
    // A search that throws a std::exception leaves Other in its slot, so the slot is still filled.
    auto searchAxis = [this, taskCancellable](int i) {
        threadContext_->setCancellable(taskCancellable);
        CmdRet r = CmdRetType_::Other;
        try {
            r = axisTasks_[i]->run();
        } catch (const std::exception& e) {
            MzLog("Auto-home: axis %d failed: %s", i + 1, e.what());
        }
        results_[i] = r;
        threadContext_->setCancellable(nullptr);
    };
    std::thread first(searchAxis, 0);
    try {
        std::thread(searchAxis, 1).join();
    } catch (...) {
        first.join();
        throw;
    }
    first.join();

    // Both slots are set by here, since both threads have been joined.
    const CmdRet r1 = results_[0].value();
    const CmdRet r2 = results_[1].value();
    MzLog("Auto-home: axis 1 %d, axis 2 %d", static_cast<int>(r1.type), static_cast<int>(r2.type));
    if (r1.ok() && r2.ok())
        return CmdRetType_::Ok;
    // A failure says more than the cancellation that may have come with it.
    for (const CmdRet& r : {r1, r2})
        if (!r.ok() && r.type != CmdRetType_::Cancel)
            return r;
    return CmdRetType_::Cancel;
}

}  // namespace Telk
