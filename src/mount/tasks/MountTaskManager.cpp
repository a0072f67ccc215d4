/*
 * Runs each mount task on a thread of its own from threads_. running_ holds the launched tasks and
 * pending_ holds those waiting for a conflicting running task to end. A start, under mutex_,
 * records itself as the last taker of its resources, drops pending tasks that share one, and then
 * either launches or queues itself after cancelling the running tasks in its way. A task thread
 * reports its end through a shared Self block, so a thread that outlives the manager skips
 * reporting. The manager then removes the task and launches whatever pending tasks no longer
 * conflict. onDone callbacks and listeners run with mutex_ released.
 */
#include "mount/tasks/MountTaskManager.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "core/log/MzLog.h"
#include "core/threads/ControlledCancellable.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk {

namespace {

// True when the two sets share at least one resource. An empty set intersects nothing.
bool intersects(const std::set<MountResource>& a, const std::set<MountResource>& b)
{
    return std::any_of(a.begin(), a.end(), [&](MountResource r) { return b.count(r) != 0; });
}

std::string tagOf(const std::shared_ptr<IMountTask>& task) { return mountTaskTagText(task->tag()); }

}  // namespace

MountTaskManager::MountTaskManager(std::shared_ptr<ICancellableThreadContext> threadContext)
    : self_(std::make_shared<Self>()), threadContext_(std::move(threadContext))
{
    // Task threads reach the manager only through Self. Both axes are seeded with AxisStop, so an
    // idle rule whose idleTags include that tag may take an axis before any task has run.
    self_->manager = this;
    lastTask_[MountResource::Axis1] = MountTaskTag::AxisStop;
    lastTask_[MountResource::Axis2] = MountTaskTag::AxisStop;
    lastTask_[static_cast<MountResource>(2)] = MountTaskTag::Unclaimed;
    lastTask_[MountResource::PositionRead] = 0;
}

MountTaskManager::~MountTaskManager()
{
    {
        // Waits for the task threads that are reporting their end right now.
        std::unique_lock<std::mutex> lock(self_->mutex);
        // Clearing manager first makes a thread that ends from now on skip reporting. The wait
        // then lets threads already inside onTaskEnded finish before the members go away.
        self_->manager = nullptr;
        self_->reported.wait(lock, [this] { return self_->reporting == 0; });
    }
    // Drops the pending tasks, whose onDone gets Cancel, and only asks the running ones to cancel.
    cancelAll();
}

std::uint32_t MountTaskManager::lastTask(MountResource r)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastTask_[r];
}

std::map<MountResource, std::uint32_t> MountTaskManager::lastTasks()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastTask_;
}

std::vector<MountTaskManager::EntryPtr> MountTaskManager::conflictingRunning(
    const std::set<MountResource>& resources) const
{
    std::vector<EntryPtr> out;
    for (const auto& e : running_)
        if (intersects(e->task->requiredResources(), resources))
            out.push_back(e);
    return out;
}

MountTaskManager::EntryPtr MountTaskManager::makeEntry(std::shared_ptr<IMountTask> task,
                                                       std::function<void()> onStart,
                                                       std::function<void(CmdRet)> onDone)
{
    auto cancellable = std::make_shared<ControlledCancellable>();
    auto entry = std::make_shared<Entry>();
    entry->task = std::move(task);
    entry->cancellable = cancellable;
    entry->canceller = cancellable;
    entry->onStart = std::move(onStart);
    entry->onDone = std::move(onDone);
    entry->end = std::make_shared<TaskEnd>();
    entry->end->resources = entry->task->requiredResources();
    return entry;
}

std::shared_ptr<ICanceller> MountTaskManager::start(std::shared_ptr<IMountTask> task, std::function<void()> onStart,
                                                    std::function<void(CmdRet)> onDone)
{
    return start(makeEntry(std::move(task), std::move(onStart), std::move(onDone)));
}

bool MountTaskManager::lastTakenBy(MountResource resource, const IMountTask& task)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastTakenByLocked(resource, task);
}

bool MountTaskManager::lastTakenByLocked(MountResource resource, const IMountTask& task) const
{
    // The caller keeps `task` alive: a recorded task that still lives at
    // its address is that very task. No reference is taken here, so no
    // task is ever destroyed under the lock.
    const auto it = lastTaker_.find(resource);
    // The expired check stops a new task allocated at a dead task's address from counting as that
    // task.
    return it != lastTaker_.end() && it->second.address == &task && !it->second.task.expired();
}

