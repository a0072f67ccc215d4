/*
 * Runs Go-To and alt-azimuth tracking tasks on an emulated mount and checks where the axes end up
 * against the sky. The Go-To cases start each task through the task manager and block on its
 * completion callback. The tracking cases call the task's run directly, sample the axes from the
 * cancellable's sleep hook, and cancel once ten virtual minutes have passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/TestAngles.h"
#include "mount/fakes/EmulatedMountRig.h"
#include "mount/fakes/EventLog.h"
#include "mount/tasks/MountTaskManager.h"

using namespace Telk;
using namespace Telk::MountTest;
using namespace Telk::Test::Angles;

namespace {

// The emulated mount and a task manager over it.
struct EmulatedMount : EmulatedMountRig {
    explicit EmulatedMount(MountMode_::E mode) : EmulatedMountRig(mode) {}

    // Starts the task through the manager and blocks until its onDone has logged a unique name
    // (task1, task2, ...), so the captured result is read only after the callback has set it; if
    // no result arrives, it stays Other.
    CmdRet runToEnd(std::shared_ptr<IMountTask> task)
    {
        const std::string name = "task" + std::to_string(++started);
        CmdRet result = CmdRetType_::Other;
        manager.start(std::move(task), nullptr, [&, name](CmdRet r) {
            result = r;
            log.add(name + " done");
        });
        EXPECT_TRUE(log.waitFor(name + " done"));
        return result;
    }

    MountTaskManager manager{cancellable};
    EventLog log;
    int started = 0;
};

}  // namespace

TEST(GoToOnEmulator, FromParkToTargetsAllOverTheSky)
{
    // Observed hour angle and declination at the start, east and west of
    // the meridian, low and high, one circumpolar.
    const U_ASTRO_COORD targets[] = {
        {-3.0 * 15 * kDeg, 20 * kDeg}, {2.0 * 15 * kDeg, 60 * kDeg}, {0.5 * 15 * kDeg, -10 * kDeg},
        {-6.0 * 15 * kDeg, 45 * kDeg}, {10.0 * 15 * kDeg, 75 * kDeg},
    };
    for (MountMode_::E mode : {MountMode_::EQ, MountMode_::AZ}) {
        EmulatedMount m(mode);
        const double tolerance = m.settings->arrivalToleranceRad();
        // The arrival tolerance depends on the mode: 2 arcmin for an equatorial mount, 5 arcmin
        // for alt-azimuth.
        EXPECT_DOUBLE_EQ(tolerance, mode == MountMode_::EQ ? 2 * kArcmin : 5 * kArcmin);
        for (const U_ASTRO_COORD& hd : targets) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", HA " << hd.coord1 / kDeg << " Dec "
                                            << hd.coord2 / kDeg);
            // Targets are given as hour angle and declination at this moment, and are turned into
            // right ascension and declination because the slew takes a sky position.
            const U_ASTRO_COORD rd = m.sky.rdNowAt(hd.coord1, hd.coord2);
            ASSERT_EQ(m.runToEnd(m.factory.makeSlewToTask(AstroCoord{rd, RDJNow})), CmdRetType_::Ok);
            EXPECT_LE(m.sky.separationFromStar(m.axesNow(), rd), tolerance);
        }
    }
}

TEST(AZTrackingOnEmulator, StaysOnTheStarForTenMinutes)
{
    struct Case {
        const char* what;
        U_ASTRO_COORD hd;
    };
    const Case cases[] = {{"rising in the east", {-40 * kDeg, 30 * kDeg}},
                          {"high in the south", {10 * kDeg, 30 * kDeg}},
                          {"low in the north", {160 * kDeg, 70 * kDeg}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmulatedMount m(MountMode_::AZ);
        const U_ASTRO_COORD rd = m.sky.rdNowAt(c.hd.coord1, c.hd.coord2);
        // Tracking starts with the axes already on the star, so any separation measured later
        // comes from the tracking alone.
        const U_ASTRO_COORD onStar = m.sky.axesFor(c.hd, m.sky.alignment->homeMountAxis());
        m.placeAt(onStar);

        TrackingParam sidereal;
        auto task = m.factory.makeTrackingTask(MountMode_::AZ, sidereal);
        const long long end = m.clock->unixMs() + 10 * 60 * 1000;
        double worst = 0.0;
        int periods = 0;
        // Each period's wait begins right after the axes were read, where
        // the last period's rates have taken the mount.
        m.cancellable->onSleep = [&](const VirtualTCCancellable::Sleep& s, int) {
            // Sleeps shorter than a second are skipped, so only the waits between tracking periods
            // are counted and sampled.
            if (s.ms < 1000)
                return;
            ++periods;
            const U_ASTRO_COORD axes{m.axis->lastAxisPosition(AXIS1).position,
                                     m.axis->lastAxisPosition(AXIS2).position};
            worst = std::max(worst, m.sky.separationFromStar(axes, rd));
            // The time is the virtual clock's; cancelling here is what makes run return Cancel, as
            // the check below expects.
            if (m.clock->unixMs() >= end)
                m.cancellable->cancel();
        };
        EXPECT_EQ(task->run(), CmdRetType_::Cancel);
        EXPECT_EQ(periods, 121);
        EXPECT_LT(worst, 1 * kArcmin) << worst / kArcmin << " arcmin";
        // The star moved well away from where tracking began.
        EXPECT_GT(angularSeparation(m.axesNow(), onStar), 0.5 * kDeg);
    }
}
