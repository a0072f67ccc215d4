/*
 * Runs real mount tasks (tracking, slew, stop, pulse guide, periodic position reads and trail
 * following) against the emulated mount axis, driven by a fake clock. EmulatedMount wires one
 * clock and one cancellable into the emulator axis, the axis routines and the task manager, so
 * that they all share that time. runToEnd starts a task through the manager and blocks until the
 * completion callback logs its name. The tests then advance the clock and read positions back from
 * the emulator to check what each task left the axes doing.
 */
#include <gtest/gtest.h>

#include "astro/location/Location2.h"
#include "common/MemoryKVStore.h"
#include "link/emulator/EmulatorMountAxis.h"
#include "link/protocol/AxisMotionConstants.h"
#include "mount/axis/MountAxisUtil.h"
#include "mount/fakes/EventLog.h"
#include "mount/fakes/FakeTelkMCommand.h"
#include "mount/fakes/FakeTrailPoints.h"
#include "mount/fakes/VirtualTCCancellable.h"
#include "mount/tasks/AxisSlewTask.h"
#include "mount/tasks/AxisStopTask.h"
#include "mount/tasks/EQTrackingTask.h"
#include "mount/tasks/MountTaskManager.h"
#include "mount/tasks/PeriodicPositionReadTask.h"
#include "mount/tasks/PulseGuideTask.h"
#include "mount/tasks/TrailPointsTask.h"
#include "mount/trail/TrailPointsSender_Emulator.h"
#include "pointing/store/PerMountData.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::AxisMotion::kSiderealRateRps;

namespace {

// The emulated mount's axes driven by the task manager, all in virtual time.
struct EmulatedMount {
    EmulatedMount()
    {
        // Gives the shared location a latitude of 0.9 rad, then reads the emulated axes once and
        // expects that read to succeed, all before any task runs.
        CLocation l;
        l.latitudeRad = 0.9;
        location->setLocation(l);
        EXPECT_TRUE(axis->initRead(false).ok());
    }

    // Starts the task and waits for its end; the task's result.
    CmdRet runToEnd(std::shared_ptr<IMountTask> task)
    {
        // Each run gets a fresh name ("task1", "task2", …), so waitFor matches this run's
        // completion and not an earlier run's.
        const std::string name = "task" + std::to_string(++started);
        manager.start(std::move(task), nullptr, [this, name](CmdRet r) {
            results.push_back(r);
            log.add(name + " done");
        });
        EXPECT_TRUE(log.waitFor(name + " done"));
        // Runs are strictly one after another, so the last pushed result is the one from this
        // run's callback.
        return results.back();
    }
    // Reads the emulator afresh rather than using a cached reading; value() requires that read to
    // succeed.
    double position(AXISID a) { return axis->updateAxisPosition(a).value().position; }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(1700000000000LL);
    std::shared_ptr<VirtualTCCancellable> cancellable = std::make_shared<VirtualTCCancellable>(clock);
    std::shared_ptr<MountAxisTimeContainer> positions = std::make_shared<MountAxisTimeContainer>();
    std::shared_ptr<EmulatorMountAxis> axis = std::make_shared<EmulatorMountAxis>(
        cancellable, clock, positions, std::make_shared<PerMountData>(nullptr),
        std::make_shared<EmulatorSettings>(nullptr));
    std::shared_ptr<AppCore> appCore = std::make_shared<AppCore>(std::make_shared<MemoryKVStore>(), nullptr);
    std::shared_ptr<MountAxisUtil> util = std::make_shared<MountAxisUtil>(axis, cancellable, appCore);
    std::shared_ptr<Location2> location = std::make_shared<Location2>(std::make_shared<MemoryKVStore>());
    // The manager shares the axes' cancellable.
    MountTaskManager manager{cancellable};
    EventLog log;
    std::vector<CmdRet> results;
    int started = 0;
};

}  // namespace

TEST(TasksOnEmulator, TrackSlewStopAndPulseTheEmulatedAxes)
{
    EmulatedMount m;
    ASSERT_EQ(m.runToEnd(std::make_shared<EQTrackingTask>(m.cancellable, m.axis, m.util, m.location,
                                                          TrackingRate::Sidereal)),
              CmdRetType_::Ok);
    EXPECT_EQ(m.axis->lastAxisStatus(AXIS1), 1);
    const double start = m.position(AXIS1);
    m.clock->advance(10000);
    // Advancing 10000 ms must move axis 1 by 10 times the sidereal constant, which shows that
    // tracking is running at that rate.
    EXPECT_NEAR(m.position(AXIS1) - start, 10 * kSiderealRateRps, 1e-12);

    // The second axis slews and is stopped; tracking goes on meanwhile.
    ASSERT_EQ(m.runToEnd(std::make_shared<AxisSlewTask>(m.cancellable, m.axis, m.util, AXIS2, 0.01, true)),
              CmdRetType_::Ok);
    m.clock->advance(2000);
    // Slewing at 0.01 for the 2000 ms advanced gives 0.02, so the slew started from 0 when its
    // task ended.
    EXPECT_NEAR(m.position(AXIS2), 0.02, 1e-12);
    ASSERT_EQ(m.runToEnd(std::make_shared<AxisStopTask>(m.cancellable, m.axis, AXIS2)), CmdRetType_::Ok);
    m.clock->advance(2000);
    // Another 2000 ms leaves 0.02 unchanged: the stop took effect with no drift in virtual time.
    EXPECT_NEAR(m.position(AXIS2), 0.02, 1e-12);
    // Axis 1's status is unchanged by the second axis's slew and stop.
    EXPECT_EQ(m.axis->lastAxisStatus(AXIS1), 1);

    // A 500 ms pulse at twice the sidereal rate adds half a second of
    // sidereal motion, and leaves the axis at the pulse rate.
    const double beforePulse = m.position(AXIS1);
    ASSERT_EQ(
        m.runToEnd(std::make_shared<PulseGuideTask>(m.cancellable, m.axis, m.clock, AXIS1, kSiderealRateRps, 500)),
        CmdRetType_::Ok);
    EXPECT_NEAR(m.position(AXIS1) - beforePulse, 0.5 * 2 * kSiderealRateRps, 1e-12);
    EXPECT_EQ(m.axis->lastTrackingSpeedRps(AXIS1).value(), kSiderealRateRps);
}