// Each resource must be the holder's, be the stopped one, or be last tagged with an idle tag; one
// that is none of these refuses the whole choice. Example: the holder took Axis1, the choice needs
// Axis1 and Axis2, and Axis2 was last tagged AxisStop, which is in idleTags. The choice passes
// with held true. If neither axis were the holder's, held would stay false and a set holder would
// refuse it.
bool MountTaskManager::mayTakeLocked(const std::set<MountResource>& resources, const HandOn& handOn) const
{
    bool held = false;
    for (MountResource r : resources) {
        if (handOn.holder && lastTakenByLocked(r, *handOn.holder)) {
            held = true;
            continue;
        }
        if (handOn.stopped.hasValue() && handOn.stopped.value() == r)
            continue;
        const auto it = lastTask_.find(r);
        if (it == lastTask_.end() || handOn.idleTags.count(it->second) == 0)
            return false;
    }
    // With no holder, passing every resource is enough, and an empty resource set passes. With a
    // holder, an empty set fails.
    return held || !handOn.holder;
}

int MountTaskManager::startIdle(const std::vector<std::shared_ptr<IMountTask>>& choices, const HandOn& handOn)
{
    std::vector<EntryPtr> dropped;
    std::exception_ptr noThread;
    EntryPtr entry;
    int chosen = -1;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Choices are tried in order and null ones are skipped. confirm runs under mutex_ before
        // anything is recorded, so kChanged leaves no trace.
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (!choices[i] || !mayTakeLocked(choices[i]->requiredResources(), handOn))
                continue;
            if (handOn.confirm && !handOn.confirm(static_cast<int>(i)))
                return kChanged;
            // An idle task gets no onStart, only the hand-on's onDone.
            entry = makeEntry(choices[i], nullptr, handOn.onDone);
            chosen = static_cast<int>(i);
            startLocked(entry, dropped, noThread);
            break;
        }
    }
    // Outside the lock, afterStart finishes the dropped tasks and rethrows any thread-start
    // failure that startLocked recorded.
    if (entry)
        afterStart(entry, dropped, noThread);
    return chosen;
}

std::shared_ptr<ICanceller> MountTaskManager::startMotion(std::shared_ptr<IMountTask> task, const MotionGate::Ask& ask,
                                                          std::function<void()> onStart,
                                                          std::function<void(CmdRet)> onDone)
{
    return start(makeMotionEntry(std::move(task), ask, std::move(onStart), std::move(onDone)));
}

std::shared_ptr<ICanceller> MountTaskManager::startMotionSparing(std::shared_ptr<IMountTask> task,
                                                                 const MotionGate::Ask& ask, const IMountTask& spared,
                                                                 std::function<void()> onStart,
                                                                 std::function<void(CmdRet)> onDone)
{
    return start(makeMotionEntry(std::move(task), ask, std::move(onStart), std::move(onDone)), &spared);
}

MountTaskManager::EntryPtr MountTaskManager::makeMotionEntry(std::shared_ptr<IMountTask> task,
                                                             const MotionGate::Ask& ask, std::function<void()> onStart,
                                                             std::function<void(CmdRet)> onDone) const
{
    // Only motion entries carry an ask. The gate goes into the entry so that the task thread can
    // check it once more right before running.
    EntryPtr entry = makeEntry(std::move(task), std::move(onStart), std::move(onDone));
    entry->ask = ask;
    entry->gate = gate_;
    return entry;
}

std::shared_ptr<ICanceller> MountTaskManager::start(EntryPtr entry, const IMountTask* spared)
{
    std::vector<EntryPtr> dropped;
    std::exception_ptr noThread;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A stop counts before it starts its own tasks, which take this
        // lock: a motion asked before the stop either started before them
        // (and they push it out) or is refused here.
        if (entry->ask && gate_->overtook(entry->ask.value())) {
            MzLog("Mount task '%s' not started: a stop came after it was asked", tagOf(entry->task).c_str());
            return nullptr;
        }
        // Refused if the last taker of any one of the task's resources is still `spared`, checked
        // resource by resource before anything is recorded.
        if (spared) {
            for (MountResource r : entry->task->requiredResources()) {
                if (lastTakenByLocked(r, *spared)) {
                    MzLog("Mount task '%s' not started: '%s' holds its axes", tagOf(entry->task).c_str(),
                          mountTaskTagText(spared->tag()).c_str());
                    return nullptr;
                }
            }
        }
        startLocked(entry, dropped, noThread);
    }
    afterStart(entry, dropped, noThread);
    return entry->canceller;
}

