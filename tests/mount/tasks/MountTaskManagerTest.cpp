#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ThreadsGone.h"
#include "common/WaitUntil.h"
#include "core/threads/NullCancellable.h"
#include "core/threads/TCCancellable.h"
#include "mount/fakes/EventLog.h"
#include "mount/fakes/FakeMountTask.h"
#include "mount/tasks/MountTaskManager.h"
#include "mount/tasks/MountTaskTag.h"

using namespace Telk;
using namespace Telk::MountTest;

namespace {

const std::set<MountResource> kBothAxes{MountResource::Axis1, MountResource::Axis2};
const std::set<MountResource> kAxis1{MountResource::Axis1};
const std::set<MountResource> kAxis2{MountResource::Axis2};
const std::set<MountResource> kRead{MountResource::PositionRead};

// A manager over the production thread context, with tasks that log what
// happens to them; callbacks log "<name> start" and "<name> done <result>".
struct ManagerRig {
    ManagerRig()
    {
        manager->tasksChanged.append([this] {
            ++tasksChanged;
            log->add("changed");
        });
    }
    ~ManagerRig()
    {
        // Tasks still running are cancelled; wait for their ends so no task
        // thread outlives the test's objects.
        if (manager)
            manager->cancelAll();
        for (const auto& name : started)
            log->waitFor(name + " ended");
    }

    std::shared_ptr<FakeMountTask> task(const std::string& name, std::uint32_t tag, std::set<MountResource> res)
    {
        return std::make_shared<FakeMountTask>(name, tag, std::move(res), context, log);
    }

    std::shared_ptr<ICanceller> start(const std::string& name, std::shared_ptr<IMountTask> t)
    {
        started.push_back(name);
        // The callbacks hold the log itself: they may still be finishing
        // when a test has seen what it waited for.
        return manager->start(
            std::move(t), [log = log, name] { log->add(name + " start"); },
            [log = log, name](CmdRet r) {
                log->add(name + " done " + std::to_string(static_cast<int>(r.type)));
                log->add(name + " ended");
            });
    }

    // A motion asked now that spares `spared`; refused (null) when it may
    // not take its resources from it.
    std::shared_ptr<ICanceller> startSparing(const std::string& name, std::shared_ptr<IMountTask> t,
                                             const IMountTask& spared)
    {
        const MotionGate::Ask ask = manager->motionGate().askNow(MotionGate::Axes::both()).value();
        std::shared_ptr<ICanceller> c = manager->startMotionSparing(
            std::move(t), ask, spared, [log = log, name] { log->add(name + " start"); },
            [log = log, name](CmdRet r) {
                log->add(name + " done " + std::to_string(static_cast<int>(r.type)));
                log->add(name + " ended");
            });
        if (c)
            started.push_back(name);
        return c;
    }

    std::shared_ptr<TCCancellable> context = std::make_shared<TCCancellable>(std::make_shared<NullCancellable>());
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    std::atomic<int> tasksChanged{0};
    std::shared_ptr<MountTaskManager> manager = std::make_shared<MountTaskManager>(context);
    std::vector<std::string> started;
};

}  // namespace

TEST(MountTaskManager, ConflictingTaskStartsOnlyAfterTheOldOnesOnDone)
{
    ManagerRig rig;
    auto tracking = rig.task("trck", MountTaskTag::Tracking, kBothAxes);
    auto goTo = rig.task("slto", MountTaskTag::SlewTo, kBothAxes);
    std::atomic<bool> goToRanDuringDone{false};
    rig.started = {"trck", "slto"};
    rig.manager->start(tracking, nullptr, [&](CmdRet r) {
        rig.log->add("trck done " + std::to_string(static_cast<int>(r.type)));
        // Give a wrongly started Go-To the chance to show itself.
        goToRanDuringDone = rig.log->waitFor("slto run", 1, std::chrono::milliseconds(50));
        rig.log->add("trck ended");
    });
    ASSERT_TRUE(rig.log->waitFor("trck run"));

    rig.start("slto", goTo);
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis1), MountTaskTag::SlewTo);
    ASSERT_TRUE(rig.log->waitFor("slto run"));
    EXPECT_FALSE(goToRanDuringDone);
    // Tracking was cancelled by the start and ended before the Go-To ran.
    EXPECT_LT(rig.log->indexOf("trck ran"), rig.log->indexOf("trck done 3"));
    EXPECT_LT(rig.log->indexOf("trck ended"), rig.log->indexOf("slto run"));
    goTo->release(CmdRetType_::Ok);
}

