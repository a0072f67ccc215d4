#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "astro/coords/CoordConversions.h"
#include "common/LogCapture.h"
#include "common/TestAngles.h"
#include "core/threads/ControlledCancellable.h"
#include "core/threads/NullCancellable.h"
#include "core/threads/TCCancellable.h"
#include "link/protocol/AxisMotionConstants.h"
#include "mount/fakes/FakeTelkMCommand.h"
#include "mount/fakes/MountTestRig.h"
#include "mount/fakes/SkyRig.h"
#include "mount/tasks/AZTrackingControl.h"
#include "mount/tasks/AZTrackingTask.h"
#include "mount/tasks/AzTargetAzSpeed.h"

using namespace Telk;
using namespace Telk::MountTest;
using namespace Telk::Test::Angles;
using Telk::AxisMotion::kSiderealRateRps;

namespace {

using Ret = CmdRetType_::E;

// Mount-wide commands of a controller with a trail-point buffer whose free
// space the test sets; records the points sent.
class TrailBufferCommand : public FakeTelkMCommand {
public:
    struct Point {
        std::int64_t timeMs;
        U_ASTRO_COORD axes;
    };

    bool cmdX = true;
    std::uint16_t freeSlots = 0;
    std::vector<Point> points;
    int clears = 0;
    int clockSets = 0;

    bool supportsCmdX() override { return cmdX; }
    CmdRet clearTrailPoints() override
    {
        ++clears;
        return CmdRetType_::Ok;
    }
    CmdRet setMountClock(IClock*) override
    {
        ++clockSets;
        return CmdRetType_::Ok;
    }
    CmdRet getAbsoluteTrailPointFreeSpace(std::uint16_t& out) override
    {
        out = freeSlots;
        return CmdRetType_::Ok;
    }
    CmdRet sendAbsoluteTrailPoint(std::int64_t timeMs, const U_ASTRO_COORD& pos, const Nullable<U_ASTRO_COORD>& speed,
                                  U_ASTRO_COORD*, std::int64_t*, std::uint16_t*) override
    {
        EXPECT_TRUE(speed.isNull());
        points.push_back({timeMs, pos});
        return CmdRetType_::Ok;
    }
};

// Records every controller step; installed for one test.
class StepRecorder : public IAZTrackingLogger {
public:
    struct Step {
        double elapsedSec;
        AZTrackingAxisStep axes[2];
    };
    StepRecorder() : previous_(azTrackingLogger()) {}
    ~StepRecorder() override = default;

    void start(double periodSec, double kp, double ki, double kd) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        starts.push_back({periodSec, kp, ki, kd});
    }
    void step(double elapsedSec, const AZTrackingAxisStep& a1, const AZTrackingAxisStep& a2) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        steps.push_back({elapsedSec, {a1, a2}});
    }
    std::shared_ptr<IAZTrackingLogger> previous() const { return previous_; }

    std::mutex mutex;
    std::vector<std::array<double, 4>> starts;
    std::vector<Step> steps;

private:
    std::shared_ptr<IAZTrackingLogger> previous_;
};

// Installs a step recorder for the life of the scope.
struct RecordSteps {
    RecordSteps() { setAzTrackingLogger(recorder); }
    ~RecordSteps() { setAzTrackingLogger(recorder->previous()); }
    std::shared_ptr<StepRecorder> recorder = std::make_shared<StepRecorder>();
};

// Altazimuth tracking over the fake axes in virtual time, at latitude 40.
struct TrackingRig : MountTestRig {
    TrackingRig() : sky(MountMode_::AZ, 40.0, clock) {}

