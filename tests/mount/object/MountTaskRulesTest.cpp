// Which tasks the mount object starts, and when: its own rules over tasks
// that end only when the test says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "common/LogCapture.h"
#include "common/TestAngles.h"
#include "link/emulator/EmulatorMountAxis.h"
#include "link/emulator/EmulatorTelkDevice.h"
#include "mount/connect/ControllerWatch.h"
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
        const auto t = make("stop", MountTaskTag::AxisStop, {resourceOfAxis(axis)}, true);
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopResults_[axis] != CmdRetType_::Ok)
            t->body = [r = stopResults_[axis]] { return CmdRet(r); };
        if (stopBody_)
            t->body = stopBody_;
        if (stopsWaitForRelease_) {
            t->body = nullptr;
            t->ignoreCancel = true;
            heldStops_.push_back(t);
        }
        return t;
    }
    std::shared_ptr<IMountTask> makeSlewToTask(AstroCoord) override
    {
        return make("goto", MountTaskTag::SlewTo, {MountResource::Axis1, MountResource::Axis2}, false);
    }
    // As the real tasks: an equatorial mount tracks on its first axis, an
    // altazimuth mount on both.
    std::shared_ptr<IMountTask> makeTrackingTask(MountMode_::E mode, const TrackingParam& param) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            trackingParams_.push_back(param);
        }
        std::set<MountResource> axes{MountResource::Axis1};
        if (mode == MountMode_::AZ)
            axes.insert(MountResource::Axis2);
        auto t = make("track", MountTaskTag::Tracking, std::move(axes), true);
        std::lock_guard<std::mutex> lock(mutex_);
        trackingTasks_.emplace_back(t, param);
        return t;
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
    // Set or cleared from the test's thread while task threads make tasks.
    void setOnMake(std::function<void(const std::string& name)> fn)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        onMake_ = std::move(fn);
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
    // The tracking task whose start last took the resource, and its
    // parameters; none when that start was not a tracking task's.
    struct Holding {
        const IMountTask* task = nullptr;
        TrackingParam param;
    };
    // Named, not virtual, calls: a listener of the manager's tasks may ask
    // this while the rig's manager is destroyed. The manager's destructor
    // waits for such a listener, but a class made from it has its virtual
    // table rewritten as that destruction begins.
    Holding trackingHolding(MountTaskManager& manager, MountResource r)
    {
        std::vector<std::pair<std::shared_ptr<FakeMountTask>, TrackingParam>> tasks;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            tasks = trackingTasks_;
        }
        for (const auto& [task, param] : tasks)
            if (manager.MountTaskManager::lastTakenBy(r, *task))
                return {task.get(), param};
        return {};
    }
    // The tracking tasks made so far.
    std::size_t trackingTasksMade()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return trackingTasks_.size();
    }
    // What the stop tasks of the axis made from now on answer.
    void setStopResult(AXISID axis, CmdRetType_::E result)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopResults_[axis] = result;
    }
    // What the stop tasks made from now on do; none: end at once.
    void setStopBody(std::function<CmdRet()> body)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopBody_ = std::move(body);
    }
    // Stop tasks made from now on end only when the test releases them,
    // whatever cancels them: a stop command on its way to the controller.
    void setStopsWaitForRelease(bool on)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopsWaitForRelease_ = on;
    }
    // Releases every stop task made to wait so far.
    void releaseStops(CmdRetType_::E result)
    {
        std::vector<std::shared_ptr<FakeMountTask>> held;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held.swap(heldStops_);
        }
        for (const auto& t : held)
            t->release(result);
    }

private:
    std::shared_ptr<FakeMountTask> make(const std::string& name, std::uint32_t tag, std::set<MountResource> res,
                                     bool endsAtOnce)
    {
        auto t = std::make_shared<FakeMountTask>(name, tag, std::move(res), cancellable_, log_);
        if (endsAtOnce)
            t->body = [] { return CmdRet(CmdRetType_::Ok); };
        {
            std::lock_guard<std::mutex> lock(mutex_);
            made_[name] = t;
        }
        std::function<void(const std::string&)> onMake;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            onMake = onMake_;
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
    std::vector<std::pair<std::shared_ptr<FakeMountTask>, TrackingParam>> trackingTasks_;
    CmdRetType_::E stopResults_[2] = {CmdRetType_::Ok, CmdRetType_::Ok};
    std::function<CmdRet()> stopBody_;
    bool stopsWaitForRelease_ = false;
    std::vector<std::shared_ptr<FakeMountTask>> heldStops_;
    std::function<void(const std::string& name)> onMake_;
};

// Mount-wide commands of a controller that follows trails on its own.
class TrailCommand : public FakeTelkMCommand {
public:
    bool supportsCmdX() override { return true; }
};

// The real task manager, which keeps each deadline the let-go's wait asks
// for, and whether it was asked after the test's mark.
class WaitWatchingManager : public MountTaskManager {
public:
    using MountTaskManager::MountTaskManager;
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Ask {
        TimePoint deadline;
        bool afterMark;
    };

    using MountTaskManager::waitUntilOnly;
    bool waitUntilOnly(const std::set<std::uint32_t>& leftRunning, const std::function<TimePoint()>& deadline,
                       Judged* judged) override
    {
        return MountTaskManager::waitUntilOnly(leftRunning, [&] {
            bool afterMark;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                afterMark = marked_;
            }
            const TimePoint d = deadline();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                asks_.push_back({d, afterMark});
            }
            return d;
        }, judged);
    }
    // Every ask from now on is after the mark, and the wait asks again.
    void markAndWake()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            marked_ = true;
        }
        wakeWaiters();
    }
    std::vector<Ask> asks()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return asks_;
    }
    bool askedAfterMark()
    {
        const std::vector<Ask> all = asks();
        return std::any_of(all.begin(), all.end(), [](const Ask& a) { return a.afterMark; });
    }

private:
    std::mutex mutex_;
    bool marked_ = false;
    std::vector<Ask> asks_;
};

// The mount over the emulated axes and the real task manager, with the
// fake task factory.
struct RulesRig {
    // With `connectNow` false the test connects the mount itself. With
    // `watched` the controller watch starts with the connect, and the test
    // has it find the controller lost (loseController).
    explicit RulesRig(MountMode_::E mode = MountMode_::EQ,
                      std::shared_ptr<ITelkMCommand> command = nullptr, std::shared_ptr<IMountAxis> axis = nullptr,
                      bool connectNow = true, bool watched = false)
    {
        if (!command)
            command = std::make_shared<EmTelkMCommand>(world.clock);
        world.perMountData->initWithMount(MountWorld::emulatorIdentity(mode));
        auto positions = std::make_shared<MountAxisTimeContainer>();
        if (!axis)
            axis = std::make_shared<EmulatorMountAxis>(world.cancellable, world.clock, positions, world.perMountData,
                                                       std::make_shared<EmulatorSettings>(nullptr));
        const auto device = std::make_shared<EmulatorTelkDevice>();
        if (watched) {
            // It never looks by itself within a test: only the test finds
            // the controller lost.
            ControllerWatch::Timing timing;
            timing.silence = std::chrono::hours(1);
            timing.quiet = std::chrono::hours(1);
            watch = std::make_shared<ControllerWatch>(device, timing);
        }
        mount = std::make_shared<Mount>(
            mode, nullptr, device, axis, positions, world.alignment, manager, factory,
            std::make_shared<FakeMountTask>("read", MountTaskTag::PositionRead,
                                            std::set<MountResource>{MountResource::PositionRead}, world.cancellable,
                                            log),
            world.astroCalc, world.altRange, std::make_shared<SlewToSettings>(),
            std::make_shared<SlewToTargetMAContainer>(), command, world.appCore,
            world.perMountData, world.messages, world.parkOption, world.pae, world.clock, world.location, nullptr,
            world.sunGuard, watch);
        this->axis = axis;
        if (connectNow)
            EXPECT_TRUE(mount->connect().ok());
    }
    std::uint32_t task(MountResource r) { return manager->lastTask(r); }
    // The watch finds the controller lost (as a serial line that hung up),
    // and the mount has heard it.
    // Returns once the mount heard the loss and ended its tasks (it tells
    // controllerLost after that).
    bool loseController()
    {
        auto heard = std::make_shared<std::atomic<bool>>(false);
        QObject::connect(
            mount.get(), &IMount::controllerLost, mount.get(), [heard] { *heard = true; }, Qt::DirectConnection);
        watch->lineHungUp();
        return pollUntil([&] { return heard->load(); });
    }
    MountTarget star(TrackingRate rate)
    {
        return MountTarget{"star", {world.rdJNowAt(150 * kDeg, 45 * kDeg), RDJNow}, rate};
    }

    MountWorld world;
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    std::shared_ptr<WaitWatchingManager> manager = std::make_shared<WaitWatchingManager>(world.cancellable);
    std::shared_ptr<FakeTaskFactory> factory = std::make_shared<FakeTaskFactory>(world.cancellable, log);
    std::shared_ptr<IMountAxis> axis;
    std::shared_ptr<ControllerWatch> watch;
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

// A tracking change reads which tasks hold the axes before it makes its
// own task: a guide pulse or a hand slew that takes the first axis in that
// moment runs on, and the axis follows the tracking settings at its end.
TEST(MountTaskRules, ATrackingChangeNeverTakesTheAxisFromAMotionStartedAsItIsMade)
{
    const struct {
        const char* what;
        bool trackingBefore;
        std::function<void(Mount&)> change;
        const char* made;  // the task the change makes
        bool trackingAfter;
    } changes[] = {
        {"tracking switched off", true, [](Mount& m) { m.setTrackingEnabled(false); }, "stop", false},
        {"the rate changed", true, [](Mount& m) { m.setTrackingRate(TrackingRate::Lunar); }, "track", true},
        {"tracking switched on", false, [](Mount& m) { m.setTrackingEnabled(true); }, "track", true},
    };
    const struct {
        const char* what;
        std::function<bool(Mount&)> start;
        const char* name;
        std::uint32_t tag;
    } motions[] = {
        {"a pulse", [](Mount& m) { return m.pulseGuideAxisAsync(AXIS1, true, 1000); }, "pulse",
         MountTaskTag::PulseGuide},
        {"a hand slew", [](Mount& m) { return m.slewAxisAsync(AXIS1, 0.01); }, "slew", MountTaskTag::AxisSlew},
    };
    for (const auto& change : changes) {
        for (const auto& motion : motions) {
            SCOPED_TRACE(testing::Message() << change.what << ", " << motion.what);
            RulesRig r;
            r.mount->setTrackingEnabled(change.trackingBefore);
            const std::uint32_t before = change.trackingBefore ? MountTaskTag::Tracking : MountTaskTag::AxisStop;
            ASSERT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == before; }));