TEST(MountTaskManager, FollowUpStartedFromOnDoneWaitsForTheFinishingTask)
{
    ManagerRig rig;
    auto goTo = rig.task("slto", MountTaskTag::SlewTo, kBothAxes);
    auto tracking = rig.task("trck", MountTaskTag::Tracking, kBothAxes);
    rig.started = {"slto", "trck"};
    rig.manager->start(goTo, nullptr, [&](CmdRet r) {
        // As the mount does when a Go-To ends: start tracking from here.
        rig.manager->start(tracking, nullptr, [&](CmdRet) { rig.log->add("trck ended"); });
        rig.log->add("slto done " + std::to_string(static_cast<int>(r.type)));
        rig.log->add("slto ended");
    });
    ASSERT_TRUE(rig.log->waitFor("slto run"));
    goTo->release(CmdRetType_::Ok);
    ASSERT_TRUE(rig.log->waitFor("trck run"));
    EXPECT_LT(rig.log->indexOf("slto done 0"), rig.log->indexOf("trck run"));
}

// The let-go's wait shortens its deadline when its first stop goes out,
// which may happen on another thread while the wait is asking for it.
TEST(MountTaskManager, AWakeWhileTheDeadlineIsAskedHasTheWaitAskAgain)
{
    ManagerRig rig;
    rig.start("trck", rig.task("trck", MountTaskTag::Tracking, kBothAxes));
    ASSERT_TRUE(rig.log->waitFor("trck run"));
    int asked = 0;
    const bool onlyLeft = rig.manager->waitUntilOnly({MountTaskTag::SlewTo}, [&] {
        const auto now = std::chrono::steady_clock::now();
        if (++asked > 1)
            return now;
        // The deadline moves just as this one is read: the wait must not
        // keep it (here it bounds the test should the wake be missed).
        rig.manager->wakeWaiters();
        return now + std::chrono::seconds(60);
    });
    EXPECT_FALSE(onlyLeft);
    EXPECT_EQ(asked, 2) << "the wake that came while the deadline was asked was missed";
}

// A record of ends holds the tasks of its tag by identity, in start order:
// each one running or waiting for its resources as it is opened (one that
// waits may have started before one that runs) and each one started while it
// lives, with how each ended (Cancel for one dropped before it ran, by a
// later start or by the cancel of every task, and for one a cancel ended),
// but no task that ended before it was opened nor one of another tag. A wait
// reads it in the step that decides the wait.
TEST(MountTaskManager, ARecordOfEndsHoldsEachTaskOfItsTagAndHowItEnded)
{
    ManagerRig rig;
    const std::uint32_t stop = MountTaskTag::AxisStop;
    auto before = rig.task("befr", stop, kAxis2);
    before->body = [] { return CmdRet(CmdRetType_::Ok); };
    rig.start("befr", before);
    ASSERT_TRUE(rig.log->waitFor("befr ended"));
    // Runs until released, whatever cancels it; the next one waits for it.
    auto running = rig.task("runn", stop, kAxis1);
    running->ignoreCancel = true;
    rig.start("runn", running);
    ASSERT_TRUE(rig.log->waitFor("runn run"));
    rig.start("wait", rig.task("wait", stop, kAxis1));
    // Started after the waiting one, it runs at once.
    rig.start("next", rig.task("next", stop, kAxis2));
    ASSERT_TRUE(rig.log->waitFor("next run"));

    const std::shared_ptr<IMountTaskManager::EndRecord> record = rig.manager->recordEnds(stop);
    // Drops the waiting one and waits in its place.
    rig.start("drop", rig.task("drop", stop, kAxis1));
    ASSERT_TRUE(rig.log->waitFor("wait ended"));
    // Cancels the second axis's stop, and runs until released; the stop
    // after it waits for it until the cancel of every task drops it.
    auto slew = rig.task("slew", MountTaskTag::AxisSlew, kAxis2);
    slew->ignoreCancel = true;
    rig.start("slew", slew);
    ASSERT_TRUE(rig.log->waitFor("slew run"));
    rig.start("lost", rig.task("lost", stop, kAxis2));
    running->release(CmdRetType_::Ok);
    ASSERT_TRUE(rig.log->waitFor("drop run"));
    rig.manager->cancelAll();
    slew->release(CmdRetType_::Cancel);

    IMountTaskManager::Judged judged;
    judged.record = record.get();
    EXPECT_TRUE(rig.manager->waitUntilOnly(
        {}, [] { return std::chrono::steady_clock::now() + Telk::Test::kWaitBound; }, &judged));
    std::vector<std::string> ends;
    for (const IMountTaskManager::TaskEnd& e : judged.ends)
        ends.push_back(std::string(e.resources == kAxis1 ? "axis 1 " : e.resources == kAxis2 ? "axis 2 " : "other ")
                       + (e.result ? std::to_string(static_cast<int>(e.result.value().type)) : "no end"));
    const std::string ok = std::to_string(static_cast<int>(CmdRetType_::Ok));
    const std::string cancel = std::to_string(static_cast<int>(CmdRetType_::Cancel));
    EXPECT_EQ(ends, (std::vector<std::string>{"axis 1 " + ok, "axis 1 " + cancel, "axis 2 " + cancel,
                                              "axis 1 " + cancel, "axis 2 " + cancel}))
        << "the running one, the waiting one dropped, the one started after it, cancelled, the one started and then "
           "cancelled, the one the cancel of every task dropped";
}

