// Which tasks the mount object starts, and when: its own rules over tasks
// that end only when the test says so.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <vector>

#include "common/TestAngles.h"
#include "link/emulator/EmulatorMountAxis.h"
#include "link/emulator/EmulatorTelkDevice.h"
#include "mount/emulator/EmTelkMCommand.h"
#include "common/WaitUntil.h"
#include "mount/fakes/FakeMountTask.h"
#include "mount/fakes/FakeTelkMCommand.h"
#include "mount/fakes/MountWorld.h"
#include "mount/tasks/MountTaskManager.h"
#include "mount/tasks/MountTaskTag.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;
using namespace Telk::Test::Angles;

namespace {

// Makes fake tasks with the real tags and resources and keeps each, so the
// test ends them. Tracking and stop tasks end at once.
class FakeTaskFactory : public IMountTaskFactory {
public:
    FakeTaskFactory(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<EventLog> log)
        : cancellable_(std::move(cancellable)), log_(std::move(log))
    {
    }

    std::shared_ptr<IMountTask> makeAxisSlewTask(AXISID axis, double, bool) override
    {
        return make("slew", MountTaskTag::AxisSlew, {resourceOfAxis(axis)}, false);
    }
    std::shared_ptr<IMountTask> makeAxisStopTask(AXISID axis) override
    {
        return make("stop", MountTaskTag::AxisStop, {resourceOfAxis(axis)}, true);
    }
    std::shared_ptr<IMountTask> makeSlewToTask(AstroCoord) override
    {
        return make("goto", MountTaskTag::SlewTo, {MountResource::Axis1, MountResource::Axis2}, false);
    }
    std::shared_ptr<IMountTask> makeTrackingTask(MountMode_::E, const TrackingParam& param) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            trackingParams_.push_back(param);
        }
        return make("track", MountTaskTag::Tracking, {MountResource::Axis1}, true);
    }
    std::shared_ptr<IMountTask> makeAutoHomeTask(double) override
    {
        return make("home", MountTaskTag::AutoHome, {MountResource::Axis1, MountResource::Axis2}, false);
    }
    std::shared_ptr<IMountTask> makeAutoAlignTask(unsigned) override
    {
        return make("align", MountTaskTag::AutoAlign, {MountResource::Axis1, MountResource::Axis2}, false);
    }
    std::shared_ptr<IMountTask> makePulseGuideTask(AXISID axis, double, unsigned) override
    {
        return make("pulse", MountTaskTag::PulseGuide, {resourceOfAxis(axis)}, false);
    }
    std::shared_ptr<IMountTask> makeTrailPointsTask(TrailPointsParam&&, long long, TrailPointsProgressCallback) override
    {
        return make("trail", MountTaskTag::TrailPoints, {MountResource::Axis1, MountResource::Axis2}, false);
    }

    std::shared_ptr<FakeMountTask> last(const std::string& name)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return made_[name];
    }
    std::vector<TrackingParam> trackingParams()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return trackingParams_;
    }

private:
    std::shared_ptr<IMountTask> make(const std::string& name, std::uint32_t tag, std::set<MountResource> res,
                                     bool endsAtOnce)
    {
        auto t = std::make_shared<FakeMountTask>(name, tag, std::move(res), cancellable_, log_);
        if (endsAtOnce)
            t->body = [] { return CmdRet(CmdRetType_::Ok); };
        std::lock_guard<std::mutex> lock(mutex_);
        made_[name] = t;
        return t;
    }

    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<EventLog> log_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<FakeMountTask>> made_;
    std::vector<TrackingParam> trackingParams_;
};

// Mount-wide commands of a controller that follows trails on its own.
class TrailCommand : public FakeTelkMCommand {
public:
    bool supportsCmdX() override { return true; }
};

// The mount over the emulated axes and the real task manager, with the
// fake task factory.
struct RulesRig {
    explicit RulesRig(MountMode_::E mode = MountMode_::EQ,
                      std::shared_ptr<ITelkMCommand> command = nullptr)
    {
        if (!command)
            command = std::make_shared<EmTelkMCommand>(world.clock);
        world.perMountData->initWithMount(MountWorld::emulatorIdentity(mode));
        auto positions = std::make_shared<MountAxisTimeContainer>();
        auto axis = std::make_shared<EmulatorMountAxis>(world.cancellable, world.clock, positions, world.perMountData,
                                                        std::make_shared<EmulatorSettings>(nullptr));
        mount = std::make_shared<Mount>(
            mode, nullptr, std::make_shared<EmulatorTelkDevice>(), axis, positions, world.alignment, manager, factory,
            std::make_shared<FakeMountTask>("read", MountTaskTag::PositionRead,
                                            std::set<MountResource>{MountResource::PositionRead}, world.cancellable,
                                            log),
            world.astroCalc, world.altRange, std::make_shared<SlewToSettings>(),
            std::make_shared<SlewToTargetMAContainer>(), command, world.appCore,
            world.perMountData, world.messages, world.parkOption, world.pae, world.clock, world.location, nullptr,
            world.sunGuard);
        EXPECT_TRUE(mount->connect().ok());
    }
    std::uint32_t task(MountResource r) { return manager->lastTask(r); }
    MountTarget star(TrackingRate rate)
    {
        return MountTarget{"star", {world.rdJNowAt(150 * kDeg, 45 * kDeg), RDJNow}, rate};
    }

