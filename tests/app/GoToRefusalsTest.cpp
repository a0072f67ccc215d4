// The watch the whole-application tests wait on Go-Tos with. A Go-To whose
// task the task manager refuses (a stop came after it was asked: seen as it
// is started, or once its turn comes behind the task that held the axes)
// ends the wait at once, saying why, instead of after the wait's bound.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/GoToRefusals.h"
#include "core/threads/NullCancellable.h"
#include "core/threads/TCCancellable.h"
#include "mount/fakes/EventLog.h"
#include "mount/fakes/FakeMountTask.h"
#include "mount/tasks/MountTaskManager.h"
#include "mount/tasks/MountTaskTag.h"

using namespace Telk;
using namespace Telk::MountTest;
using testing::HasSubstr;

namespace {

const std::set<MountResource> kBothAxes{MountResource::Axis1, MountResource::Axis2};

struct ManagerRig {
    ~ManagerRig()
    {
        // No task thread outlives the test's objects.
        manager->cancelAll();
        if (log->count("slew start") > 0)
            log->waitFor("slew ended");
    }

    std::shared_ptr<FakeMountTask> task(const std::string& name, std::uint32_t tag)
    {
        return std::make_shared<FakeMountTask>(name, tag, kBothAxes, context, log);
    }
    std::function<void()> onStart(const std::string& name)
    {
        return [log = log, name] { log->add(name + " start"); };
    }
    std::function<void(CmdRet)> onDone(const std::string& name)
    {
        return [log = log, name](CmdRet) { log->add(name + " ended"); };
    }
    MotionGate::Ask askNow() { return manager->motionGate().askNow(MotionGate::Axes::both()).value(); }
    void stop() { manager->motionGate().stop(MotionGate::Axes::both()); }

    std::shared_ptr<TCCancellable> context = std::make_shared<TCCancellable>(std::make_shared<NullCancellable>());
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    std::shared_ptr<MountTaskManager> manager = std::make_shared<MountTaskManager>(context);
};

}  // namespace

TEST(GoToRefusals, AGoToTheTaskManagerRefusesEndsTheWaitAtOnce)
{
    const struct {
        const char* what;
        const char* said;
        bool ends;  // whether the Go-To is told its end (a task refused at its start has none)
        std::function<void(ManagerRig&)> refuse;
    } cases[] = {
        {"refused as it is started", "Mount task 'slto' not started: a stop came after it was asked", false,
         [](ManagerRig& r) {
             const MotionGate::Ask asked = r.askNow();
             r.stop();
             EXPECT_EQ(r.manager->startMotion(r.task("goto", MountTaskTag::SlewTo), asked, r.onStart("goto"),
                                              r.onDone("goto")),
                       nullptr);
         }},
        {"refused when its turn comes", "Mount task 'slto' not run: a stop came after it was asked", true,
         [](ManagerRig& r) {
             // A hand slew blocked in a command holds the axes past its
             // cancel; the Go-To waits for them, and a stop that starts no
             // task of its own (a park still queued) comes meanwhile.
             const std::shared_ptr<FakeMountTask> slew = r.task("slew", MountTaskTag::AxisSlew);
             slew->ignoreCancel = true;
             ASSERT_NE(r.manager->start(slew, r.onStart("slew"), r.onDone("slew")), nullptr);
             ASSERT_TRUE(r.log->waitFor("slew run"));
             ASSERT_NE(r.manager->startMotion(r.task("goto", MountTaskTag::SlewTo), r.askNow(), r.onStart("goto"),
                                              r.onDone("goto")),
                       nullptr);
             r.stop();
             slew->release(CmdRetType_::Cancel);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ManagerRig r;
        Telk::Test::GoToRefusals refusals;
        c.refuse(r);
        const testing::AssertionResult waited =
            Telk::Test::waitOnGoTo(refusals, [&] { return r.log->count("goto start") > 0; });
        EXPECT_FALSE(waited);
        EXPECT_THAT(waited.message(), HasSubstr(std::string("the Go-To was refused: ") + c.said));
        EXPECT_EQ(r.log->count("goto start"), 0);
        if (c.ends) {
            EXPECT_TRUE(r.log->waitFor("goto ended"));
        }
    }
}

// Lines that tell of other tasks, or of a Go-To's task that ran or was
// replaced, are no refusal of a Go-To.
TEST(GoToRefusals, OnlyAGoToRefusedCounts)
{
    using Telk::Test::GoToRefusals;
    for (const char* line : {"Mount task 'slew' not started: a stop came after it was asked",
                             "Mount task 'trck' not run: a stop came after it was asked",
                             "Mount task 'slto' dropped for 'slto' before it ran",
                             "Mount task 'slto' failed: out of range"}) {
        EXPECT_FALSE(GoToRefusals::isRefusal(line)) << line;
    }
}