// Records the last taker and the start number first, all under mutex_. Every pending task sharing
// a resource is then dropped with Cancel. This task launches at once when nothing running
// conflicts; otherwise it waits in pending_ while the conflicting tasks are cancelled, and
// onTaskEnded launches it once they end.
void MountTaskManager::startLocked(const EntryPtr& entry, std::vector<EntryPtr>& dropped,
                                   std::exception_ptr& noThread)
{
    const std::set<MountResource> resources = entry->task->requiredResources();
    for (MountResource r : resources) {
        lastTask_[r] = entry->task->tag();
        lastTaker_[r] = Taker{entry->task, entry->task.get()};
    }
    // starts_ only grows, so started orders the entries within a record.
    entry->started = ++starts_;
    recordLocked(entry);
    // Decided under the lock where cancelAllForGood sets it: a task started
    // as the controller is found lost is either cancelled there or here.
    if (cancelledForGood_)
        entry->canceller->cancel();

    // Dropped entries get their Cancel result here under the lock, but their onDone is deferred to
    // afterStart.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (intersects((*it)->task->requiredResources(), resources)) {
            endedLocked(*it, CmdRetType_::Cancel);
            dropped.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }

    const std::vector<EntryPtr> conflicts = conflictingRunning(resources);
    if (conflicts.empty()) {
        try {
            launch(entry);
        } catch (const std::system_error&) {
            // No thread could be made, so the task ends with Other. launch has already taken it
            // back out of running_, and the exception is rethrown once the lock is released.
            endedLocked(entry, CmdRetType_::Other);
            noThread = std::current_exception();
        }
    } else {
        // While it waits, a newer conflicting start drops it through the loop above.
        pending_.push_back(entry);
        for (const auto& c : conflicts)
            c->canceller->cancel();
    }
}

void MountTaskManager::recordLocked(const EntryPtr& entry)
{
    const std::uint32_t tag = entry->task->tag();
    // Appends this task's shared end to each live record of its tag, so the record sees the result
    // once it is set.
    for (const std::weak_ptr<Record>& weak : records_) {
        // A record its caller let go meanwhile may go here: it holds nothing
        // but the ends it read.
        if (const std::shared_ptr<Record> record = weak.lock(); record && record->tag == tag)
            record->tasks.push_back(entry->end);
    }
}

// Only the first result is kept; later calls for the same entry change nothing.
void MountTaskManager::endedLocked(const EntryPtr& entry, CmdRet result)
{
    if (!entry->end->result)
        entry->end->result = result;
}

std::shared_ptr<IMountTaskManager::EndRecord> MountTaskManager::recordEnds(std::uint32_t tag)
{
    auto record = std::make_shared<Record>(tag);
    std::lock_guard<std::mutex> lock(mutex_);
    // Expired records are pruned only here, as records_ grows with each recordEnds.
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [](const std::weak_ptr<Record>& r) { return r.expired(); }),
                   records_.end());
    // In start order, as those started from here on are entered: the
    // running list is in launch order, and a task that waited for its
    // resources may have been started before one that runs.
    std::vector<EntryPtr> open;
    for (const std::list<EntryPtr>* entries : {&running_, &pending_}) {
        for (const EntryPtr& e : *entries)
            if (e->task->tag() == tag)
                open.push_back(e);
    }
    // Sorted by start number, so a pending task started before a running one comes first.
    std::sort(open.begin(), open.end(), [](const EntryPtr& a, const EntryPtr& b) { return a->started < b->started; });
    for (const EntryPtr& e : open)
        record->tasks.push_back(e->end);
    records_.push_back(record);
    return record;
}

