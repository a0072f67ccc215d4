// Which tasks the mount object starts, and when: its own rules over tasks
// that end only when the test says so.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "common/TestAngles.h"
#include "link/emulator/EmulatorMountAxis.h"
#include "link/emulator/EmulatorTelkDevice.h"
#include "mount/emulator/EmTelkMCommand.h"
#include "common/WaitUntil.h"
#include "mount/fakes/FakeMountAxis.h"
#include "mount/fakes/FakeMountTask.h"
#include "mount/fakes/FakeTelkMCommand.h"
#include "mount/fakes/MountWorld.h"
#include "mount/tasks/MountTaskManager.h"
#include "mount/tasks/MountTaskTag.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;
using std::chrono::milliseconds;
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

    // Runs as each task is made: in the mount, after a motion passed the
    // gate's check and before the task manager has it.
    std::function<void(const std::string& name)> onMake;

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
        {
            std::lock_guard<std::mutex> lock(mutex_);
            made_[name] = t;
        }
        if (onMake)
            onMake(name);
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
                      std::shared_ptr<ITelkMCommand> command = nullptr, std::shared_ptr<IMountAxis> axis = nullptr)
    {
        if (!command)
            command = std::make_shared<EmTelkMCommand>(world.clock);
        world.perMountData->initWithMount(MountWorld::emulatorIdentity(mode));
        auto positions = std::make_shared<MountAxisTimeContainer>();
        if (!axis)
            axis = std::make_shared<EmulatorMountAxis>(world.cancellable, world.clock, positions, world.perMountData,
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

// A trail of one point a minute from now.
TrailPointsParam trailFor(RulesRig& r)
{
    TrailPointsParam trail;
    trail.name = "pass";
    trail.coordKind = TrailPointsParam::kRaDecOfDate;
    trail.inRadians = true;
    trail.startUnixMs = r.world.clock->unixMs() + 60000;
    trail.points = {r.world.rdJNowAt(150 * kDeg, 45 * kDeg)};
    return trail;
}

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

    ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailFor(r)));
    ASSERT_TRUE(r.mount->trailPointsTracking());
    r.mount->drainWorker();
    EXPECT_TRUE(command->trailCalls(FakeTelkMCommand::kClear).empty());
    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
    r.mount->drainWorker();
    EXPECT_EQ(command->trailCalls(FakeTelkMCommand::kClear).size(), 1u);
}

// --- the gate every motion passes -------------------------------------------

namespace {

// Holds the mount's worker in a job until let go: the job reads the axes,
// and the fake axis waits there.
class WorkerHold {
public:
    explicit WorkerHold(FakeMountAxis& axis) : axis_(axis)
    {
        axis_.onCall = [this](const FakeMountAxis::Call& c) {
            if (c.op != FakeMountAxis::kUpdateBoth)
                return;
            std::unique_lock<std::mutex> lock(mutex_);
            if (!armed_)
                return;
            held_ = true;
            cv_.notify_all();
            cv_.wait(lock, [this] { return released_; });
        };
    }
    ~WorkerHold() { release(); }
    // Puts a job on the worker that stays until release().
    void hold(Mount& mount)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            armed_ = true;
        }
        mount.setParkPositionAsync();
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [this] { return held_; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        cv_.notify_all();
    }

private:
    FakeMountAxis& axis_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool armed_ = false;
    bool held_ = false;
    bool released_ = false;
};

// Every motion the mount starts, by the task it makes, and whether the
// mount took it.
struct Motion {
    const char* task;
    std::uint32_t tag;
    std::function<bool(RulesRig&)> ask;
};

