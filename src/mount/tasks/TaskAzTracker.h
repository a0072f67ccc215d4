#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "core/threads/ControlledCancellable.h"
#include "core/threads/ICancellableThreadContext.h"
#include "mount/tasks/AZTrackingTask.h"
#include "mount/tasks/ITaskAzTracker.h"

namespace Telk {

// Runs one altazimuth tracking task on a thread of its own, under a fresh
// cancellable per start that it installs as that thread's cancellable. A
// new start first cancels the running one and waits for its thread to end:
// the task and its parameters are shared by all runs. The destructor does
// the same.
class TaskAzTracker : public ITaskAzTracker {
public:
    TaskAzTracker(std::shared_ptr<AZTrackingTask> task, std::shared_ptr<TrackingParam> param,
                  std::shared_ptr<ICancellableThreadContext> threadContext);
    ~TaskAzTracker() override;

    void pointAndTrackAsync(U_ASTRO_COORD azAlt) override;
    void trackAsync() override;
    void relinquishControl() override;
    bool isTracking() const override;

private:
    // Ends the previous run, sets the parameters and starts a new one.
    void restart(const TrackingParam& param);
    // Cancels and joins the previous run; mutex_ held.
    void endRunLocked();

    std::shared_ptr<AZTrackingTask> task_;
    std::shared_ptr<TrackingParam> param_;
    std::shared_ptr<ICancellableThreadContext> threadContext_;

    mutable std::mutex mutex_;
    std::thread thread_;
    // Held strongly only by the running thread: expired once it finished.
    std::weak_ptr<ControlledCancellable> running_;
};

}  // namespace Telk
