/*
 * Exercises MountAxisUtil's position reads, stop polling, stopping and backlash take-up against a
 * MountTestRig, whose fake axis records each call with its op, axis and argument. The rig's fake
 * cancellable counts the pauses, so the tests check the slept milliseconds and when each call
 * happened (rig.at) exactly. queueResults makes the next answers for one op and axis fail before
 * the fake answers normally. cancelAtSleep(n) turns the n-th pause into a cancel.
 */
#include <gtest/gtest.h>

#include "link/protocol/AxisMotionConstants.h"
#include "mount/axis/MountAxisUtil.h"
#include "mount/fakes/MountTestRig.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::AxisMotion::kSiderealRateRps;

namespace {

using Ret = CmdRetType_::E;

}  // namespace

// Worked trace: round 1 both axes fail, a 100 ms pause, round 2 AXIS2 reads while AXIS1 gets Nak,
// a second pause, round 3 AXIS1 reads; hence 3 and 2 calls and 200 ms slept.
TEST(MountAxisUtil, UpdateMountAxisRetriesEachAxisUntilBothAreRead)
{
    MountTestRig rig;
    rig.axis->place(AXIS1, 0.5);
    rig.axis->place(AXIS2, -0.25);
    rig.axis->queueResults(FakeMountAxis::kUpdatePosition, AXIS1, {Ret::Timeout, Ret::Nak});
    rig.axis->queueResults(FakeMountAxis::kUpdatePosition, AXIS2, {Ret::Timeout});

    const CmdResp<U_ASTRO_COORD> r = rig.util->updateMountAxis();
    ASSERT_TRUE(r.isOk());
    EXPECT_EQ(r.value(), (U_ASTRO_COORD{0.5, -0.25}));
    // Round 1 fails both, round 2 fails the first only, round 3 reads it;
    // an axis already read is not asked again.
    EXPECT_EQ(rig.axis->calls(FakeMountAxis::kUpdatePosition, AXIS1).size(), 3u);
    EXPECT_EQ(rig.axis->calls(FakeMountAxis::kUpdatePosition, AXIS2).size(), 2u);
    EXPECT_EQ(rig.cancellable->sleptMs(), 200);
}

