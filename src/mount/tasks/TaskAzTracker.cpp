/*
 * Starts, restarts and stops runs of the shared altazimuth tracking task on a thread of its own.
 * Every start goes through restart, which holds the mutex while it cancels and joins the previous
 * thread, then overwrites the shared parameters and launches a new thread with a fresh
 * cancellable. isTracking only asks whether the weak reference to that cancellable has expired.
 */
#include "mount/tasks/TaskAzTracker.h"

#include <exception>

#include "core/log/MzLog.h"

namespace Telk {

TaskAzTracker::TaskAzTracker(std::shared_ptr<AZTrackingTask> task, std::shared_ptr<TrackingParam> param,
                             std::shared_ptr<ICancellableThreadContext> threadContext)
    : task_(std::move(task)), param_(std::move(param)), threadContext_(std::move(threadContext))
{
}

TaskAzTracker::~TaskAzTracker()
{
    std::lock_guard<std::mutex> lock(mutex_);
    endRunLocked();
}

void TaskAzTracker::pointAndTrackAsync(U_ASTRO_COORD azAlt)
{
    TrackingParam p;
    // Point-and-track leaves rate empty; the target carries its own Sidereal rate.
    p.rate.reset();
    p.target = MountTarget{"", AstroCoord{azAlt, AzAltObsv}, TrackingRate::Sidereal};
    restart(p);
}

void TaskAzTracker::trackAsync()
{
    TrackingParam p;
    p.rate = TrackingRate::Sidereal;
    restart(p);
}

void TaskAzTracker::relinquishControl()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only cancels: the thread is joined by the next restart or by the destructor.
    if (auto c = running_.lock())
        c->cancel();
}

bool TaskAzTracker::isTracking() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return !running_.expired();
}

void TaskAzTracker::endRunLocked()
{
    if (auto c = running_.lock())
        c->cancel();
    // Assigning a new thread over one still joinable would end the process.
    if (thread_.joinable())
        thread_.join();
}

void TaskAzTracker::restart(const TrackingParam& param)
{
    std::lock_guard<std::mutex> lock(mutex_);
    endRunLocked();
    // Only now, with no run left reading them, may the parameters change.
    *param_ = param;
    auto cancellable = std::make_shared<ControlledCancellable>();
    running_ = cancellable;
    // The lambda holds its own shared pointers to the task and context, so they stay alive for the
    // whole run; it is mutable so cancellable can be reset inside it.
    thread_ = std::thread([task = task_, context = threadContext_, cancellable]() mutable {
        context->setCancellable(cancellable);
        try {
            task->run();
        } catch (const std::exception& e) {
            MzLog("AZ tracker: tracking failed: %s", e.what());
        } catch (...) {
            MzLog("AZ tracker: tracking failed");
        }
        context->setCancellable(nullptr);
        // Dropping the thread's reference before returning lets running_ expire, so isTracking
        // turns false.
        cancellable.reset();
    });
}

}  // namespace Telk
