#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/threads/CallbackList.h"
#include "core/threads/ICanceller.h"
#include "core/values/Nullable.h"
#include "mount/tasks/IMountTask.h"
#include "mount/tasks/MotionGate.h"

namespace Telk {

// Runs mount tasks, each on a thread of its own, and keeps tasks that share
// a resource from running at once.
class IMountTaskManager {
public:
    virtual ~IMountTaskManager() = default;

    // The tag of the most recently started task holding the resource, kept
    // after it ended (PositionRead goes back to 0 when its task ends); 0 for
    // a resource never recorded.
    virtual std::uint32_t lastTask(MountResource r) = 0;
    virtual std::map<MountResource, std::uint32_t> lastTasks() = 0;
    // Never blocks on the task. A task conflicting with running ones waits
    // until they have ended (they are cancelled); a newer conflicting start
    // drops it. onStart runs on the task's thread before the task; onDone
    // runs exactly once for every started task: on its thread with the
    // task's result, or with Cancel when it was dropped before running.
    virtual std::shared_ptr<ICanceller> start(std::shared_ptr<IMountTask> task, std::function<void()> onStart,
                                              std::function<void(CmdRet)> onDone) = 0;
    // The same for a motion asked at `ask` (see MotionGate): refused, and
    // null returned with nothing started, dropped or called, when a stop of
    // its axes came since; a stop that comes after its start but before
    // its task runs ends it with Cancel before it sends anything. Checked
    // under the lock every start takes, so a stop's own tasks (started
    // after the stop was counted) can never be pushed out by a motion asked
    // before that stop.
    virtual std::shared_ptr<ICanceller> startMotion(std::shared_ptr<IMountTask> task, const MotionGate::Ask& ask,
                                                    std::function<void()> onStart,
                                                    std::function<void(CmdRet)> onDone) = 0;
    // The same for a motion that never takes an axis from `spared` (a hand
    // slew, which goes to the trail `spared` once that trail has started):
    // refused as well, null returned with nothing started, dropped or
    // called, while the latest start that took one of its resources is
    // `spared`'s own. A trail that waits for the axes is thus never dropped
    // by it. Judged under the lock every start takes; the caller keeps
    // `spared` alive for the call.
    virtual std::shared_ptr<ICanceller> startMotionSparing(std::shared_ptr<IMountTask> task,
                                                           const MotionGate::Ask& ask, const IMountTask& spared,
                                                           std::function<void()> onStart,
                                                           std::function<void(CmdRet)> onDone) = 0;
    // Whether the latest start that took `resource` is `task`'s own: not
    // another task of its kind started since (a pulse after a pulse, a
    // trail after a trail). A motion task is started once, so its object
    // names its start.
    virtual bool lastTakenBy(MountResource resource, const IMountTask& task) = 0;
    // How an axis goes back to tracking or to standing, after a motion
    // ended or once a stop was counted (the idle rule): starts the first of
    // `choices` that may take every one of its resources, judged under the
    // lock every start takes, with no callbacks, and returns its index; -1,
    // with nothing started, dropped or called, when none may. A resource may
    // be taken when `handOn.holder` (the ending motion's own start) last
    // took it, when the task that last took it is tagged with one of
    // `handOn.idleTags`, or when it is `handOn.stopped` (a stop ends
    // whatever holds that axis). With a holder, one resource at least must
    // still be its own: the end of a motion hands on only what it holds, and
    // a motion that took an axis meanwhile is never pushed out.
    //
    // `confirm`, when set, is asked under that same lock with the index of
    // the choice about to start; false starts nothing and startIdle returns
    // kChanged. A decision made from settings read before the call checks
    // there that they are still those it read (and records what it starts),
    // so that a change made meanwhile is either seen, and the decision made
    // again, or comes after the start and decides again itself. It runs
    // under the manager's lock: it takes no lock but its owner's innermost
    // one (and, under it, those of a store that calls nobody back) and
    // calls nothing else.
    struct HandOn {
        const IMountTask* holder = nullptr;
        Nullable<MountResource> stopped;
        std::set<std::uint32_t> idleTags;
        std::function<bool(int chosen)> confirm;
        // Called once the task started ends, as start's onDone.
        std::function<void(CmdRet)> onDone;
    };
    static constexpr int kChanged = -2;
    virtual int startIdle(const std::vector<std::shared_ptr<IMountTask>>& choices, const HandOn& handOn) = 0;
    // How one task ended, as a record of ends holds it.
    struct TaskEnd {
        std::set<MountResource> resources;
        // Unset while the task runs or waits for its resources; Cancel for
        // one dropped before it ran.
        Nullable<CmdRet> result;
    };
    // The tasks of one tag, by identity: each one running or waiting for its
    // resources as the record was opened, and each one started while it
    // lives (the caller holds it), in start order, with how each ended (a
    // later start on its resources drops it while it waits, or cancels it
    // while it runs). Kept by the manager under its lock, and read only by
    // a wait (waitUntilOnly).
    class EndRecord {
    public:
        virtual ~EndRecord() = default;
    };
    virtual std::shared_ptr<EndRecord> recordEnds(std::uint32_t tag) = 0;
    // What a wait read of a record in the very step that decided it, in
    // the record's order.
    struct Judged {
        const EndRecord* record = nullptr;
        std::vector<TaskEnd> ends;
    };

    // Waits until every task running or waiting for its resources is tagged
    // with one of `leftRunning`, at most until `deadline`; whether it came
    // to that. A task's end has started what follows it (its idle rule)
    // before the task counts as ended, so a follow-up is waited for too.
    // The deadline is asked again whenever the wait wakes, and at each
    // wakeWaiters() (the deadline moved). With `judged`, its record is read
    // under the lock in the step that decides the wait, whichever way it
    // goes. Not from a task's thread.
    virtual bool waitUntilOnly(const std::set<std::uint32_t>& leftRunning,
                               const std::function<std::chrono::steady_clock::time_point()>& deadline,
                               Judged* judged) = 0;
    bool waitUntilOnly(const std::set<std::uint32_t>& leftRunning,
                       const std::function<std::chrono::steady_clock::time_point()>& deadline)
    {
        return waitUntilOnly(leftRunning, deadline, nullptr);
    }
    // Has every waitUntilOnly ask its deadline again.
    virtual void wakeWaiters() = 0;
    // The tasks tagged `tag` running or waiting for their resources.
    virtual int countTasks(std::uint32_t tag) = 0;
    // The stops of this mount, which every motion passes.
    virtual MotionGate& motionGate() = 0;
    // Drops the waiting tasks and cancels the running ones.
    virtual void cancelAll() = 0;
    // The same, for good: a task started from now on (a stop, an end's idle
    // task, a motion asked just before) is cancelled as it starts, and ends
    // at its first look at its cancel without asking anything again. For a
    // controller found lost, which refuses every exchange.
    virtual void cancelAllForGood() = 0;
    // The mount's end: cancels every task, and again each one that the end
    // of another starts meanwhile, and waits until every task thread has
    // ended, having let go of all its task used, at most until `until`;
    // whether none is left. Not from a task's thread.
    virtual bool endAll(std::chrono::steady_clock::time_point until) = 0;

    // Called after every start and after every end of a task, never under
    // the manager's lock.
    CallbackList<void()> tasksChanged;
};

}  // namespace Telk