    std::shared_ptr<AZTrackingTask> task()
    {
        return std::make_shared<AZTrackingTask>(cancellable, axis, util, sky.location, sky.astroCalc, clock,
                                                sky.alignment, command, sky.pae, param);
    }
    // Points the axes at an observed hour angle and declination.
    void pointAt(double haRad, double decRad)
    {
        const U_ASTRO_COORD axes = sky.axesFor({haRad, decRad}, sky.alignment->homeMountAxis());
        axis->place(AXIS1, axes.coord1);
        axis->place(AXIS2, axes.coord2);
    }
    U_ASTRO_COORD axesNow() { return {axis->positionNow(AXIS1), axis->positionNow(AXIS2)}; }
    // Runs the task until the period sleep numbered `periods`.
    CmdRet runPeriods(AZTrackingTask& t, int periods)
    {
        int seen = 0;
        auto before = cancellable->onSleep;
        cancellable->onSleep = [&, before](const VirtualTCCancellable::Sleep& s, int index) {
            if (before)
                before(s, index);
            if (s.ms > 1000 && ++seen >= periods)
                cancellable->cancel();
        };
        return t.run();
    }

    // Tracking in trail-point mode past its first period, the mount on an
    // eastern star.
    std::shared_ptr<AZTrackingTask> trackingTrailPoints(std::uint16_t freeSlots)
    {
        command->freeSlots = freeSlots;
        pointAt(-1.0, 0.5);
        auto t = task();
        EXPECT_EQ(runPeriods(*t, 1), CmdRetType_::Cancel);
        return t;
    }

    SkyRig sky;
    std::shared_ptr<TrailBufferCommand> command = std::make_shared<TrailBufferCommand>();
    std::shared_ptr<TrackingParam> param = std::make_shared<TrackingParam>();
};

}  // namespace

TEST(AzTargetAzSpeed, MatchesHowTheStarMovesInAzimuthAndAltitude)
{
    const double lat = 40 * kDeg;
    const U_ASTRO_COORD north = AzTargetAzSpeed({0, 0}, kSiderealRateRps, lat);
    EXPECT_DOUBLE_EQ(north.coord1, kSiderealRateRps * std::sin(lat));
    EXPECT_DOUBLE_EQ(north.coord2, 0.0);

    // Against the motion of the star itself, one second apart.
    const U_ASTRO_COORD stars[] = {{-2.0, 0.3}, {1.0, 0.6}, {2.5, -0.1}, {-0.5, 1.2}, {3.0, 1.3}};
    for (const U_ASTRO_COORD& hd : stars) {
        SCOPED_TRACE(testing::Message() << "HA " << hd.coord1 << " Dec " << hd.coord2);
        const U_ASTRO_COORD a = haDecToAzAlt(hd, lat);
        const U_ASTRO_COORD b = haDecToAzAlt({hd.coord1 + kSiderealRateRps, hd.coord2}, lat);
        const U_ASTRO_COORD rates = AzTargetAzSpeed(haDecToAzAlt({hd.coord1 + kSiderealRateRps / 2, hd.coord2}, lat),
                                                    kSiderealRateRps, lat);
        EXPECT_NEAR(rates.coord1, NormalizedRadPI_PI(b.coord1 - a.coord1), 1e-11);
        EXPECT_NEAR(rates.coord2, b.coord2 - a.coord2, 1e-11);
    }
}

TEST(AZTrackingTask, TagAndResources)
{
    TrackingRig rig;
    auto t = rig.task();
    EXPECT_EQ(t->tag(), 0x7472636Bu);
    EXPECT_EQ(t->requiredResources(), (std::set<MountResource>{MountResource::Axis1, MountResource::Axis2}));
}

