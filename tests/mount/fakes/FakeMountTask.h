#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "core/threads/ITCCancellable.h"
#include "mount/fakes/EventLog.h"
#include "mount/tasks/IMountTask.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk::MountTest {

// A mount task with a name, a tag and a resource set. By default it runs
// until it is released (answering the result given) or cancelled
// (answering Cancel), noticing its cancellation through the thread-context
// cancellable the way real tasks do; with `ignoreCancel` only the release
// ends it, as a task blocked in a long command. `body` replaces that
// behaviour. It adds "<name> run" and "<name> ran" to the log.
class FakeMountTask : public IMountTask {
public:
    FakeMountTask(std::string name, std::uint32_t tag, std::set<MountResource> resources,
                  std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<EventLog> log)
        : name_(std::move(name)), tag_(tag), resources_(std::move(resources)), cancellable_(std::move(cancellable)),
          log_(std::move(log))
    {
    }

    std::function<CmdRet()> body;
    bool ignoreCancel = false;

    // Whether the task's cancellable was cancelled when it ended.
    bool wasCancelled()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return cancelledAtEnd_;
    }

    void release(CmdRet result)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
            result_ = result;
        }
        cv_.notify_all();
    }

    std::uint32_t tag() const override { return tag_; }
    std::set<MountResource> requiredResources() const override { return resources_; }

    // The thread the task ran on; none before it runs.
    std::thread::id ranOn() const { return ranOn_.load(); }

    CmdRet run() override
    {
        ranOn_ = std::this_thread::get_id();
        log_->add(name_ + " run");
        const CmdRet r = body ? body() : waitReleasedOrCancelled();
        log_->add(name_ + " ran");
        return r;
    }

private:
    CmdRet waitReleasedOrCancelled()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            cancelledAtEnd_ = cancellable_->isCancelled();
            if (released_)
                return result_;
            if (cancelledAtEnd_ && !ignoreCancel)
                return CmdRetType_::Cancel;
            // The cancel does not wake this wait; look again shortly.
            cv_.wait_for(lock, std::chrono::milliseconds(2));
        }
    }

    std::string name_;
    std::uint32_t tag_;
    std::set<MountResource> resources_;
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<EventLog> log_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::atomic<std::thread::id> ranOn_{};
    bool released_ = false;
    bool cancelledAtEnd_ = false;
    CmdRet result_;
};

}  // namespace Telk::MountTest