            std::atomic<bool> started{false};
            r.factory->setOnMake([&](const std::string& name) {
                if (name == change.made && !started.exchange(true))
                    EXPECT_TRUE(motion.start(*r.mount));
            });
            change.change(*r.mount);
            r.factory->setOnMake(nullptr);
            ASSERT_TRUE(started);

            ASSERT_TRUE(r.log->waitFor(std::string(motion.name) + " run"));
            EXPECT_EQ(r.task(MountResource::Axis1), motion.tag);
            EXPECT_FALSE(r.log->has(std::string(motion.name) + " ran"));
            EXPECT_EQ(r.mount->trackingEnabled(), change.trackingAfter);

            // Its end hands the axis to what the settings ask.
            if (motion.tag == MountTaskTag::AxisSlew)
                ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, 0));
            else
                r.factory->last(motion.name)->release(CmdRetType_::Ok);
            const std::uint32_t after = change.trackingAfter ? MountTaskTag::Tracking : MountTaskTag::AxisStop;
            EXPECT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == after; }));
        }
    }
}

// Two tracking changes at once, on two threads (the pages and a client, or
// two clients): the second is made, whole, while the first one makes its
// tracking task, between its read of the settings and its start. Whatever
// order they end in, the first axis is held by a tracking task of the rate
// the mount reports, and the record of what runs says so: asking that rate
// again starts nothing. The same change asked twice starts tracking once.
TEST(MountTaskRules, TwoTrackingChangesAtOnceLeaveTheAxisTrackingAtTheRateTheMountReports)
{
    const struct {
        TrackingRate first;
        TrackingRate second;
    } cases[] = {
        {TrackingRate::Lunar, TrackingRate::Solar},
        {TrackingRate::Solar, TrackingRate::Lunar},
        {TrackingRate::Lunar, TrackingRate::Lunar},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << static_cast<int>(c.first) << ", then "
                                        << static_cast<int>(c.second));
        RulesRig r;
        r.mount->setTrackingEnabled(true);
        ASSERT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == MountTaskTag::Tracking; }));
        // Every tracking task that takes the axis, told after every start on
        // the starting thread. The task threads report ends to the listener
        // until the manager is gone, after the rest of the rig: it keeps
        // what it uses.
        struct Takers {
            std::mutex mutex;
            std::set<const IMountTask*> tasks;
        };
        const auto takers = std::make_shared<Takers>();
        const auto watch = r.manager->tasksChanged.append(
            [takers, factory = r.factory, manager = r.manager.get()] {
                const IMountTask* t = factory->trackingHolding(*manager, MountResource::Axis1).task;
                std::lock_guard<std::mutex> lock(takers->mutex);
                if (t)
                    takers->tasks.insert(t);
            });
        const IMountTask* const sidereal = r.factory->trackingHolding(*r.manager, MountResource::Axis1).task;
        ASSERT_NE(sidereal, nullptr);

        std::atomic<bool> fired{false};
        r.factory->setOnMake([&](const std::string& name) {
            if (name == "track" && !fired.exchange(true))
                std::thread([&] { r.mount->setTrackingRate(c.second); }).join();
        });
        r.mount->setTrackingRate(c.first);
        r.factory->setOnMake(nullptr);
        ASSERT_TRUE(fired);

        EXPECT_EQ(r.mount->trackingRate(), Nullable<TrackingRate>(c.second));
        EXPECT_EQ(r.task(MountResource::Axis1), MountTaskTag::Tracking);
        const FakeTaskFactory::Holding runs = r.factory->trackingHolding(*r.manager, MountResource::Axis1);
        ASSERT_NE(runs.task, nullptr);
        EXPECT_EQ(runs.param.rate, Nullable<TrackingRate>(c.second));
        if (c.first == c.second) {
            // One of the two started tracking at that rate; the other, seeing
            // it made, restarted nothing.
            std::lock_guard<std::mutex> lock(takers->mutex);
            takers->tasks.erase(sidereal);
            EXPECT_EQ(takers->tasks.size(), 1u);
        }

        const std::size_t made = r.factory->trackingTasksMade();
        r.mount->setTrackingRate(c.second);
        EXPECT_EQ(r.factory->trackingTasksMade(), made);
        r.manager->tasksChanged.remove(watch);
    }
}

// Tracking switched off or on, or its rate changed, as the end of a motion
// decides what its axis does next (a client's stop and another client's
// tracking change at the same moment; a pad button released as tracking is
// switched): once both are done, the axis does what the settings say,
// tracking at the rate the mount reports or standing, whichever came
// first. The change is made, whole, on another thread while the end makes
// its task.
TEST(MountTaskRules, ATrackingChangeAsAMotionEndsDecidesWhatTheAxisDoes)
{
    const struct {
        const char* what;
        std::function<bool(Mount&)> start;
        const char* name;
        std::uint32_t tag;
        // Ends the motion from the test's thread; empty: released.
        std::function<void(Mount&)> end;
    } motions[] = {
        {"a hand slew stopped", [](Mount& m) { return m.slewAxisAsync(AXIS1, 0.01); }, "slew",
         MountTaskTag::AxisSlew, [](Mount& m) { m.slewAxisAsync(AXIS1, 0); }},
        {"a client's motion set to rate 0", [](Mount& m) { return m.moveAxis(AXIS1, -0.02); }, "slew",
         MountTaskTag::AxisSlew, [](Mount& m) { m.moveAxis(AXIS1, 0); }},
        {"a pulse that ends", [](Mount& m) { return m.pulseGuideAxisAsync(AXIS1, true, 1000); }, "pulse",
         MountTaskTag::PulseGuide, nullptr},
    };
    const struct {
        const char* what;
        bool trackingBefore;
        std::function<void(Mount&)> change;
        // The task the end makes first, with the settings it read.
        const char* window;
        bool tracksAfter;
    } changes[] = {
        {"tracking switched off", true, [](Mount& m) { m.setTrackingEnabled(false); }, "track", false},
        {"tracking switched on", false, [](Mount& m) { m.setTrackingEnabled(true); }, "stop", true},
        {"the rate changed", true, [](Mount& m) { m.setTrackingRate(TrackingRate::Lunar); }, "track", true},
    };
    for (const auto& motion : motions) {
        for (const auto& change : changes) {
            SCOPED_TRACE(testing::Message() << motion.what << ", " << change.what);
            std::atomic<bool> fired{false};
            RulesRig r;
            r.mount->setTrackingEnabled(change.trackingBefore);
            const std::uint32_t before = change.trackingBefore ? MountTaskTag::Tracking : MountTaskTag::AxisStop;
            ASSERT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == before; }));
            ASSERT_TRUE(motion.start(*r.mount));
            ASSERT_TRUE(r.log->waitFor(std::string(motion.name) + " run"));
            ASSERT_EQ(r.task(MountResource::Axis1), motion.tag);

            r.factory->setOnMake([&](const std::string& name) {
                if (name == change.window && !fired.exchange(true))
                    std::thread([&] { change.change(*r.mount); }).join();
            });
            if (motion.end)
                motion.end(*r.mount);
            else
                r.factory->last(motion.name)->release(CmdRetType_::Ok);
            ASSERT_TRUE(pollUntil([&] { return fired.load() && r.task(MountResource::Axis1) != motion.tag; }));
            r.factory->setOnMake(nullptr);

            EXPECT_EQ(r.mount->trackingEnabled(), change.tracksAfter);
            EXPECT_EQ(r.task(MountResource::Axis1),
                      change.tracksAfter ? MountTaskTag::Tracking : MountTaskTag::AxisStop);
            if (change.tracksAfter) {
                const FakeTaskFactory::Holding runs = r.factory->trackingHolding(*r.manager, MountResource::Axis1);
                ASSERT_NE(runs.task, nullptr);
                EXPECT_EQ(runs.param.rate, r.mount->trackingRate());
            }
        }
    }
}

// Tracking switched off and at once on again from another thread (the
// pages and a client): the switch-on is made, whole, while the switch-off
// makes the stop of an axis, the first or, on an altazimuth mount, the
// second once the first is stopped. The mount, which reports tracking on,
// then tracks on every axis it tracks with (the first of an equatorial
// mount, both of an altazimuth one), all held by one tracking task at the
// rate it reports.
TEST(MountTaskRules, TrackingSwitchedOffAndOnAtOnceTracksOnEveryAxis)
{
    const struct {
        MountMode_::E mode;
        int onStop;  // the stop made as the switch-on comes
    } cases[] = {{MountMode_::EQ, 1}, {MountMode_::AZ, 1}, {MountMode_::AZ, 2}};
    for (const auto& c : cases) {
        const bool az = c.mode == MountMode_::AZ;
        SCOPED_TRACE(testing::Message() << (az ? "altazimuth" : "equatorial") << ", on stop " << c.onStop);
        RulesRig r(c.mode);
        const auto tracks = [&] {
            return r.task(MountResource::Axis1) == MountTaskTag::Tracking
                   && (!az || r.task(MountResource::Axis2) == MountTaskTag::Tracking);
        };
        r.mount->setTrackingEnabled(true);
        ASSERT_TRUE(pollUntil(tracks));

        std::atomic<int> stops{0};
        r.factory->setOnMake([&](const std::string& name) {
            if (name == "stop" && ++stops == c.onStop)
                std::thread([&] { r.mount->setTrackingEnabled(true); }).join();
        });
        r.mount->setTrackingEnabled(false);
        r.factory->setOnMake(nullptr);
        ASSERT_GE(stops, c.onStop);

        EXPECT_TRUE(r.mount->trackingEnabled());
        EXPECT_TRUE(tracks());
        const FakeTaskFactory::Holding first = r.factory->trackingHolding(*r.manager, MountResource::Axis1);
        ASSERT_NE(first.task, nullptr);
        EXPECT_EQ(first.param.rate, r.mount->trackingRate());
        if (az)
            EXPECT_EQ(r.factory->trackingHolding(*r.manager, MountResource::Axis2).task, first.task);
    }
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
// the lock the stop's own tasks take, and never pushes them out. A Go-To
// refused there is logged as every refusal of a Go-To is, naming it, so
// that whoever waits on it hears at once.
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
        r.factory->setOnMake([&](const std::string& made) {
            if (made == name)
                r.mount->abortSlewAsync();
        });
        const int runsBefore = r.log->count(name + " run");
        Telk::Test::LogCapture said;
        const bool taken = motion.ask(r);
        r.factory->setOnMake(nullptr);
        if (motion.tag != MountTaskTag::AutoHome && motion.tag != MountTaskTag::AutoAlign)
            EXPECT_FALSE(taken);
        if (motion.tag == MountTaskTag::SlewTo) {
            EXPECT_TRUE(said.contains("Mount: Go-To 'star' not started: a stop came after it was asked"));
        }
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
        r.factory->setOnMake([&](const std::string& made) {
            if (made == "track" && !slewed.exchange(true))
                r.mount->slewAxisAsync(AXIS1, 0.01);
        });
        r.factory->last("goto")->release(CmdRetType_::Ok);
        ASSERT_TRUE(pollUntil([&] { return slewed.load() && !r.mount->slewingTo(); }));
        ASSERT_TRUE(r.log->waitFor("slew run"));
        r.factory->setOnMake(nullptr);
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

// A trail still running when the mount goes (its task held up past the
// session's wait for it, on a command that does not end at its cancel) can
// no longer tell its end from its task's thread: the mount tells it as it
// goes, once, to the pages that show the trail, with the result the mount's
// end gives it (the loss's, when the controller was lost before). A trail
// that told its end before is not told again.
TEST(MountTrail, ATrailRunningWhenTheMountGoesIsToldEndedThere)
{
    const struct {
        const char* what;
        bool lost;
        bool endedBefore;
        std::optional<CmdRetType_::E> told;  // none: nothing is told as the mount goes
    } cases[] = {
        {"the mount goes", false, false, CmdRetType_::Cancel},
        {"the controller was lost before", true, false, CmdRetType_::Timeout},
        {"the trail ended before", false, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>(), nullptr, true, true);
        r.factory->setOnMake([&r](const std::string& name) {
            if (name == "trail")
                r.factory->last(name)->ignoreCancel = true;
        });
        ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailFor(r)));
        ASSERT_TRUE(r.log->waitFor("trail run"));
        ASSERT_TRUE(pollUntil([&] { return r.mount->trailPointsTaskInfo().hasValue(); }));
        const std::shared_ptr<FakeMountTask> trail = r.factory->last("trail");
        if (c.lost)
            ASSERT_TRUE(r.loseController());
        if (c.endedBefore) {
            trail->release(CmdRetType_::Ok);
            ASSERT_TRUE(pollUntil([&] { return r.mount->trailPointsTaskInfo().value().ended; }));
        }

        Mount* const mount = r.mount.get();
        std::vector<TrailPointsTaskInfo> told;
        QObject listener;
        QObject::connect(
            mount, &IMount::trailPointsTaskChanged, &listener,
            [&told, mount] { told.push_back(mount->trailPointsTaskInfo().value()); }, Qt::DirectConnection);
        r.mount.reset();
        // Its thread ends; the mount that would hear it is gone.
        trail->release(CmdRetType_::Ok);
        ASSERT_TRUE(r.log->waitFor("trail ran"));

        if (!c.told) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].ended);
        EXPECT_EQ(told[0].objectName.toStdString(), "pass");
        EXPECT_EQ(told[0].cmdRet.value<CmdRet>().type, *c.told);
        EXPECT_EQ(told[0].cmdRet_string.toStdString(), CmdRetTypeString(*c.told));
    }
}