TEST(AZTrackingTask, RateModeRecordsThePositionAndFollowsIt)
{
    RecordSteps rec;
    TrackingRig rig;
    rig.command->cmdX = false;
    rig.pointAt(-1.0, 0.5);
    const U_ASTRO_COORD start = rig.sky.pointingOf(rig.axesNow());
    auto task = rig.task();
    ASSERT_EQ(rig.runPeriods(*task, 24), CmdRetType_::Cancel);

    // Both axes were stopped before the position was recorded.
    const auto calls = rig.axis->calls();
    auto firstOf = [&](const char* op) {
        return std::find_if(calls.begin(), calls.end(), [&](const FakeMountAxis::Call& c) { return c.op == op; });
    };
    ASSERT_NE(firstOf(FakeMountAxis::kStop), calls.end());
    EXPECT_LT(firstOf(FakeMountAxis::kStop), firstOf(FakeMountAxis::kUpdatePosition));
    EXPECT_LT(firstOf(FakeMountAxis::kUpdatePosition), firstOf(FakeMountAxis::kSlew));
    ASSERT_EQ(rec.recorder->starts.size(), 1u);
    EXPECT_EQ(rec.recorder->starts[0], (std::array<double, 4>{5.0, 0.05, 0.05, 0.0}));

    // The first step after recording starts from the recorded position's own
    // rates with nothing integrated: the axes stood, so the error is minus
    // the rate, integrated over the 0.1 ms a zero time step counts as.
    ASSERT_EQ(rec.recorder->steps.size(), 24u);
    const auto& first = rec.recorder->steps[0];
    const U_ASTRO_COORD textbook = AzTargetAzSpeed(haDecToAzAlt(start, 40 * kDeg), kSiderealRateRps, 40 * kDeg);
    EXPECT_NEAR(first.axes[0].error, -textbook.coord1, 1e-10);
    EXPECT_NEAR(first.axes[1].error, -textbook.coord2, 1e-10);
    for (const auto& a : first.axes) {
        EXPECT_DOUBLE_EQ(a.integral, a.error * 0.0001);
        EXPECT_DOUBLE_EQ(a.derivative, a.error / 0.0001);
    }
    // Two minutes later the mount still points at the recorded sky position,
    // moved on by the sidereal rate.
    const U_ASTRO_COORD expected{start.coord1 + kSiderealRateRps * (rig.now() - rig.startMs) / 1000.0, start.coord2};
    EXPECT_LT(angularSeparation(rig.sky.pointingOf(rig.axesNow()), expected), 0.2 * kDeg / 60);
    for (size_t i = 1; i < rec.recorder->steps.size(); ++i)
        EXPECT_NEAR(rec.recorder->steps[i].elapsedSec, 5.0 * static_cast<double>(i), 1e-9);
}

TEST(AZTrackingTask, MountPushedByHandIsFollowedFromWhereItIsNow)
{
    RecordSteps rec;
    TrackingRig rig;
    rig.command->cmdX = false;
    rig.pointAt(-1.0, 0.5);
    auto task = rig.task();
    // A push of 5 degrees in azimuth before the sixth period.
    int periods = 0;
    rig.cancellable->onSleep = [&](const VirtualTCCancellable::Sleep& s, int) {
        if (s.ms > 1000 && ++periods == 5)
            rig.axis->place(AXIS1, rig.axis->positionNow(AXIS1) + 5 * kDeg);
    };
    ASSERT_EQ(rig.runPeriods(*task, 8), CmdRetType_::Cancel);
    ASSERT_EQ(rec.recorder->steps.size(), 8u);
    const auto& pushed = rec.recorder->steps[5];
    // Recorded anew: the time counts from the new record, and the correction
    // is the small one of a fresh start, not the push spread over 5 s.
    EXPECT_LT(pushed.elapsedSec, 0.001);
    for (const auto& a : pushed.axes)
        EXPECT_LT(std::fabs(a.correction), 0.1 * kSiderealRateRps);
    const double pushRate = 5 * kDeg / 5.0;
    EXPECT_LT(std::fabs(rec.recorder->steps[6].axes[0].rate), pushRate / 100);
}