const std::vector<Motion>& everyMotion()
{
    static const std::vector<Motion> motions = {
        {"goto", MountTaskTag::SlewTo, [](RulesRig& r) { return r.mount->slewToAsync(r.star(TrackingRate::Sidereal)); }},
        {"slew", MountTaskTag::AxisSlew, [](RulesRig& r) { return r.mount->slewAxisAsync(AXIS1, 0.01); }},
        {"slew", MountTaskTag::AxisSlew, [](RulesRig& r) { return r.mount->moveAxis(AXIS1, -0.02); }},
        {"pulse", MountTaskTag::PulseGuide, [](RulesRig& r) { return r.mount->pulseGuideAxisAsync(AXIS1, true, 500); }},
        {"trail", MountTaskTag::TrailPoints, [](RulesRig& r) { return r.mount->trackTrailPointsAsync(trailFor(r)); }},
        {"home", MountTaskTag::AutoHome,
         [](RulesRig& r) {
             r.mount->autoHomeAsync(0.0);
             return true;
         }},
        {"align", MountTaskTag::AutoAlign,
         [](RulesRig& r) {
             r.mount->autoAlignAsync(3);
             return true;
         }},
        {"goto", MountTaskTag::SlewTo, [](RulesRig& r) { return r.mount->parkAsync(); }},
    };
    return motions;
}

// Every stop, from the pages or as a server asks it.
struct Stop {
    const char* what;
    std::function<void(Mount&)> stop;
    // Whether it stops whatever holds the axes; a trail stop stops them
    // only while a trail holds them.
    bool stopsAnyMotion;
};

const std::vector<Stop>& everyStop()
{
    static const std::vector<Stop> stops = {
        {"abort", [](Mount& m) { m.abortSlewAsync(); }, true},
        {"axis 1 stopped", [](Mount& m) { m.stopAxisAsync(AXIS1); }, true},
        {"rate 0", [](Mount& m) { m.moveAxis(AXIS1, 0.0); }, true},
        {"trail stop, no trail running", [](Mount& m) { m.stopTrailPointsAsync(); }, false},
        {"park", [](Mount& m) { m.parkAsync(true); }, true},
    };
    return stops;
}

}  // namespace

// A motion asked before a stop (it waited its turn: a request behind a
// pausing controller) never starts, whatever the stop and whatever the
// mount was doing; one asked after the stop does. The stop counts even
// where it has nothing to stop (the mount parked, no trail running yet).
TEST(MountMotionGate, AStopWinsOverEveryMotionAskedBeforeIt)
{
    for (const Stop& stop : everyStop()) {
        for (const Motion& motion : everyMotion()) {
            SCOPED_TRACE(std::string(stop.what) + ", then " + motion.task);
            RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>());
            const MotionGate::Mark asked = r.mount->motionGate().mark();
            stop.stop(*r.mount);
            r.mount->drainWorker();
            if (std::string(stop.what) == "park")
                ASSERT_TRUE(r.log->waitFor("goto run"));
            const int runsBefore = r.log->count(std::string(motion.task) + " run");
            const std::uint32_t before = r.task(MountResource::Axis1);
            bool taken;
            {
                const MotionGate::AskedAt asArrived({r.mount->motionGate().id(), asked});
                taken = motion.ask(r);
            }
            r.mount->drainWorker();
            if (motion.tag != MountTaskTag::AutoHome && motion.tag != MountTaskTag::AutoAlign)
                EXPECT_FALSE(taken);
            EXPECT_EQ(r.task(MountResource::Axis1), before);
            EXPECT_FALSE(r.log->waitFor(std::string(motion.task) + " run", runsBefore + 1, milliseconds(50)));
        }
    }
    // Asked after the stop, the same motions start.
    for (const Motion& motion : everyMotion()) {
        SCOPED_TRACE(std::string("after the stop: ") + motion.task);
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>());
        r.mount->abortSlewAsync();
        const MotionGate::AskedAt asArrived(r.mount->motionGate().now());
        EXPECT_TRUE(motion.ask(r));
        EXPECT_TRUE(r.log->waitFor(std::string(motion.task) + " run"));
    }
}