// A trail dropped before it started (it waited for the axes a Go-To holds,
// and the next Go-To took them first) never ran: the end of the trail
// before it, as the pages were told it, stays as it was.
TEST(MountTrail, ATrailDroppedBeforeItStartedLeavesTheEndOfTheOneBefore)
{
    RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>());
    r.factory->setOnMake([&r](const std::string& name) {
        if (name == "goto")
            r.factory->last(name)->ignoreCancel = true;
    });
    ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailFor(r)));
    ASSERT_TRUE(r.log->waitFor("trail run"));
    r.factory->last("trail")->release(CmdRetType_::Ok);
    ASSERT_TRUE(pollUntil([&] {
        const Nullable<TrailPointsTaskInfo> info = r.mount->trailPointsTaskInfo();
        return info && info.value().ended;
    }));
    const TrailPointsTaskInfo first = r.mount->trailPointsTaskInfo().value();

    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
    ASSERT_TRUE(r.log->waitFor("goto run"));
    const std::shared_ptr<FakeMountTask> goTo = r.factory->last("goto");
    ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailFor(r)));
    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
    const std::shared_ptr<FakeMountTask> next = r.factory->last("goto");
    goTo->release(CmdRetType_::Cancel);
    ASSERT_TRUE(r.log->waitFor("goto run", 2));
    next->release(CmdRetType_::Ok);
    ASSERT_TRUE(r.log->waitFor("goto ran", 2));

    EXPECT_EQ(r.log->count("trail run"), 1);
    const TrailPointsTaskInfo now = r.mount->trailPointsTaskInfo().value();
    EXPECT_EQ(now.runId, first.runId);
    EXPECT_EQ(now.cmdRet.value<CmdRet>().type, CmdRetType_::Ok);
    EXPECT_EQ(now.cmdRet_string.toStdString(), first.cmdRet_string.toStdString());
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

// A stop (a client's abort or rate 0, a pad button let go) as the park's
// Go-To arrives: its idle rule read the mount unparked with tracking on,
// and while it makes its tracking task the park's end records the park (it
// is held there, on the Go-To's thread, until the stop is done). The
// parked mount's first axis is held by a stop, tracking is off and the
// park is kept.
TEST(MountMotionGate, AStopAsAParkArrivesLeavesTheParkedMountStanding)
{
    for (const Stop& stop : everyStop()) {
        if (!stop.stopsAnyMotion || std::string(stop.what) == "park")
            continue;
        SCOPED_TRACE(stop.what);
        RulesRig r;
        r.mount->setTrackingEnabled(true);
        ASSERT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == MountTaskTag::Tracking; }));
        r.mount->parkAsync(true);
        r.mount->drainWorker();
        ASSERT_TRUE(r.log->waitFor("goto run"));

        // Kept by the listeners, which run on the Go-To's thread.
        const auto steps = std::make_shared<EventLog>();
        r.mount->slewToDoneListeners.append([steps](CmdRet) {
            steps->add("parked");
            steps->waitFor("stopped");
        });
        r.mount->slewDirectionListeners.append([steps] { steps->add("end told"); });
        std::atomic<bool> fired{false};
        r.factory->setOnMake([&](const std::string& name) {
            if (name != "track" || fired.exchange(true))
                return;
            r.factory->last("goto")->release(CmdRetType_::Ok);
            EXPECT_TRUE(steps->waitFor("parked"));
        });
        stop.stop(*r.mount);
        r.factory->setOnMake(nullptr);
        steps->add("stopped");
        ASSERT_TRUE(fired);
        ASSERT_TRUE(steps->waitFor("end told"));

        EXPECT_TRUE(r.mount->parked());
        EXPECT_FALSE(r.mount->trackingEnabled());
        EXPECT_EQ(r.task(MountResource::Axis1), MountTaskTag::AxisStop);
        EXPECT_EQ(r.factory->trackingHolding(*r.manager, MountResource::Axis1).task, nullptr);
    }
}

// --- where the axes go once a motion ends or is stopped ---------------------

namespace {

bool standing(RulesRig& r)
{
    return r.task(MountResource::Axis1) == MountTaskTag::AxisStop
           && r.task(MountResource::Axis2) == MountTaskTag::AxisStop;
}

// Parks the mount as the pages do: the park's Go-To ends on the park
// position, the park data is kept and the park watch armed.
void parkAtHome(RulesRig& r)
{
    const int goTos = r.log->count("goto run");
    // The park's end tells the directions last, after the mount reads
    // parked and standing: waited for too, so that no listener the test
    // connects afterwards hears the end (nor is connected as it is told).
    auto told = std::make_shared<std::atomic<int>>(0);
    const auto handle = r.mount->slewDirectionListeners.append([told] { ++*told; });
    r.mount->parkAsync(true);
    r.mount->drainWorker();
    ASSERT_TRUE(r.log->waitFor("goto run", goTos + 1));
    const int before = told->load();
    r.factory->last("goto")->release(CmdRetType_::Ok);
    const bool ended = pollUntil(
        [&] { return told->load() > before && r.mount->parked() && !r.mount->slewingTo() && standing(r); });
    r.mount->slewDirectionListeners.remove(handle);
    ASSERT_TRUE(ended);
}

// The commands that move an axis (a stop does not).
std::size_t motionCommands(const FakeMountAxis& axis)
{
    std::size_t n = 0;
    for (const char* op : {FakeMountAxis::kSlew, FakeMountAxis::kSlewTo, FakeMountAxis::kSlewToSlew,
                           FakeMountAxis::kSetPosition})
        n += axis.calls(op).size();
    return n;
}

// Holds the fake axis in the command that sends `speed` until released; the
// test sees it in flight.
class SlewHold {
public:
    SlewHold(FakeMountAxis& axis, double speed) : axis_(axis)
    {
        axis.onCall = [this, speed](const FakeMountAxis::Call& c) {
            if (c.op != FakeMountAxis::kSlew || c.arg != speed)
                return;
            std::unique_lock<std::mutex> lock(mutex_);
            inFlight_ = true;
            cv_.notify_all();
            cv_.wait(lock, [this] { return released_; });
        };
    }
    // Call once no command is in flight any more.
    ~SlewHold()
    {
        release();
        axis_.onCall = nullptr;
    }
    bool inFlight()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return inFlight_;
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
    bool inFlight_ = false;
    bool released_ = false;
};

}  // namespace