TEST(AZTrackingTask, TrailPointsSpreadOverTheFreeSlots)
{
    struct Case {
        std::uint16_t freeSlots;
        size_t points;
        long long intervalMs;
    };
    const Case cases[] = {{25, 25, 200}, {100, 50, 100}, {1, 1, 5000}, {400, 50, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeSlots << " free slots");
        TrackingRig rig;
        rig.command->freeSlots = c.freeSlots;
        rig.pointAt(-1.0, 0.5);
        const U_ASTRO_COORD start = rig.sky.pointingOf(rig.axesNow());
        auto task = rig.task();
        const long long t0 = rig.now();
        ASSERT_EQ(rig.runPeriods(*task, 1), CmdRetType_::Cancel);

        EXPECT_EQ(rig.command->clears, 1);
        EXPECT_EQ(rig.command->clockSets, 1);
        EXPECT_TRUE(rig.axis->calls(FakeMountAxis::kSlew).empty());
        const auto& points = rig.command->points;
        ASSERT_EQ(points.size(), c.points);
        for (size_t j = 0; j < points.size(); ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(points[j].timeMs, t0 + static_cast<long long>(j + 1) * c.intervalMs);
            // Each point is where the recorded sky position will be then.
            const U_ASTRO_COORD then{start.coord1 + kSiderealRateRps * (points[j].timeMs - t0) / 1000.0, start.coord2};
            EXPECT_LT(angularSeparation(rig.sky.pointingOf(points[j].axes), then), 1e-6);
        }
        // The axes' tracking rates are the recorded position's.
        EXPECT_NEAR(rig.axis->lastTrackingSpeedRps(AXIS1).value(),
                    rig.sky.alignment->mountAxisRatesAtHDObsv(start, kSiderealRateRps).first, 1e-9);
    }
}

TEST(AZTrackingTask, TrailPointsAreNotSentTwiceForOneTime)
{
    TrackingRig rig;
    auto task = rig.trackingTrailPoints(50);
    ASSERT_EQ(rig.command->points.size(), 50u);
    // The next period comes only 2.5 s later: the first half of its span is
    // uploaded already.
    rig.clock->advance(2500);
    ASSERT_EQ(task->updateTrailPoints(), CmdRetType_::Ok);
    const auto& points = rig.command->points;
    ASSERT_EQ(points.size(), 75u);
    for (size_t j = 1; j < points.size(); ++j)
        EXPECT_EQ(points[j].timeMs - points[j - 1].timeMs, 100) << j;
}

TEST(AZTrackingTask, TargetModeSendsTheTargetsOwnRates)
{
    TrackingRig rig;
    const U_ASTRO_COORD azAltObsv{2.0, 0.7};
    rig.param->rate.reset();
    rig.param->target = MountTarget{"ignored", AstroCoord{azAltObsv, AzAltObsv}, TrackingRate::Lunar};
    auto task = rig.task();
    ASSERT_EQ(rig.runPeriods(*task, 2), CmdRetType_::Cancel);
    // No trail points with a target, even on a controller that has them.
    EXPECT_EQ(rig.command->clears, 0);
    const U_ASTRO_COORD azAlt = rig.sky.astroCalc->calcCoord(AstroCoord{azAltObsv, AzAltObsv}, AzAlt).coord;
    const U_ASTRO_COORD expected = AzTargetAzSpeed(azAlt, 7.023457754504344e-05, 40 * kDeg);
    const auto slews = rig.axis->calls(FakeMountAxis::kSlew);
    ASSERT_EQ(slews.size(), 4u);
    EXPECT_DOUBLE_EQ(slews[2].arg, expected.coord1);
    EXPECT_DOUBLE_EQ(slews[3].arg, expected.coord2);
    EXPECT_EQ(rig.axis->lastTrackingSpeedRps(AXIS2).value(), expected.coord2);
}