bool MountTaskManager::waitUntilOnly(const std::set<std::uint32_t>& leftRunning,
                                     const std::function<std::chrono::steady_clock::time_point()>& deadline,
                                     Judged* judged)
{
    const auto only = [&leftRunning](const std::list<EntryPtr>& entries) {
        return std::all_of(entries.begin(), entries.end(),
                           [&](const EntryPtr& e) { return leftRunning.count(e->task->tag()) != 0; });
    };
    // With mutex_ held, in the step that decides the wait.
    const auto judge = [judged] {
        // A record not made by this manager reads as none, and ends is left untouched.
        const auto* record = judged ? dynamic_cast<const Record*>(judged->record) : nullptr;
        if (!record)
            return;
        judged->ends.clear();
        for (const std::shared_ptr<TaskEnd>& end : record->tasks)
            judged->ends.push_back(*end);
    };
    // A wakeWaiters before the condition holds sends the loop round to ask the deadline again.
    // Only the condition holding returns true; at the deadline the record is still read, and false
    // is returned.
    for (;;) {
        // The wakes are counted before the deadline is asked, so a wake that
        // comes while it is asked has the wait ask again.
        std::uint64_t wakes = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            wakes = wakes_;
        }
        // Asked with no lock of the manager's held: it may take its owner's.
        const std::chrono::steady_clock::time_point until = deadline();
        std::unique_lock<std::mutex> lock(mutex_);
        // Between a task's end and the launch of the pending task that waited on it, that task
        // stays in pending_, so it keeps the wait from ending. Example: leftRunning holds the
        // tracking tag, and running_ holds one tracking task and one slew. The slew's end notifies
        // ended_, the condition holds, and true is returned.
        if (ended_.wait_until(lock, until, [&] { return (only(running_) && only(pending_)) || wakes_ != wakes; })) {
            if (only(running_) && only(pending_)) {
                judge();
                return true;
            }
            continue;
        }
        judge();
        return false;
    }
}

int MountTaskManager::countTasks(std::uint32_t tag)
{
    const auto tagged = [tag](const EntryPtr& e) { return e->task->tag() == tag; };
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), tagged)
                            + std::count_if(pending_.begin(), pending_.end(), tagged));
}

void MountTaskManager::wakeWaiters()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Bumped under the lock, so a waiter that read wakes_ before asking its deadline sees the
        // difference.
        ++wakes_;
    }
    ended_.notify_all();
}

void MountTaskManager::afterStart(const EntryPtr& entry, const std::vector<EntryPtr>& dropped,
                                  const std::exception_ptr& noThread)
{
    // Dropped tasks get onDone(Cancel) on the starting thread, not on their own. Listeners are
    // told next, and a thread failure is rethrown last.
    for (const auto& d : dropped) {
        MzLog("Mount task '%s' dropped for '%s' before it ran", tagOf(d->task).c_str(), tagOf(entry->task).c_str());
        finish(d, CmdRetType_::Cancel);
    }
    tasksChanged.callGuarded("MountTaskManager: a listener of the tasks");
    if (noThread)
        std::rethrow_exception(noThread);
}

void MountTaskManager::cancelAll()
{
    std::list<EntryPtr> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The pending list is swapped out and given its results under the lock, and its onDone
        // calls wait until the lock is released. Running tasks get only a cancel request and end
        // on their own threads.
        dropped.swap(pending_);
        for (const auto& d : dropped)
            endedLocked(d, CmdRetType_::Cancel);
        for (const auto& e : running_)
            e->canceller->cancel();
        // Waiters check again now that pending_ is empty.
        ended_.notify_all();
    }
    for (const auto& d : dropped)
        finish(d, CmdRetType_::Cancel);
}

void MountTaskManager::cancelAllForGood()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set before cancelAll, so any start from here on is cancelled in startLocked.
        cancelledForGood_ = true;
    }
    cancelAll();
}

bool MountTaskManager::endAll(std::chrono::steady_clock::time_point until)
{
    // Cancelled again after every end: a task's end may have started the
    // one that follows it.
    return threads_.join(until, [this] { cancelAll(); });
}

void MountTaskManager::launch(const EntryPtr& entry)
{
    // Pushed before the thread starts, so the thread's end always finds it. It is removed again if
    // the start throws, leaving the caller no trace.
    running_.push_back(entry);
    try {
        threads_.start([self = std::weak_ptr<Self>(self_), context = threadContext_, entry]() mutable {
            taskThread(std::move(self), std::move(context), std::move(entry));
        });
    } catch (...) {
        running_.pop_back();
        throw;
    }
}

