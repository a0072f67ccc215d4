/*
 * Tests the emulated mount command object against a fake clock. It covers PPEC training that ends
 * fifteen seconds after it starts, change announcements that fire only on real changes,
 * trail-point offsets that add up, and the fixed answers of a mount with no link. Each test builds
 * an EmRig, whose listeners count the announcements, then sets the clock by hand and reads the
 * state through the update calls.
 */
#include <gtest/gtest.h>

#include "link/fakes/FakeTime.h"
#include "mount/emulator/EmTelkMCommand.h"

using namespace Telk;
using Telk::MotionTest::FakeClock;

namespace {

struct EmRig {
    EmRig()
    {
        // Counts training announcements, so the tests can check that repeated or unchanged
        // settings announce nothing.
        command.ppecTrainingChanged.append([this] { ++trainingChanges; });
        command.ppecPlaybackChanged.append([this] { ++playbackChanges; });
    }
    // A fixed start time keeps every clock value in the tests repeatable.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(1700000000000LL);
    EmTelkMCommand command{clock};
    int trainingChanges = 0;
    int playbackChanges = 0;
};

}  // namespace

TEST(EmTelkMCommand, PpecTrainingEndsBySelfFifteenSecondsAfterItStarted)
{
    EmRig rig;
    ASSERT_EQ(rig.command.setPpecTraining(true), CmdRetType_::Ok);
    EXPECT_TRUE(rig.command.lastPpecTraining());
    EXPECT_EQ(rig.trainingChanges, 1);

    struct Poll {
        long long afterStartMs;
        bool training;
        int changes;
    };
    const long long start = rig.clock->unixMs();
    // Training ends strictly after 15000 ms: at 15000 it still reads true, at 15001 it reads false
    // and the count goes from 1 to 2, and at 16000 no second end is announced.
    const Poll polls[] = {{14000, true, 1}, {15000, true, 1}, {15001, false, 2}, {16000, false, 2}};
    for (const Poll& p : polls) {
        rig.clock->set(start + p.afterStartMs);
        const CmdResp<bool> r = rig.command.updatePpecTraining();
        ASSERT_TRUE(r.isOk());
        EXPECT_EQ(r.value(), p.training) << p.afterStartMs;
        EXPECT_EQ(rig.command.lastPpecTraining(), p.training) << p.afterStartMs;
        EXPECT_EQ(rig.trainingChanges, p.changes) << p.afterStartMs;
    }
}

TEST(EmTelkMCommand, SwitchingTrainingOnAgainNeitherRestartsNorAnnounces)
{
    EmRig rig;
    const long long start = rig.clock->unixMs();
    rig.command.setPpecTraining(true);
    rig.clock->set(start + 10000);
    // Switching on again at 10000 ms keeps the first start, so at 15500 training has already ended
    // rather than running 5500 ms into a new period.
    EXPECT_EQ(rig.command.setPpecTraining(true), CmdRetType_::Ok);
    EXPECT_EQ(rig.trainingChanges, 1);
    rig.clock->set(start + 15500);
    EXPECT_FALSE(rig.command.updatePpecTraining().value());

    // Switched off by hand: no later end is announced.
    rig.command.setPpecTraining(true);
    rig.command.setPpecTraining(false);
    // Four announcements: the first switch-on, the end read at 15500, switching on again, and
    // switching off by hand.
    EXPECT_EQ(rig.trainingChanges, 4);
    rig.clock->advance(20000);
    EXPECT_FALSE(rig.command.updatePpecTraining().value());
    EXPECT_EQ(rig.trainingChanges, 4);
}

TEST(EmTelkMCommand, PlaybackAnnouncesOnlyChanges)
{
    EmRig rig;
    // Playback starts off, so setting it off announces nothing.
    rig.command.setPpecPlayback(false);
    EXPECT_EQ(rig.playbackChanges, 0);
    rig.command.setPpecPlayback(true);
    rig.command.setPpecPlayback(true);
    EXPECT_EQ(rig.playbackChanges, 1);
    EXPECT_TRUE(rig.command.lastPpecPlayback());
    EXPECT_TRUE(rig.command.updatePpecPlayback().value());
    EXPECT_EQ(rig.trainingChanges, 0);
}

TEST(EmTelkMCommand, TrailPointOffsetsAddUp)
{
    EmRig rig;
    rig.command.addTrailPointsOffset(U_ASTRO_COORD{0.1, 0.2});
    // The second call returns the running sum: 0.1 + 0.3 = 0.4 and 0.2 - 0.2 = 0.0.
    const CmdResp<U_ASTRO_COORD> sum = rig.command.addTrailPointsOffset(U_ASTRO_COORD{0.3, -0.2});
    ASSERT_TRUE(sum.isOk());
    EXPECT_NEAR(sum.value().coord1, 0.4, 1e-15);
    EXPECT_NEAR(sum.value().coord2, 0.0, 1e-15);
}

TEST(EmTelkMCommand, FixedAnswersOfAMountWithoutLink)
{
    EmRig rig;
    EmTelkMCommand& c = rig.command;
    EXPECT_EQ(c.initRead(), CmdRetType_::Ok);
    EXPECT_FALSE(c.lastEnableDualEncoder(AXIS1));
    EXPECT_EQ(c.setEnableDualEncoder(AXIS2, true), CmdRetType_::Ok);
    EXPECT_EQ(c.setGuidingSpeed(AXIS1, GuidingSpeed_::X5), CmdRetType_::Ok);
    EXPECT_EQ(c.setPolarLEDBrightness(0.5), CmdRetType_::Ok);
    EXPECT_FALSE(c.supportsCmdX());
    EXPECT_TRUE(c.supportsPpec());
    EXPECT_EQ(c.pePeriodSec(), 10.0);
    EXPECT_EQ(c.setMountClock(rig.clock.get()), CmdRetType_::Ok);
    EXPECT_EQ(c.getMountClock().value(), rig.clock->unixMs());
    // A capacity of 0 goes with the Cancel answers the trail-point calls give below.
    EXPECT_EQ(c.absoluteTrailPointCapacity(), 0);

    // No trail-point buffer.
    std::uint16_t free = 7;
    EXPECT_EQ(c.sendAbsoluteTrailPoint(0, U_ASTRO_COORD{}, Nullable<U_ASTRO_COORD>(), nullptr, nullptr, nullptr),
              CmdRetType_::Cancel);
    EXPECT_EQ(c.getAbsoluteTrailPointFreeSpace(free), CmdRetType_::Cancel);
    EXPECT_EQ(c.clearTrailPoints(), CmdRetType_::Cancel);
}