TEST(AZTrackingTask, RefusedRateIsNotFatalAndFailedReadsPause)
{
    TrackingRig rig;
    rig.command->cmdX = false;
    rig.pointAt(-1.0, 0.5);
    rig.axis->queueResults(FakeMountAxis::kSlew, AXIS1, {Ret::Nak});
    auto task = rig.task();
    ASSERT_EQ(rig.runPeriods(*task, 2), CmdRetType_::Cancel);
    // The refused first axis did not keep the second from getting its rate,
    // and the next period sent both again.
    EXPECT_EQ(rig.axis->calls(FakeMountAxis::kSlew, AXIS1).size(), 2u);
    EXPECT_EQ(rig.axis->calls(FakeMountAxis::kSlew, AXIS2).size(), 2u);

    // A link that keeps failing reads is asked every 100 ms, not flooded.
    TrackingRig failing;
    failing.command->cmdX = false;
    failing.axis->queueResults(FakeMountAxis::kUpdatePosition, AXIS2, std::vector<Ret>(20, Ret::Timeout));
    failing.cancellable->cancelAtSleep(10);
    auto stuck = failing.task();
    EXPECT_EQ(stuck->run(), CmdRetType_::Cancel);
    EXPECT_EQ(failing.axis->calls(FakeMountAxis::kUpdatePosition, AXIS2).size(), 10u);
    for (const auto& s : failing.cancellable->sleeps())
        EXPECT_EQ(s.ms, 100u);
}

TEST(AZTrackingTask, RequestsThatCannotBeTrackedEndWithOther)
{
    struct Case {
        const char* what;
        bool emptyRequest;
        bool emptyModel;
        const char* logged;
    };
    const Case cases[] = {{"neither rate nor target", true, false, "neither a rate nor a target"},
                          {"no pointing model", false, true, "Read null Nullable"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Telk::Test::LogCapture log;
        TrackingRig rig;
        rig.command->cmdX = false;
        if (c.emptyRequest)
            rig.param->rate.reset();
        if (c.emptyModel)
            rig.sky.model->reset();
        EXPECT_EQ(rig.task()->run(), CmdRetType_::Other);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(rig.axis->calls(FakeMountAxis::kSlew).empty());
    }
}

TEST(AZTrackingTask, ModelChangeRecordsThePositionAgain)
{
    TrackingRig rig;
    auto task = rig.trackingTrailPoints(25);
    const auto before = rig.axis->calls(FakeMountAxis::kUpdatePosition).size();
    // Another period without a change takes no new record; after the model
    // changed, one is taken (one read of each axis).
    ASSERT_EQ(task->updateTrailPoints(), CmdRetType_::Ok);
    EXPECT_EQ(rig.axis->calls(FakeMountAxis::kUpdatePosition).size(), before);
    rig.sky.alignment->alignmentChanged();
    ASSERT_EQ(task->updateTrailPoints(), CmdRetType_::Ok);
    EXPECT_EQ(rig.axis->calls(FakeMountAxis::kUpdatePosition).size(), before + 2);
}

TEST(AZTrackingTask, PeriodThatOverranStillEndsOnCancel)
{
    // With the real cancellables a zero-length wait does not look at the
    // cancellation; a period longer than 5 s leaves nothing else to wait.
    auto clock = std::make_shared<FakeClock>();
    auto context = std::make_shared<TCCancellable>(std::make_shared<NullCancellable>());
    auto token = std::make_shared<ControlledCancellable>();
    context->setCancellable(token);
    auto axis = std::make_shared<FakeMountAxis>(clock);
    auto appCore = std::make_shared<AppCore>(std::make_shared<MemoryKVStore>(), nullptr);
    SkyRig sky(MountMode_::AZ, 40.0, clock);
    auto command = std::make_shared<FakeTelkMCommand>();
    int periods = 0;
    axis->onCall = [&](const FakeMountAxis::Call& c) {
        // Sending the second axis's rate ends a period; each takes 6 s.
        if (c.op != FakeMountAxis::kSlew || c.axis != AXIS2)
            return;
        clock->advance(6000);
        if (++periods == 3)
            token->cancel();
    };
    AZTrackingTask task(context, axis, std::make_shared<MountAxisUtil>(axis, context, appCore), sky.location,
                        sky.astroCalc, clock, sky.alignment, command, sky.pae, std::make_shared<TrackingParam>());
    EXPECT_EQ(task.run(), CmdRetType_::Cancel);
    EXPECT_EQ(periods, 3);
    context->setCancellable(nullptr);
}
