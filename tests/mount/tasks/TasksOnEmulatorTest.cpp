#include <gtest/gtest.h>

#include "astro/Location2.h"
#include "common/MemoryKVStore.h"
#include "link/emulator/EmulatorMountAxis.h"
#include "mount/axis/MountAxisUtil.h"
#include "mount/fakes/EventLog.h"
#include "mount/fakes/VirtualTCCancellable.h"
#include "mount/tasks/AxisSlewTask.h"
#include "mount/tasks/AxisStopTask.h"
#include "mount/tasks/EQTrackingTask.h"
#include "mount/tasks/MountTaskManager.h"
#include "mount/tasks/PeriodicPositionReadTask.h"
#include "mount/tasks/PulseGuideTask.h"
#include "pointing/store/PerMountData.h"

using namespace Telk;
using namespace Telk::MountTest;

namespace {

constexpr double kSidereal = 7.292115845221407e-05;

// The emulated mount's axes driven by the task manager, all in virtual time.
struct EmulatedMount {
    EmulatedMount()
    {
        CLocation l;
        l.latitudeRad = 0.9;
        location->setLocation(l);
        EXPECT_TRUE(axis->initRead(false).ok());
    }

    // Starts the task and waits for its end; the task's result.
    CmdRet runToEnd(std::shared_ptr<IMountTask> task)
    {
        const std::string name = "task" + std::to_string(++started);
        manager.start(std::move(task), nullptr, [this, name](CmdRet r) {
            results.push_back(r);
            log.add(name + " done");
        });
        EXPECT_TRUE(log.waitFor(name + " done"));
        return results.back();
    }
    double position(AXISID a) { return axis->updateAxisPosition(a).value().position; }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(1700000000000LL);
    std::shared_ptr<VirtualTCCancellable> cancellable = std::make_shared<VirtualTCCancellable>(clock);
    std::shared_ptr<EmulatorMountAxis> axis = std::make_shared<EmulatorMountAxis>(
        cancellable, clock, std::make_shared<MountAxisTimeContainer>(),
        std::make_shared<PerMountData>(nullptr), std::make_shared<EmulatorSettings>(nullptr));
    std::shared_ptr<AppCore> appCore = std::make_shared<AppCore>(std::make_shared<MemoryKVStore>(), nullptr);
    std::shared_ptr<MountAxisUtil> util = std::make_shared<MountAxisUtil>(axis, cancellable, appCore);
    std::shared_ptr<Location2> location = std::make_shared<Location2>(std::make_shared<MemoryKVStore>());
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
    EXPECT_NEAR(m.position(AXIS1) - start, 10 * kSidereal, 1e-12);

    // The second axis slews and is stopped; tracking goes on meanwhile.
    ASSERT_EQ(m.runToEnd(std::make_shared<AxisSlewTask>(m.cancellable, m.axis, m.util, AXIS2, 0.01, true)),
              CmdRetType_::Ok);
    m.clock->advance(2000);
    EXPECT_NEAR(m.position(AXIS2), 0.02, 1e-12);
    ASSERT_EQ(m.runToEnd(std::make_shared<AxisStopTask>(m.cancellable, m.axis, AXIS2)), CmdRetType_::Ok);
    m.clock->advance(2000);
    EXPECT_NEAR(m.position(AXIS2), 0.02, 1e-12);
    EXPECT_EQ(m.axis->lastAxisStatus(AXIS1), 1);

    // A 500 ms pulse at twice the sidereal rate adds half a second of
    // sidereal motion, and leaves the axis at the pulse rate.
    const double beforePulse = m.position(AXIS1);
    ASSERT_EQ(m.runToEnd(std::make_shared<PulseGuideTask>(m.cancellable, m.axis, m.clock, AXIS1, kSidereal, 500)),
              CmdRetType_::Ok);
    EXPECT_NEAR(m.position(AXIS1) - beforePulse, 0.5 * 2 * kSidereal, 1e-12);
    EXPECT_EQ(m.axis->lastTrackingSpeedRps(AXIS1).value(), kSidereal);
}

TEST(TasksOnEmulator, PeriodicReadKeepsTheEmulatedReadingsFresh)
{
    EmulatedMount m;
    m.axis->axisSlew(AXIS1, 0.001);
    const long long start = m.clock->unixMs();
    std::vector<long long> readAges;
    m.cancellable->onSleep = [&](const VirtualTCCancellable::Sleep&, int index) {
        readAges.push_back(m.clock->unixMs() - m.axis->lastAxisPosition(AXIS1).timeMs);
        if (index == 6)
            m.cancellable->cancel();
    };
    PeriodicPositionReadTask(m.cancellable, m.clock, m.axis, false).run();
    EXPECT_EQ(readAges, std::vector<long long>(6, 0));
    EXPECT_EQ(m.axis->lastAxisPosition(AXIS2).timeMs, start + 2500);
    EXPECT_NEAR(m.axis->lastAxisPosition(AXIS1).position, 0.0025, 1e-12);
}
