#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fmt/format.h>
#include <mutex>

#include "astro/coords/AstroCalc.h"
#include "astro/location/Location2.h"
#include "common/LogCapture.h"
#include "common/TestAngles.h"
#include "core/time/AstroClock.h"
#include "astro/FakeAstroFormat.h"
#include "mount/fakes/FakeAutoAlign.h"
#include "mount/fakes/MountTestRig.h"
#include "mount/fakes/ScriptedAlignment.h"
#include "mount/tasks/AutoAlignTask.h"
#include "mount/tasks/AutoAlignTaskStatus.h"
#include "mount/ui/DevSetting.h"

using namespace Telk;
using namespace Telk::MountTest;
using namespace Telk::Test::Angles;

namespace {

using Ret = CmdRetType_::E;

// The run's output as the status object gets it, with each position's
// record kept.
class RecordingOutput : public IAutoAlignTaskOutput {
public:
    explicit RecordingOutput(std::shared_ptr<AutoAlignTaskStatus> status) : status_(std::move(status)) {}
    std::vector<AutoAlignSampleResult> results;

    void begin() override { status_->begin(); }
    void sampleDone(const AutoAlignSampleResult& r) override
    {
        results.push_back(r);
        status_->sampleDone(r);
    }
    void textLine(const std::string& t) override { status_->textLine(t); }
    void finished(CmdRet r) override { status_->finished(r); }
    std::uint32_t counter() const override { return status_->counter(); }

private:
    std::shared_ptr<AutoAlignTaskStatus> status_;
};

// The task over the fake axes (placed at a plausible start), the real
// axis routines and coordinate conversions at a latitude, and fakes of the
// rest. The status object records what it is told.
struct AutoAlignRig : MountTestRig {
    explicit AutoAlignRig(double latitudeDeg = 52.0)
    {
        CLocation l;
        l.latitudeRad = latitudeDeg * kDeg;
        location->setLocation(l);
        axis->slewToRps = 0.2;
        axis->place(AXIS1, 0.3);
        axis->place(AXIS2, 0.6);
        status->onTextLine.append([this](const std::string& t) { lines.push_back(t); });
        status->onFinished.append([this](CmdRet r) { finished.push_back(r); });
        // The user's model before the run.
        ALIGNMENT_DATA users;
        users.quality = -1;
        store->model = users;
        store->samples.samples.push_back(AlignSamplePair{{0.1, 0.2}, {1.1, 0.2}, "Vega"});
        store->samples.alignIndexes = {0};
    }