    MountWorld world;
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    std::shared_ptr<MountTaskManager> manager = std::make_shared<MountTaskManager>(world.cancellable);
    std::shared_ptr<FakeTaskFactory> factory = std::make_shared<FakeTaskFactory>(world.cancellable, log);
    std::shared_ptr<Mount> mount;
};

}  // namespace

// While a Go-To holds the axes, tracking changes start nothing; the Go-To's
// end starts tracking at the rate its star brings.
TEST(MountTaskRules, TrackingChangesDuringAGoToWaitForItsEnd)
{
    RulesRig r;
    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Lunar)));
    ASSERT_TRUE(r.log->waitFor("goto run"));
    r.mount->setTrackingEnabled(true);
    r.mount->setTrackingRate(TrackingRate::Solar);
    EXPECT_EQ(r.task(MountResource::Axis1), MountTaskTag::SlewTo);
    EXPECT_TRUE(r.factory->trackingParams().empty());

    r.factory->last("goto")->release(CmdRetType_::Ok);
    ASSERT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == MountTaskTag::Tracking; }));
    const std::vector<TrackingParam> made = r.factory->trackingParams();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.back().rate, Nullable<TrackingRate>(TrackingRate::Lunar));
    EXPECT_EQ(r.mount->trackingRate(), Nullable<TrackingRate>(TrackingRate::Lunar));

    // The same rate again starts nothing new.
    const std::size_t before = r.factory->trackingParams().size();
    r.mount->setTrackingRate(TrackingRate::Lunar);
    EXPECT_EQ(r.factory->trackingParams().size(), before);
}

// A Go-To that fails keeps the tracking settings and idles the axes.
TEST(MountTaskRules, AFailedGoToKeepsTheTrackingSettings)
{
    RulesRig r;
    EventLog done;
    r.mount->slewToDoneListeners.append([&](CmdRet ret) { done.add(ret.ok() ? "ok" : "failed"); });
    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Solar)));
    ASSERT_TRUE(r.log->waitFor("goto run"));
    r.factory->last("goto")->release(CmdRetType_::Timeout);
    ASSERT_TRUE(done.waitFor("failed"));
    ASSERT_TRUE(pollUntil([&] { return !r.mount->slewingTo(); }));
    EXPECT_FALSE(r.mount->trackingEnabled());
    EXPECT_EQ(r.mount->trackingRate(), Nullable<TrackingRate>(TrackingRate::Sidereal));
    EXPECT_TRUE(pollUntil([&] { return r.task(MountResource::Axis2) == MountTaskTag::AxisStop; }));
}

// An equatorial mount has no point-and-track.
TEST(MountTaskRules, PointAndTrackIsIgnoredOnAnEquatorialMount)
{
    RulesRig r;
    r.mount->setPointAndTrackTarget(r.star(TrackingRate::Sidereal));
    EXPECT_FALSE(r.mount->pointAndTrackTarget().hasValue());
    EXPECT_EQ(r.mount->trackingRate(), Nullable<TrackingRate>(TrackingRate::Sidereal));
}

// A Go-To takes both axes from what moved them, as an abort would: the hand
// slews are over (nothing reads them as running once it ends), and a trail
// the controller follows on its own is cleared from it.
TEST(MountTaskRules, AGoToEndsTheHandSlewsAndTheTrailItReplaces)
{
    const auto command = std::make_shared<TrailCommand>();
    RulesRig r(MountMode_::EQ, command);
    r.mount->slewAxisAsync(AXIS1, 0.01);
    r.mount->slewAxisAsync(AXIS2, -0.01);
    ASSERT_EQ(r.mount->manualSlewDirection(AXIS1), 1);
    ASSERT_EQ(r.mount->manualSlewDirection(AXIS2), -1);
    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
    EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 0);
    EXPECT_EQ(r.mount->manualSlewDirection(AXIS2), 0);
    ASSERT_TRUE(r.log->waitFor("goto run"));
    r.factory->last("goto")->release(CmdRetType_::Ok);
    ASSERT_TRUE(pollUntil([&] { return !r.mount->slewingTo(); }));

    TrailPointsParam trail;
    trail.name = "pass";
    trail.coordKind = TrailPointsParam::kRaDecOfDate;
    trail.inRadians = true;
    trail.startUnixMs = r.world.clock->unixMs() + 60000;
    trail.points = {r.world.rdJNowAt(150 * kDeg, 45 * kDeg)};
    ASSERT_TRUE(r.mount->trackTrailPointsAsync(std::move(trail)));
    ASSERT_TRUE(r.mount->trailPointsTracking());
    r.mount->drainWorker();
    EXPECT_TRUE(command->trailCalls(FakeTelkMCommand::kClear).empty());
    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
    r.mount->drainWorker();
    EXPECT_EQ(command->trailCalls(FakeTelkMCommand::kClear).size(), 1u);
}