// A request answered for an earlier connection asks nothing of this one.
TEST(MountMotionGate, AMotionAskedOfAnotherMountIsRefused)
{
    RulesRig r;
    RulesRig other;
    const std::uint32_t before = r.task(MountResource::Axis1);
    const MotionGate::AskedAt asArrived(other.mount->motionGate().now());
    EXPECT_FALSE(r.mount->slewAxisAsync(AXIS1, 0.01));
    EXPECT_FALSE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
    EXPECT_FALSE(r.mount->parkAsync());
    EXPECT_EQ(r.task(MountResource::Axis1), before);
}

// A stop that lands after the motion passed the mount's check but before
// the task manager has it still wins: the motion is refused there, under
// the lock the stop's own tasks take, and never pushes them out.
TEST(MountMotionGate, AStopBetweenTheCheckAndTheStartWins)
{
    // The park's Go-To starts from the worker: its case is the next test's.
    const std::vector<Motion>& motions = everyMotion();
    for (std::size_t i = 0; i + 1 < motions.size(); ++i) {
        const Motion& motion = motions[i];
        SCOPED_TRACE(motion.task);
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>());
        // A hand slew runs first: a motion that pushed the stop out would
        // leave it (or itself) moving the axis.
        ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, 0.02));
        ASSERT_TRUE(r.log->waitFor("slew run"));
        // Nobody hears of a direction the refused motion never took.
        std::atomic<int> directionsTold{0};
        r.mount->slewDirectionListeners.append([&] { ++directionsTold; });
        const std::string name = motion.task;
        r.factory->onMake = [&](const std::string& made) {
            if (made == name)
                r.mount->abortSlewAsync();
        };
        const int runsBefore = r.log->count(name + " run");
        const bool taken = motion.ask(r);
        r.factory->onMake = nullptr;
        if (motion.tag != MountTaskTag::AutoHome && motion.tag != MountTaskTag::AutoAlign)
            EXPECT_FALSE(taken);
        EXPECT_FALSE(r.log->waitFor(name + " run", runsBefore + 1, milliseconds(100)));
        const std::uint32_t now = r.task(MountResource::Axis1);
        EXPECT_TRUE(now == MountTaskTag::Tracking || now == MountTaskTag::AxisStop) << mountTaskTagText(now);
        EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 0);
        EXPECT_EQ(directionsTold.load(), 0);
        EXPECT_TRUE(r.mount->lastSlewDirectionPositive(AXIS1));
    }
}

// A stop that comes once the motion is in the task manager, while it waits
// for the axes, and that starts no task of its own (a park whose Go-To
// waits in the busy worker) wins too: the motion never runs. An abort that
// comes while the park waits there wins over the park: no Go-To starts and
// the mount is not parked.
TEST(MountMotionGate, AStopWhileTheMotionWaitsForTheAxesWinsAndAnAbortWinsOverAWaitingPark)
{
    auto axis = std::make_shared<FakeMountAxis>(MountWorld().clock);
    RulesRig r(MountMode_::EQ, nullptr, axis);
    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
    ASSERT_TRUE(r.log->waitFor("goto run"));
    r.factory->last("goto")->ignoreCancel = true;
    WorkerHold worker(*axis);
    worker.hold(*r.mount);

    // Waits for the Go-To to let go of axis 1.
    ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, 0.01));
    r.mount->parkAsync(true);
    r.factory->last("goto")->release(CmdRetType_::Cancel);
    ASSERT_TRUE(pollUntil([&] { return !r.mount->slewingTo(); }));
    EXPECT_FALSE(r.log->waitFor("slew run", 1, milliseconds(300)));

    r.mount->abortSlewAsync();
    worker.release();
    r.mount->drainWorker();
    EXPECT_FALSE(r.log->waitFor("goto run", 2, milliseconds(300)));
    EXPECT_FALSE(r.mount->parked());
    EXPECT_FALSE(r.mount->slewingTo());
}

