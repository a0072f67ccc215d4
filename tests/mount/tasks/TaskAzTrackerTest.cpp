#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/LogCapture.h"
#include "common/WaitUntil.h"
#include "mount/fakes/EventLog.h"
#include "mount/fakes/FakeTelkMCommand.h"
#include "mount/fakes/MountTestRig.h"
#include "mount/fakes/SkyRig.h"
#include "mount/tasks/TaskAzTracker.h"

using namespace Telk;
using namespace Telk::MountTest;

namespace {

// A tracker over the fake axes. Every period sleep blocks (in real time)
// until the run is cancelled, so a run stays in its first period until
// told to end; each run's start and end are logged.
struct TrackerRig : MountTestRig {
    TrackerRig() : sky(MountMode_::AZ, 40.0, clock)
    {
        cancellable->onSleep = [this](const VirtualTCCancellable::Sleep& s, int) {
            if (s.ms < 1000)
                return;
            log->add("period");
            while (!cancellable->isCancelled())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            log->add("cancelled");
        };
        auto task = std::make_shared<AZTrackingTask>(cancellable, axis, util, sky.location, sky.astroCalc, clock,
                                                     sky.alignment, std::make_shared<FakeTelkMCommand>(), sky.pae,
                                                     param);
        tracker = std::make_unique<TaskAzTracker>(task, param, cancellable);
    }
    // Waits (real time, bounded) for the tracker to report the end.
    bool waitNotTracking()
    {
        return Telk::Test::pollUntil([&] { return !tracker->isTracking(); });
    }

    SkyRig sky;
    std::shared_ptr<TrackingParam> param = std::make_shared<TrackingParam>();
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    std::unique_ptr<TaskAzTracker> tracker;
};

}  // namespace

TEST(TaskAzTracker, RestartEndsTheRunningTrackingFirst)
{
    TrackerRig rig;
    rig.tracker->pointAndTrackAsync({1.0, 0.6});
    ASSERT_TRUE(rig.log->waitFor("period"));
    EXPECT_TRUE(rig.tracker->isTracking());
    EXPECT_TRUE(rig.param->rate.isNull());
    EXPECT_EQ(rig.param->target.value().coord, (AstroCoord{{1.0, 0.6}, AzAltObsv}));
    EXPECT_EQ(rig.param->target.value().trackingRate, TrackingRate::Sidereal);

    // Starting again while the first run is alive must not start a second
    // thread over the first: the first ends, then the second runs.
    rig.tracker->trackAsync();
    EXPECT_EQ(rig.log->count("cancelled"), 1);
    ASSERT_TRUE(rig.log->waitFor("period", 2));
    EXPECT_TRUE(rig.tracker->isTracking());
    EXPECT_EQ(rig.param->rate.value(), TrackingRate::Sidereal);
    EXPECT_TRUE(rig.param->target.isNull());

    rig.tracker->relinquishControl();
    EXPECT_TRUE(rig.waitNotTracking());
    EXPECT_EQ(rig.log->count("cancelled"), 2);
    // Relinquishing with nothing running does nothing.
    rig.tracker->relinquishControl();
}

TEST(TaskAzTracker, DestroyingTheTrackerEndsItsRun)
{
    TrackerRig rig;
    rig.tracker->trackAsync();
    ASSERT_TRUE(rig.log->waitFor("period"));
    rig.tracker.reset();
    EXPECT_EQ(rig.log->count("cancelled"), 1);
}

TEST(TaskAzTracker, FailedRunEndsQuietly)
{
    Telk::Test::LogCapture log;
    TrackerRig rig;
    rig.sky.model->reset();
    rig.tracker->trackAsync();
    EXPECT_TRUE(rig.waitNotTracking());
    EXPECT_TRUE(log.contains("Read null Nullable"));
    // And it can be started again once the model is back.
    *rig.sky.model = DefaultAlignmentData::makeDefault(MountMode_::AZ, rig.sky.location->location());
    rig.tracker->trackAsync();
    EXPECT_TRUE(rig.log->waitFor("period"));
}