TEST(MountAxisUtil, RoutinesEndWithCancelFromACommandOrAWait)
{
    // cancelAtSleep 0 means the command itself answers Cancel and no pause is taken; 1 means the
    // command keeps failing and the first pause between tries is cancelled.
    struct Case {
        const char* what;
        const char* op;
        Ret commandResult;
        int cancelAtSleep;
        std::function<CmdRet(MountTestRig&)> call;
    };
    const auto update = [](MountTestRig& r) { return r.util->updateMountAxis().ret; };
    const auto waitStop = [](MountTestRig& r) { return r.util->waitStop(true); };
    const auto stop = [](MountTestRig& r) { return r.util->stop(); };
    const Case cases[] = {
        {"position read answers Cancel", FakeMountAxis::kUpdatePosition, Ret::Cancel, 0, update},
        {"cancelled while waiting to read again", FakeMountAxis::kUpdatePosition, Ret::Timeout, 1, update},
        {"status answers Cancel", FakeMountAxis::kStatus, Ret::Cancel, 0, waitStop},
        {"position read while waiting for a stop answers Cancel", FakeMountAxis::kUpdatePosition, Ret::Cancel, 0,
         waitStop},
        {"stop answers Cancel", FakeMountAxis::kStop, Ret::Cancel, 0, stop},
        {"cancelled while waiting to stop again", FakeMountAxis::kStop, Ret::Nak, 1, stop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MountTestRig rig;
        rig.axis->axisSlew(AXIS1, 0.01);
        // Three queued answers are enough because each routine returns at the first Cancel or at
        // the first cancelled pause.
        rig.axis->queueResults(c.op, AXIS1, {c.commandResult, c.commandResult, c.commandResult});
        if (c.cancelAtSleep)
            rig.cancellable->cancelAtSleep(c.cancelAtSleep);
        EXPECT_EQ(c.call(rig), CmdRetType_::Cancel);
        // Each routine either gives up before pausing or is cut off at its first pause, so it
        // sleeps once at most.
        EXPECT_EQ(rig.cancellable->sleeps().size(), c.cancelAtSleep ? 1u : 0u);
    }
}

// At 0.1 rad/s, AXIS1 needs 300 ms to reach 0.03 rad and AXIS2 needs 100 ms, with status polled
// every 100 ms.
TEST(MountAxisUtil, WaitStopPollsUntilBothAxesStand)
{
    MountTestRig rig;
    rig.axis->slewToRps = 0.1;
    rig.axis->axisSlewTo(AXIS1, 0.03);  // 300 ms
    rig.axis->axisSlewTo(AXIS2, 0.01);  // 100 ms
    rig.axis->queueResults(FakeMountAxis::kStatus, AXIS2, {Ret::Timeout, Ret::Timeout});

    ASSERT_EQ(rig.util->waitStop(true), CmdRetType_::Ok);
    EXPECT_EQ(rig.now() - rig.startMs, 300);
    // AXIS1 is polled at 0, 100, 200 and 300 ms and seen standing at the fourth poll.
    EXPECT_EQ(rig.axis->calls(FakeMountAxis::kStatus, AXIS1).size(), 4u);
    // A failed status counts as moving: polls at 0 and 100 fail, 200 sees it
    // standing and it is not asked again.
    EXPECT_EQ(rig.axis->calls(FakeMountAxis::kStatus, AXIS2).size(), 3u);
    // Each poll also read the position, right after the status.
    const auto calls = rig.axis->calls();
    // Each status call must be followed at once by a position read of the same axis, so that
    // lastAxisPosition holds the end position checked below.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op == FakeMountAxis::kStatus) {
            ASSERT_LT(i + 1, calls.size());
            EXPECT_EQ(calls[i + 1].op, FakeMountAxis::kUpdatePosition);
            EXPECT_EQ(calls[i + 1].axis, calls[i].axis);
        }
    }
    EXPECT_DOUBLE_EQ(rig.axis->lastAxisPosition(AXIS1).position, 0.03);

    // With false, waitStop polls without reading positions. The axis here never stops, so only the
    // cancel at the third pause ends the wait.
    MountTestRig quiet;
    quiet.axis->axisSlew(AXIS2, 0.01);
    quiet.cancellable->cancelAtSleep(3);
    EXPECT_EQ(quiet.util->waitStop(false), CmdRetType_::Cancel);
    EXPECT_TRUE(quiet.axis->calls(FakeMountAxis::kUpdatePosition).empty());
}

// AXIS1 answers Nak at 0 ms and Timeout at 100 ms and stops at 200 ms. AXIS2 is stopped at that
// same 200 ms without its own pause, since it accepts the first try.
TEST(MountAxisUtil, StopRetriesTheFirstAxisThenStopsTheSecond)
{
    MountTestRig rig;
    rig.axis->axisSlew(AXIS1, 0.01);
    rig.axis->axisSlew(AXIS2, -0.01);
    rig.axis->queueResults(FakeMountAxis::kStop, AXIS1, {Ret::Nak, Ret::Timeout});

    EXPECT_EQ(rig.util->stop(), CmdRetType_::Ok);
    const auto stops = rig.axis->calls(FakeMountAxis::kStop);
    ASSERT_EQ(stops.size(), 4u);
    const AXISID order[] = {AXIS1, AXIS1, AXIS1, AXIS2};
    const long long atMs[] = {0, 100, 200, 200};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stops[i].axis, order[i]) << i;
        EXPECT_EQ(rig.at(stops[i]), atMs[i]) << i;
    }
    EXPECT_EQ(rig.axis->speedNow(AXIS1), 0.0);
    EXPECT_EQ(rig.axis->speedNow(AXIS2), 0.0);
}