// Launches at most one pending task per call: the first in queue order that conflicts with nothing
// running. It returns true even when that launch failed, so the caller's loop goes on.
bool MountTaskManager::runNextPending(std::vector<EntryPtr>& notStarted)
{
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (!conflictingRunning((*it)->task->requiredResources()).empty())
            continue;
        EntryPtr entry = *it;
        pending_.erase(it);
        try {
            launch(entry);
        } catch (const std::system_error& e) {
            MzLog("Mount task '%s' could not get a thread: %s", tagOf(entry->task).c_str(), e.what());
            endedLocked(entry, CmdRetType_::Other);
            notStarted.push_back(entry);
        }
        return true;
    }
    return false;
}

void MountTaskManager::onTaskEnded(const EntryPtr& entry, CmdRet result)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Only PositionRead goes back to 0 when its task ends; the axes keep the tag of their last
        // taker.
        if (entry->task->requiredResources().count(MountResource::PositionRead))
            lastTask_[MountResource::PositionRead] = 0;
        endedLocked(entry, result);
        running_.remove(entry);
        ended_.notify_all();
    }
    // With no lock held: a listener may ask the manager anything.
    tasksChanged.callGuarded("MountTaskManager: a listener of the tasks");
    std::vector<EntryPtr> notStarted;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Repeats until no pending task can launch. Each launch adds to running_, so later entries
        // sharing its resources stay queued.
        while (runNextPending(notStarted)) {
        }
    }
    for (const auto& e : notStarted)
        finish(e, CmdRetType_::Other);
}

void MountTaskManager::finish(const EntryPtr& entry, CmdRet result)
{
    if (!entry->onDone)
        return;
    // An exception from onDone is logged and not passed on, because it may run on a task thread.
    try {
        entry->onDone(result);
    } catch (const std::exception& e) {
        MzLog("Mount task '%s': its completion failed: %s", tagOf(entry->task).c_str(), e.what());
    } catch (...) {
        MzLog("Mount task '%s': its completion failed", tagOf(entry->task).c_str());
    }
}

void MountTaskManager::taskThread(std::weak_ptr<Self> self, std::shared_ptr<ICancellableThreadContext> threadContext,
                                  EntryPtr entry)
{
    // An exception must not leave this thread: it would end the process and
    // leave the task's resources claimed. The task ends with Other instead.
    CmdRet result = CmdRetType_::Other;
    try {
        // A stop that came while the motion waited for the axes (or for a
        // thread) and started no task of its own (a park still in the
        // mount's job queue) wins too: nothing is sent.
        if (entry->ask && entry->gate->overtook(entry->ask.value())) {
            MzLog("Mount task '%s' not run: a stop came after it was asked", tagOf(entry->task).c_str());
            result = CmdRetType_::Cancel;
        } else {
            if (entry->onStart)
                entry->onStart();
            // The cancellable is set only around run(); onStart runs before it is set.
            threadContext->setCancellable(entry->cancellable);
            result = entry->task->run();
        }
    } catch (const std::exception& e) {
        MzLog("Mount task '%s' failed: %s", tagOf(entry->task).c_str(), e.what());
        result = CmdRetType_::Other;
    } catch (...) {
        MzLog("Mount task '%s' failed", tagOf(entry->task).c_str());
        result = CmdRetType_::Other;
    }
    threadContext->setCancellable(nullptr);
    // onDone runs before the end is reported, so the task is still in running_. An idle task that
    // it starts through startIdle therefore counts as started before this one counts as ended.
    finish(entry, result);

    // A destroyed manager has expired Self, and one being destroyed has cleared manager. In both
    // cases the thread returns without reporting. reporting counts the threads inside onTaskEnded,
    // and the destructor waits on that count.
    if (auto s = self.lock()) {
        MountTaskManager* manager;
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            manager = s->manager;
            if (!manager)
                return;
            ++s->reporting;
        }
        manager->onTaskEnded(entry, result);
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            --s->reporting;
        }
        s->reported.notify_all();
    }
}

}  // namespace Telk