// On an altazimuth mount tracking takes both axes, so whether an axis goes
// back to tracking depends on the other one; that choice is made where it
// is checked, under the lock every start takes. A hand slew that takes the
// other axis just as a Go-To ends keeps it, and this axis stands (it is not
// left held by the ended Go-To); tracking resumes over both once the slew
// is stopped. A stop of one axis never pushes out a hand slew that took the
// other. A Go-To's end hands both axes to tracking at once, stopping
// neither.
TEST(MountMotionGate, AnAltazimuthAxisReturnsToTrackingOnlyWhereTheOtherAxisAllowsIt)
{
    {
        SCOPED_TRACE("a hand slew takes axis 2 as a Go-To ends");
        RulesRig r(MountMode_::AZ);
        r.mount->setTrackingEnabled(true);
        ASSERT_TRUE(pollUntil([&] { return r.mount->realTracking(); }));
        ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
        ASSERT_TRUE(r.log->waitFor("goto run"));
        std::atomic<bool> slewed{false};
        // The Go-To's end makes its tracking task, then starts it.
        r.factory->setOnMake([&](const std::string& made) {
            if (made == "track" && !slewed.exchange(true))
                r.mount->slewAxisAsync(AXIS2, 0.01);
        });
        r.factory->last("goto")->release(CmdRetType_::Ok);
        ASSERT_TRUE(pollUntil([&] { return slewed.load() && !r.mount->slewingTo(); }));
        ASSERT_TRUE(r.log->waitFor("slew run"));
        r.factory->setOnMake(nullptr);
        ASSERT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == MountTaskTag::AxisStop; }));
        EXPECT_EQ(r.task(MountResource::Axis2), MountTaskTag::AxisSlew);
        EXPECT_TRUE(r.mount->trackingEnabled());

        // The hand slew stopped: tracking takes both axes again.
        r.mount->stopAxisAsync(AXIS2);
        ASSERT_TRUE(pollUntil([&] {
            return r.task(MountResource::Axis1) == MountTaskTag::Tracking
                   && r.task(MountResource::Axis2) == MountTaskTag::Tracking;
        }));
        EXPECT_TRUE(r.mount->realTracking());
    }
    {
        SCOPED_TRACE("axis 1 stopped as a hand slew takes axis 2");
        RulesRig r(MountMode_::AZ);
        r.mount->setTrackingEnabled(true);
        ASSERT_TRUE(pollUntil([&] { return r.mount->realTracking(); }));
        ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, 0.01));
        ASSERT_TRUE(r.log->waitFor("slew run"));
        std::atomic<bool> slewed{false};
        r.factory->setOnMake([&](const std::string& made) {
            if (made == "track" && !slewed.exchange(true))
                r.mount->slewAxisAsync(AXIS2, -0.01);
        });
        r.mount->stopAxisAsync(AXIS1);
        ASSERT_TRUE(slewed.load());
        r.factory->setOnMake(nullptr);
        ASSERT_TRUE(r.log->waitFor("slew run", 2));
        ASSERT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == MountTaskTag::AxisStop; }));
        EXPECT_EQ(r.task(MountResource::Axis2), MountTaskTag::AxisSlew);
        EXPECT_EQ(r.mount->manualSlewDirection(AXIS2), -1);
        // The first hand slew was stopped; the second runs on.
        EXPECT_FALSE(r.log->waitFor("slew ran", 2, milliseconds(100)));
    }
    {
        SCOPED_TRACE("a Go-To ends with tracking on");
        RulesRig r(MountMode_::AZ);
        r.mount->setTrackingEnabled(true);
        ASSERT_TRUE(r.log->waitFor("track ran"));
        ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
        ASSERT_TRUE(r.log->waitFor("goto run"));
        const int stops = r.log->count("stop run");
        const int tracked = r.log->count("track run");
        r.factory->last("goto")->release(CmdRetType_::Ok);
        ASSERT_TRUE(pollUntil([&] {
            return !r.mount->slewingTo() && r.task(MountResource::Axis1) == MountTaskTag::Tracking
                   && r.task(MountResource::Axis2) == MountTaskTag::Tracking;
        }));
        ASSERT_TRUE(r.log->waitFor("track ran", tracked + 1));
        EXPECT_FALSE(r.log->waitFor("track run", tracked + 2, milliseconds(100)));
        EXPECT_EQ(r.log->count("stop run"), stops);
    }
}

// Tracking is turned on only by a run that ended Ok, and an end never
// starts it on a parked mount, where it would move the mount out of its
// park. A stopped auto-alignment leaves the axes standing and tracking off,
// whatever stopped it, parked or not; one that ended Ok tracks, except on a
// parked mount. A Go-To on a parked mount that ends Ok although a stop came
// (it found the mount where it asked, with its last command in flight)
// leaves the axes to the stop.
TEST(MountMotionGate, AnEndOnAParkedMountNeverStartsTracking)
{
    struct Case {
        std::string what;
        bool parked;
        const char* task;  // the motion that ends
        const Stop* stop;  // what ends it; none: it ends Ok
        bool tracks;
    };
    std::vector<Case> cases;
    for (const bool parked : {true, false}) {
        const std::string where = parked ? "parked, " : "not parked, ";
        for (const Stop& stop : everyStop()) {
            // A park of a mount not parked is a Go-To of its own.
            if (stop.stopsAnyMotion && (parked || std::string(stop.what) != "park"))
                cases.push_back({where + "auto-alignment, " + stop.what, parked, "align", &stop, false});
        }
        cases.push_back({where + "auto-alignment ends Ok", parked, "align", nullptr, !parked});
    }
    cases.push_back({"parked, a Go-To ends Ok after an abort", true, "goto", &everyStop().front(), false});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The end's last word: the tracking settings told (a Go-To that
        // ended Ok), the auto-alignment over.
        EventLog told;
        RulesRig r;
        if (c.parked)
            parkAtHome(r);
        QObject::connect(r.mount.get(), &IMount::trackingChanged_q, [&told] { told.add("tracking"); });
        QObject::connect(r.mount.get(), &IMount::duringAutoAlignChanged, [&told] { told.add("align"); });
        const int tracked = r.log->count("track run");
        const std::string run = std::string(c.task) + " run";
        const int runs = r.log->count(run);
        const bool goTo = std::string(c.task) == "goto";
        if (goTo) {
            // Its last command in flight: the stop's cancel does not end it.
            r.factory->setOnMake([&r](const std::string& made) {
                if (made == "goto")
                    r.factory->last("goto")->ignoreCancel = true;
            });
            ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
            r.factory->setOnMake(nullptr);
        } else {
            r.mount->autoAlignAsync(3);
        }
        ASSERT_TRUE(r.log->waitFor(run, runs + 1));
        if (c.stop)
            c.stop->stop(*r.mount);
        if (!c.stop || goTo)
            r.factory->last(c.task)->release(CmdRetType_::Ok);
        ASSERT_TRUE(goTo ? told.waitFor("tracking") : told.waitFor("align", 2));
        r.mount->drainWorker();
        if (c.tracks) {
            EXPECT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == MountTaskTag::Tracking; }));
            EXPECT_TRUE(r.mount->trackingEnabled());
            continue;
        }
        EXPECT_TRUE(pollUntil([&] { return standing(r); }));
        EXPECT_EQ(r.log->count("track run"), tracked);
        EXPECT_EQ(r.mount->parked(), c.parked);
        if (!goTo && c.stop) {
            EXPECT_FALSE(r.mount->trackingEnabled());
        }
    }
}

// On a parked mount a stop of one axis ends what holds the axes without a
// motion command and keeps the park, on either kind of mount and for either
// axis: a trail (a client's upload that has not moved yet) is ended rather
// than sent a zero speed, and with tracking on, the end of a Go-To started
// there hands neither axis to tracking, which would move the mount.
TEST(MountMotionGate, AOneAxisStopOnAParkedMountSendsNoMotionAndKeepsThePark)
{
    struct Case {
        const char* what;
        MountMode_::E mode;
        bool trail;
    };
    const Case cases[] = {
        {"equatorial, a trail", MountMode_::EQ, true},
        {"altazimuth, a trail", MountMode_::AZ, true},
        {"equatorial, tracking on, a Go-To", MountMode_::EQ, false},
        {"altazimuth, tracking on, a Go-To", MountMode_::AZ, false},
    };
    const struct {
        const char* what;
        std::function<void(Mount&, AXISID)> stop;
    } stops[] = {
        {"the pages' axis stop", [](Mount& m, AXISID a) { m.stopAxisAsync(a); }},
        {"a client's rate 0", [](Mount& m, AXISID a) { m.moveAxis(a, 0.0); }},
    };
    for (const Case& c : cases) {
        for (const auto& stop : stops) {
            for (const AXISID stopped : {AXIS1, AXIS2}) {
                SCOPED_TRACE(testing::Message() << c.what << "; " << stop.what << " of axis " << stopped + 1);
                auto axis = std::make_shared<FakeMountAxis>(MountWorld().clock);
                RulesRig r(c.mode, std::make_shared<TrailCommand>(), axis);
                parkAtHome(r);
                if (c.trail) {
                    ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailFor(r)));
                    ASSERT_TRUE(r.log->waitFor("trail run"));
                } else {
                    r.mount->setTrackingEnabled(true);
                    ASSERT_TRUE(pollUntil([&] { return r.mount->realTracking(); }));
                    const int goTos = r.log->count("goto run");
                    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
                    ASSERT_TRUE(r.log->waitFor("goto run", goTos + 1));
                }
                const std::size_t motions = motionCommands(*axis);
                const int tracked = r.log->count("track run");

                stop.stop(*r.mount, stopped);
                ASSERT_TRUE(pollUntil([&] { return !r.mount->slewingTo() && standing(r); }));
                r.mount->drainWorker();
                EXPECT_EQ(motionCommands(*axis), motions);
                EXPECT_EQ(r.log->count("track run"), tracked);
                EXPECT_TRUE(r.mount->parked());
                EXPECT_FALSE(r.mount->trailPointsTracking());
            }
        }
    }
}

namespace {

// A client's trail waiting for the axes behind a Go-To that a pausing
// controller holds (it ignores its cancel): that Go-To, for the test to let
// go; null when the mount was not brought there.
std::shared_ptr<FakeMountTask> trailWaitingBehindAGoTo(RulesRig& r)
{
    if (!r.mount->slewToAsync(r.star(TrackingRate::Sidereal)) || !r.log->waitFor("goto run"))
        return nullptr;
    const std::shared_ptr<FakeMountTask> stuck = r.factory->last("goto");
    stuck->ignoreCancel = true;
    if (!r.mount->trackTrailPointsAsync(trailFor(r)) || r.task(MountResource::Axis1) != MountTaskTag::TrailPoints)
        return nullptr;
    return stuck;
}

}  // namespace

// A hand slew asked while a trail waits for the axes (behind a motion that a
// pausing controller holds) is refused: nothing is sent on a trail that has
// not started. A stop, or a Go-To, that then drops the waiting trail wins
// over it and returns at once: it never waits on its caller's thread for an
// exchange with the controller.
TEST(MountMotionGate, AStopThatDropsAWaitingTrailNeverWaitsForTheController)
{
    const double nudge = 0.01;
    const struct {
        const char* what;
        std::function<void(RulesRig&)> stop;
    } stops[] = {
        {"the pages' stop", [](RulesRig& r) { r.mount->abortSlewAsync(); }},
        {"a client's axis stop", [](RulesRig& r) { r.mount->moveAxis(AXIS1, 0.0); }},
        {"a Go-To", [](RulesRig& r) { r.mount->slewToAsync(r.star(TrackingRate::Sidereal)); }},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.what);
        auto axis = std::make_shared<FakeMountAxis>(MountWorld().clock);
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>(), axis);
        const std::shared_ptr<FakeMountTask> stuck = trailWaitingBehindAGoTo(r);
        ASSERT_TRUE(stuck);

        SlewHold controller(*axis, nudge);
        EXPECT_FALSE(r.mount->slewAxisAsync(AXIS1, nudge));
        std::atomic<bool> returned{false};
        std::thread stopping([&] {
            stop.stop(r);
            returned = true;
        });
        EXPECT_TRUE(pollUntil([&] { return returned.load(); }, std::chrono::seconds(5)));
        controller.release();
        stopping.join();
        stuck->release(CmdRetType_::Cancel);
        ASSERT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) != MountTaskTag::TrailPoints; }));
        r.mount->drainWorker();
        EXPECT_TRUE(axis->calls(FakeMountAxis::kSlew, AXIS1).empty());
        EXPECT_FALSE(r.log->has("trail run"));
    }
}