// Which pairs of tasks run side by side.
TEST(MountTaskManager, TasksOnSeparateResourcesRunSideBySide)
{
    struct Case {
        const char* what;
        std::uint32_t firstTag;
        std::set<MountResource> first;
        std::uint32_t secondTag;
        std::set<MountResource> second;
    };
    const Case cases[] = {
        {"stop on axis 2 beside a pulse on axis 1", MountTaskTag::PulseGuide, kAxis1, MountTaskTag::AxisStop, kAxis2},
        {"Go-To beside the periodic read", MountTaskTag::PositionRead, kRead, MountTaskTag::SlewTo, kBothAxes},
        {"a task without resources beside a Go-To", MountTaskTag::SlewTo, kBothAxes, 0x74657374u, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManagerRig rig;
        auto first = rig.task("first", c.firstTag, c.first);
        auto second = rig.task("second", c.secondTag, c.second);
        rig.start("first", first);
        ASSERT_TRUE(rig.log->waitFor("first run"));
        rig.start("second", second);
        ASSERT_TRUE(rig.log->waitFor("second run"));
        EXPECT_FALSE(rig.log->has("first ran"));
        second->release(CmdRetType_::Ok);
        first->release(CmdRetType_::Ok);
        ASSERT_TRUE(rig.log->waitFor("first done 0"));
        ASSERT_TRUE(rig.log->waitFor("second done 0"));
    }
}

TEST(MountTaskManager, NewerRequestDropsTheWaitingOneWhichReportsCancel)
{
    ManagerRig rig;
    auto running = rig.task("goto1", MountTaskTag::SlewTo, kBothAxes);
    // Busy until released, so both new requests wait.
    running->ignoreCancel = true;
    rig.start("goto1", running);
    ASSERT_TRUE(rig.log->waitFor("goto1 run"));

    auto waiting = rig.task("goto2", MountTaskTag::SlewTo, kBothAxes);
    auto newest = rig.task("goto3", MountTaskTag::SlewTo, kBothAxes);
    rig.start("goto2", waiting);
    EXPECT_FALSE(rig.log->has("goto2 done 3"));
    rig.start("goto3", newest);

    // The dropped request learns of its end at once, while the task that
    // replaced it has not even started: a one-shot callback waiting on it
    // fires for it, not at the end of some later task.
    EXPECT_EQ(rig.log->count("goto2 done 3"), 1);
    EXPECT_FALSE(rig.log->has("goto2 start"));
    EXPECT_FALSE(rig.log->has("goto3 run"));

    running->release(CmdRetType_::Cancel);
    ASSERT_TRUE(rig.log->waitFor("goto3 run"));
    EXPECT_LT(rig.log->indexOf("goto1 done 3"), rig.log->indexOf("goto3 run"));
    newest->release(CmdRetType_::Ok);
    ASSERT_TRUE(rig.log->waitFor("goto3 done 0"));
    EXPECT_FALSE(rig.log->has("goto2 run"));
    EXPECT_EQ(rig.log->count("goto2 done 3"), 1);
}

TEST(MountTaskManager, LastTaskRecordsTheNewestTaskPerResource)
{
    ManagerRig rig;
    const std::map<MountResource, std::uint32_t> initial{{MountResource::Axis1, mountTaskTag("stop")},
                                                         {MountResource::Axis2, mountTaskTag("stop")},
                                                         {static_cast<MountResource>(2), mountTaskTag("clsh")},
                                                         {MountResource::PositionRead, 0}};
    EXPECT_EQ(rig.manager->lastTasks(), initial);
    EXPECT_EQ(rig.manager->lastTask(static_cast<MountResource>(9)), 0u);

    auto goTo = rig.task("slto", MountTaskTag::SlewTo, kBothAxes);
    rig.start("slto", goTo);
    goTo->release(CmdRetType_::Ok);
    ASSERT_TRUE(rig.log->waitFor("slto ended"));
    // The record stays after the task has ended.
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis1), 0x736C746Fu);
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis2), 0x736C746Fu);

    auto read = rig.task("read", MountTaskTag::PositionRead, kRead);
    auto canceller = rig.start("read", read);
    ASSERT_TRUE(rig.log->waitFor("read run"));
    EXPECT_EQ(rig.manager->lastTask(MountResource::PositionRead), 0x72656164u);
    canceller->cancel();
    ASSERT_TRUE(rig.log->waitFor("read ended"));
    // The end reaches the manager right after onDone: two starts, two ends.
    ASSERT_TRUE(rig.log->waitFor("changed", 4));
    EXPECT_EQ(rig.manager->lastTask(MountResource::PositionRead), 0u);
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis1), MountTaskTag::SlewTo);
}