TEST(TasksOnEmulator, PeriodicReadKeepsTheEmulatedReadingsFresh)
{
    EmulatedMount m;
    // A steady slew makes axis 1's reading change with time, so an old reading would show up as a
    // nonzero age.
    m.axis->axisSlew(AXIS1, 0.001);
    const long long start = m.clock->unixMs();
    std::vector<long long> readAges;
    // At each sleep the hook records how old axis 1's last reading is. The cancel at index 6 makes
    // run() return; six zero ages mean a read came right before every sleep.
    m.cancellable->onSleep = [&](const VirtualTCCancellable::Sleep&, int index) {
        readAges.push_back(m.clock->unixMs() - m.axis->lastAxisPosition(AXIS1).timeMs);
        if (index == 6)
            m.cancellable->cancel();
    };
    PeriodicPositionReadTask(m.cancellable, m.clock, m.axis, false).run();
    EXPECT_EQ(readAges, std::vector<long long>(6, 0));
    EXPECT_EQ(m.axis->lastAxisPosition(AXIS2).timeMs, start + 2500);
    // Both checks agree: the last read was 2500 ms in, and 2.5 s of slewing at 0.001 per second
    // gives 0.0025.
    EXPECT_NEAR(m.axis->lastAxisPosition(AXIS1).position, 0.0025, 1e-12);
}

// A trail on the emulated mount: the task slews the emulated axes ahead to
// the trail, and the emulator's sender then moves the positions the mount
// shows along it, each point at its time.
TEST(TasksOnEmulator, TrailIsFollowedByTheEmulatedAxes)
{
    EmulatedMount m;
    const long long t0 = m.clock->unixMs();
    TrailPoints trail;
    trail.intervalUs = 500000;
    // Ten points 500 ms apart, starting 20 s after t0; axis 1 rises from 0.3 by 0.002 a point and
    // axis 2 falls from 0.6 by 0.001.
    trail.startUnixMs = t0 + 20000;
    for (int k = 0; k < 10; ++k)
        trail.points.push_back({0.3 + 0.002 * k, 0.6 - 0.001 * k});
    auto maker = std::make_shared<FakeTrailPointsListMaker>();
    maker->lists = {trail};
    std::vector<std::pair<AxisPositionTime, AxisPositionTime>> shown;
    // Records both shown positions each time the shared container changes, including the updates
    // made during the slew.
    m.positions->changed.append(
        [&] { shown.emplace_back(m.axis->lastAxisPosition(AXIS1), m.axis->lastAxisPosition(AXIS2)); });
    TrailPointsParam param;
    param.intervalUs = trail.intervalUs;
    // The param carries only the interval and the point count; the points themselves come from the
    // fake list maker.
    param.points.resize(trail.points.size());

    ASSERT_EQ(m.runToEnd(std::make_shared<TrailPointsTask>(
                  m.clock, m.util, m.axis, std::make_shared<FakeTelkMCommand>(),
                  std::make_shared<TrailPointsSender_Emulator>(m.clock, m.cancellable, m.positions), maker,
                  std::move(param), t0 + 20000, nullptr)),
              CmdRetType_::Ok);
    // The slew ends at point 0 before its time; then each point in turn,
    // at its time.
    std::vector<std::pair<AxisPositionTime, AxisPositionTime>> followed;
    // Drops the updates made before the trail's start, which leaves only the ones from following
    // the trail.
    for (const auto& s : shown)
        if (s.first.timeMs >= t0 + 20000)
            followed.push_back(s);
    // The emulated axis itself stays where the slew left it, at point 0; only the shown positions
    // move along the trail.
    EXPECT_NEAR(m.position(AXIS1), 0.3, 1e-9);
    ASSERT_EQ(followed.size(), trail.points.size());
    for (std::size_t k = 0; k < followed.size(); ++k) {
        // Each shown position must carry exactly the time the trail gives that point.
        EXPECT_EQ(followed[k].first.timeMs, trail.unixMs(static_cast<std::uint32_t>(k)));
        EXPECT_EQ(followed[k].first.position, trail.points[k].coord1);
        EXPECT_EQ(followed[k].second.position, trail.points[k].coord2);
    }
}
