/*
 * Checks how AutoHomeTask combines two per-axis home searches into one result, using
 * ScriptedAxisHome to stand in for each axis's search with a given function. The result is Ok only
 * when both searches succeed, and a failure other than Cancel takes precedence over a Cancel. A
 * separate test has each search wait until the other has started, which shows that both run at the
 * same time and that they see the task's cancellation token. A search that throws an exception
 * yields Other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/threads/ControlledCancellable.h"
#include "mount/fakes/EventLog.h"
#include "mount/fakes/MountTestRig.h"
#include "mount/tasks/AutoHomeTask.h"

using namespace Telk;
using namespace Telk::MountTest;

namespace {

using Ret = CmdRetType_::E;

// One axis's search as a function of the cancellable its thread sees.
struct ScriptedAxisHome : IAxisAutoHomeTask {
    explicit ScriptedAxisHome(std::function<CmdRet()> body) : body(std::move(body)) {}
    CmdRet run() override { return body(); }
    std::function<CmdRet()> body;
};

}  // namespace

TEST(AutoHomeTask, OkOnlyWhenBothAxesHomed)
{
    struct Case {
        Ret first;
        Ret second;
        Ret expected;
    };
    // Any other failure beats Cancel: (Cancel, Other) gives Other. Between two failures that are
    // not Cancel, the first axis's result wins: (Nak, Timeout) gives Nak.
    const Case cases[] = {
        {Ret::Ok, Ret::Ok, Ret::Ok},        {Ret::Ok, Ret::Nak, Ret::Nak},
        {Ret::Timeout, Ret::Ok, Ret::Timeout}, {Ret::Cancel, Ret::Ok, Ret::Cancel},
        {Ret::Cancel, Ret::Other, Ret::Other}, {Ret::Nak, Ret::Timeout, Ret::Nak},
        {Ret::Cancel, Ret::Cancel, Ret::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "," << c.second);
        MountTestRig rig;
        auto first = std::make_shared<ScriptedAxisHome>([&] { return CmdRet(c.first); });
        auto second = std::make_shared<ScriptedAxisHome>([&] { return CmdRet(c.second); });
        EXPECT_EQ(AutoHomeTask(rig.cancellable, rig.cancellable, first, second).run(), c.expected);
    }
}

TEST(AutoHomeTask, BothAxesSearchAtOnceUnderTheTasksCancellable)
{
    MountTestRig rig;
    auto taskToken = std::make_shared<ControlledCancellable>();
    rig.cancellable->setCancellable(taskToken);
    EventLog log;
    // Each search logs its start and then blocks until the other's start is logged, so the test
    // passes only if the two run side by side.
    auto axisSearch = [&](const std::string& name, const std::string& other) {
        return std::make_shared<ScriptedAxisHome>([&, name, other] {
            log.add(name + " searching");
            // Neither ends before the other has begun.
            if (!log.waitFor(other + " searching"))
                return CmdRet(CmdRetType_::Other);
            // Wait, as a search does, until the task is cancelled; a search
            // that never sees the task's token gives up with Other.
            for (int i = 0; i < 1000; ++i) {
                // Returns Cancel only when the token set on the rig's cancellable is cancelled. A
                // search that ran under some other token would use up its 1000 waits and return
                // Other.
                if (rig.cancellable->sleepAwaitCancel(100))
                    return CmdRet(CmdRetType_::Cancel);
            }
            return CmdRet(CmdRetType_::Other);
        });
    };
    // The task is cancelled at the fourth wait of either search.
    rig.cancellable->onSleep = [&](const VirtualTCCancellable::Sleep&, int index) {
        if (index == 4)
            taskToken->cancel();
    };
    AutoHomeTask task(rig.cancellable, rig.cancellable, axisSearch("first", "second"), axisSearch("second", "first"));
    EXPECT_EQ(task.run(), CmdRetType_::Cancel);
    // After the run, the rig's cancellable still points at the task's token.
    EXPECT_TRUE(rig.cancellable->getICancellable() == taskToken);
    rig.cancellable->setCancellable(nullptr);
}

TEST(AutoHomeTask, AnAxisSearchThatThrowsFailsWithOther)
{
    MountTestRig rig;
    // Only the first axis throws. The second succeeds, yet the task reports Other.
    auto first = std::make_shared<ScriptedAxisHome>([]() -> CmdRet { throw std::logic_error("Read null Nullable"); });
    auto second = std::make_shared<ScriptedAxisHome>([] { return CmdRet(CmdRetType_::Ok); });
    EXPECT_EQ(AutoHomeTask(rig.cancellable, rig.cancellable, first, second).run(), CmdRetType_::Other);
}