// A press of the pad, or a client's hand slew, while a client's trail waits
// for the axes (behind a Go-To that a pausing controller holds) would drop
// the trail, whose end turns tracking off and stops the second axis: it is
// refused (the protocol answers it as any refused motion) and leaves the
// trail to run once the axes are free, tracking on and neither axis sent
// anything. The same press once the trail runs goes on the trail.
TEST(MountMotionGate, AHandSlewWhileATrailWaitsForTheAxesLeavesTheTrailToRun)
{
    const double nudge = 0.01;
    const struct {
        const char* what;
        std::function<bool(Mount&, AXISID, double)> press;
    } presses[] = {
        // What the pad's slewing control calls.
        {"the pad", [](Mount& m, AXISID a, double v) { return m.slewAxisAsync(a, v); }},
        {"a client's MoveAxis", [](Mount& m, AXISID a, double v) { return m.moveAxis(a, v); }},
    };
    for (const auto& press : presses) {
        for (const AXISID pressed : {AXIS1, AXIS2}) {
            SCOPED_TRACE(testing::Message() << press.what << ", axis " << pressed + 1);
            auto axis = std::make_shared<FakeMountAxis>(MountWorld().clock);
            RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>(), axis);
            r.mount->setTrackingEnabled(true);
            ASSERT_TRUE(pollUntil([&] { return r.mount->realTracking(); }));
            const std::shared_ptr<FakeMountTask> stuck = trailWaitingBehindAGoTo(r);
            ASSERT_TRUE(stuck);
            const int stops = r.log->count("stop run");

            EXPECT_FALSE(press.press(*r.mount, pressed, nudge));
            EXPECT_EQ(r.mount->manualSlewDirection(pressed), 0);
            EXPECT_EQ(r.task(MountResource::Axis1), MountTaskTag::TrailPoints);
            EXPECT_EQ(r.task(MountResource::Axis2), MountTaskTag::TrailPoints);
            EXPECT_TRUE(r.mount->trackingEnabled());

            stuck->release(CmdRetType_::Cancel);
            ASSERT_TRUE(r.log->waitFor("trail run"));
            ASSERT_TRUE(pollUntil([&] { return !r.mount->slewingTo(); }));
            r.mount->drainWorker();
            EXPECT_TRUE(r.mount->trailPointsTracking());
            EXPECT_TRUE(r.mount->trackingEnabled());
            EXPECT_EQ(r.task(MountResource::Axis2), MountTaskTag::TrailPoints);
            EXPECT_EQ(r.log->count("stop run"), stops);
            EXPECT_FALSE(r.log->has("slew run"));
            EXPECT_TRUE(axis->calls(FakeMountAxis::kSlew).empty());

            EXPECT_TRUE(press.press(*r.mount, pressed, nudge));
            r.mount->drainWorker();
            const std::vector<FakeMountAxis::Call> sent = axis->calls(FakeMountAxis::kSlew, pressed);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].arg, nudge);
            EXPECT_TRUE(r.mount->trailPointsTracking());
            EXPECT_FALSE(r.log->has("trail ran"));
        }
    }
    {
        SCOPED_TRACE("the trail starts as the press is taken");
        auto axis = std::make_shared<FakeMountAxis>(MountWorld().clock);
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>(), axis);
        const std::shared_ptr<FakeMountTask> stuck = trailWaitingBehindAGoTo(r);
        ASSERT_TRUE(stuck);
        // The press found no trail running; the trail starts before the
        // press's own task would.
        r.factory->setOnMake([&](const std::string& made) {
            if (made != "slew")
                return;
            stuck->release(CmdRetType_::Cancel);
            ASSERT_TRUE(r.log->waitFor("trail run"));
        });
        EXPECT_TRUE(r.mount->slewAxisAsync(AXIS1, nudge));
        r.factory->setOnMake(nullptr);
        r.mount->drainWorker();
        const std::vector<FakeMountAxis::Call> sent = axis->calls(FakeMountAxis::kSlew, AXIS1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].arg, nudge);
        EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 1);
        EXPECT_TRUE(r.mount->trailPointsTracking());
        EXPECT_FALSE(r.log->has("slew run"));
    }
}

// A guider's pulse, on either axis, while a client's trail waits for the
// axes (behind a Go-To that a pausing controller holds) would drop the
// trail, whose end turned tracking off, and both axes stood: it is refused
// (the protocol answers it as any refused motion), and the trail runs once
// the axes are free, tracking on. Once the trail runs, which a client
// cannot tell from its waiting, a pulse is refused as well: the trail runs
// on.
TEST(MountMotionGate, APulseWhileATrailWaitsForTheAxesIsRefusedAndTheTrailRuns)
{
    for (const AXISID guided : {AXIS1, AXIS2}) {
        SCOPED_TRACE(testing::Message() << "axis " << guided + 1);
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>());
        r.mount->setTrackingEnabled(true);
        ASSERT_TRUE(pollUntil([&] { return r.mount->realTracking(); }));
        const std::shared_ptr<FakeMountTask> stuck = trailWaitingBehindAGoTo(r);
        ASSERT_TRUE(stuck);

        EXPECT_FALSE(r.mount->pulseGuideAxisAsync(guided, true, 1000));
        EXPECT_EQ(r.task(MountResource::Axis1), MountTaskTag::TrailPoints);
        EXPECT_EQ(r.task(MountResource::Axis2), MountTaskTag::TrailPoints);
        EXPECT_FALSE(r.mount->duringPulseGuide());
        EXPECT_TRUE(r.mount->trackingEnabled());

        stuck->release(CmdRetType_::Cancel);
        ASSERT_TRUE(r.log->waitFor("trail run"));
        ASSERT_TRUE(pollUntil([&] { return !r.mount->slewingTo(); }));
        EXPECT_TRUE(r.mount->trailPointsTracking());
        EXPECT_TRUE(r.mount->trackingEnabled());
        EXPECT_FALSE(r.log->has("pulse run"));

        EXPECT_FALSE(r.mount->pulseGuideAxisAsync(guided, true, 1000));
        EXPECT_TRUE(r.mount->trailPointsTracking());
        EXPECT_EQ(r.task(MountResource::Axis2), MountTaskTag::TrailPoints);
        EXPECT_FALSE(r.log->has("pulse run"));
        EXPECT_FALSE(r.log->has("trail ran"));

        // A stop ends the trail, whose end turns tracking off and stops the
        // first axis; a pulse then guides.
        r.mount->abortSlewAsync();
        ASSERT_TRUE(pollUntil([&] {
            return r.log->has("trail ran") && !r.mount->trackingEnabled()
                   && r.task(MountResource::Axis1) == MountTaskTag::AxisStop;
        }));
        EXPECT_TRUE(r.mount->pulseGuideAxisAsync(guided, true, 1000));
        EXPECT_TRUE(r.log->waitFor("pulse run"));
    }
}

// A trail that never ran (a stop, a Go-To or another trail dropped it while
// it waited for the axes) leaves the tracking setting as it was: only the
// end of a trail that moved the mount turns tracking off.
TEST(MountMotionGate, ATrailThatNeverRanLeavesTheTrackingSetting)
{
    const struct {
        const char* what;
        std::function<void(RulesRig&)> drop;
    } drops[] = {
        {"the pages' stop", [](RulesRig& r) { r.mount->abortSlewAsync(); }},
        {"a client's trail stop", [](RulesRig& r) { r.mount->stopTrailPointsAsync(); }},
        {"a client's axis stop", [](RulesRig& r) { r.mount->moveAxis(AXIS2, 0.0); }},
        {"a Go-To", [](RulesRig& r) { r.mount->slewToAsync(r.star(TrackingRate::Sidereal)); }},
        {"another trail", [](RulesRig& r) { r.mount->trackTrailPointsAsync(trailFor(r)); }},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>());
        r.mount->setTrackingEnabled(true);
        ASSERT_TRUE(pollUntil([&] { return r.mount->realTracking(); }));
        const std::shared_ptr<FakeMountTask> stuck = trailWaitingBehindAGoTo(r);
        ASSERT_TRUE(stuck);
        const std::shared_ptr<FakeMountTask> waiting = r.factory->last("trail");

        drop.drop(r);
        // Dropped, and its end told, on the caller's thread.
        EXPECT_FALSE(r.manager->lastTakenBy(MountResource::Axis2, *waiting));
        EXPECT_TRUE(r.mount->trackingEnabled());
        stuck->release(CmdRetType_::Cancel);
        ASSERT_TRUE(r.log->waitFor("goto ran"));
        EXPECT_TRUE(r.mount->trackingEnabled());
        EXPECT_FALSE(r.log->has("trail ran"));
    }
}

// A hand slew whose task refuses it on its thread (a stop that started no
// task of its own came while it waited for the axis: a trail stop with no
// trail running) hands its axis on like the end of any motion: tracking
// resumes, and the slew is not reported as running.
TEST(MountMotionGate, AHandSlewRefusedOnItsThreadHandsItsAxisOn)
{
    RulesRig r;
    r.mount->setTrackingEnabled(true);
    ASSERT_TRUE(pollUntil([&] { return r.mount->realTracking(); }));
    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
    ASSERT_TRUE(r.log->waitFor("goto run"));
    const std::shared_ptr<FakeMountTask> stuck = r.factory->last("goto");
    stuck->ignoreCancel = true;
    // Waits for the Go-To to let go of axis 1.
    ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, 0.01));
    ASSERT_EQ(r.task(MountResource::Axis1), MountTaskTag::AxisSlew);
    r.mount->stopTrailPointsAsync();
    stuck->release(CmdRetType_::Cancel);
    ASSERT_TRUE(pollUntil([&] { return r.task(MountResource::Axis1) == MountTaskTag::Tracking; }));
    EXPECT_TRUE(r.mount->realTracking());
    EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 0);
    EXPECT_FALSE(r.log->has("slew run"));
}

// A stop while a hand slew is being sent on a trail: the take-back reaches
// the axis before whatever replaced the trail (here a Go-To asked right
// after the stop) sends its first command, because the trail's end waits
// for the hand slew being sent.
TEST(MountMotionGate, WhatReplacesATrailStartsOnlyOnceAHandSlewOnItIsTakenBack)
{
    const double nudge = 0.01;
    auto axis = std::make_shared<FakeMountAxis>(MountWorld().clock);
    RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>(), axis);
    ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailFor(r)));
    ASSERT_TRUE(r.log->waitFor("trail run"));
    SlewHold controller(*axis, nudge);
    ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, nudge));
    ASSERT_TRUE(pollUntil([&] { return controller.inFlight(); }));

    // What the axis had been sent when the Go-To began.
    std::atomic<bool> takenBackFirst{false};
    r.factory->setOnMake([&](const std::string& made) {
        if (made != "goto")
            return;
        r.factory->last("goto")->body = [&] {
            const std::vector<FakeMountAxis::Call> slews = axis->calls(FakeMountAxis::kSlew, AXIS1);
            takenBackFirst = !slews.empty() && slews.back().arg == 0.0;
            return CmdRet(CmdRetType_::Cancel);
        };
    });
    r.mount->abortSlewAsync();
    ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
    r.factory->setOnMake(nullptr);
    EXPECT_FALSE(r.log->waitFor("goto run", 1, milliseconds(300)));
    controller.release();
    ASSERT_TRUE(r.log->waitFor("goto ran"));
    EXPECT_TRUE(takenBackFirst.load());
    EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 0);
}