TEST(MountAxisUtil, SlewToEstimateIsSixteenSecondsPerRadianPlusFive)
{
    MountTestRig rig;
    // Expected value is 5000 + 16000·|rad| with the fraction dropped: 0.00012 rad gives 5001.92
    // and so 5001; 3.14159 gives 55265.44 and so 55265; −1 counts like 1.
    const std::pair<double, std::int64_t> cases[] = {{0.0, 5000}, {1.0, 21000}, {-1.0, 21000}, {0.00012, 5001},
                                                      {3.14159, 55265}};
    for (const auto& c : cases)
        EXPECT_EQ(rig.util->axisSlewToMsEstimate(AXIS2, c.first), c.second) << c.first;
}

// When the play is taken up, for how long, and in which direction.
TEST(MountAxisUtil, BacklashIsTakenUpOnlyBeforeASlowReversal)
{
    // Take-up time is the play divided by the compensation speed, e.g. 0.0005 rad takes 107 ms.
    // The case names set a 21 ms floor: 0.0000980 rad (20.99 ms) is skipped while 0.0000990 rad is
    // taken up.
    struct Case {
        const char* what;
        double backlashRad;
        Nullable<bool> lastPositive;
        double rate;
        long long expectedMs;  // -1: no compensation
    };
    const Case cases[] = {
        {"slow reversal to negative", 0.0005, true, -kSiderealRateRps, 107},
        {"slow reversal to positive", 0.0005, false, kSiderealRateRps, 107},
        {"play just too small (20.99 ms)", 0.0000980, true, -kSiderealRateRps, -1},
        {"smallest play taken up (21 ms)", 0.0000990, true, -kSiderealRateRps, 21},
        {"faster than the take-up speed", 0.0005, true, -0.005, -1},
        {"same direction as before", 0.0005, true, kSiderealRateRps, -1},
        {"last direction unknown", 0.0005, Nullable<bool>(), -kSiderealRateRps, -1},
        {"no motion", 0.0005, true, 0.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MountTestRig rig;
        rig.appCore->setBacklashAxis2(c.backlashRad);
        rig.axis->setLastDirectionPositive(AXIS2, c.lastPositive);

        // Returns Ok in every case; its value says whether play was taken up. When nothing is
        // done, no axis command is sent and no pause is taken.
        const CmdResp<bool> r = rig.util->checkAndCompensateBacklash(AXIS2, c.rate);
        ASSERT_TRUE(r.isOk());
        EXPECT_EQ(r.value(), c.expectedMs >= 0);
        const auto slews = rig.axis->calls(FakeMountAxis::kSlew);
        if (c.expectedMs < 0) {
            EXPECT_TRUE(rig.axis->calls().empty());
            EXPECT_TRUE(rig.cancellable->sleeps().empty());
            continue;
        }
        ASSERT_EQ(slews.size(), 1u);
        EXPECT_EQ(slews[0].axis, AXIS2);
        // Take-up turns the axis the way the new rate goes, at the fixed compensation speed,
        // whatever the requested rate is.
        EXPECT_EQ(slews[0].arg, c.rate > 0 ? MountAxisUtil::kCompensationRps : -MountAxisUtil::kCompensationRps);
        EXPECT_EQ(rig.cancellable->sleptMs(), c.expectedMs);
        // The single-axis form leaves the axis turning for the caller's slew.
        EXPECT_TRUE(rig.axis->calls(FakeMountAxis::kStop).empty());
        EXPECT_EQ(rig.axis->speedNow(AXIS2), slews[0].arg);
    }
}

// Both reversals start together at 0 ms. Each axis is stopped once its own take-up time has
// passed: AXIS2 at 42 ms, then AXIS1 at 107 ms.
TEST(MountAxisUtil, BothAxesFormStopsTheShorterTakeUpFirst)
{
    MountTestRig rig;
    rig.appCore->setBacklashAxis1(0.0005);  // 107 ms
    rig.appCore->setBacklashAxis2(0.0002);  // 42 ms
    rig.axis->setLastDirectionPositive(AXIS1, true);
    rig.axis->setLastDirectionPositive(AXIS2, false);

    const CmdResp<bool> r = rig.util->checkAndCompensateBacklashBoth(U_ASTRO_COORD{-1e-4, 2e-4});
    ASSERT_TRUE(r.isOk());
    EXPECT_TRUE(r.value());

    struct Expected {
        const char* op;
        AXISID axis;
        double arg;
        long long atMs;
    };
    const Expected expected[] = {
        {FakeMountAxis::kSlew, AXIS1, -MountAxisUtil::kCompensationRps, 0},
        {FakeMountAxis::kSlew, AXIS2, MountAxisUtil::kCompensationRps, 0},
        {FakeMountAxis::kStop, AXIS2, 0.0, 42},
        {FakeMountAxis::kStop, AXIS1, 0.0, 107},
    };
    const auto calls = rig.axis->calls();
    ASSERT_EQ(calls.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].op, expected[i].op);
        EXPECT_EQ(calls[i].axis, expected[i].axis);
        EXPECT_EQ(calls[i].arg, expected[i].arg);
        EXPECT_EQ(rig.at(calls[i]), expected[i].atMs);
    }

    // One axis needing it in the both-axes form: it is stopped after its time.
    MountTestRig one;
    one.appCore->setBacklashAxis1(0.0005);
    one.axis->setLastDirectionPositive(AXIS1, true);
    ASSERT_TRUE(one.util->checkAndCompensateBacklashBoth(U_ASTRO_COORD{-1e-4, 1e-4}).value());
    const auto stops = one.axis->calls(FakeMountAxis::kStop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].axis, AXIS1);
    EXPECT_EQ(one.at(stops[0]), 107);
}

