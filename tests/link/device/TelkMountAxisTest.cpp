/*
 * Tests the per-axis motion object: letter-command and X-command slews, go-tos, stops, position
 * reads and writes, and axis index reads. Each is checked by the exact frames a scripted converser
 * receives. Rig wires a converser, a device stub at a chosen firmware version and mount mode, a
 * fake clock and cancel token, the shared position store, per-mount data with a fine speed factor
 * of 1.0, and a latitude the axis reads through a callback; its constructor runs initRead and
 * scripts the high-speed ratio. Slew tests script the ":f" status replies the axis polls, and most
 * clear the frames of earlier calls before the call they check. Failures are expected to stop a
 * sequence at the failing frame and to forget the remembered speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "link/fakes/FakeTelkConverser.h"
#include "link/fakes/FakeTelkDevice.h"
#include "link/fakes/FakeTime.h"
#include "link/device/CmdXUtil.h"
#include "link/fakes/FakePerMountDataBasic.h"
#include "link/device/TelkMountAxis.h"
#include "link/protocol/AxisMotionConstants.h"

using namespace Telk;
using namespace Telk::MotionTest;

namespace {

// Firmware versions as the device reports them, besides kOldFirmware and
// kXFirmware.
constexpr int kFirmware106 = 0x000601;   // revision 1.06, model 0
constexpr int kFirmware106M1 = 0x010601; // revision 1.06, model 1

// Status replies to "f": c1 c2 c3.
const std::string kStopped = "=001\r";
const std::string kMovingAtSpeed = "=111\r";

struct Rig {
    explicit Rig(int version, double latitude = 0.7, MountMode_::E mode = MountMode_::AZ)
        : lat(latitude)
    {
        conv = std::make_shared<FakeTelkConverser>();
        dev = std::make_shared<FakeTelkDevice>(conv, version, mode);
        clock = std::make_shared<FakeClock>();
        cancel = std::make_shared<FakeCancellable>(clock);
        store = std::make_shared<MountAxisTimeContainer>();
        perMount = std::make_shared<FakePerMountDataBasic>(1.0);
        auto cmdX = std::make_shared<CmdXUtil>(conv, dev);
        // The latitude lambda captures this, so a test can change lat after construction; a copied
        // Rig would still read the original's lat.
        axis = std::make_shared<TelkMountAxis>(conv, dev, cmdX, cancel, clock, store, [this] { return lat; }, perMount);
        EXPECT_TRUE(axis->initRead(false).ok());
        conv->script(":g", {"=100000\r"});  // high-speed ratio 16
    }

    double lat;
    std::shared_ptr<FakeTelkConverser> conv;
    std::shared_ptr<FakeTelkDevice> dev;
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeCancellable> cancel;
    std::shared_ptr<MountAxisTimeContainer> store;
    std::shared_ptr<FakePerMountDataBasic> perMount;
    std::shared_ptr<TelkMountAxis> axis;
};

// Joins frames for failure messages, showing each '\r' as '$' so that the terminators stay
// visible.
std::string join(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& f : v) {
        std::string shown = f;
        for (auto& c : shown)
            if (c == '\r')
                c = '$';
        s += shown + " ";
    }
    return s;
}

}  // namespace

// Letter-command slews: each case scripts the status replies, runs the
// slews in `before`, then records only the frames of the last slew.
TEST(TelkMountAxisLegacy, SlewFramesTable)
{
    struct Case {
        const char* name;
        int version;
        double latitude;
        std::vector<std::string> status;
        std::vector<double> before;
        double rps;
        std::vector<std::string> want;
    };
    // Mode digits in ":G1ab": a is 1 for low speed and 3 for high. b holds direction in bit 0 and
    // hemisphere in bit 1, so north positive is 0, north negative 1, south positive 2 and south
    // negative 3; latitude 0 counts as north.
    const std::vector<Case> cases = {
        {"slow speed change sends only the step period", kOldFirmware, 0.7, {kStopped}, {1e-4}, 2e-4,
         {":I17A7D07\r"}},
        {"reversal stops, polls until stopped, then mode, period, start", kOldFirmware, 0.7,
         {kStopped, kMovingAtSpeed, kMovingAtSpeed, kStopped}, {1e-4}, -1e-4,
         {":f1\r", ":K1\r", ":f1\r", ":f1\r", ":G111\r", ":I1F4FA0E\r", ":J1\r"}},
        {"first slew of a stopped axis", kOldFirmware, 0.7, {kStopped}, {}, 1e-4,
         {":f1\r", ":G110\r", ":g1\r", ":I1F4FA0E\r", ":J1\r"}},
        {"below a thousandth of sidereal is a stop", kOldFirmware, 0.7, {kStopped}, {}, 1e-8, {":K1\r"}},
        {"zero is a stop", kOldFirmware, 0.7, {kStopped}, {1e-4}, 0.0, {":K1\r"}},
        {"1 rad/s is clamped to 3.4 deg/s in the high-speed range", kOldFirmware, 0.7, {kStopped}, {}, 1.0,
         {":f1\r", ":G130\r", ":g1\r", ":I1676700\r", ":J1\r"}},
        {"low to high speed restarts", kOldFirmware, 0.7, {kStopped, kMovingAtSpeed, kStopped}, {1e-4}, 0.02,
         {":f1\r", ":K1\r", ":f1\r", ":G130\r", ":I1CC3201\r", ":J1\r"}},
        {"southern hemisphere, positive low speed", kOldFirmware, -0.5, {kStopped}, {}, 1e-4,
         {":f1\r", ":G112\r", ":g1\r", ":I1F4FA0E\r", ":J1\r"}},
        {"southern hemisphere, negative high speed", kOldFirmware, -0.5, {kStopped}, {}, -0.02,
         {":f1\r", ":G133\r", ":g1\r", ":I1CC3201\r", ":J1\r"}},
        {"equator counts as northern", kOldFirmware, 0.0, {kStopped}, {}, -1e-4,
         {":f1\r", ":G111\r", ":g1\r", ":I1F4FA0E\r", ":J1\r"}},
    };
    for (const auto& c : cases) {
        Rig rig(c.version, c.latitude);
        rig.conv->script(":f1", c.status);
        // Earlier slews leave a remembered speed and direction, which decide between a period-only
        // change and a full restart.
        for (double v : c.before)
            ASSERT_TRUE(rig.axis->axisSlew(AXIS1, v).ok()) << c.name;
        rig.conv->clearFrames();
        EXPECT_TRUE(rig.axis->axisSlew(AXIS1, c.rps).ok()) << c.name;
        EXPECT_EQ(rig.conv->frames(), c.want) << c.name << ": " << join(rig.conv->frames());
    }
}

TEST(TelkMountAxisLegacy, ReversalWaitsOnTheTokenBetweenPolls)
{
    Rig rig(kOldFirmware);
    // After the stop, every poll that still finds the axis running is followed by a 100 ms wait on
    // the cancel token. The first reply serves the initial slew, the second comes before the stop,
    // and the last two running replies cause the two waits.
    rig.conv->script(":f1", {kStopped, kMovingAtSpeed, kMovingAtSpeed, kMovingAtSpeed, kStopped});
    ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 1e-4).ok());
    ASSERT_TRUE(rig.axis->axisSlew(AXIS1, -1e-4).ok());
    EXPECT_EQ(rig.cancel->sleeps, (std::vector<unsigned long>{100, 100}));
    // The reversal records the new direction, which is negative.
    EXPECT_EQ(rig.axis->lastDirectionPositive(AXIS1).value(), false);
}

TEST(TelkMountAxisLegacy, StrideRuleOfFirmware106)
{
    struct Case {
        int version;
        unsigned computed;
        const char* sent;
    };
    // Firmware 1.06 at model codes 0 and 1 sends three less than the computed period (100, 0x64,
    // becomes 97, 0x61). Every version raises periods below 6 to 6, and the three-digit groups are
    // the period's bytes, low byte first.
    const Case cases[] = {
        {kFirmware106, 100, ":I1610000\r"},   // 97
        {kFirmware106M1, 100, ":I1610000\r"}, // model code 1 too
        {kOldFirmware, 100, ":I1640000\r"},   // 100 unchanged
        {kFirmware106, 4, ":I1060000\r"},     // never below 6
        {kFirmware106, 8, ":I1060000\r"},     // 5 raised to 6
        {kOldFirmware, 4, ":I1060000\r"},
        {kOldFirmware, 6, ":I1060000\r"},
        {kOldFirmware, 7, ":I1070000\r"},
        {0x020601, 100, ":I1640000\r"},       // model code 2 is not affected
        // The period field holds 24 bits: a longer one is the slowest there is,
        // never its low bits (0x1000000 would be sent as 0, full speed).
        {kOldFirmware, 0x1000000, ":I1FFFFFF\r"},
        {kOldFirmware, 0xFFFFFFFFu, ":I1FFFFFF\r"},
        {kFirmware106, 0x2000000, ":I1FFFFFF\r"},
        {kFirmware106, 0x1000002, ":I1FFFFFF\r"},
    };
    for (const auto& c : cases) {
        Rig rig(c.version);
        // strideOverride replaces the device's computed period, so each case chooses the value the
        // firmware rule receives.
        rig.dev->strideOverride = [&c](double) { return c.computed; };
        rig.conv->script(":f1", {kStopped});
        ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 1e-4).ok());
        const auto frames = rig.conv->frames();
        // A first slew of a stopped axis sends five frames: status, mode, ratio, period and start,
        // so index 3 is the period.
        ASSERT_EQ(frames.size(), 5u) << join(frames);
        EXPECT_EQ(frames[3], c.sent) << std::hex << c.version << " " << std::dec << c.computed;
    }
}

// Slow speeds against the step timer: a period that does not fit the 24-bit
// field is sent as the longest one that does (the slowest the axis can go),
// so a slow request never turns into a fast slew.
TEST(TelkMountAxisLegacy, SlowSpeedsKeepTheLongestPeriodThatFits)
{
    struct Case {
        int timerHz;
        int stepsPerRev;
        double sidereal;  // requested speed, in multiples of the sidereal rate
        const char* sent;
    };
    const Case cases[] = {
        {16000000, 4096000, 1.0, ":I1C22205\r"},     // 336578
        {16000000, 4096000, 0.02, ":I1FFFFFF\r"},    // 16828924 needs 25 bits
        {16000000, 4096000, 0.009, ":I1FFFFFF\r"},
        {16000000, 4096000, 0.005, ":I1FFFFFF\r"},
        {16000000, 4096000, 0.002, ":I1FFFFFF\r"},
        {64000000, 4096000, 0.1, ":I1636ECD\r"},     // 13463139 fits
        {64000000, 4096000, 0.05, ":I1FFFFFF\r"},
        {64000000, 1296000, 0.25, ":I1FFFFFF\r"},
        {1000000, 4096000, 0.002, ":I13D7EA0\r"},    // 10518077 fits
        {1000000, 4096000, 0.0011, ":I1FFFFFF\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timerHz << " Hz, " << c.stepsPerRev << " steps, " << c.sidereal
                                        << " x sidereal");
        Rig rig(kOldFirmware);
        rig.dev->stepTimerHz = c.timerHz;
        rig.dev->stepsPerRev = c.stepsPerRev;
        rig.conv->script(":f1", {kStopped});
        // The period grows as the speed shrinks: 0.02 of the sidereal rate needs 336578.48 / 0.02,
        // about 16828924, which is above 0xFFFFFF = 16777215.
        ASSERT_TRUE(rig.axis->axisSlew(AXIS1, c.sidereal * AxisMotion::kSiderealRateRps).ok());
        const auto frames = rig.conv->frames();
        ASSERT_EQ(frames.size(), 5u) << join(frames);
        EXPECT_EQ(frames[1], ":G110\r");  // the low-speed range
        EXPECT_EQ(frames[3], c.sent);
    }
    // Below a thousandth of the sidereal rate the axis is stopped instead.
    Rig rig(kOldFirmware);
    rig.dev->stepTimerHz = 16000000;
    rig.conv->script(":f1", {kStopped});
    ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 0.0009 * AxisMotion::kSiderealRateRps).ok());
    EXPECT_EQ(rig.conv->frames(), (std::vector<std::string>{":K1\r"}));
}

TEST(TelkMountAxisLegacy, HighSpeedDividesBySpeedRatioAndScalesByFactor)
{
    Rig rig(kOldFirmware);
    rig.conv->script(":f1", {kStopped});
    // The factor is capped at 1.5, so 0.02 rad/s becomes 0.02 × 1.5 = 0.03 and is divided by the
    // scripted high-speed ratio 16 before the stride is computed.
    rig.perMount->setSpeedFineAdjustmentFactor(3.0);  // clamped to 1.5
    ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 0.02).ok());
    ASSERT_EQ(rig.dev->strideRequests.size(), 1u);
    EXPECT_DOUBLE_EQ(rig.dev->strideRequests[0], 0.03 / 16);
    // The requested speed, not the scaled one, is what the axis remembers.
    ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 0.0).ok());
    // Stopping keeps the direction of the last requested speed, which is positive here.
    EXPECT_EQ(rig.axis->lastDirectionPositive(AXIS1).value(), true);
}

TEST(TelkMountAxisLegacy, FailuresStopTheSequenceAndForgetTheSpeed)
{
    {
        // Stop refused: nothing after it, and the next slew is not a mere speed change.
        Rig rig(kOldFirmware);
        rig.conv->script(":f1", {kStopped, kMovingAtSpeed});
        ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 1e-4).ok());
        rig.conv->script(":K1", {"!0\r"});
        rig.conv->clearFrames();
        EXPECT_EQ(rig.axis->axisSlew(AXIS1, -1e-4).type, CmdRetType_::Nak);
        EXPECT_EQ(rig.conv->frames(), (std::vector<std::string>{":f1\r", ":K1\r"}));
        EXPECT_TRUE(rig.axis->lastDirectionPositive(AXIS1).isNull());
    }
    {
        // Silent controller on the status read.
        Rig rig(kOldFirmware);
        rig.conv->script(":f1", {FakeTelkConverser::kTimeout});
        EXPECT_EQ(rig.axis->axisSlew(AXIS1, 1e-4).type, CmdRetType_::Timeout);
        EXPECT_EQ(rig.conv->frames(), (std::vector<std::string>{":f1\r"}));
    }
    {
        // A zero high-speed ratio is not an answer: nothing is divided by it.
        Rig rig(kOldFirmware);
        rig.conv->script(":f1", {kStopped});
        rig.conv->script(":g1", {"=000000\r"});
        EXPECT_EQ(rig.axis->axisSlew(AXIS1, 0.02).type, CmdRetType_::Other);
        EXPECT_TRUE(rig.dev->strideRequests.empty());
    }
}

TEST(TelkMountAxisLegacy, CancelWhileWaitingForStop)
{
    Rig rig(kOldFirmware);
    rig.conv->script(":f2", {kMovingAtSpeed});
    // The axis is polled, stopped, polled, then after the first wait polled again; the second wait
    // returns Cancel, so four frames go out and no further poll follows.
    rig.cancel->cancelAtSleep = 2;
    EXPECT_EQ(rig.axis->axisCheckStopWait(AXIS2).type, CmdRetType_::Cancel);
    EXPECT_EQ(rig.conv->frames(), (std::vector<std::string>{":f2\r", ":K2\r", ":f2\r", ":f2\r"}));
}

TEST(TelkMountAxis, GoToFramesTable)
{
    struct Case {
        const char* name;
        int version;
        double latitude;
        AXISID axis;
        std::string position;  // reply to the position read ("j")
        double target;
        std::vector<std::string> want;
    };
    // Legacy positions are offset by 0x800000 and sent low byte first: "=A6FE80" is 0x80FEA6, that
    // is 65190 steps, or 0.1 rad at 4096000 steps per turn. ":H" gets the unsigned distance
    // (0x00FEA6 from 0, or 0x001977 = 6519 for 0.1 to 0.09), and the direction goes into the mode
    // digit. Extended firmware sends the absolute target in one frame.
    const std::vector<Case> cases = {
        {"legacy: stop check, position, mode, target, brake, start", kOldFirmware, 0.7, AXIS1, "=000080\r", 0.1,
         {":f1\r", ":j1\r", ":G100\r", ":H1A6FE00\r", ":M1AC0D00\r", ":J1\r"}},
        {"legacy: short negative move, southern", kOldFirmware, -0.5, AXIS2, "=A6FE80\r", 0.09,
         {":f2\r", ":j2\r", ":G223\r", ":H2771900\r", ":M2AC0D00\r", ":J2\r"}},
        {"legacy: no distance, nothing after the read", kOldFirmware, 0.7, AXIS1, "=A6FE80\r", 0.1,
         {":f1\r", ":j1\r"}},
        {"extended: target and start in one frame", kXFirmware, 0.7, AXIS2, "", 0.1,
         {":X2040000FEA60000000000000000\r"}},
        {"extended: negative target", kXFirmware, -0.5, AXIS1, "", -0.1, {":X104FFFF015A0000000000000000\r"}},
    };
    for (const auto& c : cases) {
        Rig rig(c.version, c.latitude);
        // ":f" matches the status frame of either axis.
        rig.conv->script(":f", {kStopped});
        if (!c.position.empty())
            rig.conv->script(":j", {c.position});
        EXPECT_TRUE(rig.axis->axisSlewTo(c.axis, c.target).ok()) << c.name;
        EXPECT_EQ(rig.conv->frames(), c.want) << c.name << ": " << join(rig.conv->frames());
    }
}

TEST(TelkMountAxis, GoToRecordsDirectionAndForgetsSpeeds)
{
    Rig rig(kOldFirmware);
    rig.conv->script(":f1", {kStopped});
    rig.conv->script(":j1", {"=000080\r"});
    // The tracking speed set here must be cleared by the go-to; the move's own direction
    // (positive, 0 to 0.1) is what the axis remembers.
    rig.axis->setLastTrackingSpeedRps(AXIS1, -1e-4);
    ASSERT_TRUE(rig.axis->axisSlewTo(AXIS1, 0.1).ok());
    EXPECT_TRUE(rig.axis->lastTrackingSpeedRps(AXIS1).isNull());
    EXPECT_EQ(rig.axis->lastDirectionPositive(AXIS1).value(), true);
    // The next slew is a full restart, not a speed change.
    rig.conv->clearFrames();
    ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 1e-4).ok());
    EXPECT_EQ(rig.conv->frames().front(), ":f1\r");
}

TEST(TelkMountAxis, StopFramesTable)
{
    struct Case {
        int version;
        bool stopSwitch;
        AXISID axis;
        const char* want;
    };
    // ":L" replaces ":K" when the stop switch is set; the two extended cases send the same frame
    // form, differing only in the axis digit.
    const Case cases[] = {
        {kOldFirmware, false, AXIS1, ":K1\r"},
        {kOldFirmware, false, AXIS2, ":K2\r"},
        {kOldFirmware, true, AXIS1, ":L1\r"},
        {kXFirmware, false, AXIS1, ":X1020000000000000000\r"},
        {kXFirmware, true, AXIS2, ":X2020000000000000000\r"},
    };
    for (const auto& c : cases) {
        Rig rig(c.version);
        rig.axis->setStopSwitch(c.stopSwitch);
        EXPECT_TRUE(rig.axis->axisStop(c.axis).ok());
        EXPECT_EQ(rig.conv->frames(), std::vector<std::string>{c.want});
    }
    // A refused stop leaves no speed behind, so the next slew restarts the axis.
    Rig rig(kOldFirmware);
    rig.conv->script(":K1", {"!0\r"});
    // The refused stop is returned as Nak.
    EXPECT_EQ(rig.axis->axisStop(AXIS1).type, CmdRetType_::Nak);
}

TEST(TelkMountAxisX, SlewAndSlewToSlewFrames)
{
    Rig rig(kXFirmware);
    // Extended slews use sub-command 02 with the speed. The second frame is the same sidereal rate
    // scaled by the fine factor 1.5: 0xBE26 = 48678, × 1.5 = 73017 = 0x11D39. A slew-to-slew with
    // speed 0 sends the same frame as a go-to to 0.1.
    EXPECT_TRUE(rig.axis->supportsSlewToSlew());
    ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 7.292115845221407e-5).ok());
    rig.perMount->setSpeedFineAdjustmentFactor(1.5);
    ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 7.292115845221407e-5).ok());
    ASSERT_TRUE(rig.axis->axisSlewToSlew(AXIS2, 0.1, 0.0).ok());
    EXPECT_EQ(rig.conv->frames(), (std::vector<std::string>{":X102000000000000BE26\r", ":X1020000000000011D39\r",
                                                            ":X2040000FEA60000000000000000\r"}));
    Rig legacy(kOldFirmware);
    EXPECT_FALSE(legacy.axis->supportsSlewToSlew());
    // Legacy firmware cannot slew-to-slew, so the call returns Other without sending anything.
    EXPECT_EQ(legacy.axis->axisSlewToSlew(AXIS1, 0.1, 0.0).type, CmdRetType_::Other);
    EXPECT_TRUE(legacy.conv->frames().empty());
}

// The last speed is the one asked for (before the fine adjustment), so a
// Go-To can tell an axis turning at its tracking speed from a hand slew.
TEST(TelkMountAxisX, KeepsTheSpeedLastCommanded)
{
    Rig rig(kXFirmware);
    rig.perMount->setSpeedFineAdjustmentFactor(1.5);
    // Each axis starts with no known speed. A slew, a recorded tracking speed, a stop (0) or a
    // slew-to-slew sets it, and a go-to clears it again.
    EXPECT_TRUE(rig.axis->lastSpeedRps(AXIS2).isNull());
    ASSERT_TRUE(rig.axis->axisSlew(AXIS2, 0.01).ok());
    EXPECT_EQ(rig.axis->lastSpeedRps(AXIS2).value(), 0.01);
    rig.axis->setLastTrackingSpeedRps(AXIS2, 7e-5);
    EXPECT_EQ(rig.axis->lastSpeedRps(AXIS2).value(), 7e-5);
    ASSERT_TRUE(rig.axis->axisStop(AXIS2).ok());
    EXPECT_EQ(rig.axis->lastSpeedRps(AXIS2).value(), 0.0);
    ASSERT_TRUE(rig.axis->axisSlewToSlew(AXIS2, 0.1, 0.02).ok());
    EXPECT_EQ(rig.axis->lastSpeedRps(AXIS2).value(), 0.02);
    ASSERT_TRUE(rig.axis->axisSlewTo(AXIS2, 0.1).ok());
    EXPECT_TRUE(rig.axis->lastSpeedRps(AXIS2).isNull());
    EXPECT_TRUE(rig.axis->lastSpeedRps(AXIS1).isNull()) << "each axis its own";
}

TEST(TelkMountAxis, PositionReadsAndWrites)
{
    {
        // Legacy read: offset removed, EQ first axis shifted by -pi/2, stored with the clock's time.
        Rig rig(kOldFirmware, 0.7, MountMode_::EQ);
        int notified = 0;
        rig.store->changed.append([&] { ++notified; });
        rig.conv->script(":j1", {"=A6FE80\r"});
        const auto r = rig.axis->updateAxisPosition(AXIS1);
        ASSERT_TRUE(r.isOk());
        // 0xA6FE80 less the offset is 65190 steps, and the quarter turn is the EQ shift of the
        // first axis.
        EXPECT_NEAR(r.value().position, 65190 * FakeTelkDevice::kTwoPi / 4096000 - FakeTelkDevice::kTwoPi / 4, 1e-12);
        EXPECT_EQ(r.value().timeMs, rig.clock->unixMs());
        EXPECT_EQ(rig.axis->lastAxisPosition(AXIS1), r.value());
        EXPECT_EQ(notified, 1);
    }
    {
        // Extended read of both axes: one exchange, one time, one notification.
        Rig rig(kXFirmware);
        rig.conv->script(":X10006", {"=000003E8\r"});
        // A separate helper reads the tick rate before this axis's initRead(true), so the extended
        // position read can convert the clock.
        auto cmdX = std::make_shared<CmdXUtil>(rig.conv, rig.dev);
        ASSERT_TRUE(cmdX->initRead().ok());
        TelkMountAxis axis(rig.conv, rig.dev, cmdX, rig.cancel, rig.clock, rig.store, [] { return 0.0; },
                           rig.perMount);
        ASSERT_TRUE(axis.initRead(true).ok());
        int notified = 0;
        rig.store->changed.append([&] { ++notified; });
        rig.conv->script(":X10F", {"=0000FEA6FFFF015A00000000000005DC\r"});
        rig.conv->clearFrames();
        const auto r = axis.updateBothAxisPosition();
        ASSERT_TRUE(r.isOk());
        // Both positions and the clock come from one ":X10F" exchange, so both axes are stored
        // with one time and one notification.
        EXPECT_EQ(rig.conv->frames(), std::vector<std::string>{":X10F00000000\r"});
        EXPECT_NEAR(r.value().coord1, 0.1, 1e-5);
        EXPECT_NEAR(r.value().coord2, -0.1, 1e-5);
        EXPECT_EQ(axis.lastAxisPosition(AXIS2).timeMs, rig.clock->unixMs());
        EXPECT_EQ(notified, 1);
    }
    {
        // Legacy: a failed second read stores nothing.
        Rig rig(kOldFirmware);
        rig.conv->script(":j1", {"=000080\r"});
        rig.conv->script(":j2", {"!1\r"});
        const AxisPositionTime before = rig.axis->lastAxisPosition(AXIS1);
        EXPECT_EQ(rig.axis->updateBothAxisPosition().ret.type, CmdRetType_::Nak);
        EXPECT_EQ(rig.axis->lastAxisPosition(AXIS1), before);
    }
    {
        Rig rig(kOldFirmware);
        int motions = 0;
        rig.axis->beforeMotion.append([&] { ++motions; });
        ASSERT_TRUE(rig.axis->setAxisPosition(AXIS2, -0.1).ok());
        ASSERT_TRUE(rig.axis->setAxisPosition(AXIS2, 0.1).ok());
        // Legacy writes use the offset form low byte first: -0.1 rad is 0x800000 - 65190 =
        // 0x7F015A, sent as "5A017F". Each write also fires beforeMotion.
        EXPECT_EQ(rig.conv->frames(), (std::vector<std::string>{":E25A017F\r", ":E2A6FE80\r"}));
        EXPECT_EQ(rig.axis->lastAxisPosition(AXIS2).position, 0.1);
        EXPECT_EQ(motions, 2);
    }
    {
        Rig rig(kXFirmware);
        ASSERT_TRUE(rig.axis->setAxisPosition(AXIS1, -0.1).ok());
        // Extended firmware writes a signed 32-bit step count: -65190 is 0xFFFF015A.
        EXPECT_EQ(rig.conv->frames(), std::vector<std::string>{":X101FFFF015A\r"});
    }
}

// The motion listeners (the park watch) hear of commands that move an axis
// or set its position. Recording a tracking rate sends nothing: a stop task
// records 0 right after a park, which must leave the park in place.
TEST(TelkMountAxis, RecordingATrackingRateIsNoMotion)
{
    Rig rig(kOldFirmware);
    int motions = 0;
    rig.axis->beforeMotion.append([&] { ++motions; });
    // Recording rates only stores them, so neither call sends a frame or notifies.
    rig.axis->setLastTrackingSpeedRps(AXIS1, 0.0);
    rig.axis->setLastTrackingSpeedRps(AXIS2, 7.3e-5);
    EXPECT_EQ(motions, 0);
    EXPECT_TRUE(rig.conv->frames().empty());
    ASSERT_TRUE(rig.axis->setAxisPosition(AXIS2, 0.1).ok());
    EXPECT_EQ(motions, 1);
}

// Values that are not numbers never move an axis: as a target they have no
// step count (converting one is undefined), and clamped as a speed they
// would be the fastest slew. Nothing is sent. A device whose constants make
// a position infinite or NaN never has it reported as read.
TEST(TelkMountAxis, ValuesThatAreNotNumbersNeverMoveTheAxis)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Case {
        const char* what;
        std::function<CmdRet(TelkMountAxis&)> call;
    };
    const Case cases[] = {
        {"go-to NaN", [&](TelkMountAxis& a) { return a.axisSlewTo(AXIS1, nan); }},
        {"go-to infinity", [&](TelkMountAxis& a) { return a.axisSlewTo(AXIS2, -inf); }},
        {"slew at NaN", [&](TelkMountAxis& a) { return a.axisSlew(AXIS1, nan); }},
        {"slew at infinity", [&](TelkMountAxis& a) { return a.axisSlew(AXIS2, inf); }},
        {"set position NaN", [&](TelkMountAxis& a) { return a.setAxisPosition(AXIS1, nan); }},
        {"go-to then slew, NaN target", [&](TelkMountAxis& a) { return a.axisSlewToSlew(AXIS1, nan, 0.0); }},
        {"go-to then slew, NaN speed", [&](TelkMountAxis& a) { return a.axisSlewToSlew(AXIS1, 0.1, nan); }},
    };
    for (int version : {kOldFirmware, kXFirmware}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", firmware " << std::hex << version);
            Rig rig(version);
            // ":f1" is scripted so that a call that did proceed would be able to poll; the empty
            // frame list shows each input was refused first.
            rig.conv->script(":f1", {kStopped});
            rig.conv->clearFrames();
            EXPECT_EQ(c.call(*rig.axis).type, CmdRetType_::Other);
            EXPECT_TRUE(rig.conv->frames().empty()) << join(rig.conv->frames());
        }
    }

    for (int version : {kOldFirmware, kXFirmware}) {
        Rig rig(version);
        // With zero steps per revolution, any converted position is infinite or NaN. Both the
        // letter reply and the X reply are scripted, so each firmware kind has a position to
        // convert, and the stored one must stay as it was.
        rig.dev->stepsPerRev = 0;
        rig.conv->script(":j1", {"=100080\r"});
        rig.conv->script(":X10003", {"=00000010\r"});
        const AxisPositionTime before = rig.axis->lastAxisPosition(AXIS1);
        EXPECT_EQ(rig.axis->updateAxisPosition(AXIS1).ret.type, CmdRetType_::Other) << std::hex << version;
        EXPECT_EQ(rig.axis->lastAxisPosition(AXIS1), before);
    }
}

TEST(TelkMountAxis, PositionRangeAndAxisIndex)
{
    const double radPerStep = FakeTelkDevice::kTwoPi / 4096000;
    Rig legacy(kOldFirmware);
    // Legacy positions span the signed 24-bit range around the offset, while extended ones span
    // the signed 32-bit range.
    EXPECT_DOUBLE_EQ(legacy.axis->axisPositionMinMax(AXIS2).min, -0x800000 * radPerStep);
    EXPECT_DOUBLE_EQ(legacy.axis->axisPositionMinMax(AXIS2).max, 0x7FFFFF * radPerStep);
    Rig x(kXFirmware);
    EXPECT_DOUBLE_EQ(x.axis->axisPositionMinMax(AXIS2).max, 2147483647.0 * radPerStep);

    struct Case {
        int version;
        const char* reply;
        bool hasIndex;
        double index;
        bool hasAtLargest;
        bool atLargest;
    };
    // A reply at either end of its field means no index: the largest value sets atLargest true and
    // the smallest false, and any other value is the index position (65190 steps, 0x0000FEA6 or
    // offset "A6FE80").
    const Case cases[] = {
        {kXFirmware, "=7FFFFFFF\r", false, 0, true, true},
        {kXFirmware, "=80000000\r", false, 0, true, false},
        {kXFirmware, "=0000FEA6\r", true, 65190 * radPerStep, false, false},
        {kOldFirmware, "=FFFFFF\r", false, 0, true, true},
        {kOldFirmware, "=000000\r", false, 0, true, false},
        {kOldFirmware, "=A6FE80\r", true, 65190 * radPerStep, false, false},
    };
    for (const auto& c : cases) {
        Rig rig(c.version);
        // The index is read with ":X2000B" on extended firmware and ":q2000000" otherwise.
        rig.conv->script(c.version == kXFirmware ? ":X2000B" : ":q2000000", {c.reply});
        const auto r = rig.axis->readAxisIndex(AXIS2);
        ASSERT_TRUE(r.isOk()) << c.reply;
        EXPECT_EQ(r.value().index.hasValue(), c.hasIndex) << c.reply;
        if (c.hasIndex) {
            EXPECT_NEAR(r.value().index.value(), c.index, 1e-12);
        }
        EXPECT_EQ(r.value().atLargest.hasValue(), c.hasAtLargest) << c.reply;
        if (c.hasAtLargest) {
            EXPECT_EQ(r.value().atLargest.value(), c.atLargest) << c.reply;
        }
    }
    Rig rig(kOldFirmware);
    // Resetting the index sends ":W2080000".
    EXPECT_TRUE(rig.axis->resetAxisIndex(AXIS2).ok());
    EXPECT_EQ(rig.conv->frames(), std::vector<std::string>{":W2080000\r"});
}

TEST(TelkMountAxis, InitReadNeedsAnInitialisedDevice)
{
    Rig rig(kXFirmware);
    auto dev = std::make_shared<FakeTelkDevice>(rig.conv, kXFirmware);
    dev->isInitialized = false;
    TelkMountAxis axis(rig.conv, dev, std::make_shared<CmdXUtil>(rig.conv, dev), rig.cancel, rig.clock, rig.store,
                       nullptr, rig.perMount);
    // initRead fails with Other while the device reports it is not initialised; once the device
    // reports initialised the same axis succeeds, even with a null latitude callback.
    EXPECT_EQ(axis.initRead(false).type, CmdRetType_::Other);
    dev->isInitialized = true;
    EXPECT_TRUE(axis.initRead(false).ok());
    EXPECT_TRUE(axis.supportsSlewToSlew());
}
