/*
 * Checks the single-axis motion tasks on a fake axis and a virtual clock: what each one sends, at
 * what rate, when it retries a refusal, and how it ends on cancel. MountTestRig supplies the fake
 * axis, whose queued answers script refusals and whose call records give times through rig.at. It
 * also supplies a cancellable that records each sleep and can cancel at a chosen one. Every case
 * builds a fresh rig, so queued answers and records never carry over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/location/Location2.h"
#include "common/TestAngles.h"
#include "link/protocol/AxisMotionConstants.h"
#include "mount/axis/MountAxisUtil.h"
#include "mount/fakes/MountTestRig.h"
#include "mount/tasks/AutoHomeTask.h"
#include "mount/tasks/AxisSlewTask.h"
#include "mount/tasks/AxisStopTask.h"
#include "mount/tasks/EQTrackingTask.h"
#include "mount/tasks/PeriodicPositionReadTask.h"
#include "mount/tasks/PulseGuideTask.h"

using namespace Telk;
using namespace Telk::MountTest;
using namespace Telk::Test::Angles;
using Telk::AxisMotion::kSiderealRateRps;

namespace {

using Ret = CmdRetType_::E;

// Builds a location kept in an in-memory store with only the latitude set, converted from degrees
// to radians; the sign of the equatorial tracking rate follows this latitude.
std::shared_ptr<ILocation> locationAt(double latitudeDeg)
{
    auto location = std::make_shared<Location2>(std::make_shared<MemoryKVStore>());
    CLocation l;
    l.latitudeRad = latitudeDeg * kPi / 180.0;
    location->setLocation(l);
    return location;
}

}  // namespace

TEST(MountTasks, TagsAndResources)
{
    MountTestRig rig;
    auto loc = locationAt(45);
    const std::set<MountResource> a1{MountResource::Axis1};
    const std::set<MountResource> a2{MountResource::Axis2};
    const std::set<MountResource> both{MountResource::Axis1, MountResource::Axis2};
    struct Case {
        const char* what;
        std::shared_ptr<IMountTask> task;
        std::uint32_t tag;
        std::set<MountResource> resources;
    };
    // Each task must report a fixed tag and the resources the manager locks for it. Stop, slew,
    // pulse and equatorial tracking take one axis each, homing takes both axes, and the periodic
    // read takes only the position read.
    const Case cases[] = {
        {"stop", std::make_shared<AxisStopTask>(rig.cancellable, rig.axis, AXIS2), 0x73746F70, a2},
        {"slew", std::make_shared<AxisSlewTask>(rig.cancellable, rig.axis, rig.util, AXIS1, 0.1, true), 0x736C6577, a1},
        {"pulse", std::make_shared<PulseGuideTask>(rig.cancellable, rig.axis, rig.clock, AXIS2, 1e-5, 10), 0x70756C73,
         a2},
        {"tracking", std::make_shared<EQTrackingTask>(rig.cancellable, rig.axis, rig.util, loc, TrackingRate::Solar),
         0x7472636B, a1},
        {"home", std::make_shared<AutoHomeTask>(rig.cancellable, rig.cancellable, nullptr, nullptr), 0x686F6D65, both},
        {"read", std::make_shared<PeriodicPositionReadTask>(rig.cancellable, rig.clock, rig.axis, false), 0x72656164,
         {MountResource::PositionRead}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.task->tag(), c.tag) << c.what;
        EXPECT_EQ(c.task->requiredResources(), c.resources) << c.what;
    }
    // Any axis value other than the second maps to the first axis.
    EXPECT_EQ(AxisStopTask(rig.cancellable, rig.axis, static_cast<AXISID>(5)).requiredResources(), a1);
}

TEST(AxisStopTask, RefusedStopIsRetriedEvery200msThenTrackingIsCleared)
{
    MountTestRig rig;
    // A tracking speed is set first, so the test can see that a stop which is finally accepted
    // clears it.
    rig.axis->setLastTrackingSpeedRps(AXIS2, kSiderealRateRps);
    // The first two stops are refused (Nak, then Timeout); the third, sent once the queue is
    // empty, is accepted, which places the stops at 0, 200 and 400 ms.
    rig.axis->queueResults(FakeMountAxis::kStop, AXIS2, {Ret::Nak, Ret::Timeout});

    EXPECT_EQ(AxisStopTask(rig.cancellable, rig.axis, AXIS2).run(), CmdRetType_::Ok);
    const auto stops = rig.axis->calls(FakeMountAxis::kStop, AXIS2);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(rig.at(stops[0]), 0);
    EXPECT_EQ(rig.at(stops[1]), 200);
    EXPECT_EQ(rig.at(stops[2]), 400);
    EXPECT_EQ(rig.axis->lastTrackingSpeedRps(AXIS2).value(), 0.0);

    MountTestRig cancelled;
    cancelled.axis->setLastTrackingSpeedRps(AXIS1, kSiderealRateRps);
    cancelled.axis->queueResults(FakeMountAxis::kStop, AXIS1, {Ret::Nak, Ret::Nak, Ret::Nak});
    // The cancel comes at the second pause, so only two stops go out, neither of them accepted,
    // and the tracking speed stays as it was.
    cancelled.cancellable->cancelAtSleep(2);
    EXPECT_EQ(AxisStopTask(cancelled.cancellable, cancelled.axis, AXIS1).run(), CmdRetType_::Cancel);
    EXPECT_EQ(cancelled.axis->calls(FakeMountAxis::kStop).size(), 2u);
    EXPECT_EQ(cancelled.axis->lastTrackingSpeedRps(AXIS1).value(), kSiderealRateRps);
}

TEST(EQTrackingTask, RateAndDirectionFollowTheSkyOfTheHemisphere)
{
    struct Case {
        double latitudeDeg;
        TrackingRate rate;
        double expected;
    };
    // Expected rate on the first axis: sidereal in the north and at the equator, and the same rate
    // negated in the south. The lunar and solar rates follow the same sign rule, and the unlisted
    // rate value 7 sends 0.
    const Case cases[] = {
        {52.0, TrackingRate::Sidereal, 7.292115845221407e-05},
        {0.0, TrackingRate::Sidereal, 7.292115845221407e-05},
        {-33.0, TrackingRate::Sidereal, -7.292115845221407e-05},
        {52.0, TrackingRate::Lunar, 7.023457754504344e-05},
        {-33.0, TrackingRate::Solar, -7.27220521664304e-05},
        {52.0, static_cast<TrackingRate>(7), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitudeDeg << " deg, rate " << static_cast<int>(c.rate));
        MountTestRig rig;
        EQTrackingTask task(rig.cancellable, rig.axis, rig.util, locationAt(c.latitudeDeg), c.rate);
        EXPECT_EQ(task.run(), CmdRetType_::Ok);
        const auto slews = rig.axis->calls(FakeMountAxis::kSlew);
        ASSERT_EQ(slews.size(), 1u);
        EXPECT_EQ(slews[0].axis, AXIS1);
        EXPECT_EQ(slews[0].arg, c.expected);
        // The rate that was sent is also kept as the axis's tracking speed, which pulse guiding
        // and relative slews add to.
        EXPECT_EQ(rig.axis->lastTrackingSpeedRps(AXIS1).value(), c.expected);
        EXPECT_TRUE(rig.axis->calls(FakeMountAxis::kSlew, AXIS2).empty());
    }
}

TEST(EQTrackingTask, TakesUpPlayRetriesRefusalsAndEndsOnCancel)
{
    // After a westward slew, southern tracking reverses the first axis: the
    // play is taken up first, then tracking is retried until accepted.
    MountTestRig rig;
    // With play on the first axis and a positive last move, the negative southern rate is a
    // reversal. A take-up slew at the compensation rate in the new direction therefore goes out
    // first.
    rig.appCore->setBacklashAxis1(0.0005);
    rig.axis->setLastDirectionPositive(AXIS1, true);
    // Answers in order: the take-up is accepted, the first tracking command times out, and its
    // retry, sent once the queue is empty, is accepted.
    rig.axis->queueResults(FakeMountAxis::kSlew, AXIS1, {Ret::Ok, Ret::Timeout});
    EQTrackingTask task(rig.cancellable, rig.axis, rig.util, locationAt(-33.0), TrackingRate::Sidereal);
    EXPECT_EQ(task.run(), CmdRetType_::Ok);
    const auto slews = rig.axis->calls(FakeMountAxis::kSlew);
    ASSERT_EQ(slews.size(), 3u);
    EXPECT_EQ(slews[0].arg, -MountAxisUtil::kCompensationRps);
    // The tracking command follows the take-up at 107 ms, and its retry comes 100 ms later.
    EXPECT_EQ(rig.at(slews[1]), 107);
    EXPECT_EQ(slews[1].result, Ret::Timeout);
    EXPECT_EQ(rig.at(slews[2]), 207);
    EXPECT_EQ(slews[2].arg, -kSiderealRateRps);

    // Cancelled during the take-up: the failed step ends the task.
    MountTestRig cancelled;
    cancelled.appCore->setBacklashAxis1(0.0005);
    cancelled.axis->setLastDirectionPositive(AXIS1, true);
    // The cancel comes at the first pause, which is the take-up's, so no tracking command is sent
    // and no tracking speed is ever recorded.
    cancelled.cancellable->cancelAtSleep(1);
    EQTrackingTask cancelledTask(cancelled.cancellable, cancelled.axis, cancelled.util, locationAt(-33.0),
                                 TrackingRate::Sidereal);
    EXPECT_EQ(cancelledTask.run(), CmdRetType_::Cancel);
    EXPECT_EQ(cancelled.axis->calls(FakeMountAxis::kSlew).size(), 1u);
    EXPECT_TRUE(cancelled.axis->lastTrackingSpeedRps(AXIS1).isNull());
}

TEST(PulseGuideTask, PulseRunsAtTrackingPlusOffsetForItsDuration)
{
    struct Case {
        const char* what;
        Nullable<double> tracking;
        std::vector<Ret> refusals;
        long long commandTakesMs;
        double expectedRate;
        std::vector<unsigned long> expectedSleeps;
    };
    const double x = 2e-5;
    // After the accepted command, the task waits the pulse length less the time the command took:
    // 500 - 120 = 380 ms, while a 600 ms command leaves nothing to wait. A refusal costs a 100 ms
    // pause, and the 500 ms then count from the accepted command.
    const Case cases[] = {
        {"tracking axis", kSiderealRateRps, {}, 0, kSiderealRateRps + x, {500}},
        {"no known tracking rate", Nullable<double>(), {}, 0, x, {500}},
        {"slow command", kSiderealRateRps, {}, 120, kSiderealRateRps + x, {380}},
        {"command slower than the pulse", kSiderealRateRps, {}, 600, kSiderealRateRps + x, {}},
        {"refused once, counted from the accepted command", kSiderealRateRps, {Ret::Nak}, 0, kSiderealRateRps + x,
         {100, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MountTestRig rig;
        if (c.tracking.hasValue())
            rig.axis->setLastTrackingSpeedRps(AXIS2, c.tracking.value());
        rig.axis->queueResults(FakeMountAxis::kSlew, AXIS2, c.refusals);
        rig.axis->onCall = [&](const FakeMountAxis::Call& call) {
            if (call.op == FakeMountAxis::kSlew)
                rig.clock->advance(c.commandTakesMs);
        };
        // Counting the calls made before the run lets the check below show that the task sent
        // slews and nothing else, with no stop or restore afterwards.
        const std::size_t recordedBefore = rig.axis->calls().size();

        EXPECT_EQ(PulseGuideTask(rig.cancellable, rig.axis, rig.clock, AXIS2, x, 500).run(), CmdRetType_::Ok);
        const auto slews = rig.axis->calls(FakeMountAxis::kSlew, AXIS2);
        ASSERT_EQ(slews.size(), c.refusals.size() + 1);
        EXPECT_EQ(slews.back().arg, c.expectedRate);
        std::vector<unsigned long> sleeps;
        for (const auto& s : rig.cancellable->sleeps())
            sleeps.push_back(s.ms);
        EXPECT_EQ(sleeps, c.expectedSleeps);
        // The axis is left at the pulse rate, and its tracking rate is kept.
        EXPECT_EQ(rig.axis->calls().size(), recordedBefore + slews.size());
        EXPECT_EQ(rig.axis->speedNow(AXIS2), c.expectedRate);
    }
}

TEST(PulseGuideTask, CancelEndsThePulseOrItsRetries)
{
    MountTestRig rig;
    // The cancel comes at the first pause, the pulse wait. The task ends with Cancel and leaves
    // the axis at the pulse rate, which here is the offset alone because no tracking rate is set.
    rig.cancellable->cancelAtSleep(1);
    EXPECT_EQ(PulseGuideTask(rig.cancellable, rig.axis, rig.clock, AXIS1, 1e-5, 500).run(), CmdRetType_::Cancel);
    EXPECT_EQ(rig.axis->speedNow(AXIS1), 1e-5);

    // A controller refusing every pulse: the retries pause and end on cancel.
    MountTestRig refusing;
    // Every pulse command times out; the cancel at the fourth 100 ms pause ends the retries after
    // four commands.
    refusing.axis->queueResults(FakeMountAxis::kSlew, AXIS1, std::vector<Ret>(100, Ret::Timeout));
    refusing.cancellable->cancelAtSleep(4);
    EXPECT_EQ(PulseGuideTask(refusing.cancellable, refusing.axis, refusing.clock, AXIS1, 1e-5, 500).run(),
              CmdRetType_::Cancel);
    EXPECT_EQ(refusing.axis->calls(FakeMountAxis::kSlew).size(), 4u);
    for (const auto& s : refusing.cancellable->sleeps())
        EXPECT_EQ(s.ms, 100u);

    MountTestRig answeredCancel;
    // A command answered with Cancel ends the task at once, before any pause.
    answeredCancel.axis->queueResults(FakeMountAxis::kSlew, AXIS1, {Ret::Cancel});
    EXPECT_EQ(PulseGuideTask(answeredCancel.cancellable, answeredCancel.axis, answeredCancel.clock, AXIS1, 1e-5, 500)
                  .run(),
              CmdRetType_::Cancel);
    EXPECT_TRUE(answeredCancel.cancellable->sleeps().empty());
}

TEST(AxisSlewTask, RelativeRateAddsTrackingAndTakesUpPlayAbsoluteDoesNot)
{
    struct Case {
        bool absolute;
        double rate;
        double expectedRate;
        bool takesUpPlay;
    };
    // The axis tracks at sidereal after a positive motion; the play is
    // 0.0005 rad.
    const Case cases[] = {
        {false, 0.01, 0.01 + kSiderealRateRps, false},
        {true, 0.01, 0.01, false},
        {false, -2 * kSiderealRateRps, -kSiderealRateRps, true},
        {true, -kSiderealRateRps, -kSiderealRateRps, false},
    };
    // A relative rate is added to the tracking speed, giving 0.01 + sidereal, or -2 sidereal +
    // sidereal = -sidereal. That second sum reverses the positive last move, so only that case
    // takes up the play first. An absolute rate is sent as given and takes up no play in these
    // cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.absolute ? "absolute " : "relative ") << c.rate);
        MountTestRig rig;
        rig.appCore->setBacklashAxis2(0.0005);
        rig.axis->setLastTrackingSpeedRps(AXIS2, kSiderealRateRps);
        rig.axis->setLastDirectionPositive(AXIS2, true);
        // With a take-up, the take-up is accepted and the slew refused once; without one, the slew
        // is refused once. In both cases the empty queue then accepts the retry.
        rig.axis->queueResults(FakeMountAxis::kSlew, AXIS2, c.takesUpPlay ? std::vector<Ret>{Ret::Ok, Ret::Nak}
                                                                          : std::vector<Ret>{Ret::Nak});

        EXPECT_EQ(AxisSlewTask(rig.cancellable, rig.axis, rig.util, AXIS2, c.rate, c.absolute).run(), CmdRetType_::Ok);
        const auto slews = rig.axis->calls(FakeMountAxis::kSlew, AXIS2);
        ASSERT_EQ(slews.size(), c.takesUpPlay ? 3u : 2u);
        if (c.takesUpPlay) {
            EXPECT_EQ(slews[0].arg, -MountAxisUtil::kCompensationRps);
        }
        // Refused once, sent again 100 ms later.
        EXPECT_EQ(rig.at(slews.back()) - rig.at(slews[slews.size() - 2]), 100);
        EXPECT_DOUBLE_EQ(slews.back().arg, c.expectedRate);
        // The slew is not a tracking rate.
        EXPECT_EQ(rig.axis->lastTrackingSpeedRps(AXIS2).value(), kSiderealRateRps);
    }

    // Two refusals and a cancel at the second pause: the slew ends with Cancel without ever being
    // accepted.
    MountTestRig cancelled;
    cancelled.axis->queueResults(FakeMountAxis::kSlew, AXIS1, {Ret::Nak, Ret::Nak});
    cancelled.cancellable->cancelAtSleep(2);
    EXPECT_EQ(AxisSlewTask(cancelled.cancellable, cancelled.axis, cancelled.util, AXIS1, 0.01, true).run(),
              CmdRetType_::Cancel);
}