// Slew answers Nak, then Timeout, then is accepted, with 100 ms between tries.
TEST(MountAxisUtil, BacklashRetriesRefusedCommandsWithAPauseAndStopsOnCancel)
{
    MountTestRig rig;
    rig.appCore->setBacklashAxis1(0.0005);
    rig.axis->setLastDirectionPositive(AXIS1, true);
    rig.axis->queueResults(FakeMountAxis::kSlew, AXIS1, {Ret::Nak, Ret::Timeout});
    ASSERT_TRUE(rig.util->checkAndCompensateBacklash(AXIS1, -kSiderealRateRps).value());
    const auto slews = rig.axis->calls(FakeMountAxis::kSlew);
    ASSERT_EQ(slews.size(), 3u);
    EXPECT_EQ(rig.at(slews[1]) - rig.at(slews[0]), 100);
    EXPECT_EQ(rig.at(slews[2]) - rig.at(slews[1]), 100);

    // Cancelled during the take-up: Cancel at once, no stop.
    MountTestRig cancelled;
    cancelled.appCore->setBacklashAxis1(0.0005);
    cancelled.axis->setLastDirectionPositive(AXIS1, true);
    cancelled.cancellable->cancelAtSleep(1);
    const CmdResp<bool> r = cancelled.util->checkAndCompensateBacklashBoth(U_ASTRO_COORD{-1e-4, 0.0});
    EXPECT_EQ(r.ret, CmdRetType_::Cancel);
    EXPECT_TRUE(cancelled.axis->calls(FakeMountAxis::kStop).empty());

    // A refusing controller does not keep the routine once cancelled.
    MountTestRig refusing;
    refusing.appCore->setBacklashAxis1(0.0005);
    refusing.axis->setLastDirectionPositive(AXIS1, true);
    refusing.axis->queueResults(FakeMountAxis::kSlew, AXIS1, std::vector<Ret>(50, Ret::Nak));
    refusing.cancellable->cancelAtSleep(5);
    EXPECT_EQ(refusing.util->checkAndCompensateBacklash(AXIS1, -kSiderealRateRps).ret, CmdRetType_::Cancel);
    EXPECT_EQ(refusing.axis->calls(FakeMountAxis::kSlew).size(), 5u);
}