    AutoAlignTask task(MountMode_::E mode, unsigned count)
    {
        AutoAlignTask::Deps d;
        d.cancellable = cancellable;
        d.axis = axis;
        d.axisUtil = util;
        d.sensor = sensor;
        d.sampleSource = source;
        d.syncManager = sync;
        d.alignmentStore = store;
        d.alignment = alignment;
        d.astroCalc = astroCalc;
        d.astroFormat = std::make_shared<astrotest::FakeAstroFormat>();
        d.location = location;
        d.tracker = tracker;
        d.output = output;
        return AutoAlignTask(d, mode, count);
    }
    int sampled() const { return static_cast<int>(store->samples.samples.size()); }
    bool hasLine(const std::string& part) const
    {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
    int countLines(const std::string& part) const
    {
        int n = 0;
        for (const auto& l : lines)
            n += l.find(part) != std::string::npos;
        return n;
    }

    std::shared_ptr<Location2> location = std::make_shared<Location2>(std::make_shared<MemoryKVStore>());
    std::shared_ptr<AstroCalc> astroCalc = std::make_shared<AstroCalc>(location, std::make_shared<AstroClock>(clock));
    std::shared_ptr<ScriptedAlignment> alignment = std::make_shared<ScriptedAlignment>();
    std::shared_ptr<FakeAlignmentStore> store = std::make_shared<FakeAlignmentStore>();
    std::shared_ptr<FakeSyncManager> sync = std::make_shared<FakeSyncManager>(store);
    std::shared_ptr<FakeAzTracker> tracker = std::make_shared<FakeAzTracker>();
    std::shared_ptr<ScriptedSampleSource> source = std::make_shared<ScriptedSampleSource>();
    std::shared_ptr<FakeBlockingSensor> sensor = std::make_shared<FakeBlockingSensor>();
    std::shared_ptr<AutoAlignTaskStatus> status = std::make_shared<AutoAlignTaskStatus>();
    std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>(status);
    std::vector<std::string> lines;
    std::vector<CmdRet> finished;
};

}  // namespace

TEST(AutoAlignTask, TagAndResources)
{
    AutoAlignRig rig;
    AutoAlignTask t = rig.task(MountMode_::AZ, 4);
    EXPECT_EQ(t.tag(), 0x61616C6Eu);  // "aaln"
    EXPECT_EQ(t.requiredResources(), (std::set<MountResource>{MountResource::Axis1, MountResource::Axis2}));
}

TEST(AutoAlignTask, PlanSizeFollowsTheModeAndRequest)
{
    struct Case {
        MountMode_::E mode;
        unsigned requested;
        unsigned planned;
    };
    const Case cases[] = {
        {MountMode_::AZ, 10, 4}, {MountMode_::AZ, 13, 4}, {MountMode_::AZ, 30, 26}, {MountMode_::AZ, 0, 2},
        {MountMode_::AZ, 1, 2},  {MountMode_::AZ, 3, 3},  {MountMode_::AZ, 14, 14}, {MountMode_::AZ, 25, 14},
        {MountMode_::EQ, 5, 31}, {MountMode_::EQ, 0, 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoAlignTask::plannedCount(c.mode, c.requested), c.planned) << c.mode << " " << c.requested;
}

// An alt-az run samples a first position twice (roughly, then once tracking
// follows it), replaces the samples from there and goes through its plan:
// each position ends as one sync sample.
TEST(AutoAlignTask, AltAzPlansSampleTheirPositions)
{
    struct Case {
        unsigned requested;
        int samples;
    };
    // The grid plans take their 1 + 6 x rows positions after the first two.
    const Case cases[] = {{0, 2}, {3, 3}, {10, 4}, {14, 15}, {30, 27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        AutoAlignRig rig;
        AutoAlignTask task = rig.task(MountMode_::AZ, c.requested);
        ASSERT_EQ(task.run(), CmdRetType_::Ok);
        EXPECT_EQ(rig.sampled(), c.samples);
        EXPECT_EQ(rig.status->counter(), static_cast<std::uint32_t>(c.samples + 1));
        EXPECT_EQ(rig.sync->clears, 1);
        EXPECT_EQ(rig.finished, (std::vector<CmdRet>{CmdRetType_::Ok}));
        EXPECT_TRUE(rig.hasLine(fmt::format("Start AZ auto align. {} points",
                                            AutoAlignTask::plannedCount(MountMode_::AZ, c.requested))));
        EXPECT_EQ(rig.source->hints.size(), static_cast<std::size_t>(c.samples + 1));
        // Each position after the first (where the mount stood) was reached
        // moving both axes the positive way, so the gear play lies the same
        // way at every sample.
        ASSERT_EQ(rig.output->results.size(), static_cast<std::size_t>(c.samples));
        EXPECT_FALSE(rig.output->results[0].axis1Positive);  // no motion yet
        for (std::size_t i = 1; i < rig.output->results.size(); ++i) {
            const AutoAlignSampleResult& r = rig.output->results[i];
            EXPECT_TRUE(r.sampled);
            EXPECT_TRUE(r.axis1Positive);
            EXPECT_TRUE(r.axis2Positive);
            EXPECT_EQ(r.solvedHDObsv.value().type, HDObsv);
        }
        // The run's own model stays.
        EXPECT_EQ(rig.store->model.value().quality, c.samples);
    }
}

// An equatorial run samples where it stands, then 30 positions on both
// sides of the meridian, skipping those within 15 degrees of the pole.
TEST(AutoAlignTask, EquatorialPlanSkipsPositionsNearThePole)
{
    struct Case {
        double latitudeDeg;
        int skipped;
    };
    const Case cases[] = {{52, 2}, {60, 4}, {-33, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitudeDeg);
        AutoAlignRig rig(c.latitudeDeg);
        AutoAlignTask task = rig.task(MountMode_::EQ, 5);
        ASSERT_EQ(task.run(), CmdRetType_::Ok);
        EXPECT_EQ(rig.sampled(), 31 - c.skipped);
        EXPECT_EQ(rig.countLines("because near pole"), c.skipped);
        EXPECT_EQ(rig.status->counter(), 32u);  // every position is reported, sampled or not
        EXPECT_TRUE(rig.hasLine("Start EQ auto align. 31 points"));
        // Tracking at the sidereal rate, the right way round.
        EXPECT_EQ(rig.axis->lastTrackingSpeedRps(AXIS1).value(), (c.latitudeDeg >= 0 ? 1 : -1) * 7.292115845221407e-05);
    }
}

// The phone's sensor gives the first position: altitude 45, azimuth just
// past the reading (at most 118); each axis moves by the difference, its
// final approach in the positive direction.
TEST(AutoAlignTask, SensorReadingsPlaceTheFirstPosition)
{
    struct Case {
        double azDeg, altDeg;
        double axis1MoveDeg, axis2MoveDeg;
    };
    const Case cases[] = {{200, 10, -82, 35}, {-5, 50, 6, -5}, {60, 45, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.azDeg);
        AutoAlignRig rig;
        rig.sensor->azDeg = c.azDeg;
        rig.sensor->altDeg = c.altDeg;
        rig.source->results = {Ret::Nak};  // stop after the first sample
        AutoAlignTask task = rig.task(MountMode_::AZ, 2);
        EXPECT_EQ(task.run(), CmdRetType_::Nak);
        const struct {
            AXISID axis;
            double start, moveDeg;
        } axes[] = {{AXIS1, 0.3, c.axis1MoveDeg}, {AXIS2, 0.6, c.axis2MoveDeg}};
        for (const auto& a : axes) {
            std::vector<double> targets;
            for (const auto& call : rig.axis->calls(FakeMountAxis::kSlewTo, a.axis))
                targets.push_back(call.arg);
            const double goal = a.start + a.moveDeg * kDeg;
            if (a.moveDeg == 0) {
                EXPECT_TRUE(targets.empty());
            } else if (a.moveDeg < 0) {
                ASSERT_EQ(targets.size(), 2u);
                EXPECT_NEAR(targets[0], goal - AutoAlignTask::kTakeUpAz, 1e-12);
                EXPECT_NEAR(targets[1], goal, 1e-12);
            } else {
                ASSERT_EQ(targets.size(), 1u);
                EXPECT_NEAR(targets[0], goal, 1e-12);
            }
        }
        EXPECT_TRUE(rig.hasLine(fmt::format("Sensor az at {:.3} deg. Moving {:.3} deg...", c.azDeg, c.axis1MoveDeg)));
        ASSERT_FALSE(rig.tracker->pointedAt.empty());
        EXPECT_NEAR(rig.tracker->pointedAt[0].coord2, 45 * kDeg, 1e-12);
        EXPECT_TRUE(rig.hasLine("Failed to sample initial position."));
    }

    // A sensor that gives an azimuth but no altitude leaves axis 2 alone.
    AutoAlignRig noAlt;
    noAlt.sensor->azDeg = 60.0;
    noAlt.source->results = {Ret::Nak};
    AutoAlignTask task = noAlt.task(MountMode_::AZ, 2);
    task.run();
    EXPECT_TRUE(noAlt.hasLine("Failed to read alt sensor"));
    EXPECT_TRUE(noAlt.axis->calls(FakeMountAxis::kSlewTo, AXIS2).empty());
}

// Without a sensor the first sample is tried where the mount stands, then
// 45 degrees higher.
TEST(AutoAlignTask, WithoutSensorAFailedFirstSampleIsRetriedHigher)
{
    AutoAlignRig rig;
    rig.source->results = {Ret::Other};
    AutoAlignTask task = rig.task(MountMode_::AZ, 2);
    ASSERT_EQ(task.run(), CmdRetType_::Ok);
    EXPECT_TRUE(rig.hasLine("Retrying at different alt"));
    const auto lifts = rig.axis->calls(FakeMountAxis::kSlewTo, AXIS2);
    ASSERT_FALSE(lifts.empty());
    EXPECT_NEAR(lifts[0].arg, 0.6 + 45 * kDeg, 1e-12);
    // The hints are the model's idea of where the mount points.
    ASSERT_GE(rig.source->hints.size(), 2u);
    EXPECT_EQ(rig.source->hints[0].type, HDObsv);
    EXPECT_NEAR(rig.source->hints[0].coord.coord1, 0.3 - ScriptedAlignment::kAxis1Offset, 1e-9);
    EXPECT_NEAR(rig.source->hints[1].coord.coord2, 0.6 + 45 * kDeg, 1e-9);
    EXPECT_EQ(rig.sampled(), 2);

    AutoAlignRig twice;
    twice.source->results = {Ret::Other, Ret::Timeout};
    AutoAlignTask failing = twice.task(MountMode_::AZ, 2);
    EXPECT_EQ(failing.run(), CmdRetType_::Timeout);
    EXPECT_TRUE(twice.hasLine("Failed to sample initial position."));
}

// A position the source cannot solve is reported as not sampled and the
// plan goes on.
TEST(AutoAlignTask, UnsolvedPositionIsSkipped)
{
    AutoAlignRig rig;
    // rough, first, then the first plan position fails
    rig.source->results = {Ret::Ok, Ret::Ok, Ret::Other};
    AutoAlignTask task = rig.task(MountMode_::AZ, 4);
    ASSERT_EQ(task.run(), CmdRetType_::Ok);
    EXPECT_EQ(rig.sampled(), 3);
    EXPECT_EQ(rig.status->counter(), 5u);
    ASSERT_EQ(rig.output->results.size(), 4u);
    EXPECT_FALSE(rig.output->results[1].sampled);
    EXPECT_FALSE(rig.output->results[1].solvedHDObsv.hasValue());
}

// A sample the pointing model refuses (an equatorial run takes its first
// next to the pole, where no correction can be read) is reported as not
// sampled, with the reason, and the plan goes on.
TEST(AutoAlignTask, ARefusedSampleIsNotTakenAndThePlanGoesOn)
{
    AutoAlignRig rig(52);
    int offered = 0;
    rig.sync->refuses = [&offered](const AlignSamplePair&) { return offered++ == 0; };
    AutoAlignTask task = rig.task(MountMode_::EQ, 5);
    ASSERT_EQ(task.run(), CmdRetType_::Ok);
    EXPECT_EQ(offered, 31 - 2);
    EXPECT_EQ(rig.sampled(), 31 - 2 - 1);
    EXPECT_EQ(rig.countLines("Sync refused: too near the pole to correct the pointing"), 1);
    EXPECT_EQ(rig.status->counter(), 32u);
    ASSERT_FALSE(rig.output->results.empty());
    EXPECT_FALSE(rig.output->results[0].sampled);
    EXPECT_TRUE(rig.output->results[1].sampled);
}

// A run that does not go through leaves the user's samples and model as
// they were before it cleared them; one that does keeps its own.
TEST(AutoAlignTask, EarlyEndPutsTheUsersModelBack)
{
    for (MountMode_::E mode : {MountMode_::EQ, MountMode_::AZ}) {
        SCOPED_TRACE(mode);
        AutoAlignRig rig;
        // Cancelled halfway through the plan.
        rig.cancellable->onSleep = [&rig](const VirtualTCCancellable::Sleep&, int) {
            if (rig.store->samples.samples.size() >= 5)
                rig.cancellable->cancel();
        };
        AutoAlignTask task = rig.task(mode, 26);
        EXPECT_EQ(task.run(), CmdRetType_::Cancel);
        EXPECT_EQ(rig.sync->clears, 1);
        ASSERT_TRUE(rig.store->model.hasValue());
        EXPECT_EQ(rig.store->model.value().quality, -1);
        ASSERT_EQ(rig.store->samples.samples.size(), 1u);
        EXPECT_EQ(rig.store->samples.samples[0].name, "Vega");
        EXPECT_EQ(rig.store->samples.alignIndexes, (std::vector<std::size_t>{0}));
        EXPECT_EQ(rig.lines.back(), "Canceled");
        EXPECT_EQ(rig.finished, (std::vector<CmdRet>{CmdRetType_::Cancel}));
    }

}

// Waiting for a solve that does not come: a cancel ends the wait and asks
// the source to give up.
TEST(AutoAlignTask, CancelWhileWaitingForASolveCancelsTheSource)
{
    AutoAlignRig rig;
    rig.source->holdAnswers = true;
    // 1: tracking settles; 2, 3: looks for the answer, 200 ms apart.
    rig.cancellable->cancelAtSleep(3);
    AutoAlignTask task = rig.task(MountMode_::AZ, 2);
    EXPECT_EQ(task.run(), CmdRetType_::Cancel);
    EXPECT_EQ(rig.source->cancels, 1);
    const auto sleeps = rig.cancellable->sleeps();
    ASSERT_EQ(sleeps.size(), 3u);
    EXPECT_EQ(sleeps[0].ms, 15000u);
    EXPECT_EQ(sleeps[1].ms, 200u);
    // The late answer changes nothing.
    rig.source->later(CmdResp<AstroCoord>(CmdRetType_::Other));
    EXPECT_EQ(rig.store->samples.samples.size(), 1u);
}
