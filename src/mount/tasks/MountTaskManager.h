#pragma once

#include <condition_variable>
#include <exception>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/values/Nullable.h"

#include "core/threads/ICancellable.h"
#include "core/threads/ICancellableThreadContext.h"
#include "core/threads/ThreadGroup.h"
#include "mount/tasks/IMountTaskManager.h"

namespace Telk {

// One per connected mount. A started task runs at once on a thread of its
// own unless a running task shares one of its resources: then it
// waits in the pending list while the conflicting tasks are cancelled, and
// starts when the last of them has ended. A newer conflicting start drops a
// waiting task, which then reports Cancel.
//
// The task's thread installs the task's own cancellable in the thread
// context, so every wait made on that thread (the task's and those of the
// commands it sends) sees this task's cancellation and no other's.
//
// Task threads may outlive the manager, unless endAll waited for them: they
// reach it only through `Self`, which the destructor detaches first. The
// manager must not be destroyed from its own tasksChanged callback on a
// task thread.
class MountTaskManager : public IMountTaskManager {
public:
    explicit MountTaskManager(std::shared_ptr<ICancellableThreadContext> threadContext);
    ~MountTaskManager() override;

    std::uint32_t lastTask(MountResource r) override;
    std::map<MountResource, std::uint32_t> lastTasks() override;
    std::shared_ptr<ICanceller> start(std::shared_ptr<IMountTask> task, std::function<void()> onStart,
                                      std::function<void(CmdRet)> onDone) override;
    std::shared_ptr<ICanceller> startMotion(std::shared_ptr<IMountTask> task, const MotionGate::Ask& ask,
                                            std::function<void()> onStart,
                                            std::function<void(CmdRet)> onDone) override;
    std::shared_ptr<ICanceller> startMotionSparing(std::shared_ptr<IMountTask> task, const MotionGate::Ask& ask,
                                                   const IMountTask& spared, std::function<void()> onStart,
                                                   std::function<void(CmdRet)> onDone) override;
    bool lastTakenBy(MountResource resource, const IMountTask& task) override;
    int startIdle(const std::vector<std::shared_ptr<IMountTask>>& choices, const HandOn& handOn) override;
    std::shared_ptr<EndRecord> recordEnds(std::uint32_t tag) override;
    using IMountTaskManager::waitUntilOnly;
    bool waitUntilOnly(const std::set<std::uint32_t>& leftRunning,
                       const std::function<std::chrono::steady_clock::time_point()>& deadline,
                       Judged* judged) override;
    int countTasks(std::uint32_t tag) override;
    void wakeWaiters() override;
    MotionGate& motionGate() override { return *gate_; }
    void cancelAll() override;
    void cancelAllForGood() override;
    bool endAll(std::chrono::steady_clock::time_point until) override;

private:
    struct Entry {
        std::shared_ptr<IMountTask> task;
        std::shared_ptr<ICancellable> cancellable;
        std::shared_ptr<ICanceller> canceller;
        std::function<void()> onStart;
        std::function<void(CmdRet)> onDone;
        // A motion's ask, checked again on its thread before it runs, and
        // the gate it is checked at.
        Nullable<MotionGate::Ask> ask;
        std::shared_ptr<const MotionGate> gate;
        // How it ended, for the records of ends: set, under mutex_, as it
        // leaves the running or the waiting list.
        std::shared_ptr<TaskEnd> end;
        // Its place among the starts (startLocked), under mutex_: a record
        // opened while it runs or waits holds it in start order.
        std::uint64_t started = 0;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    // A record of ends: what the records hold is only ever touched under
    // mutex_.
    struct Record : EndRecord {
        explicit Record(std::uint32_t t) : tag(t) {}
        const std::uint32_t tag;
        // In start order.
        std::vector<std::shared_ptr<TaskEnd>> tasks;
    };

    // The task threads' way back to the manager; `manager` is cleared by
    // the destructor, under `mutex`, which then waits until no thread is
    // still reporting the end of its task (`reporting`). A report holds no
    // lock while it runs, so the listeners it calls never hold one.
    struct Self {
        std::mutex mutex;
        std::condition_variable reported;
        MountTaskManager* manager = nullptr;
        int reporting = 0;
    };

    static void taskThread(std::weak_ptr<Self> self, std::shared_ptr<ICancellableThreadContext> threadContext,
                           EntryPtr entry);
    static EntryPtr makeEntry(std::shared_ptr<IMountTask> task, std::function<void()> onStart,
                              std::function<void(CmdRet)> onDone);
    // An entry for a motion asked at `ask`, checked at this manager's gate.
    EntryPtr makeMotionEntry(std::shared_ptr<IMountTask> task, const MotionGate::Ask& ask,
                             std::function<void()> onStart, std::function<void(CmdRet)> onDone) const;
    // With `spared`, refused while that task last took one of the entry's
    // resources (see startMotionSparing).
    std::shared_ptr<ICanceller> start(EntryPtr entry, const IMountTask* spared = nullptr);
    // The part of a start under mutex_: records the entry as the last taker
    // of its resources, drops the waiting tasks it conflicts with and
    // launches it or cancels what it waits for.
    void startLocked(const EntryPtr& entry, std::vector<EntryPtr>& dropped, std::exception_ptr& noThread);
    // After a start, with mutex_ let go: ends the dropped tasks, tells the
    // listeners, passes on a failure to get a thread.
    void afterStart(const EntryPtr& entry, const std::vector<EntryPtr>& dropped, const std::exception_ptr& noThread);
    // Calls the entry's onDone once, keeping an exception from it on this side.
    static void finish(const EntryPtr& entry, CmdRet result);

    void onTaskEnded(const EntryPtr& entry, CmdRet result);
    // The rest run with mutex_ held.
    // Enters a task that starts or is seen into the records open for its tag.
    void recordLocked(const EntryPtr& entry);
    static void endedLocked(const EntryPtr& entry, CmdRet result);
    void launch(const EntryPtr& entry);
    std::vector<EntryPtr> conflictingRunning(const std::set<MountResource>& resources) const;
    bool runNextPending(std::vector<EntryPtr>& notStarted);
    bool lastTakenByLocked(MountResource resource, const IMountTask& task) const;
    bool mayTakeLocked(const std::set<MountResource>& resources, const HandOn& handOn) const;

    std::shared_ptr<Self> self_;
    std::shared_ptr<ICancellableThreadContext> threadContext_;
    // Shared with the task threads, which may outlive the manager.
    const std::shared_ptr<MotionGate> gate_ = std::make_shared<MotionGate>();
    std::mutex mutex_;
    // Told with mutex_ held whenever a task leaves the running or the
    // waiting list.
    std::condition_variable ended_;
    // Counts the wakeWaiters() calls.
    std::uint64_t wakes_ = 0;
    // Set by cancelAllForGood: every task is cancelled as it starts.
    bool cancelledForGood_ = false;
    // Counts the starts.
    std::uint64_t starts_ = 0;
    std::list<EntryPtr> running_;
    std::list<EntryPtr> pending_;
    std::map<MountResource, std::uint32_t> lastTask_;
    // The task whose start last took each resource; it may have ended and
    // be gone. Its address tells it only while it lives.
    struct Taker {
        std::weak_ptr<const IMountTask> task;
        const IMountTask* address = nullptr;
    };
    std::map<MountResource, Taker> lastTaker_;
    // The records of ends still held by their callers.
    std::vector<std::weak_ptr<Record>> records_;
    // The task threads: a task's thread counts as ended once its task, its
    // entry and their callbacks were let go there.
    ThreadGroup threads_;
};

}  // namespace Telk
