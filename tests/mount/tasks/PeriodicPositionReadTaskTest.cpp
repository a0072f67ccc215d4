/*
 * Tests a periodic position-read task against the fake mount axis in virtual time. ReadRig seeds
 * each axis with a last reading of a chosen age, runs one task and collects its sleep lengths from
 * the cancellable. The cases check three things: the first axis is read once the readings it
 * watches are at least 500 ms old, the task then sleeps until the next reading falls due, and
 * readings taken by others or failing reads shift that schedule.
 */
#include <gtest/gtest.h>

#include "mount/fakes/MountTestRig.h"
#include "mount/tasks/PeriodicPositionReadTask.h"

using namespace Telk;
using namespace Telk::MountTest;

namespace {

using Ret = CmdRetType_::E;

struct ReadRig : MountTestRig {
    // Readings `firstAgoMs` and `secondAgoMs` old.
    ReadRig(long long firstAgoMs, long long secondAgoMs)
    {
        // Wall and steady times are set back by the same age, so both clocks agree on how old the
        // reading is.
        axis->setLastReading(AXIS1, AxisPositionTime{0.1, now() - firstAgoMs, clock->steadyMs() - firstAgoMs});
        axis->setLastReading(AXIS2, AxisPositionTime{0.2, now() - secondAgoMs, clock->steadyMs() - secondAgoMs});
    }
    CmdRet run(bool firstAxisOnly = false)
    {
        // A fresh task is built on each call, but it shares the rig's clock, axis and cancellable.
        return PeriodicPositionReadTask(cancellable, clock, axis, firstAxisOnly).run();
    }
    std::vector<unsigned long> sleepLengths() const
    {
        std::vector<unsigned long> out;
        for (const auto& s : cancellable->sleeps())
            out.push_back(s.ms);
        return out;
    }
};

}  // namespace

// What one round does with readings of various ages; the task is cancelled
// at its first sleep.
TEST(PeriodicPositionReadTask, FirstRoundReadsWhenDueAndSleepsUntilTheNextReading)
{
    struct Case {
        const char* what;
        long long firstAgoMs;
        long long secondAgoMs;
        bool firstAxisOnly;
        const char* expectedRead;  // nullptr: none
        unsigned long expectedSleep;
    };
    // The sleep lasts until the oldest watched reading is 500 ms old. For "both fresh", the 350 ms
    // reading gives 500 − 350 = 150.
    const Case cases[] = {
        {"both fresh", 200, 350, false, nullptr, 150},
        {"first stale", 600, 100, false, FakeMountAxis::kUpdateBoth, 500},
        {"exactly due", 500, 0, false, FakeMountAxis::kUpdateBoth, 500},
        {"first axis only ignores the second", 300, 5000, true, nullptr, 200},
        {"first axis only, stale", 900, 0, true, FakeMountAxis::kUpdatePosition, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadRig rig(c.firstAgoMs, c.secondAgoMs);
        // Cancelling at the first sleep limits each case to a single round.
        rig.cancellable->cancelAtSleep(1);
        EXPECT_EQ(rig.run(c.firstAxisOnly), CmdRetType_::Cancel);
        const auto calls = rig.axis->calls();
        if (c.expectedRead) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].op, c.expectedRead);
            EXPECT_EQ(calls[0].axis, AXIS1);
        } else {
            EXPECT_TRUE(calls.empty());
        }
        EXPECT_EQ(rig.sleepLengths(), std::vector<unsigned long>{c.expectedSleep});
    }
}

TEST(PeriodicPositionReadTask, ReadingsByOtherTasksPushTheNextReadBack)
{
    ReadRig rig(0, 0);
    // Another task reads both axes 300 ms into the first sleep.
    rig.cancellable->onSleep = [&](const VirtualTCCancellable::Sleep&, int index) {
        // The clock goes forward 300 ms only to stamp the other task's reading, then comes back so
        // the sleep still advances time normally.
        if (index == 1) {
            rig.clock->advance(300);
            rig.axis->updateBothAxisPosition();
            rig.clock->advance(-300);
        }
        if (index == 3)
            rig.cancellable->cancel();
    };
    rig.run();
    // 500, then 300 more to 500 ms after the other reading, then a read of
    // its own.
    EXPECT_EQ(rig.sleepLengths(), (std::vector<unsigned long>{500, 300, 500}));
    const auto reads = rig.axis->calls(FakeMountAxis::kUpdateBoth);
    ASSERT_EQ(reads.size(), 2u);
    // The first sleep ends at 500 and the next lasts until 800 (300 + 500), where the task reads
    // again itself.
    EXPECT_EQ(rig.at(reads[1]), 800);
}

TEST(PeriodicPositionReadTask, FailedReadsAreRetriedOncePerPeriod)
{
    // With 10 s old readings the first read is at 0. Each of the three failures waits a full
    // period, so the reads fall at 0, 500, 1000 and 1500.
    ReadRig rig(10000, 10000);
    rig.axis->queueResults(FakeMountAxis::kUpdateBoth, AXIS1, {Ret::Timeout, Ret::Nak, Ret::Other});
    rig.cancellable->cancelAtSleep(4);
    EXPECT_EQ(rig.run(), CmdRetType_::Cancel);
    const auto reads = rig.axis->calls(FakeMountAxis::kUpdateBoth);
    ASSERT_EQ(reads.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rig.at(reads[i]), 500 * i) << i;
    EXPECT_EQ(reads[3].result, Ret::Ok);
    EXPECT_EQ(rig.sleepLengths(), (std::vector<unsigned long>{500, 500, 500, 500}));
}

TEST(PeriodicPositionReadTask, ARefreshAnsweringCancelEndsTheTask)
{
    ReadRig rig(800, 800);
    rig.axis->queueResults(FakeMountAxis::kUpdateBoth, AXIS1, {Ret::Cancel});
    EXPECT_EQ(rig.run(), CmdRetType_::Cancel);
    // A Cancel result from the refresh ends the run before any sleep.
    EXPECT_TRUE(rig.cancellable->sleeps().empty());
}