// A hand slew while a trail keeps the axes goes to the axis from the
// worker. One whose sending a stop overtook is stopped again at once (one a
// stop overtook while it waited there is never sent: the next test).
TEST(MountMotionGate, AHandSlewOnATrailLosesToAStopBeforeOrWhileItIsSent)
{
    const double nudge = 0.01;
    // Stopped while it is sent: the nudge is taken back while the trail
    // still holds the axis, so what comes after the stop (the park's own
    // Go-To, a Go-To asked then) is neither pushed out nor followed by the
    // take-back.
    struct WhileSent {
        const char* what;
        std::function<void(RulesRig&)> stop;
        bool thenGoTo;
    };
    const WhileSent whileSent[] = {
        {"a park while it is sent", [](RulesRig& r) { r.mount->parkAsync(true); }, false},
        {"an abort while it is sent, then a Go-To",
         [](RulesRig& r) {
             r.mount->abortSlewAsync();
             r.mount->slewToAsync(r.star(TrackingRate::Sidereal));
         },
         true},
    };
    for (const WhileSent& c : whileSent) {
        SCOPED_TRACE(c.what);
        auto axis = std::make_shared<FakeMountAxis>(MountWorld().clock);
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>(), axis);
        ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailFor(r)));
        ASSERT_TRUE(r.log->waitFor("trail run"));
        bool stopped = false;
        axis->onCall = [&](const FakeMountAxis::Call& call) {
            if (call.op == FakeMountAxis::kSlew && call.arg == nudge && !stopped) {
                stopped = true;
                c.stop(r);
            }
        };
        ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, nudge));
        r.mount->drainWorker();
        ASSERT_TRUE(stopped);
        ASSERT_TRUE(r.log->waitFor("goto run"));
        axis->onCall = nullptr;
        EXPECT_EQ(axis->speedNow(AXIS1), 0.0);
        EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 0);
        if (c.thenGoTo) {
            EXPECT_EQ(r.task(MountResource::Axis1), MountTaskTag::SlewTo);
            EXPECT_TRUE(r.mount->slewingTo());
        }
    }
}

// A hand slew asked during a Go-To takes its axis from the Go-To and runs
// at the asked speed; the Go-To's end idles only the axis it still held,
// and the mount reports what the axes do.
TEST(MountMotionGate, AHandSlewDuringAGoToRunsAndTheGoToEndLeavesItsAxis)
{
    RulesRig r;
    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
    ASSERT_TRUE(r.log->waitFor("goto run"));
    ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, 0.01));
    ASSERT_TRUE(r.log->waitFor("slew run"));
    ASSERT_TRUE(pollUntil([&] { return !r.mount->slewingTo(); }));
    EXPECT_EQ(r.task(MountResource::Axis1), MountTaskTag::AxisSlew);
    EXPECT_NE(r.task(MountResource::Axis2), MountTaskTag::SlewTo);
    EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 1);
    EXPECT_FALSE(r.log->waitFor("slew ran", 1, milliseconds(100)));
}

// The end of a motion idles only the axes it still holds, checked as the
// idle task starts: a hand slew that takes an axis just as a Go-To ends
// keeps it, and a Go-To that replaces a trail is not pushed out by the
// trail's end.
TEST(MountMotionGate, TheEndOfAMotionIdlesOnlyTheAxesItStillHolds)
{
    {
        SCOPED_TRACE("a hand slew as the Go-To ends");
        RulesRig r;
        ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
        ASSERT_TRUE(r.log->waitFor("goto run"));
        std::atomic<bool> slewed{false};
        // The Go-To's end makes the tracking task for axis 1, then starts it.
        r.factory->onMake = [&](const std::string& made) {
            if (made == "track" && !slewed.exchange(true))
                r.mount->slewAxisAsync(AXIS1, 0.01);
        };
        r.factory->last("goto")->release(CmdRetType_::Ok);
        ASSERT_TRUE(pollUntil([&] { return slewed.load() && !r.mount->slewingTo(); }));
        ASSERT_TRUE(r.log->waitFor("slew run"));
        r.factory->onMake = nullptr;
        EXPECT_EQ(r.task(MountResource::Axis1), MountTaskTag::AxisSlew);
        EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 1);
        EXPECT_FALSE(r.log->waitFor("slew ran", 1, milliseconds(100)));
    }
    {
        SCOPED_TRACE("a Go-To in place of a trail");
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>());
        ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailFor(r)));
        ASSERT_TRUE(r.log->waitFor("trail run"));
        ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
        ASSERT_TRUE(r.log->waitFor("goto run"));
        EXPECT_EQ(r.task(MountResource::Axis1), MountTaskTag::SlewTo);
        EXPECT_EQ(r.task(MountResource::Axis2), MountTaskTag::SlewTo);
        EXPECT_TRUE(r.mount->slewingTo());
    }
}