// A hand slew goes to a trail only while that very trail holds the axis: one
// asked once a Go-To has taken the axes from a trail that has not let go
// yet (a pausing controller holds it) runs as a hand slew of its own, and
// one asked before a stop of its axis is refused, not taken and dropped.
TEST(MountMotionGate, AHandSlewGoesToATrailOnlyWhileItHoldsTheAxisAndNoStopCame)
{
    const double nudge = 0.01;
    {
        SCOPED_TRACE("a Go-To has taken the axes from the trail");
        auto axis = std::make_shared<FakeMountAxis>(MountWorld().clock);
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>(), axis);
        ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailFor(r)));
        ASSERT_TRUE(r.log->waitFor("trail run"));
        const std::shared_ptr<FakeMountTask> trail = r.factory->last("trail");
        trail->ignoreCancel = true;
        ASSERT_TRUE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
        ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, nudge));
        trail->release(CmdRetType_::Cancel);
        ASSERT_TRUE(r.log->waitFor("slew run"));
        r.mount->drainWorker();
        EXPECT_EQ(r.task(MountResource::Axis1), MountTaskTag::AxisSlew);
        EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 1);
        EXPECT_TRUE(axis->calls(FakeMountAxis::kSlew, AXIS1).empty());
    }
    {
        SCOPED_TRACE("asked before a stop of its axis");
        auto axis = std::make_shared<FakeMountAxis>(MountWorld().clock);
        RulesRig r(MountMode_::EQ, std::make_shared<TrailCommand>(), axis);
        ASSERT_TRUE(r.mount->trackTrailPointsAsync(trailFor(r)));
        ASSERT_TRUE(r.log->waitFor("trail run"));
        const MotionGate::Moment asked = r.mount->motionGate().now();
        r.mount->moveAxis(AXIS2, 0.0);
        {
            const MotionGate::AskedAt asArrived(asked);
            EXPECT_FALSE(r.mount->slewAxisAsync(AXIS2, nudge));
        }
        r.mount->drainWorker();
        EXPECT_EQ(r.mount->manualSlewDirection(AXIS2), 0);
        for (const FakeMountAxis::Call& call : axis->calls(FakeMountAxis::kSlew, AXIS2))
            EXPECT_NE(call.arg, nudge);
        EXPECT_TRUE(r.mount->trailPointsTracking());
    }
}

// --- the stops of a connect ---------------------------------------------------

namespace {

const char* const kMountStopped = "The mount was moving when it was connected and has been stopped.";
const char* const kFirstAxisStopped = "The first axis was moving when the mount was connected and has been stopped.";

// An altazimuth mount whose axes both turn when it is connected: the
// connect stops them, the first axis first, before it goes on.
struct MovingAtConnect : RulesRig {
    MovingAtConnect() : RulesRig(MountMode_::AZ, nullptr, nullptr, false)
    {
        axis->axisSlew(AXIS1, 0.01);
        axis->axisSlew(AXIS2, -0.01);
    }
};

}  // namespace

// The user cancels the connect once it started the stop of one axis or of
// both (the cancel comes on the connect's thread, right after that start,
// before it looks at the cancel again): the stops that were made are told
// once the controller took them, in words that name only the axis stopped
// where the cancel left the other one moving.
TEST(MountConnectStops, WhatAConnectStoppedIsToldWhateverACancelLeftOut)
{
    const struct {
        int cancelAfter;  // stops started
        const char* told;
    } cases[] = {{1, kFirstAxisStopped}, {2, kMountStopped}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancelAfter);
        std::atomic<int> stopsMade{0};
        std::atomic<bool> cancelled{false};
        MovingAtConnect r;
        const std::thread::id connecting = std::this_thread::get_id();
        r.factory->setOnMake([&](const std::string& name) {
            if (name == "stop")
                ++stopsMade;
        });
        const auto watch = r.manager->tasksChanged.append([&] {
            if (std::this_thread::get_id() == connecting && stopsMade == c.cancelAfter && !cancelled.exchange(true))
                r.mount->cancelConnect();
        });
        EXPECT_EQ(r.mount->connect().type, CmdRetType_::Cancel);
        r.manager->tasksChanged.remove(watch);
        r.factory->setOnMake(nullptr);
        ASSERT_TRUE(cancelled);
        EXPECT_EQ(stopsMade, c.cancelAfter);

        ASSERT_TRUE(pollUntil([&] { return !r.world.messages->texts().empty(); }));
        EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{c.told});
    }
}

namespace {

// Counts what the task manager reports on the thread `task` ran on: once it
// ran, only its end, after its completion was called.
std::shared_ptr<std::atomic<int>> endsOf(MountTaskManager& manager, std::shared_ptr<FakeMountTask> task)
{
    const auto count = std::make_shared<std::atomic<int>>(0);
    manager.tasksChanged.append([count, task] {
        if (std::this_thread::get_id() == task->ranOn())
            ++*count;
    });
    return count;
}

}  // namespace

// The user cancels the connect while the first axis's stop is on its way to
// the controller (the cancel does not take the command back): the stop is
// told once the controller took it, and not at all when it refused it,
// never as the cancel comes.
TEST(MountConnectStops, AStopOnItsWayAsTheConnectIsCancelledIsToldOnlyOnceTaken)
{
    for (const CmdRetType_::E answer : {CmdRetType_::Ok, CmdRetType_::Nak}) {
        SCOPED_TRACE(answer == CmdRetType_::Ok ? "taken" : "refused");
        MovingAtConnect r;
        r.factory->setStopsWaitForRelease(true);
        // The cancel comes right after the first stop's start, on the
        // connect's thread.
        const auto cancelled = std::make_shared<std::atomic<bool>>(false);
        const auto watch = r.manager->tasksChanged.append(
            [cancelled, mount = r.mount.get(), connecting = std::this_thread::get_id()] {
                if (std::this_thread::get_id() == connecting && !cancelled->exchange(true))
                    mount->cancelConnect();
            });
        EXPECT_EQ(r.mount->connect().type, CmdRetType_::Cancel);
        r.manager->tasksChanged.remove(watch);
        ASSERT_TRUE(*cancelled);
        EXPECT_TRUE(r.world.messages->texts().empty());

        ASSERT_TRUE(r.log->waitFor("stop run"));
        const std::shared_ptr<FakeMountTask> stop = r.factory->last("stop");
        const auto ended = endsOf(*r.manager, stop);
        stop->release(answer);
        ASSERT_TRUE(pollUntil([&] { return *ended > 0; }));
        if (answer == CmdRetType_::Ok)
            EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{kFirstAxisStopped});
        else
            EXPECT_TRUE(r.world.messages->texts().empty());
    }
}

// The first axis's stop ends before the connect starts the second one: the
// stops are told once, for the whole mount, once both were taken.
TEST(MountConnectStops, StopsThatEndOneByOneAreToldOnce)
{
    MovingAtConnect r;
    std::shared_ptr<FakeMountTask> first;
    std::shared_ptr<std::atomic<int>> firstEnded;
    r.factory->setOnMake([&](const std::string& name) {
        if (name != "stop")
            return;
        // The stops stop the axes, the first axis's first: the connect goes
        // on once they stand.
        const std::shared_ptr<FakeMountTask> stop = r.factory->last("stop");
        stop->body = [moving = r.axis, axis = first ? AXIS2 : AXIS1] { return moving->axisStop(axis); };
        if (!first) {
            first = stop;
            firstEnded = endsOf(*r.manager, stop);
        }
    });
    // Right after the first stop's start, on the connect's thread: waits
    // for that stop's end.
    bool waited = false;
    const auto watch = r.manager->tasksChanged.append([&, connecting = std::this_thread::get_id()] {
        if (std::this_thread::get_id() == connecting && first && !waited) {
            waited = true;
            EXPECT_TRUE(pollUntil([&] { return *firstEnded > 0; }));
        }
    });
    EXPECT_TRUE(r.mount->connect().ok());
    r.manager->tasksChanged.remove(watch);
    r.factory->setOnMake(nullptr);
    EXPECT_TRUE(waited);
    EXPECT_EQ(r.log->count("stop ran"), 2);
    EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{kMountStopped});
}

// A stop the controller refuses at a connect is not told as made, whichever
// axis it was for; the connect fails.
TEST(MountConnectStops, AStopTheControllerRefusesIsNotTold)
{
    for (const AXISID refused : {AXIS1, AXIS2}) {
        SCOPED_TRACE(refused == AXIS1 ? "the first axis's stop refused" : "the second axis's stop refused");
        MovingAtConnect r;
        r.factory->setStopResult(refused, CmdRetType_::Nak);
        EXPECT_FALSE(r.mount->connect().ok());
        // The connect ends only once every stop it started has ended.
        EXPECT_TRUE(r.world.messages->texts().empty());
    }
}

// Once the mount heard its controller lost, a task that starts anyway (a
// stop or a motion that passed the mount's own look at the loss a moment
// before it) ends at its first look at its cancel: the controller refuses
// every exchange, and nothing may ask it again and again.
TEST(MountConnectStops, ATaskStartedAfterTheLossEndsOnItsCancel)
{
    RulesRig r(MountMode_::EQ, nullptr, nullptr, true, true);
    ASSERT_TRUE(r.loseController());
    const auto late = std::make_shared<FakeMountTask>("late", MountTaskTag::AxisStop,
                                                      std::set<MountResource>{MountResource::Axis1},
                                                      r.world.cancellable, r.log);
    auto ended = std::make_shared<std::atomic<int>>(-1);
    r.manager->start(late, nullptr, [ended](CmdRet ret) { *ended = static_cast<int>(ret.type); });
    EXPECT_TRUE(pollUntil([&] { return ended->load() >= 0; })) << "the task went on after the loss";
    EXPECT_EQ(ended->load(), static_cast<int>(CmdRetType_::Cancel));
    EXPECT_TRUE(late->wasCancelled());
    late->release(CmdRetType_::Ok);
}