TEST(MountTaskManager, CancelAllDropsWaitingCancelsRunningAndEmitsNothing)
{
    ManagerRig rig;
    rig.manager->cancelAll();
    EXPECT_EQ(rig.tasksChanged, 0);

    auto running = rig.task("slew", MountTaskTag::AxisSlew, kAxis1);
    // Ends only when released, so the count below sees cancelAll alone.
    running->ignoreCancel = true;
    auto waiting = rig.task("stop", MountTaskTag::AxisStop, kAxis1);
    rig.start("slew", running);
    ASSERT_TRUE(rig.log->waitFor("slew run"));
    rig.start("stop", waiting);
    const int changesBefore = rig.tasksChanged;

    rig.manager->cancelAll();
    EXPECT_EQ(rig.tasksChanged, changesBefore);
    EXPECT_EQ(rig.log->count("stop done 3"), 1);

    running->release(CmdRetType_::Cancel);
    ASSERT_TRUE(rig.log->waitFor("slew done 3"));
    EXPECT_TRUE(running->wasCancelled());
    EXPECT_FALSE(rig.log->has("stop run"));
}

// For a controller found lost: what runs is cancelled, what waits is
// dropped, and every task started afterwards, alone, behind one that still
// runs, or as an idle task, sees its cancel as it starts, while a plain
// cancelAll leaves later tasks alone.
TEST(MountTaskManager, ATaskStartedAfterTheCancelForGoodIsCancelledAsItStarts)
{
    for (const bool forGood : {true, false}) {
        SCOPED_TRACE(forGood ? "for good" : "a plain cancel of all");
        ManagerRig rig;
        auto running = rig.task("slew", MountTaskTag::AxisSlew, kAxis1);
        running->ignoreCancel = true;
        rig.start("slew", running);
        ASSERT_TRUE(rig.log->waitFor("slew run"));
        if (forGood)
            rig.manager->cancelAllForGood();
        else
            rig.manager->cancelAll();

        auto alone = rig.task("read", MountTaskTag::PositionRead, kRead);
        auto behind = rig.task("stop", MountTaskTag::AxisStop, kAxis1);
        rig.start("read", alone);
        rig.start("stop", behind);
        IMountTaskManager::HandOn idle;
        idle.idleTags = {MountTaskTag::AxisStop};
        idle.onDone = [log = rig.log](CmdRet r) {
            log->add("stop2 done " + std::to_string(static_cast<int>(r.type)));
            log->add("stop2 ended");
        };
        ASSERT_EQ(rig.manager->startIdle({rig.task("stop2", MountTaskTag::AxisStop, kAxis2)}, idle), 0);
        rig.started.push_back("stop2");
        running->release(CmdRetType_::Cancel);
        if (!forGood) {
            ASSERT_TRUE(rig.log->waitFor("read run"));
            EXPECT_FALSE(rig.log->has("read done"));
            continue;
        }
        for (const char* name : {"read", "stop", "stop2"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(rig.log->waitFor(std::string(name) + " done 3"));
        }
        EXPECT_TRUE(alone->wasCancelled());
        EXPECT_TRUE(behind->wasCancelled());
    }
}

// The cancel for good drops a task that waits for its axis, and that
// task's end, run within the cancel, starts another task (as a motion's end
// starts the axis's idle task): that one too sees its cancel as it starts,
// and never asks the lost controller anything.
TEST(MountTaskManager, ATaskThatADroppedTasksEndStartsDuringTheCancelForGoodIsCancelledAsItStarts)
{
    ManagerRig rig;
    auto running = rig.task("slew", MountTaskTag::AxisSlew, kAxis1);
    running->ignoreCancel = true;
    rig.start("slew", running);
    ASSERT_TRUE(rig.log->waitFor("slew run"));
    // Waits behind the slew, which does not end on its cancel.
    auto waiting = rig.task("stop", MountTaskTag::AxisStop, kAxis1);
    auto followUp = rig.task("read", MountTaskTag::PositionRead, kRead);
    followUp->body = [context = rig.context, log = rig.log] {
        const bool cancelled = context->isCancelled();
        log->add(cancelled ? "read saw its cancel" : "read ran uncancelled");
        return cancelled ? CmdRet(CmdRetType_::Cancel) : CmdRet(CmdRetType_::Ok);
    };
    rig.started = {"slew", "stop", "read"};
    rig.manager->start(waiting, nullptr, [manager = rig.manager.get(), log = rig.log, followUp](CmdRet r) {
        log->add("stop done " + std::to_string(static_cast<int>(r.type)));
        manager->start(followUp, nullptr, [log](CmdRet r) {
            log->add("read done " + std::to_string(static_cast<int>(r.type)));
            log->add("read ended");
        });
        log->add("stop ended");
    });

    rig.manager->cancelAllForGood();
    ASSERT_TRUE(rig.log->waitFor("stop ended"));
    ASSERT_TRUE(rig.log->waitFor("read ended"));
    EXPECT_TRUE(rig.log->has("stop done 3"));
    EXPECT_TRUE(rig.log->has("read saw its cancel"));
    EXPECT_FALSE(rig.log->has("read ran uncancelled"));
    EXPECT_TRUE(rig.log->has("read done 3"));
    running->release(CmdRetType_::Cancel);
}

// The mount's end: every task is cancelled, and the one a task's end starts
// as it ends (a follow-up, as the idle rule starts one) too; the wait
// returns only once every task thread has ended, having let go of its task
// and callbacks, so that nothing a task uses may go while it still runs.
TEST(MountTaskManager, EndAllEndsEveryTaskAndWhatTheirEndsStartAndWaitsForTheirThreads)
{
    ManagerRig rig;
    Telk::Test::ThreadsGone gone;
    // Runs until cancelled, on a thread that is noted.
    const auto task = [&](const std::string& name, std::set<MountResource> resources) {
        auto t = rig.task(name, MountTaskTag::AxisSlew, std::move(resources));
        t->body = [&gone, context = rig.context] {
            gone.noteThisThread();
            while (!context->sleepAwaitCancel(2)) {
            }
            return CmdRet(CmdRetType_::Cancel);
        };
        return t;
    };
    std::weak_ptr<IMountTask> followUp;
    auto slew = task("slew", kAxis1);
    auto other = task("other", kAxis2);
    const std::weak_ptr<IMountTask> slewLeft = slew;
    rig.started = {"slew", "other", "next"};
    rig.manager->start(slew, nullptr, [&, next = task("next", kAxis1)](CmdRet) {
        followUp = next;
        rig.start("next", next);
        rig.log->add("slew ended");
    });
    slew.reset();
    rig.start("other", other);
    ASSERT_TRUE(rig.log->waitFor("other run"));

    EXPECT_TRUE(rig.manager->endAll(std::chrono::steady_clock::now() + Telk::Test::kWaitBound));
    EXPECT_TRUE(rig.log->has("next done 3")) << "the follow-up was not ended";
    // The follow-up waits for the first axis until the slew's end has let
    // it go: an end's cancel that comes meanwhile drops it before it runs,
    // one that comes after cancels it running. Either way its thread, if it
    // got one, is waited for.
    EXPECT_EQ(gone.noted(), rig.log->has("next run") ? 3 : 2);
    EXPECT_EQ(gone.running(), 0) << "a task thread was still running";
    EXPECT_TRUE(slewLeft.expired()) << "a task was not let go";
    EXPECT_TRUE(followUp.expired()) << "the follow-up was not let go";
}

// The end's wait is bounded: a task that does not end (blocked in a long
// command) is left running, and told.
TEST(MountTaskManager, EndAllGivesUpAtItsBoundOnATaskThatDoesNotEnd)
{
    ManagerRig rig;
    auto stuck = rig.task("stuck", MountTaskTag::AxisSlew, kAxis1);
    stuck->ignoreCancel = true;
    rig.start("stuck", stuck);
    ASSERT_TRUE(rig.log->waitFor("stuck run"));
    EXPECT_FALSE(rig.manager->endAll(std::chrono::steady_clock::now() + std::chrono::milliseconds(50)));
    stuck->release(CmdRetType_::Ok);
    EXPECT_TRUE(rig.manager->endAll(std::chrono::steady_clock::now() + Telk::Test::kWaitBound));
    EXPECT_TRUE(rig.log->has("stuck ended"));
}

TEST(MountTaskManager, TasksChangedAfterEveryStartAndEveryEnd)
{
    ManagerRig rig;
    auto a = rig.task("a", MountTaskTag::AxisSlew, kAxis1);
    auto b = rig.task("b", MountTaskTag::AxisSlew, kAxis2);
    rig.start("a", a);
    rig.start("b", b);
    EXPECT_EQ(rig.tasksChanged, 2);
    a->release(CmdRetType_::Ok);
    b->release(CmdRetType_::Ok);
    ASSERT_TRUE(rig.log->waitFor("a ended"));
    ASSERT_TRUE(rig.log->waitFor("b ended"));
    EXPECT_TRUE(rig.log->waitFor("changed", 4));
}

TEST(MountTaskManager, EachTaskSeesOnlyItsOwnCancellation)
{
    ManagerRig rig;
    auto first = rig.task("first", MountTaskTag::AxisSlew, kAxis1);
    auto second = rig.task("second", MountTaskTag::AxisSlew, kAxis2);
    auto cancelFirst = rig.start("first", first);
    rig.start("second", second);
    ASSERT_TRUE(rig.log->waitFor("second run"));

    cancelFirst->cancel();
    ASSERT_TRUE(rig.log->waitFor("first done 3"));
    EXPECT_FALSE(rig.log->has("second ran"));
    // The thread that called start has no task token of its own.
    EXPECT_FALSE(rig.context->isCancelled());

    second->release(CmdRetType_::Ok);
    ASSERT_TRUE(rig.log->waitFor("second done 0"));
}

TEST(MountTaskManager, CancellingAWaitingTaskIsSeenWhenItRuns)
{
    ManagerRig rig;
    auto running = rig.task("goto", MountTaskTag::SlewTo, kBothAxes);
    running->ignoreCancel = true;
    rig.start("goto", running);
    ASSERT_TRUE(rig.log->waitFor("goto run"));
    auto waiting = rig.task("stop", MountTaskTag::AxisStop, kAxis1);
    std::atomic<bool> sawCancelAtStart{false};
    waiting->body = [&] {
        sawCancelAtStart = rig.context->isCancelled();
        return CmdRet(CmdRetType_::Cancel);
    };
    rig.start("stop", waiting)->cancel();
    running->release(CmdRetType_::Ok);
    ASSERT_TRUE(rig.log->waitFor("stop done 3"));
    EXPECT_TRUE(sawCancelAtStart);
    EXPECT_TRUE(rig.log->has("stop start"));
}

// A throwing task, start or completion callback ends that task with Other,
// logged, and frees its resources for the next task.
TEST(MountTaskManager, ExceptionsOnATaskThreadEndTheTaskWithOther)
{
    struct Case {
        const char* what;
        bool throwInRun;
        bool throwInStart;
        bool throwInDone;
    };
    const Case cases[] = {
        {"run", true, false, false},
        {"onStart", false, true, false},
        {"onDone", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManagerRig rig;
        auto failing = rig.task("bad", MountTaskTag::SlewTo, kBothAxes);
        failing->body = [&]() -> CmdRet {
            if (c.throwInRun)
                throw std::runtime_error("axis went away");
            return CmdRetType_::Ok;
        };
        std::atomic<int> doneResult{-1};
        rig.manager->start(
            failing,
            [&] {
                if (c.throwInStart)
                    throw std::logic_error("Read null Nullable");
            },
            [&](CmdRet r) {
                doneResult = static_cast<int>(r.type);
                rig.log->add("bad done");
                if (c.throwInDone)
                    throw std::runtime_error("listener failed");
            });
        ASSERT_TRUE(rig.log->waitFor("bad done"));
        EXPECT_EQ(doneResult, c.throwInDone ? CmdRetType_::Ok : CmdRetType_::Other);
        EXPECT_EQ(rig.log->has("bad run"), !c.throwInStart);

        auto next = rig.task("next", MountTaskTag::AxisStop, kAxis1);
        next->body = [] { return CmdRet(CmdRetType_::Ok); };
        rig.start("next", next);
        ASSERT_TRUE(rig.log->waitFor("next done 0"));
    }
}

TEST(MountTaskManager, DestroyedWhileATaskRunsTheTaskStillReportsCancel)
{
    ManagerRig rig;
    auto task = rig.task("slto", MountTaskTag::SlewTo, kBothAxes);
    rig.start("slto", task);
    ASSERT_TRUE(rig.log->waitFor("slto run"));
    rig.manager.reset();
    ASSERT_TRUE(rig.log->waitFor("slto done 3"));
}

// Tasks ending at the moment the manager goes away must not reach the
// destroyed manager (this shows under the sanitizers).
TEST(MountTaskManager, DestroyedWhileTasksEnd)
{
    auto context = std::make_shared<TCCancellable>(std::make_shared<NullCancellable>());
    auto log = std::make_shared<EventLog>();
    for (int round = 0; round < 200; ++round) {
        auto manager = std::make_shared<MountTaskManager>(context);
        for (int i = 0; i < 3; ++i) {
            auto t = std::make_shared<FakeMountTask>("t", MountTaskTag::AxisSlew, kAxis1, context, log);
            t->body = [] { return CmdRet(CmdRetType_::Ok); };
            manager->start(t, nullptr, [log](CmdRet) { log->add("done"); });
        }
        manager.reset();
    }
    // Every task accepted reports once, whether it ran or was dropped.
    ASSERT_TRUE(log->waitFor("done", 600));
}

// A listener of the tasks that throws, on a start or on a task's thread as
// it ends, keeps none of the others from hearing, and nothing leaves the
// task's thread.
TEST(MountTaskManager, AListenerThatThrowsKeepsNoOtherFromHearing)
{
    auto context = std::make_shared<TCCancellable>(std::make_shared<NullCancellable>());
    auto log = std::make_shared<EventLog>();
    auto manager = std::make_shared<MountTaskManager>(context);
    manager->tasksChanged.append([] { throw 3; });
    manager->tasksChanged.append([log] { log->add("changed"); });
    auto task = std::make_shared<FakeMountTask>("a", MountTaskTag::AxisSlew, kAxis1, context, log);
    manager->start(task, nullptr, [log](CmdRet) { log->add("a ended"); });
    ASSERT_TRUE(log->waitFor("changed", 1));
    task->release(CmdRetType_::Ok);
    ASSERT_TRUE(log->waitFor("a ended"));
    EXPECT_TRUE(log->waitFor("changed", 2));
}

// The end of a task hands a resource on only while that very task (its own
// start, not another of its kind) last took it: a pulse that a second pulse
// replaced, ending, leaves the second running; the second's end hands its
// axis on. A task over both axes is handed on from one axis still the
// ender's only while the other stands idle; where it may not, the next
// choice (the ender's own axis stopped) is taken, in the same decision.
TEST(MountTaskManager, AnEndHandsOnOnlyWhatThatVeryTaskStillHolds)
{
    ManagerRig rig;
    const std::set<std::uint32_t> idle{MountTaskTag::AxisStop, MountTaskTag::Tracking};
    const auto after = [&](const IMountTask& holder) {
        IMountTaskManager::HandOn h;
        h.holder = &holder;
        h.idleTags = idle;
        return h;
    };
    const auto stopTask = [&](const std::string& name, std::set<MountResource> res) {
        auto t = rig.task(name, MountTaskTag::AxisStop, std::move(res));
        t->body = [] { return CmdRet(CmdRetType_::Ok); };
        return t;
    };
    auto tracking = [&](const std::string& name) {
        auto t = rig.task(name, MountTaskTag::Tracking, kBothAxes);
        t->body = [] { return CmdRet(CmdRetType_::Ok); };
        return t;
    };

    auto first = rig.task("pulse1", MountTaskTag::PulseGuide, kAxis1);
    auto second = rig.task("pulse2", MountTaskTag::PulseGuide, kAxis1);
    rig.start("pulse1", first);
    ASSERT_TRUE(rig.log->waitFor("pulse1 run"));
    rig.start("pulse2", second);
    ASSERT_TRUE(rig.log->waitFor("pulse2 run"));
    EXPECT_FALSE(rig.manager->lastTakenBy(MountResource::Axis1, *first));
    EXPECT_TRUE(rig.manager->lastTakenBy(MountResource::Axis1, *second));

    // The first pulse's end: nothing started, nothing dropped or cancelled.
    EXPECT_EQ(rig.manager->startIdle({stopTask("stop1", kAxis1)}, after(*first)), -1);
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis1), MountTaskTag::PulseGuide);
    second->release(CmdRetType_::Ok);
    ASSERT_TRUE(rig.log->waitFor("pulse2 done 0"));
    EXPECT_FALSE(rig.log->has("stop1 run"));

    // The second's end hands the axis on.
    ASSERT_EQ(rig.manager->startIdle({stopTask("stop2", kAxis1)}, after(*second)), 0);
    ASSERT_TRUE(rig.log->waitFor("stop2 ran"));

    // A Go-To holds axis 2 only (axis 1 was taken by a hand slew): tracking
    // over both axes is not handed on from it, nor a stop of axis 1; its
    // own axis 2 then stands. Once the slew has given way to a stop,
    // tracking is handed on.
    auto goTo = rig.task("goto", MountTaskTag::SlewTo, kBothAxes);
    goTo->ignoreCancel = true;
    rig.start("goto", goTo);
    ASSERT_TRUE(rig.log->waitFor("goto run"));
    auto slew = rig.task("slew", MountTaskTag::AxisSlew, kAxis1);
    rig.start("slew", slew);
    EXPECT_EQ(rig.manager->startIdle({tracking("track1"), stopTask("stopA1", kAxis1)}, after(*goTo)), -1);
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis1), MountTaskTag::AxisSlew);
    ASSERT_NE(rig.start("stopB1", stopTask("stopB1", kAxis1)), nullptr);
    ASSERT_EQ(rig.manager->startIdle({tracking("track2"), stopTask("stopA2", kAxis2)}, after(*goTo)), 0);
    goTo->release(CmdRetType_::Cancel);
    ASSERT_TRUE(rig.log->waitFor("track2 ran"));
    EXPECT_FALSE(rig.log->has("slew run"));
    EXPECT_FALSE(rig.log->has("stopA2 run"));
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis2), MountTaskTag::Tracking);

    // A Go-To over both axes whose axis 2 a hand slew took just as it
    // ended: tracking over both would push the slew out, so its axis 1
    // stands instead; the slew keeps axis 2.
    auto goTo2 = rig.task("goto2", MountTaskTag::SlewTo, kBothAxes);
    rig.start("goto2", goTo2);
    ASSERT_TRUE(rig.log->waitFor("goto2 run"));
    auto slew2 = rig.task("slew2", MountTaskTag::AxisSlew, kAxis2);
    slew2->body = [] { return CmdRet(CmdRetType_::Ok); };
    rig.start("slew2", slew2);
    ASSERT_EQ(rig.manager->startIdle({tracking("track3"), stopTask("stopC1", kAxis1)}, after(*goTo2)), 1);
    ASSERT_TRUE(rig.log->waitFor("stopC1 ran"));
    EXPECT_FALSE(rig.log->has("track3 run"));
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis1), MountTaskTag::AxisStop);
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis2), MountTaskTag::AxisSlew);
}