// A motion that another of its kind replaces (a guider's second pulse, a
// corrected pass uploaded while the first runs, auto-home or auto-alignment
// asked again) ends without taking the axes from it: the second runs to its
// own end, and the mount reports it running until then.
TEST(MountMotionGate, AMotionReplacedByAnotherOfItsKindLeavesItRunningToItsEnd)
{
    struct Kind {
        const char* task;
        std::function<bool(RulesRig&)> ask;
        std::function<bool(Mount&)> running;
    };
    const Kind kinds[] = {
        {"pulse", [](RulesRig& r) { return r.mount->pulseGuideAxisAsync(AXIS1, true, 3000); },
         [](Mount& m) { return m.duringPulseGuide(); }},
        {"trail", [](RulesRig& r) { return r.mount->trackTrailPointsAsync(trailFor(r)); },
         [](Mount& m) {
             const Nullable<TrailPointsTaskInfo> info = m.trailPointsTaskInfo();
             return m.trailPointsTracking() && info && !info.value().ended;
         }},
        {"home",
         [](RulesRig& r) {
             r.mount->autoHomeAsync(0.0);
             return true;
         },
         [](Mount& m) { return m.duringAutoHome(); }},
        {"align",
         [](RulesRig& r) {
             r.mount->autoAlignAsync(3);
             return true;
         },
         [](Mount& m) { return m.duringAutoAlign(); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.task);
        const std::string run = std::string(k.task) + " run";
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>());
        ASSERT_TRUE(k.ask(r));
        ASSERT_TRUE(r.log->waitFor(run));
        const std::shared_ptr<FakeMountTask> first = r.factory->last(k.task);
        ASSERT_TRUE(k.ask(r));
        const std::shared_ptr<FakeMountTask> second = r.factory->last(k.task);
        ASSERT_NE(first, second);
        // The first is cancelled and ends; the second then runs.
        ASSERT_TRUE(r.log->waitFor(run, 2));
        ASSERT_TRUE(r.log->waitFor(std::string(k.task) + " ran"));
        EXPECT_TRUE(k.running(*r.mount));
        EXPECT_EQ(r.log->count("stop run"), 0);

        second->release(CmdRetType_::Ok);
        ASSERT_TRUE(pollUntil([&] { return !k.running(*r.mount); }));
        ASSERT_TRUE(r.log->waitFor(std::string(k.task) + " ran", 2));
        const std::uint32_t now = r.task(MountResource::Axis1);
        EXPECT_TRUE(now == MountTaskTag::Tracking || now == MountTaskTag::AxisStop) << mountTaskTagText(now);
    }
}

