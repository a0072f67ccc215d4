/*
 * Tests MountTaskFactory over a FactoryRig: fake mount axes, a fake command and fake trail-point
 * makers and senders, and a SkyRig at latitude 40 that supplies location, astro calculation,
 * alignment and PAE. Each test asks the factory for one kind of task and runs it, either directly
 * on the test thread or through a MountTaskManager. It then checks the task's tag, the axis
 * resources it requires and the calls the fake axis recorded. The auto-align test builds a second
 * factory from the first one's services and mount objects plus the auto-align services.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/LogCapture.h"
#include "common/TestAngles.h"
#include "mount/factory/MountTaskFactory.h"
#include "mount/fakes/EventLog.h"
#include "astro/FakeAstroFormat.h"
#include "mount/fakes/FakeAutoAlign.h"
#include "mount/fakes/FakeTelkMCommand.h"
#include "mount/fakes/FakeTrailPoints.h"
#include "mount/fakes/MountTestRig.h"
#include "mount/fakes/SkyRig.h"
#include "mount/tasks/AutoAlignTaskStatus.h"
#include "mount/tasks/MountTaskManager.h"
#include "mount/tasks/MountTaskTag.h"

using namespace Telk;
using namespace Telk::MountTest;
using namespace Telk::Test::Angles;

namespace {

using Ret = CmdRetType_::E;

// A factory over the fake axes of a mount in the mode.
struct FactoryRig : MountTestRig {
    // The same cancellable fills both of the first two service slots, and the rig's clock drives
    // both the sky and the tasks.
    explicit FactoryRig(MountMode_::E mode = MountMode_::EQ)
        : sky(mode, 40.0, clock),
          factory(MountTaskFactory::Services{cancellable, cancellable, clock, sky.location, sky.astroCalc,
                                             sky.alignment, sky.pae, listMaker},
                  MountTaskFactory::MountObjects{axis, util, mode, std::make_shared<SlewToSettings>(),
                                                 std::make_shared<SlewToTargetMAContainer>(), command, sender})
    {
    }
    // The calls of one kind on the axis after its last index read.
    std::vector<FakeMountAxis::Call> afterLastIndexRead(const char* op, AXISID a) const
    {
        // Each index read clears the list, so only the calls after the last index read remain: for
        // example, the final slew-to of a home search, even if slews ran before it.
        std::vector<FakeMountAxis::Call> out;
        for (const auto& c : axis->calls()) {
            if (c.axis != a)
                continue;
            if (c.op == FakeMountAxis::kReadIndex)
                out.clear();
            else if (c.op == op)
                out.push_back(c);
        }
        return out;
    }

    SkyRig sky;
    std::shared_ptr<FakeTelkMCommand> command = std::make_shared<FakeTelkMCommand>();
    std::shared_ptr<FakeTrailPointsListMaker> listMaker = std::make_shared<FakeTrailPointsListMaker>();
    std::shared_ptr<FakeTrailPointsSender> sender = std::make_shared<FakeTrailPointsSender>();
    MountTaskFactory factory;
};

}  // namespace

TEST(MountTaskFactory, TasksWaitThroughTheMountsThreadCancellable)
{
    // Each task is made to wait (its command refused over and over); only
    // the canceller the manager gave its thread can end it.
    struct Case {
        const char* what;
        const char* refused;
        AXISID axis;
        std::function<std::shared_ptr<IMountTask>(MountTaskFactory&)> make;
        std::uint32_t tag;
    };
    const Case cases[] = {
        {"stop", FakeMountAxis::kStop, AXIS2, [](MountTaskFactory& f) { return f.makeAxisStopTask(AXIS2); },
         MountTaskTag::AxisStop},
        {"slew", FakeMountAxis::kSlew, AXIS1, [](MountTaskFactory& f) { return f.makeAxisSlewTask(AXIS1, 0.01, true); },
         MountTaskTag::AxisSlew},
        {"Go-To", FakeMountAxis::kSlewTo, AXIS2,
         [](MountTaskFactory& f) { return f.makeSlewToTask(AstroCoord{{0.2, 0.3}, CoordType_MountAxis}); },
         MountTaskTag::SlewTo},
        {"tracking", FakeMountAxis::kSlew, AXIS1,
         [](MountTaskFactory& f) { return f.makeTrackingTask(MountMode_::EQ, TrackingParam{}); },
         MountTaskTag::Tracking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FactoryRig rig;
        // A thousand Nak answers keep the task retrying, so it reaches a wait instead of finishing
        // or failing.
        rig.axis->queueResults(c.refused, c.axis, std::vector<Ret>(1000, Ret::Nak));
        EventLog log;
        // The wait blocks until the cancellable is cancelled, so only the manager's canceller can
        // let the task go on.
        rig.cancellable->onSleep = [&](const VirtualTCCancellable::Sleep&, int) {
            log.add("waiting");
            while (!rig.cancellable->isCancelled())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        MountTaskManager manager(rig.cancellable);
        auto task = c.make(rig.factory);
        EXPECT_EQ(task->tag(), c.tag);
        CmdRet result = CmdRetType_::Ok;
        auto canceller = manager.start(task, nullptr, [&](CmdRet r) {
            result = r;
            log.add("done");
        });
        // The task must be waiting and not yet done before the cancel. Otherwise the test would
        // not show that the cancel is what ends it.
        ASSERT_TRUE(log.waitFor("waiting"));
        EXPECT_FALSE(log.has("done"));
        canceller->cancel();
        ASSERT_TRUE(log.waitFor("done"));
        // A cancelled wait ends the task with Cancel, not with the refusals it met.
        EXPECT_EQ(result, CmdRetType_::Cancel);
    }
}

TEST(MountTaskFactory, TrackingByModeAndRate)
{
    FactoryRig rig;
    TrackingParam noRate;
    // With the rate cleared, the tracking parameters hold neither a rate nor a target.
    noRate.rate.reset();
    try {
        rig.factory.makeTrackingTask(MountMode_::EQ, noRate);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        // Equatorial tracking reads the rate when it is built, so a null rate throws the
        // Nullable's own logic_error right away.
        EXPECT_STREQ(e.what(), "Read null Nullable");
    }

    // Altazimuth: built, and refused only when it runs, without moving.
    Telk::Test::LogCapture log;
    // Altazimuth building accepts the missing rate; the refusal comes only from run, as Other,
    // with no axis call made.
    auto az = rig.factory.makeTrackingTask(MountMode_::AZ, noRate);
    EXPECT_EQ(az->requiredResources(), (std::set<MountResource>{MountResource::Axis1, MountResource::Axis2}));
    EXPECT_EQ(az->run(), CmdRetType_::Other);
    EXPECT_TRUE(rig.axis->calls().empty());
    EXPECT_TRUE(log.contains("neither a rate nor a target"));

    // Equatorial at the lunar rate turns the first axis only.
    TrackingParam lunar;
    lunar.rate = TrackingRate::Lunar;
    auto eq = rig.factory.makeTrackingTask(MountMode_::EQ, lunar);
    // Equatorial tracking claims Axis1 alone, while altazimuth tracking above claims both axes.
    EXPECT_EQ(eq->requiredResources(), std::set<MountResource>{MountResource::Axis1});
    EXPECT_EQ(eq->run(), CmdRetType_::Ok);
    ASSERT_EQ(rig.axis->calls(FakeMountAxis::kSlew).size(), 1u);
    // The slew argument is compared exactly, so any change in how the lunar rate is computed shows
    // up here.
    EXPECT_EQ(rig.axis->calls(FakeMountAxis::kSlew)[0].arg, 7.023457754504344e-05);
}

TEST(MountTaskFactory, AltazimuthTrackingKeepsItsOwnParameters)
{
    FactoryRig rig(MountMode_::AZ);
    // The returned param is the same object the task holds, as the pointer check below shows, so
    // later edits through it reach the task.
    auto [task, param] = rig.factory.makeAzTrackingTask();
    EXPECT_EQ(*param, TrackingParam{});
    EXPECT_EQ(param->rate.value(), TrackingRate::Sidereal);
    EXPECT_TRUE(param->target.isNull());
    EXPECT_EQ(task->trackingParam(), param);

    TrackingParam pointAndTrack;
    pointAndTrack.rate.reset();
    // A point-and-track request: no rate, and a target that carries its own rate.
    pointAndTrack.target = MountTarget{"M 13", AstroCoord{{4.38, 0.64}, RDJNow}, TrackingRate::Sidereal};
    auto made = std::dynamic_pointer_cast<AZTrackingTask>(rig.factory.makeTrackingTask(MountMode_::AZ, pointAndTrack));
    ASSERT_TRUE(made);
    EXPECT_EQ(*made->trackingParam(), pointAndTrack);
    // A copy: the caller's later changes do not reach the task.
    pointAndTrack.target.reset();
    // makeTrackingTask copies the parameters, unlike makeAzTrackingTask above.
    EXPECT_TRUE(made->trackingParam()->target.hasValue());
}

TEST(MountTaskFactory, AutoHomeGivesTheOffsetToTheSecondAxisOnly)
{
    FactoryRig rig;
    rig.axis->setIndexPosition(AXIS1, 12 * kDeg);
    rig.axis->setIndexPosition(AXIS2, -30 * kDeg);
    auto task = rig.factory.makeAutoHomeTask(0.05);
    EXPECT_EQ(task->tag(), MountTaskTag::AutoHome);
    ASSERT_EQ(task->run(), CmdRetType_::Ok);
    EXPECT_NEAR(rig.afterLastIndexRead(FakeMountAxis::kSlewTo, AXIS1).back().arg, 12 * kDeg, 1e-12);
    // Only the second axis gets the offset: it goes to -30° + 0.05, while the first goes to
    // exactly 12°.
    EXPECT_NEAR(rig.afterLastIndexRead(FakeMountAxis::kSlewTo, AXIS2).back().arg, -30 * kDeg + 0.05, 1e-12);
    // Both then take the model's home position.
    EXPECT_EQ(rig.axis->positionNow(AXIS1), rig.sky.alignment->homeMountAxis().coord1);
    EXPECT_EQ(rig.axis->positionNow(AXIS2), rig.sky.alignment->homeMountAxis().coord2);
}

TEST(MountTaskFactory, PulseUsesTheFactorysClock)
{
    FactoryRig rig;
    rig.axis->setLastTrackingSpeedRps(AXIS2, 1e-5);
    auto pulse = rig.factory.makePulseGuideTask(AXIS2, 2e-5, 500);
    EXPECT_EQ(pulse->requiredResources(), std::set<MountResource>{MountResource::Axis2});
    EXPECT_EQ(pulse->run(), CmdRetType_::Ok);
    // The run moved the rig's clock by exactly the 500 ms pulse, so the pulse waited on the
    // factory's clock.
    EXPECT_EQ(rig.now() - rig.startMs, 500);
    // The last slew on axis 2 is the tracking speed plus the pulse: 1e-5 + 2e-5 = 3e-5.
    EXPECT_DOUBLE_EQ(rig.axis->calls(FakeMountAxis::kSlew, AXIS2).back().arg, 3e-5);
}

TEST(MountTaskFactory, TrailIsMadeByTheSessionsListMakerAndFedByTheMountsSender)
{
    FactoryRig rig;
    TrailPoints list;
    list.intervalUs = 1000000;
    // The trail starts one minute ahead, the same start passed to the task below.
    list.startUnixMs = rig.now() + 60000;
    list.points.assign(5, U_ASTRO_COORD{0.0, 0.0});
    rig.listMaker->lists = {list};
    TrailPointsParam param;
    param.name = "test trail";
    param.intervalUs = 1000000;
    param.points.resize(5);
    std::vector<TrailPointsProgress> progress;
    auto task = rig.factory.makeTrailPointsTask(std::move(param), rig.now() + 60000,
                                                [&](const TrailPointsProgress& p) { progress.push_back(p); });
    EXPECT_EQ(task->tag(), MountTaskTag::TrailPoints);
    ASSERT_EQ(task->run(), CmdRetType_::Ok);
    ASSERT_EQ(rig.listMaker->asked.size(), 1u);
    // The list maker was asked once, for the five points of the parameters.
    EXPECT_EQ(rig.listMaker->asked[0].first, 5u);
    EXPECT_EQ(rig.sender->sends().size(), 1u);
    EXPECT_FALSE(progress.empty());
}

// The auto-alignment is built over the session's model and this mount's
// axes; an equatorial run goes through its whole plan on them. Without a
// sample source there is nothing to build it over.
TEST(MountTaskFactory, AutoAlignRunsOverTheSessionsModelAndNeedsASampleSource)
{
    FactoryRig rig;
    // The rig's factory has no auto-align services, so building the task throws.
    EXPECT_THROW(rig.factory.makeAutoAlignTask(4), std::logic_error);

    auto store = std::make_shared<FakeAlignmentStore>();
    auto source = std::make_shared<ScriptedSampleSource>();
    auto status = std::make_shared<AutoAlignTaskStatus>();
    // A second factory reuses the first one's services and mount objects and adds the auto-align
    // services.
    MountTaskFactory factory(rig.factory.services(), rig.factory.mountObjects(),
                             MountTaskFactory::AutoAlignServices{std::make_shared<FakeBlockingSensor>(), source,
                                                                 std::make_shared<FakeSyncManager>(store), store,
                                                                 std::make_shared<astrotest::FakeAstroFormat>(), status});
    auto task = factory.makeAutoAlignTask(4);
    EXPECT_EQ(task->tag(), MountTaskTag::AutoAlign);
    EXPECT_EQ(task->requiredResources(), (std::set<MountResource>{MountResource::Axis1, MountResource::Axis2}));
    std::vector<std::string> lines;
    status->onTextLine.append([&](const std::string& l) { lines.push_back(l); });
    ASSERT_EQ(task->run(), CmdRetType_::Ok);
    // At latitude 40 four of the 30 plan positions lie within 15 degrees of
    // the pole; the first sample is where the mount stood.
    EXPECT_EQ(store->samples.samples.size(), 27u);
    EXPECT_EQ(source->hints.size(), 27u);
    EXPECT_EQ(status->counter(), 32u);
    EXPECT_EQ(lines.front(), "Start EQ auto align. 31 points");
}