// A stop's idle task (no ender) takes its own axis whatever holds it, but
// tracking over both axes only while the other one stands idle: a hand
// slew on the other axis is never pushed out.
TEST(MountTaskManager, AStopsIdleTaskTakesItsOwnAxisButNeverTheOtherFromAMotion)
{
    ManagerRig rig;
    IMountTaskManager::HandOn stopOfAxis1;
    stopOfAxis1.stopped = MountResource::Axis1;
    stopOfAxis1.idleTags = {MountTaskTag::AxisStop, MountTaskTag::Tracking};
    const auto endsAtOnce = [&](const std::string& name, std::uint32_t tag, std::set<MountResource> res) {
        auto t = rig.task(name, tag, std::move(res));
        t->body = [] { return CmdRet(CmdRetType_::Ok); };
        return t;
    };

    auto slew1 = rig.task("slew1", MountTaskTag::AxisSlew, kAxis1);
    rig.start("slew1", slew1);
    auto slew2 = rig.task("slew2", MountTaskTag::AxisSlew, kAxis2);
    rig.start("slew2", slew2);
    ASSERT_TRUE(rig.log->waitFor("slew2 run"));
    EXPECT_EQ(rig.manager->startIdle({endsAtOnce("track1", MountTaskTag::Tracking, kBothAxes),
                                      endsAtOnce("stop1", MountTaskTag::AxisStop, kAxis1)},
                                     stopOfAxis1),
              1);
    ASSERT_TRUE(rig.log->waitFor("stop1 ran"));
    EXPECT_FALSE(rig.log->has("track1 run"));
    EXPECT_FALSE(rig.log->has("slew2 ran"));
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis2), MountTaskTag::AxisSlew);

    // The other axis stands: tracking takes both.
    ASSERT_NE(rig.start("stop2", endsAtOnce("stop2", MountTaskTag::AxisStop, kAxis2)), nullptr);
    ASSERT_TRUE(rig.log->waitFor("stop2 ended"));
    EXPECT_EQ(rig.manager->startIdle({endsAtOnce("track2", MountTaskTag::Tracking, kBothAxes),
                                      endsAtOnce("stop3", MountTaskTag::AxisStop, kAxis1)},
                                     stopOfAxis1),
              0);
    ASSERT_TRUE(rig.log->waitFor("track2 ran"));
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis1), MountTaskTag::Tracking);
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis2), MountTaskTag::Tracking);
}