// Letting go of the mount (the application's end, a Disconnect) ends every
// motion only the application would end as its own end would, from the
// task that holds each axis, and leaves what the controller keeps or ends
// by itself: by the time it returns, what it started and what the ends it
// caused started have run. No motion starts on the mount from then on.
TEST(MountLetGo, EndsWhatOnlyTheApplicationWouldEndAndLeavesTheRest)
{
    const std::uint32_t stop = MountTaskTag::AxisStop;
    const std::uint32_t track = MountTaskTag::Tracking;
    const struct {
        const char* what;
        MountMode_::E mode;
        bool tracking;
        std::function<bool(RulesRig&)> start;  // the motion; none: tracking alone
        const char* task;                      // its fake task, while it runs
        std::uint32_t axis1, axis2;            // what holds each axis after
        // Whether a tracking task ran since the let-go began; either, where
        // the motion's own end may drop it before it runs.
        std::optional<bool> newTracking;
        bool trackingAfter;
    } cases[] = {
        {"a hand slew, tracking off", MountMode_::EQ, false,
         [](RulesRig& r) { return r.mount->slewAxisAsync(AXIS1, 0.01); }, "slew", stop, stop, false, false},
        {"a hand slew, tracking on", MountMode_::EQ, true,
         [](RulesRig& r) { return r.mount->slewAxisAsync(AXIS1, 0.01); }, "slew", track, stop, true, true},
        {"a client's slew of the second axis", MountMode_::EQ, true,
         [](RulesRig& r) { return r.mount->moveAxis(AXIS2, -0.01); }, "slew", track, stop, false, true},
        {"a guide pulse", MountMode_::EQ, true,
         [](RulesRig& r) { return r.mount->pulseGuideAxisAsync(AXIS1, true, 5000); }, "pulse", track, stop, true,
         true},
        // Its end turns tracking off, as always.
        {"a trail", MountMode_::EQ, true, [](RulesRig& r) { return r.mount->trackTrailPointsAsync(trailFor(r)); },
         "trail", stop, stop, std::nullopt, false},
        {"an auto-home", MountMode_::EQ, true,
         [](RulesRig& r) {
             r.mount->autoHomeAsync(0);
             return true;
         },
         "home", stop, stop, std::nullopt, false},
        {"altazimuth tracking", MountMode_::AZ, true, nullptr, nullptr, stop, stop, false, false},
        {"equatorial tracking", MountMode_::EQ, true, nullptr, nullptr, track, stop, false, true},
        {"a Go-To", MountMode_::EQ, false,
         [](RulesRig& r) { return r.mount->slewToAsync(r.star(TrackingRate::Sidereal)); }, "goto",
         MountTaskTag::SlewTo, MountTaskTag::SlewTo, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RulesRig r(c.mode);
        if (c.tracking) {
            r.mount->setTrackingEnabled(true);
            ASSERT_TRUE(r.log->waitFor("track ran"));
        }
        if (c.start) {
            ASSERT_TRUE(c.start(r));
            ASSERT_TRUE(r.log->waitFor(std::string(c.task) + " run"));
        }
        const int trackingBefore = r.log->count("track run");

        EXPECT_TRUE(r.mount->letGo(LetGoBound::fixed(milliseconds(10000))));
        EXPECT_EQ(mountTaskTagText(r.task(MountResource::Axis1)), mountTaskTagText(c.axis1));
        EXPECT_EQ(mountTaskTagText(r.task(MountResource::Axis2)), mountTaskTagText(c.axis2));
        if (c.newTracking)
            EXPECT_EQ(r.log->count("track run") > trackingBefore, *c.newTracking);
        EXPECT_EQ(r.mount->trackingEnabled(), c.trackingAfter);
        if (c.start) {
            // A Go-To's leg goes on; the other motions have ended.
            const bool goTo = c.axis1 == MountTaskTag::SlewTo;
            EXPECT_EQ(r.log->has(std::string(c.task) + " ran"), !goTo);
        }

        // Nothing moves the mount from then on; a stop still counts.
        const int tracking = r.log->count("track run");
        const int slews = r.log->count("slew run");
        EXPECT_FALSE(r.mount->slewAxisAsync(AXIS1, 0.01));
        EXPECT_FALSE(r.mount->moveAxis(AXIS2, 0.01));
        EXPECT_FALSE(r.mount->pulseGuideAxisAsync(AXIS1, true, 1000));
        EXPECT_FALSE(r.mount->slewToAsync(r.star(TrackingRate::Sidereal)));
        r.mount->setTrackingEnabled(true);
        if (c.mode == MountMode_::AZ) {
            EXPECT_FALSE(r.mount->trackingEnabled()) << "only this application keeps it right";
            EXPECT_EQ(r.log->count("track run"), tracking);
        }
        EXPECT_EQ(r.log->count("slew run"), slews);
        r.mount->abortSlewAsync();
        EXPECT_TRUE(r.mount->motionGate().closed());
    }
}

// What the let-go's wait covers, as it asks its bound: each stop the link
// carries for it, its own and each one already on its way as it began (sent,
// or still waiting for its axis behind the last exchange of the motion it
// ends), and each other exchange: an axis's return to tracking after its
// stop, the clearing of a trail the controller follows.
TEST(MountLetGo, TheWaitCoversEveryExchangeTheLinkCarriesForIt)
{
    const auto slewOf = [](AXISID axis) {
        return [axis](RulesRig& r) {
            const int slews = r.log->count("slew run");
            return r.mount->slewAxisAsync(axis, 0.01) && r.log->waitFor("slew run", slews + 1);
        };
    };
    const struct {
        const char* what;
        MountMode_::E mode;
        bool tracking;
        bool trailCommand;  // the controller follows trails on its own
        std::function<bool(RulesRig&)> before;        // as the let-go begins; none: tracking alone
        std::function<void(RulesRig&)> afterCounted;  // lets what holds the link up go on
        LetGoBound::Ends ends;
    } cases[] = {
        {"a hand slew", MountMode_::EQ, false, false, slewOf(AXIS1), nullptr, {1, 0}},
        {"a hand slew that goes back to tracking", MountMode_::EQ, true, false, slewOf(AXIS1), nullptr, {1, 1}},
        {"hand slews of both axes", MountMode_::EQ, false, false,
         [slewOf](RulesRig& r) { return slewOf(AXIS1)(r) && slewOf(AXIS2)(r); }, nullptr, {2, 0}},
        {"a hand slew of the second axis, tracking on", MountMode_::EQ, true, false, slewOf(AXIS2), nullptr, {1, 0}},
        {"a stop sent as it begins", MountMode_::EQ, false, false,
         [slewOf](RulesRig& r) {
             if (!slewOf(AXIS1)(r))
                 return false;
             const int stops = r.log->count("stop run");
             r.factory->setStopsWaitForRelease(true);
             r.mount->stopAxisAsync(AXIS1);
             return r.log->waitFor("stop run", stops + 1);
         },
         [](RulesRig& r) { r.factory->releaseStops(CmdRetType_::Ok); }, {1, 0}},
        {"a stop waiting for its axis as it begins", MountMode_::EQ, false, false,
         [slewOf](RulesRig& r) {
             // The slew's last exchange is under way: it ends only when the
             // test lets it, whatever cancels it.
             r.factory->setOnMake([factory = r.factory.get()](const std::string& name) {
                 if (name == "slew")
                     factory->last(name)->ignoreCancel = true;
             });
             const bool slewing = slewOf(AXIS1)(r);
             r.factory->setOnMake(nullptr);
             const int stops = r.log->count("stop run");
             const std::shared_ptr<FakeMountTask> before = r.factory->last("stop");
             r.mount->stopAxisAsync(AXIS1);
             // Made, and waiting: it runs only once the slew has ended.
             return slewing && r.factory->last("stop") != before && r.log->count("stop run") == stops;
         },
         [](RulesRig& r) { r.factory->last("slew")->release(CmdRetType_::Cancel); }, {1, 0}},
        {"a trail the controller follows", MountMode_::EQ, false, true,
         [](RulesRig& r) { return r.mount->trackTrailPointsAsync(trailFor(r)) && r.log->waitFor("trail run"); },
         nullptr, {2, 1}},
        {"altazimuth tracking", MountMode_::AZ, true, false, nullptr, nullptr, {2, 0}},
        {"equatorial tracking", MountMode_::EQ, true, false, nullptr, nullptr, {0, 0}},
        {"a Go-To", MountMode_::EQ, false, false,
         [](RulesRig& r) {
             return r.mount->slewToAsync(r.star(TrackingRate::Sidereal)) && r.log->waitFor("goto run");
         },
         nullptr, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RulesRig r(c.mode, c.trailCommand ? std::make_shared<TrailCommand>() : nullptr);
        if (c.tracking) {
            r.mount->setTrackingEnabled(true);
            ASSERT_TRUE(r.log->waitFor("track ran"));
        }
        if (c.before) {
            ASSERT_TRUE(c.before(r));
        }

        struct Asked {
            std::mutex mutex;
            std::vector<LetGoBound::Ends> ends;
        };
        const auto asked = std::make_shared<Asked>();
        LetGoBound bound;
        bound.forEnds = [asked](LetGoBound::Ends ends) {
            std::lock_guard<std::mutex> lock(asked->mutex);
            asked->ends.push_back(ends);
            return std::chrono::milliseconds(std::chrono::minutes(1));
        };
        bound.longest = std::chrono::minutes(2);
        const std::shared_ptr<Mount> mount = r.mount;
        auto letGo = std::async(std::launch::async, [mount, bound] { return mount->letGo(bound); });
        const auto askedEnds = [asked] {
            std::lock_guard<std::mutex> lock(asked->mutex);
            return asked->ends;
        };
        ASSERT_TRUE(pollUntil([&] { return !askedEnds().empty(); })) << "the wait never asked its bound";
        if (c.afterCounted)
            c.afterCounted(r);
        EXPECT_TRUE(letGo.get());
        for (const LetGoBound::Ends& e : askedEnds()) {
            EXPECT_EQ(e.stops, c.ends.stops) << "stops";
            EXPECT_EQ(e.others, c.ends.others) << "other exchanges";
        }
    }
}

// The let-go's wait for the controller is counted from its first stop's
// going out: a stop held up on its way to the link (behind a frame that may
// not make way for it) is waited for however long that takes (only the
// longest wait holds meanwhile), and once it has gone out the wait ends
// its bound after that, whenever the stop's reply comes.
TEST(MountLetGo, TheWaitIsCountedFromTheFirstStopsGoingOut)
{
    using std::chrono::steady_clock;
    RulesRig r;
    ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, 0.01));
    ASSERT_TRUE(r.log->waitFor("slew run"));
    constexpr milliseconds kBound{30000};
    struct Out {
        std::mutex mutex;
        steady_clock::time_point at;
    };
    const auto out = std::make_shared<Out>();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    r.factory->setStopBody([axis = r.axis, manager = r.manager, released, out] {
        released.wait();
        // Out strictly after the let-go began.
        const steady_clock::time_point ran = steady_clock::now();
        while (steady_clock::now() <= ran) {
        }
        {
            std::lock_guard<std::mutex> lock(out->mutex);
            out->at = steady_clock::now();
        }
        axis->stopGoesOut();
        // The reply comes only once the wait has asked its deadline again
        // since the stop went out.
        manager->markAndWake();
        pollUntil([&] { return manager->askedAfterMark(); });
        return CmdRet(CmdRetType_::Ok);
    });
    LetGoBound bound;
    bound.forEnds = [kBound](LetGoBound::Ends) { return kBound; };
    bound.longest = std::chrono::minutes(2);
    const std::shared_ptr<Mount> mount = r.mount;
    auto letGo = std::async(std::launch::async, [mount, bound] { return mount->letGo(bound); });
    // The stop goes out once the wait has begun.
    ASSERT_TRUE(pollUntil([&] { return !r.manager->asks().empty(); }));
    release.set_value();
    EXPECT_TRUE(letGo.get());
    EXPECT_TRUE(r.manager->askedAfterMark());
    steady_clock::time_point wentOut;
    {
        std::lock_guard<std::mutex> lock(out->mutex);
        wentOut = out->at;
    }
    for (const WaitWatchingManager::Ask& a : r.manager->asks())
        EXPECT_GE(a.deadline, wentOut + kBound)
            << (a.afterMark ? "after" : "before") << " the stop went out: the wait would end "
            << std::chrono::duration_cast<milliseconds>(wentOut + kBound - a.deadline).count()
            << " ms before its bound from the stop's going out";
}