// A hand slew on a trail waits in the mount's worker (busy with another
// command). Sent only while that very trail still holds the axis and no
// stop came: not once a stop (a park) overtook it, nor once a Go-To asked
// meanwhile has replaced the trail, nor once the trail ended on its own and
// the axis went idle. A hand slew not sent is not reported as running.
TEST(MountMotionGate, AHandSlewOnATrailIsSentOnlyWhileThatTrailHoldsTheAxis)
{
    const double nudge = 0.01;
    struct Case {
        const char* what;
        std::function<void(RulesRig&)> meanwhile;
        std::uint32_t holds;
    };
    const Case cases[] = {
        {"a Go-To replaces the trail",
         [](RulesRig& r) {
             ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
             ASSERT_TRUE(r.log->waitFor("goto run"));
         },
         MountTaskTag::SlewTo},
        {"a park (a stop) while it waits", [](RulesRig& r) { r.mount->parkAsync(true); }, MountTaskTag::SlewTo},
        {"the trail ends",
         [](RulesRig& r) {
             r.factory->last("trail")->release(CmdRetType_::Ok);
             ASSERT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == MountTaskTag::AxisStop; }));
         },
         MountTaskTag::AxisStop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto axis = std::make_shared<FakeMountAxis>(MountWorld().clock);
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>(), axis);
        ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailFor(r)));
        ASSERT_TRUE(r.log->waitFor("trail run"));
        WorkerHold worker(*axis);
        worker.hold(*r.mount);
        ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, nudge));
        EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 1);
        c.meanwhile(r);
        worker.release();
        r.mount->drainWorker();
        for (const FakeMountAxis::Call& call : axis->calls(FakeMountAxis::kSlew, AXIS1))
            EXPECT_NE(call.arg, nudge);
        EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 0);
        EXPECT_EQ(r.task(MountResource::Axis1), c.holds);
    }
}

// A park a server answers counted its stop as it arrived: at its turn the
// mount counts nothing more, so a motion that arrived after the park, and
// whose turn comes after the park's, still starts (it was asked later); one
// that arrived before it is refused.
TEST(MountMotionGate, AParkCountsItsStopOnceWhenItIsAsked)
{
    RulesRig r;
    const MotionGate::Moment before = r.mount->motionGate().now();
    // The park's arrival, as the server counts it.
    r.mount->motionGate().stop(MotionGate::Axes::both());
    const MotionGate::Moment parkArrived = r.mount->motionGate().now();
    const MotionGate::Moment after = r.mount->motionGate().now();
    {
        const MotionGate::AskedAt asArrived(parkArrived);
        ASSERT_TRUE(r.mount->parkAsync());
    }
    r.mount->drainWorker();
    ASSERT_TRUE(r.log->waitFor("goto run"));
    {
        const MotionGate::AskedAt asArrived(before);
        EXPECT_FALSE(r.mount->slewAxisAsync(AXIS2, 0.01));
    }
    {
        const MotionGate::AskedAt asArrived(after);
        EXPECT_TRUE(r.mount->slewAxisAsync(AXIS1, 0.01));
    }
    EXPECT_TRUE(r.log->waitFor("slew run"));
    EXPECT_EQ(r.task(MountResource::Axis1), MountTaskTag::AxisSlew);
}

// Every stop on a parked mount stops whatever holds the axes (a Go-To
// started there that has not moved yet, waiting for the controller) and
// keeps the park: the axes are stopped, never handed to tracking, which
// would move them.
TEST(MountMotionGate, AStopOnAParkedMountStopsWhatHoldsTheAxesAndKeepsThePark)
{
    for (const Stop& stop : everyStop()) {
        if (!stop.stopsAnyMotion)
            continue;
        SCOPED_TRACE(stop.what);
        RulesRig r;
        r.mount->setTrackingEnabled(true);
        ASSERT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == MountTaskTag::Tracking; }));
        r.world.perMountData->setParkData(U_ASTRO_COORD{-1.0, 1.0});
        ASSERT_TRUE(r.mount->parked());
        ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
        ASSERT_TRUE(r.log->waitFor("goto run"));
        const int tracked = r.log->count("track run");

        stop.stop(*r.mount);
        ASSERT_TRUE(r.log->waitFor("goto ran"));
        ASSERT_TRUE(pollUntil([&] {
            return !r.mount->slewingTo() && r.task(MountResource::Axis1) == MountTaskTag::AxisStop
                   && r.task(MountResource::Axis2) == MountTaskTag::AxisStop;
        }));
        r.mount->drainWorker();
        EXPECT_EQ(r.log->count("track run"), tracked);
        EXPECT_TRUE(r.mount->parked());
    }
}