// A motion that spares a task (a hand slew, sparing the trail it goes to)
// never takes a resource from it: while that task's start was the last to
// take one of the motion's resources, whether it waits for them (here
// behind a Go-To that ignores its cancel, as a controller that pauses
// holds it) or runs, the motion is refused with nothing started, dropped,
// cancelled or called. Once another start took the resource, it starts as
// any motion.
TEST(MountTaskManager, AMotionThatSparesATaskNeverTakesAResourceFromIt)
{
    ManagerRig rig;
    auto goTo = rig.task("goto", MountTaskTag::SlewTo, kBothAxes);
    goTo->ignoreCancel = true;
    rig.start("goto", goTo);
    ASSERT_TRUE(rig.log->waitFor("goto run"));
    auto trail = rig.task("trail", MountTaskTag::TrailPoints, kBothAxes);
    rig.start("trail", trail);
    const int changes = rig.tasksChanged;

    EXPECT_EQ(rig.startSparing("slew1", rig.task("slew1", MountTaskTag::AxisSlew, kAxis2), *trail), nullptr);
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis2), MountTaskTag::TrailPoints);
    EXPECT_TRUE(rig.manager->lastTakenBy(MountResource::Axis2, *trail));
    EXPECT_EQ(rig.tasksChanged.load(), changes);
    goTo->release(CmdRetType_::Cancel);
    ASSERT_TRUE(rig.log->waitFor("trail run"));

    EXPECT_EQ(rig.startSparing("slew2", rig.task("slew2", MountTaskTag::AxisSlew, kAxis1), *trail), nullptr);
    EXPECT_FALSE(rig.log->waitFor("trail ran", 1, std::chrono::milliseconds(50)));

    // A Go-To took the axes from the trail: the slew takes its axis.
    auto goTo2 = rig.task("goto2", MountTaskTag::SlewTo, kBothAxes);
    rig.start("goto2", goTo2);
    ASSERT_TRUE(rig.log->waitFor("goto2 run"));
    EXPECT_NE(rig.startSparing("slew3", rig.task("slew3", MountTaskTag::AxisSlew, kAxis1), *trail), nullptr);
    EXPECT_TRUE(rig.log->waitFor("slew3 run"));
    EXPECT_EQ(rig.manager->lastTask(MountResource::Axis1), MountTaskTag::AxisSlew);
    EXPECT_FALSE(rig.log->has("slew1 run"));
    EXPECT_FALSE(rig.log->has("slew2 run"));
}