// A controller that does not take the stops holds the let-go up only for
// its bound; a second let-go (the end, while a Disconnect lets go) waits
// for the same stops.
TEST(MountLetGo, AStopNotTakenHoldsItUpOnlyForItsBound)
{
    RulesRig r;
    ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, 0.01));
    ASSERT_TRUE(r.log->waitFor("slew run"));
    const int stops = r.log->count("stop run");
    r.factory->setStopsWaitForRelease(true);
    EXPECT_FALSE(r.mount->letGo(LetGoBound::fixed(milliseconds(50))));
    EXPECT_TRUE(r.log->waitFor("stop run", stops + 1));
    EXPECT_FALSE(r.mount->letGo(LetGoBound::fixed(milliseconds(50))));
    r.factory->releaseStops(CmdRetType_::Ok);
    EXPECT_TRUE(r.mount->letGo(LetGoBound::fixed(milliseconds(10000))));
    EXPECT_EQ(r.log->count("stop run"), stops + 1);
}

// A stop counts as taken only on its own reply. The let-go is not taken when
// a cancel ended a stop it waited for (its own, or one on its way as it
// began), however soon its wait then saw only what it leaves running, and
// it says which stop; a later let-go judges the same stops. Stops the
// controller took make it taken.
TEST(MountLetGo, IsTakenOnlyWhenEachStopItWaitedForEndedOnItsOwnReply)
{
    const struct {
        const char* what;
        bool underWay;  // a stop of the first axis already on its way as it begins
        CmdRetType_::E stopEnds;
        bool taken;
        const char* told;
    } cases[] = {
        {"its own stop taken", false, CmdRetType_::Ok, true, "1 axes ended, the controller took it"},
        {"its own stop cancelled", false, CmdRetType_::Cancel, false,
         "1 axes ended, not taken: the first axis's stop ended without its reply (Operation canceled)"},
        {"a stop on its way cancelled", true, CmdRetType_::Cancel, false,
         "0 axes ended, not taken: the first axis's stop ended without its reply (Operation canceled)"},
        {"a stop on its way taken", true, CmdRetType_::Ok, true, "0 axes ended, the controller took it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RulesRig r;
        ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, 0.01));
        ASSERT_TRUE(r.log->waitFor("slew run"));
        const int stops = r.log->count("stop run");
        r.factory->setStopsWaitForRelease(true);
        if (c.underWay) {
            r.mount->stopAxisAsync(AXIS1);
            ASSERT_TRUE(r.log->waitFor("stop run", stops + 1));
        }
        Telk::Test::LogCapture log;
        const std::shared_ptr<Mount> mount = r.mount;
        auto letGo = std::async(std::launch::async,
                                [mount] { return mount->letGo(LetGoBound::fixed(std::chrono::minutes(2))); });
        // The stop runs and the wait has begun.
        ASSERT_TRUE(r.log->waitFor("stop run", stops + 1));
        ASSERT_TRUE(pollUntil([&] { return !r.manager->asks().empty(); }));
        r.factory->releaseStops(c.stopEnds);
        EXPECT_EQ(letGo.get(), c.taken);
        EXPECT_TRUE(log.contains(std::string("Mount let go: ") + c.told)) << c.told;
        EXPECT_FALSE(log.contains("the controller was lost")) << "no controller was lost";
        EXPECT_EQ(r.mount->letGo(LetGoBound::fixed(milliseconds(50))), c.taken) << "a later let-go";
        EXPECT_EQ(r.log->count("stop run"), stops + 1);
    }
}

// A let-go judges each axis by its last stop. A later stop of the axis (a
// key let go while the let-go waits) drops the let-go's own stop while it
// waits for the axis behind a motion's last exchange, or cancels it while it
// runs: the controller taking the later one covers the axis, and the let-go
// is taken. A later stop not taken (refused, or dropped by the cancel of the
// controller's loss) leaves the axis not taken, whatever the stop before it
// did; so does the loss dropping the let-go's own stop as it waits, which
// never went out. A later let-go judges the same.
TEST(MountLetGo, JudgesEachAxisByItsLastStop)
{
    enum class Later { None, DropsItAsItWaits, CancelsItAsItRuns };
    const std::string canceled = "the first axis's stop ended without its reply (Operation canceled)";
    const std::string lost = "; the controller was lost";
    const struct {
        const char* what;
        Later later;
        // How the let-go's own stop ends, where it ran.
        CmdRetType_::E ownEnds;
        // How the last stop ends; none: the controller is lost while it
        // waits for the axis.
        std::optional<CmdRetType_::E> lastEnds;
        bool taken;
        std::string told;
    } cases[] = {
        {"its own stop dropped by the controller's loss as it waits", Later::None, CmdRetType_::Ok, std::nullopt,
         false, "not taken: " + canceled + lost},
        {"a later stop taken drops it as it waits", Later::DropsItAsItWaits, CmdRetType_::Ok, CmdRetType_::Ok, true,
         "the controller took it"},
        {"a later stop taken cancels it as it runs", Later::CancelsItAsItRuns, CmdRetType_::Cancel, CmdRetType_::Ok,
         true, "the controller took it"},
        {"a later stop refused drops it as it waits", Later::DropsItAsItWaits, CmdRetType_::Ok, CmdRetType_::Nak,
         false, "not taken: the first axis's stop ended without its reply (Negative response)"},
        {"a later stop refused cancels it as it runs, and it is taken", Later::CancelsItAsItRuns, CmdRetType_::Ok,
         CmdRetType_::Nak, false, "not taken: the first axis's stop ended without its reply (Negative response)"},
        {"a later stop dropped by the controller's loss drops it as it waits", Later::DropsItAsItWaits,
         CmdRetType_::Ok, std::nullopt, false, "not taken: " + canceled + lost},
        {"a later stop dropped by the controller's loss cancels it as it runs, and it is taken",
         Later::CancelsItAsItRuns, CmdRetType_::Ok, std::nullopt, false, "not taken: " + canceled + lost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RulesRig r(MountMode_::EQ, nullptr, nullptr, true, true);
        // The first axis's stops, as they are made (an end's idle rule makes
        // one it may not start); the slew's last exchange is under way, and
        // ends only when the test lets it, whatever cancels it.
        struct Stops {
            std::mutex mutex;
            std::vector<std::shared_ptr<FakeMountTask>> made;
        };
        const auto stops = std::make_shared<Stops>();
        r.factory->setOnMake([factory = r.factory.get(), stops](const std::string& name) {
            const std::shared_ptr<FakeMountTask> t = factory->last(name);
            if (name == "slew")
                t->ignoreCancel = true;
            if (name == "stop" && t->requiredResources().count(MountResource::Axis1)) {
                std::lock_guard<std::mutex> lock(stops->mutex);
                stops->made.push_back(t);
            }
        });
        const auto firstAxisStops = [stops] {
            std::lock_guard<std::mutex> lock(stops->mutex);
            return stops->made;
        };
        ASSERT_TRUE(r.mount->slewAxisAsync(AXIS1, 0.01));
        ASSERT_TRUE(r.log->waitFor("slew run"));
        const std::shared_ptr<FakeMountTask> slew = r.factory->last("slew");
        r.factory->setStopsWaitForRelease(true);
        const int stopRuns = r.log->count("stop run");

        Telk::Test::LogCapture log;
        const std::shared_ptr<Mount> mount = r.mount;
        auto letGo = std::async(std::launch::async,
                                [mount] { return mount->letGo(LetGoBound::fixed(std::chrono::minutes(2))); });
        // Its stop waits for the axis, and the wait has begun.
        ASSERT_TRUE(pollUntil([&] { return !r.manager->asks().empty(); }));
        ASSERT_EQ(firstAxisStops().size(), 1u);
        const std::shared_ptr<FakeMountTask> own = firstAxisStops().front();
        if (c.later == Later::CancelsItAsItRuns) {
            slew->release(CmdRetType_::Cancel);
            ASSERT_TRUE(r.log->waitFor("stop run", stopRuns + 1));
        }
        std::shared_ptr<FakeMountTask> last = own;
        if (c.later != Later::None) {
            const std::size_t made = firstAxisStops().size();
            r.mount->stopAxisAsync(AXIS1);
            ASSERT_EQ(firstAxisStops().size(), made + 1);
            last = firstAxisStops().back();
        }
        // The last stop still waits for the axis.
        if (!c.lastEnds)
            ASSERT_TRUE(r.loseController());
        // What held it up ends.
        if (c.later == Later::CancelsItAsItRuns)
            own->release(c.ownEnds);
        else
            slew->release(CmdRetType_::Cancel);
        if (c.lastEnds) {
            ASSERT_TRUE(r.log->waitFor("stop run", stopRuns + (c.later == Later::CancelsItAsItRuns ? 2 : 1)));
            last->release(*c.lastEnds);
        }
        EXPECT_EQ(letGo.get(), c.taken);
        EXPECT_TRUE(log.contains("Mount let go: 1 axes ended, " + c.told)) << c.told;
        // A stop dropped as it waited never ran; one that ran was cancelled
        // by the later one.
        const bool ownRan = c.later == Later::CancelsItAsItRuns;
        EXPECT_EQ(r.log->count("stop run"), stopRuns + (ownRan ? 1 : 0) + (c.lastEnds ? 1 : 0));
        if (ownRan)
            EXPECT_TRUE(own->wasCancelled());
        EXPECT_EQ(r.mount->letGo(LetGoBound::fixed(milliseconds(50))), c.taken) << "a later let-go";
        r.factory->releaseStops(CmdRetType_::Ok);
    }
}
