#include "mount/object/GoToHandle.h"

#include <string>
#include <utility>

#include "core/threads/CallbackList.h"

namespace Telk {

GoToHandle::GoToHandle(std::uint64_t number, MountTarget target)
    : number_(number), target_(std::move(target)), who_("Go-To " + std::to_string(number))
{
}

bool GoToHandle::started() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return started_;
}

bool GoToHandle::ended() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return result_.hasValue();
}

Nullable<CmdRet> GoToHandle::result() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return result_;
}

void GoToHandle::onStarted(StartListener fn)
{
    if (!fn)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (result_.hasValue() && !started_)
            return;  // ended without starting: it never will
        if (!started_) {
            startListeners_.push_back(std::move(fn));
            return;
        }
    }
    // Late, it runs on the adding thread, with the same guard as on time.
    callGuarded(who_.c_str(), fn);
}

void GoToHandle::onEnded(EndListener fn)
{
    if (!fn)
        return;
    CmdRet result;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!result_.hasValue()) {
            endListeners_.push_back(std::move(fn));
            return;
        }
        result = result_.value();
    }
    callGuarded(who_.c_str(), fn, result);
}

bool GoToHandle::waitStartedOrEnded(std::chrono::milliseconds bound) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, bound, [this] { return started_ || result_.hasValue(); });
}

bool GoToHandle::waitEnded(std::chrono::milliseconds bound) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, bound, [this] { return result_.hasValue(); });
}

bool GoToHandle::markStarted()
{
    std::vector<StartListener> listeners;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (started_ || result_.hasValue())
            return false;
        started_ = true;
        listeners.swap(startListeners_);
    }
    changed_.notify_all();
    // One failing listener neither keeps the others from hearing nor leaves
    // the thread that ends a Go-To (a task's, a destructor's).
    for (const StartListener& fn : listeners)
        callGuarded(who_.c_str(), fn);
    return true;
}

bool GoToHandle::markEnded(CmdRet result)
{
    std::vector<EndListener> listeners;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (result_.hasValue())
            return false;
        result_ = result;
        listeners.swap(endListeners_);
        // Nobody waits for a start that can no longer come.
        startListeners_.clear();
    }
    changed_.notify_all();
    for (const EndListener& fn : listeners)
        callGuarded(who_.c_str(), fn, result);
    return true;
}

}  // namespace Telk
