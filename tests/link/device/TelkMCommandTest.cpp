/*
 * Tests the mount command object that sends polar LED, guiding speed, PPEC, dual encoder, trail
 * point and mount clock commands. MRig builds a scripted converser, a device stub at a chosen
 * firmware version, a fake clock and cancel token, a shared position store, the X command helper
 * and the command object, and it scripts the replies most tests need. Each test calls a command
 * and compares the exact frames sent, the result type, and the state the object keeps or reports
 * to its listeners. Trail point and clock tests first call readTickRate, so that the helper knows
 * the mount's ticks per second and millisecond times can be turned into ticks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "link/fakes/FakeTelkConverser.h"
#include "link/fakes/FakeTelkDevice.h"
#include "link/fakes/FakeTime.h"
#include "link/device/CmdXUtil.h"
#include "link/device/TelkMCommand.h"

using namespace Telk;
using namespace Telk::MotionTest;

namespace {

// Reply to a trail point: both axes at +-0.1 rad, mount clock 1500 ms,
// 0x01F4 = 500 free slots.
const char* kTrailReply = "=0000FEA6FFFF015A00000000000005DC01F4\r";

struct MRig {
    explicit MRig(int version = kXFirmware)
    {
        conv = std::make_shared<FakeTelkConverser>();
        dev = std::make_shared<FakeTelkDevice>(conv, version);
        // Attributes start empty, so features such as the dual encoder are off unless a test sets
        // them.
        dev->attributes = MountAttributes{};
        clock = std::make_shared<FakeClock>();
        cancel = std::make_shared<FakeCancellable>(clock);
        store = std::make_shared<MountAxisTimeContainer>();
        cmdX = std::make_shared<CmdXUtil>(conv, dev);
        cmd = std::make_shared<TelkMCommand>(conv, dev, cmdX, clock, cancel, store);
        conv->script(":X10006", {"=000003E8\r"});  // 1000 ticks per second
        // Trail points with and without speeds get the same reply, so both report positions, clock
        // and free slots.
        conv->script(":X10E", {kTrailReply});
        conv->script(":X10D", {kTrailReply});
        conv->script(":s1", {"=1C6F00\r"});  // 28444 steps per worm turn
    }
    // Reads the tick rate through the helper (":X10006"). A failing ASSERT here returns only from
    // this member, so the calling test continues.
    void readTickRate() { ASSERT_TRUE(cmdX->initRead().ok()); }

    std::shared_ptr<FakeTelkConverser> conv;
    std::shared_ptr<FakeTelkDevice> dev;
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeCancellable> cancel;
    std::shared_ptr<MountAxisTimeContainer> store;
    std::shared_ptr<CmdXUtil> cmdX;
    std::shared_ptr<TelkMCommand> cmd;
};

}  // namespace

// Brightness is clamped to 0..1 and sent to both axes as one hex byte: 0.5 gives 80, anything
// above 1 gives FF, below 0 or NaN gives 00, and even 0.001 gives 01. The ":W" rows pair on and
// off as sub-codes 00/01 for training, 02/03 for playback and 04/05 for the dual encoder.
TEST(TelkMCommand, CommandFramesTable)
{
    struct Case {
        const char* name;
        std::function<CmdRet(TelkMCommand&)> run;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"LED half", [](TelkMCommand& c) { return c.setPolarLEDBrightness(0.5); }, {":V180\r", ":V280\r"}},
        {"LED above full", [](TelkMCommand& c) { return c.setPolarLEDBrightness(2.0); }, {":V1FF\r", ":V2FF\r"}},
        {"LED below dark", [](TelkMCommand& c) { return c.setPolarLEDBrightness(-1.0); }, {":V100\r", ":V200\r"}},
        {"LED not a number",
         [](TelkMCommand& c) { return c.setPolarLEDBrightness(std::numeric_limits<double>::quiet_NaN()); },
         {":V100\r", ":V200\r"}},
        {"LED smallest step", [](TelkMCommand& c) { return c.setPolarLEDBrightness(0.001); }, {":V101\r", ":V201\r"}},
        {"guiding sidereal", [](TelkMCommand& c) { return c.setGuidingSpeed(AXIS1, GuidingSpeed_::Sidereal); },
         {":P10\r"}},
        {"guiding 0.125", [](TelkMCommand& c) { return c.setGuidingSpeed(AXIS2, GuidingSpeed_::X125); }, {":P24\r"}},
        {"guiding 0.75", [](TelkMCommand& c) { return c.setGuidingSpeed(AXIS1, GuidingSpeed_::X75); }, {":P11\r"}},
        {"training on", [](TelkMCommand& c) { return c.setPpecTraining(true); }, {":W1000000\r"}},
        {"training off", [](TelkMCommand& c) { return c.setPpecTraining(false); }, {":W1010000\r"}},
        {"playback on", [](TelkMCommand& c) { return c.setPpecPlayback(true); }, {":W1020000\r"}},
        {"playback off", [](TelkMCommand& c) { return c.setPpecPlayback(false); }, {":W1030000\r"}},
        {"dual encoder on, second axis", [](TelkMCommand& c) { return c.setEnableDualEncoder(AXIS2, true); },
         {":W2040000\r"}},
        {"dual encoder off", [](TelkMCommand& c) { return c.setEnableDualEncoder(AXIS1, false); }, {":W1050000\r"}},
        {"clear trail points", [](TelkMCommand& c) { return c.clearTrailPoints(); }, {":X10503\r"}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh rig, so frames() holds only that case's frames.
        MRig rig;
        EXPECT_TRUE(c.run(*rig.cmd).ok()) << c.name;
        EXPECT_EQ(rig.conv->frames(), c.want) << c.name;
    }
}

TEST(TelkMCommand, RefusalsAreReturnedAndNothingIsStored)
{
    MRig rig;
    // The first axis's LED frame is refused, so the second axis is never sent ":V2".
    rig.conv->script(":V1", {"!0\r"});
    EXPECT_EQ(rig.cmd->setPolarLEDBrightness(1.0).type, CmdRetType_::Nak);
    EXPECT_EQ(rig.conv->frames(), std::vector<std::string>{":V1FF\r"});

    // 7 is not one of the guiding speeds, so the call fails with Other.
    EXPECT_EQ(rig.cmd->setGuidingSpeed(AXIS1, static_cast<GuidingSpeed_::E>(7)).type, CmdRetType_::Other);

    int training = 0;
    int playback = 0;
    rig.cmd->ppecTrainingChanged.append([&] { ++training; });
    rig.cmd->ppecPlaybackChanged.append([&] { ++playback; });
    // The first ":W1" reply refuses and the next acknowledges, so training is first refused and
    // then accepted.
    rig.conv->script(":W1", {"!2\r", "=\r"});
    EXPECT_EQ(rig.cmd->setPpecTraining(true).type, CmdRetType_::Nak);
    // A refused switch neither notifies nor records a state, so lastPpecTraining still throws.
    EXPECT_EQ(training, 0);
    EXPECT_THROW(rig.cmd->lastPpecTraining(), std::logic_error);
    EXPECT_TRUE(rig.cmd->setPpecTraining(true).ok());
    EXPECT_TRUE(rig.cmd->setPpecPlayback(false).ok());
    EXPECT_EQ(training, 1);
    EXPECT_EQ(playback, 1);
    EXPECT_TRUE(rig.cmd->lastPpecTraining());
    EXPECT_FALSE(rig.cmd->lastPpecPlayback());
}

TEST(TelkMCommand, PpecStateFromExtendedStatus)
{
    MRig rig;
    // Each update sends its own ":q1010000" inquiry and takes the next scripted reply. The first
    // digit is d1, and the second, 2, has bit 1 set, which supportsPpec reports.
    rig.conv->script(":q1010000", {"=120000\r", "=220000\r", "=120000\r"});
    EXPECT_EQ(rig.cmd->updatePpecTraining().value(), true);   // d1 = 1: training
    EXPECT_EQ(rig.cmd->updatePpecPlayback().value(), true);   // d1 = 2: playback
    EXPECT_EQ(rig.cmd->updatePpecPlayback().value(), false);
    EXPECT_TRUE(rig.cmd->supportsPpec());                     // d2 bit 1
}

// The PPEC states are the controller's from the start: the pages read
// them as soon as a mount exists, before anything was switched. Every later
// read of the extended status brings them up to date and tells the
// listeners of each state that changed, training first; a command object
// that is gone hears nothing.
TEST(TelkMCommand, PpecStatesFollowTheControllersExtendedStatus)
{
    MRig rig;
    // d1 = 2: playback on, training off (the connect read it).
    rig.conv->script(":q1010000", {"=220000\r", "=120000\r", "=120000\r", "=320000\r", "=020000\r"});
    // The device reads the status before the command object exists; the new object takes its PPEC
    // states from that reading.
    ASSERT_TRUE(rig.dev->readStatusEx().isOk());
    rig.conv->clearFrames();
    auto cmd = std::make_shared<TelkMCommand>(rig.conv, rig.dev, rig.cmdX, rig.clock, rig.cancel, rig.store);
    EXPECT_TRUE(rig.conv->frames().empty()) << "nothing is sent to learn them";
    EXPECT_FALSE(cmd->lastPpecTraining());
    EXPECT_TRUE(cmd->lastPpecPlayback());

    std::vector<std::string> heard;
    cmd->ppecTrainingChanged.append([&] { heard.push_back("training " + std::to_string(cmd->lastPpecTraining())); });
    cmd->ppecPlaybackChanged.append([&] { heard.push_back("playback " + std::to_string(cmd->lastPpecPlayback())); });
    struct Step {
        const char* status;
        std::vector<std::string> heard;
    };
    // d1 behaves as two bits, training in bit 0 and playback in bit 1. From 2 to 1 both flip
    // (training is heard first), 1 to 1 changes nothing, and 1 to 3 only turns playback on.
    const Step steps[] = {
        {"d1 = 1: both changed, training first", {"training 1", "playback 0"}},
        {"d1 = 1 again: nothing changed", {}},
        {"d1 = 3: playback on", {"playback 1"}},
    };
    for (const Step& step : steps) {
        heard.clear();
        ASSERT_TRUE(cmd->updatePpecPlayback().isOk()) << step.status;
        EXPECT_EQ(heard, step.heard) << step.status;
    }

    // The fifth reply, d1 = 0, would change both states; the listeners capture cmd, so the device
    // read must still succeed after the object is released.
    cmd.reset();
    ASSERT_TRUE(rig.dev->readStatusEx().isOk()) << "the device reads on without the command object";
}

TEST(TelkMCommand, WormPeriodFromTheControllersStepsPerWormTurn)
{
    // 28444 of 4096000 steps is one turn of a 144-tooth worm gear: the worm
    // turns once per sidereal day / 144.
    MRig rig(kOldFirmware);
    // Old firmware reads only ":s1" for this, and the period is sidereal day / (4096000 / 28444).
    ASSERT_TRUE(rig.cmd->updatePePeriodSec().ok());
    EXPECT_NEAR(rig.cmd->pePeriodSec(), 86164.0905 / 144, 0.05);
    EXPECT_EQ(rig.conv->frames(), std::vector<std::string>{":s1\r"});

    struct Case {
        const char* reply;
        CmdRetType_::E want;
        double period;
    };
    // A refusal means no periodic-error support, so the result is Ok with period 0. A timeout or
    // the three-digit reply "=1C6" fails and leaves the period unread, so it throws.
    const Case cases[] = {
        {"!0\r", CmdRetType_::Ok, 0.0},  // no periodic-error support
        {FakeTelkConverser::kTimeout, CmdRetType_::Timeout, -1},
        {"=1C6\r", CmdRetType_::Other, -1},
    };
    for (const auto& c : cases) {
        MRig r(kOldFirmware);
        r.conv->script(":s1", {c.reply});
        EXPECT_EQ(r.cmd->initRead().type, c.want) << c.reply;
        if (c.period >= 0) {
            EXPECT_EQ(r.cmd->pePeriodSec(), c.period);
        } else {
            EXPECT_THROW(r.cmd->pePeriodSec(), std::logic_error);
        }
    }
}

TEST(TelkMCommand, InitReadTable)
{
    struct Case {
        const char* name;
        int version;
        bool dualEncoder;
        std::vector<std::string> want;
    };
    // Asking for the free space sends a point with all 32 digits zero: time 0 and both positions
    // 0.
    const std::string trailQuery = ":X10E" + std::string(32, '0') + "\r";
    const std::vector<Case> cases = {
        {"old firmware, no dual encoder", kOldFirmware, false, {":s1\r"}},
        {"old firmware, dual encoder switched off on both axes", kOldFirmware, true,
         {":s1\r", ":W1050000\r", ":W2050000\r"}},
        {"extended firmware reads the clock rate and the trail-point capacity", kXFirmware, false,
         {":s1\r", ":X10006\r", ":X10503\r", trailQuery}},
    };
    for (const auto& c : cases) {
        MRig rig(c.version);
        // Turning on the dual encoder attribute makes initRead switch the encoder off on both axes
        // with ":W?050000".
        rig.dev->attributes.value()[ATTR_DUAL_ENCODER] = c.dualEncoder;
        ASSERT_TRUE(rig.cmd->initRead().ok()) << c.name;
        EXPECT_EQ(rig.conv->frames(), c.want) << c.name;
        EXPECT_FALSE(rig.cmd->lastEnableDualEncoder(AXIS1));
        EXPECT_FALSE(rig.cmd->lastEnableDualEncoder(AXIS2));
        if (c.version == kXFirmware) {
            // 500 is the 0x01F4 free-slot count in kTrailReply, read during initRead.
            EXPECT_EQ(rig.cmd->absoluteTrailPointCapacity(), 500);
        } else {
            EXPECT_THROW(rig.cmd->absoluteTrailPointCapacity(), std::logic_error);
        }
    }
    // A timeout on the second axis's encoder frame fails initRead, even after the first axis was
    // switched.
    MRig rig(kOldFirmware);
    rig.dev->attributes.value()[ATTR_DUAL_ENCODER] = true;
    rig.conv->script(":W2", {FakeTelkConverser::kTimeout});
    EXPECT_EQ(rig.cmd->initRead().type, CmdRetType_::Timeout);
}

TEST(TelkMCommand, TrailPoints)
{
    MRig rig;
    rig.readTickRate();
    int notified = 0;
    rig.store->changed.append([&] { ++notified; });
    rig.conv->clearFrames();

    // Without speed: sub-command 0x0E, time + two positions = 32 digits.
    U_ASTRO_COORD outPos;
    std::int64_t outClock = 0;
    std::uint16_t outFree = 0;
    ASSERT_TRUE(rig.cmd->sendAbsoluteTrailPoint(1500, U_ASTRO_COORD{0.1, -0.1}, Nullable<U_ASTRO_COORD>(), &outPos,
                                                &outClock, &outFree)
                    .ok());
    // With speed: sub-command 0x0D and two 8-digit speeds more.
    ASSERT_TRUE(rig.cmd->sendAbsoluteTrailPoint(1500, U_ASTRO_COORD{0.1, -0.1},
                                                U_ASTRO_COORD{7.292115845221407e-5, -7.292115845221407e-5}, nullptr,
                                                nullptr, nullptr)
                    .ok());
    // The frame puts the time first and the positions after it, the reverse of the reply: 1500 ms
    // at 1000 ticks per second is 0x5DC, 0.1 rad is 0x0000FEA6 steps and -0.1 rad is 0xFFFF015A.
    // The speeds are 0x0000BE26 for the sidereal rate and 0xFFFF41DA, its two's-complement
    // negation.
    const std::string noSpeed = "00000000000005DC0000FEA6FFFF015A";
    const std::vector<std::string> want = {":X10E" + noSpeed + "\r", ":X10D" + noSpeed + "0000BE26FFFF41DA\r"};
    EXPECT_EQ(rig.conv->frames(), want);
    EXPECT_EQ(noSpeed.size(), 32u);

    // The out pointers are filled from the reply; passing nullptr, as the second call does, skips
    // them.
    EXPECT_NEAR(outPos.coord1, 0.1, 1e-5);
    EXPECT_NEAR(outPos.coord2, -0.1, 1e-5);
    EXPECT_EQ(outClock, 1500);
    EXPECT_EQ(outFree, 500);
    // Each point stores the reply's positions with the fake clock's time, and the store notifies
    // once per point: two here.
    EXPECT_NEAR(rig.store->load(AXIS2).position, -0.1, 1e-5);
    EXPECT_EQ(rig.store->load(AXIS2).timeMs, rig.clock->unixMs());
    EXPECT_EQ(notified, 2);

    struct Case {
        const char* reply;
        CmdRetType_::E want;
    };
    // A reply one digit short, or one ending in 'G', fails with Other; a refusal is Nak. In every
    // case free keeps its earlier 7.
    const Case cases[] = {
        {"=0000FEA6FFFF015A00000000000005DC01F\r", CmdRetType_::Other},
        {"=0000FEA6FFFF015A00000000000005DC01FG\r", CmdRetType_::Other},
        {"!5\r", CmdRetType_::Nak},
    };
    for (const auto& c : cases) {
        MRig r;
        r.readTickRate();
        r.conv->script(":X10E", {c.reply});
        std::uint16_t free = 7;
        EXPECT_EQ(r.cmd->getAbsoluteTrailPointFreeSpace(free).type, c.want) << c.reply;
        EXPECT_EQ(free, 7);
    }
}

TEST(TelkMCommand, TrailPointsOffset)
{
    MRig rig;
    // The offset reply separates the two positions with a comma; the same digits without it fail
    // with Other.
    rig.conv->script(":X10A", {"=0000FEA6,FFFF015A\r"});
    const auto r = rig.cmd->addTrailPointsOffset(U_ASTRO_COORD{0.1, -0.1});
    ASSERT_TRUE(r.isOk());
    EXPECT_EQ(rig.conv->frames(), std::vector<std::string>{":X10A0000FEA6FFFF015A\r"});
    EXPECT_NEAR(r.value().coord1, 0.1, 1e-5);
    EXPECT_NEAR(r.value().coord2, -0.1, 1e-5);
    rig.conv->script(":X10A", {"=0000FEA6FFFF015A\r"});
    EXPECT_EQ(rig.cmd->addTrailPointsOffset(U_ASTRO_COORD{0.1, -0.1}).ret.type, CmdRetType_::Other);
}

// The controller follows its trail buffer by itself: every frame that puts
// a point into it or shifts the trail is announced before it goes out, as
// the axes announce their motions, so the controller watch reads the status
// first. Emptying the buffer and reading the clock move nothing.
TEST(TelkMCommand, TrailFramesAreAnnouncedAsMotion)
{
    struct Case {
        const char* what;
        std::function<CmdRet(TelkMCommand&)> call;
        bool motion;
    };
    const Case cases[] = {
        {"a point",
         [](TelkMCommand& c) {
             return c.sendAbsoluteTrailPoint(1500, {0.1, -0.1}, Nullable<U_ASTRO_COORD>(), nullptr, nullptr, nullptr);
         },
         true},
        {"a point with speeds",
         [](TelkMCommand& c) {
             return c.sendAbsoluteTrailPoint(1500, {0.1, -0.1}, U_ASTRO_COORD{1e-5, 1e-5}, nullptr, nullptr, nullptr);
         },
         true},
        {"the free space, asked with a point",
         [](TelkMCommand& c) {
             std::uint16_t free = 0;
             return c.getAbsoluteTrailPointFreeSpace(free);
         },
         true},
        {"an offset", [](TelkMCommand& c) { return c.addTrailPointsOffset({0.1, -0.1}).ret; }, true},
        {"emptying the buffer", [](TelkMCommand& c) { return c.clearTrailPoints(); }, false},
        {"the mount clock", [](TelkMCommand& c) { return c.getMountClock().ret; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MRig rig;
        rig.readTickRate();
        // Scripted so the offset case succeeds; the other cases use MRig's replies.
        rig.conv->script(":X10A", {"=0000FEA6FFFF015A\r"});
        rig.conv->clearFrames();
        std::vector<std::size_t> sentBefore;
        // Each beforeMotion call records how many frames were already sent, so {0} means it fired
        // once, before the first frame.
        rig.cmd->beforeMotion.append([&] { sentBefore.push_back(rig.conv->frames().size()); });
        c.call(*rig.cmd);
        ASSERT_FALSE(rig.conv->frames().empty());
        EXPECT_EQ(sentBefore, c.motion ? std::vector<std::size_t>{0} : std::vector<std::size_t>{});
    }
}

TEST(TelkMCommand, LegalMountClockValues)
{
    // Times strictly between 0x1D900 and 0x20000 are moved to the nearer end, with the midpoint
    // going up: 0x1D901 and 0x1EC7F go to 0x1D900, while 0x1EC80 = (0x1D900 + 0x20000) / 2 and
    // 0x1FFFF go to 0x20000. 0x10000, 0xD900 and 0x1D900 stay as they are.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0x1D900, 0x1D900}, {0x1D901, 0x1D900}, {0x1EC7F, 0x1D900}, {0x1EC80, 0x20000},
        {0x10000, 0x10000}, {0x1FFFF, 0x20000}, {0xD900, 0xD900},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TelkMCommand::roundTowardLegalCmdXTime(c.first), c.second) << std::hex << c.first;
}

TEST(TelkMCommand, SetMountClock)
{
    {
        // "!" means the clock is set; a silent controller is a failure.
        MRig rig;
        rig.readTickRate();
        // The first ":X10B" reply acknowledges and the second times out, so each call gets one.
        rig.conv->script(":X10B", {"!1\r", FakeTelkConverser::kTimeout});
        EXPECT_TRUE(rig.cmd->setMountClock_Raw(1500).ok());
        EXPECT_EQ(rig.cmd->setMountClock_Raw(0x1D901).type, CmdRetType_::Timeout);
        // 0x1D901 ticks are moved back to 0x1D900 before sending.
        EXPECT_EQ(rig.conv->frames().back(), ":X10B000000000001D900\r");
    }
    {
        // The second setting is ahead by half the first round trip (40 ms).
        MRig rig;
        rig.readTickRate();
        rig.clock->set(1000000);
        // Every clock-setting frame advances the fake clock by 40 ms, which becomes the measured
        // round trip; returning nullopt leaves the reply to the scripted default.
        rig.conv->onFrame = [&rig](const std::string& f) -> std::optional<std::string> {
            if (f.rfind(":X10B", 0) == 0)
                rig.clock->advance(40);
            return std::nullopt;
        };
        rig.conv->clearFrames();
        ASSERT_TRUE(rig.cmd->setMountClock(rig.clock.get()).ok());
        // 0xF4240 = 1000000 and 0xF427C = 1000060.
        const std::vector<std::string> want = {":X10B00000000000F4240\r", ":X10B00000000000F427C\r"};
        EXPECT_EQ(rig.conv->frames(), want);  // 1000000 ms, then 1000040 + 20 ms
    }
    {
        // A time whose ticks fall in the range never sent is waited out.
        MRig rig;
        rig.readTickRate();
        rig.clock->set(0x1D901);
        const auto r = rig.cmd->setMountClock_RoundTrip(rig.clock.get(), 0);
        ASSERT_TRUE(r.isOk());
        // The token slept 9984 ms = 0x20001 - 0x1D901, so the time sent lies one tick past
        // 0x20000, the upper end of the band.
        EXPECT_EQ(rig.cancel->sleeps, std::vector<unsigned long>{9984});
        EXPECT_EQ(rig.conv->frames().back(), ":X10B0000000000020001\r");  // 0x1D901 + 9984
    }
    {
        MRig rig;
        rig.readTickRate();
        rig.clock->set(0x1D901);
        // Cancelling at the first sleep makes setMountClock return Cancel before any frame is
        // sent.
        rig.cancel->cancelAtSleep = 1;
        rig.conv->clearFrames();
        EXPECT_EQ(rig.cmd->setMountClock(rig.clock.get()).type, CmdRetType_::Cancel);
        EXPECT_TRUE(rig.conv->frames().empty());
    }
}

TEST(TelkMCommand, MountClockRead)
{
    MRig rig;
    rig.readTickRate();
    // The last eight digits of the X position reply are the mount clock: 0x5DC ticks, which is
    // 1500 at 1000 ticks per second.
    rig.conv->script(":X10F", {"=0000FEA6FFFF015A00000000000005DC\r"});
    EXPECT_EQ(rig.cmd->getMountClock().value(), 1500);
    EXPECT_TRUE(rig.cmd->supportsCmdX());
}
