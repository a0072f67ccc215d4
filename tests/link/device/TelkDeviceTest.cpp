/*
 * Tests the device layer that reads a motor controller's constants and converts between radians,
 * steps and timer strides. The constants are the firmware version, steps per revolution, step
 * timer rate, axis status and extended inquiry. Most tests use the DeviceOnFake fixture: set a
 * controller model, call initRead or a single read, then check both the values the device exposes
 * and the exact frames the controller received. A handler installed with setHandler overrides the
 * model's reply for chosen frames, which is how refusals, silence and impossible constants are
 * produced. Any fact that was never read successfully is expected to throw std::logic_error when
 * asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "common/TestAngles.h"
#include "link/device/TelkDevice.h"
#include "link/fakes/FakeTelkConverser.h"
#include "link/fakes/LinkTestUtil.h"
#include "link/protocol/AxisMotionConstants.h"

using namespace Telk;
using namespace Telk::Test;
using namespace Telk::Test::Angles;
using Telk::AxisMotion::kSiderealRateRps;

namespace {

// Fixture owning one scripted UDP controller and the link stack that talks to it; start must run
// before s.device is used, since it sets the model and assigns a newly built stack to s.
struct DeviceOnFake : ::testing::Test {
    FakeUdpController fake;
    LinkStack s;
    void start(const FakeMotorController::Model& m)
    {
        fake.setModel(m);
        // Every call builds a new stack, so a test that calls start again gets a device that has
        // read nothing yet.
        s = makeUdpStack(fake, makeSettings(200, 1));
    }
    bool sentToSecondAxis() const
    {
        // Frames carry the axis digit as their third character (":a1", ":X10002"), so any frame
        // with '2' at index 2 was addressed to the second axis; shorter frames are skipped so the
        // index stays in range.
        for (const auto& f : fake.frames())
            if (f.size() >= 3 && f[2] == '2')
                return true;
        return false;
    }
};

}  // namespace

TEST_F(DeviceOnFake, ReadsTheControllersFactsWithXCommands)
{
    FakeMotorController::Model m;
    m.version = "032710";
    m.stepsPerRev[0] = 4096000;
    m.stepsPerRev[1] = 3600000;
    m.stepTimerHz = 16000000;  // "b" carries 24 bits
    m.axisStatus[0] = "101";
    m.axisStatus[1] = "111";
    start(m);

    // On firmware 032710 the steps per revolution come from the X command: ":X10002" goes out
    // exactly once and the letter command ":a1" never does.
    ASSERT_EQ(s.device->initRead(false, MountMode_::EQ).type, CmdRetType_::Ok);
    EXPECT_TRUE(s.device->initialized());
    // The six version digits 032710 are expected back as 0x102703, their three digit pairs in
    // reverse order, and the top pair 0x10 is expected as the mount model code.
    EXPECT_EQ(s.device->mcVersion(AXIS1), 0x102703);
    EXPECT_EQ(s.device->mountModelCode(), 0x10);
    EXPECT_TRUE(s.device->supportsCmdX());
    EXPECT_EQ(s.device->stepsPerRev(AXIS1), 4096000);
    EXPECT_EQ(s.device->stepsPerRev(AXIS2), 3600000);
    EXPECT_EQ(s.device->stepTimerHz(), 16000000);
    // Status "101" is expected as motion 0 and "111" as motion 1, the same pairs that
    // AxisStatusDecoding checks.
    EXPECT_EQ(s.device->lastAxisStatus(AXIS1).motion, 0);
    EXPECT_EQ(s.device->lastAxisStatus(AXIS2).motion, 1);
    EXPECT_EQ(fake.countFrames(":X10002"), 1);
    EXPECT_EQ(fake.countFrames(":a1"), 0);

    // Done once: a second initRead sends nothing.
    fake.clearFrames();
    // The second initRead and initReadMCVersion answer from what was already read, so clearing the
    // frames first proves that nothing is sent.
    EXPECT_EQ(s.device->initRead(false, MountMode_::EQ).type, CmdRetType_::Ok);
    EXPECT_EQ(s.device->initReadMCVersion(AXIS2).value(), 0x102703);
    EXPECT_EQ(fake.frameCount(), 0);

    // In EQ mode the first axis's logical zero is raw pi/2, while the second axis passes through
    // unshifted (0.3 stays 0.3).
    EXPECT_DOUBLE_EQ(s.device->axisPos_LogicalToRaw(AXIS1, 0.0), kPi / 2);
    EXPECT_DOUBLE_EQ(s.device->axisPos_RawToLogical(AXIS1, kPi / 2), 0.0);
    EXPECT_DOUBLE_EQ(s.device->axisPos_LogicalToRaw(AXIS2, 0.3), 0.3);
    // 16e6 * (2pi / 4096000) / sidereal = 336578.479...
    const unsigned stride = 336578;
    EXPECT_EQ(s.device->rpsToStride(AXIS1, kSiderealRateRps), stride);
    // The finest step near sidereal is one stride up: rate ratio s / (s + 1).
    EXPECT_NEAR(s.device->speedFineAdjustmentPrecision(), 1.0 / (stride + 1), 1e-12);
    const std::string dbg = s.device->speedFineAdjustmentPrecision_debugString();
    EXPECT_NE(dbg.find("AXIS1 stepsPerRev: 4096000\nstepTimerHz: 16000000\nstride_sidereal: 336578\n"
                       "relativeDifference a vs b == (a/b)-1\n  rate(stride_sidereal) vs SIDEREALRATE: "),
              std::string::npos)
        << dbg;
    // 2.97107 ppm is 1e6 / (336578 + 1), the one-stride relative step from the previous check
    // written in parts per million.
    EXPECT_NE(dbg.find("min resolution ppm: 2.97107"), std::string::npos) << dbg;
}

// Firmware below 0x0327 reads steps per revolution with the letter command; from 0327 on, the X
// reply is taken as it is.
TEST_F(DeviceOnFake, OlderFirmwareAndModelCorrections)
{
    struct Case { const char* version; int aReply; int xReply; int want; };
    const Case cases[] = {
        {"032610", 0x123456, 0, 0x123456},     // below 0x0327: "a"
        {"032780", 0, 0x123456, 0x123456},     // X reply kept as it is
    };
    for (const auto& c : cases) {
        FakeUdpController f;
        FakeMotorController::Model m;
        m.version = c.version;
        // The model has a single steps field, so each case fills it with the one reply its
        // firmware should read.
        m.stepsPerRev[0] = c.aReply ? c.aReply : c.xReply;
        f.setModel(m);
        LinkStack st = makeUdpStack(f, makeSettings(200, 1));
        ASSERT_EQ(st.device->initRead(true, MountMode_::AZ).type, CmdRetType_::Ok);
        EXPECT_EQ(st.device->stepsPerRev(AXIS1), c.want) << c.version;
    }
    // For these two versions the reported 0x123456 is expected to be replaced by 1452951 and
    // 2118424 respectively, after one ":a1" read and without X support.
    for (auto [version, want] : {std::pair<const char*, int>{"032680", 1452951}, {"032682", 2118424}}) {
        FakeUdpController f;
        FakeMotorController::Model m;
        m.version = version;
        m.stepsPerRev[0] = 0x123456;
        f.setModel(m);
        LinkStack st = makeUdpStack(f, makeSettings(200, 1));
        ASSERT_EQ(st.device->initRead(true, MountMode_::AZ).type, CmdRetType_::Ok);
        EXPECT_FALSE(st.device->supportsCmdX());
        EXPECT_EQ(st.device->stepsPerRev(AXIS1), want) << version;
        EXPECT_EQ(f.countFrames(":a1"), 1);
    }
}

TEST_F(DeviceOnFake, FirstAxisOnlyNeverTalksToTheSecond)
{
    start(FakeMotorController::Model{});
    // initRead(true, AZ) reads the first axis only, so the second axis's version and status stay
    // unread and their getters throw; AZ mode applies no pi/2 shift.
    ASSERT_EQ(s.device->initRead(true, MountMode_::AZ).type, CmdRetType_::Ok);
    EXPECT_FALSE(sentToSecondAxis());
    EXPECT_DOUBLE_EQ(s.device->axisPos_LogicalToRaw(AXIS1, 0.25), 0.25);
    EXPECT_THROW(s.device->mcVersion(AXIS2), std::logic_error);
    EXPECT_THROW(s.device->lastAxisStatus(AXIS2), std::logic_error);
}

TEST_F(DeviceOnFake, FailureIsReturnedAndLeavesItUninitialised)
{
    start(FakeMotorController::Model{});
    fake.setHandler([&](const std::string& f) {
        // Only the step timer read is refused; the version and steps replies before it still come
        // from the model.
        if (f == ":b1")
            return FakeReply{std::string("!0\r"), 0};
        return FakeReply{fake.modelReply(f) + "\r", 0};
    });
    EXPECT_EQ(s.device->initRead(false, MountMode_::EQ).type, CmdRetType_::Nak);
    EXPECT_FALSE(s.device->initialized());
    // The Nak result is returned as it is and the device stays uninitialised.
    EXPECT_EQ(s.device->mcVersion(AXIS1), 0x102703);  // facts read so far stay

    fake.setHandler(nullptr);
    fake.setMode(FakeMotorController::Mode::Silent);
    // The silent controller is reused with a new stack, so other starts with nothing read;
    // initRead ends in Timeout and the version getter throws.
    LinkStack other = makeUdpStack(fake, makeSettings(30, 0));
    EXPECT_EQ(other.device->initRead(false, MountMode_::EQ).type, CmdRetType_::Timeout);
    EXPECT_THROW(other.device->mcVersion(AXIS1), std::logic_error);
}

// Every position and speed is divided by the steps per revolution and the
// step timer rate. A controller reporting zero (or a negative count through
// the signed X reply) is refused at connection time, never stored, so no
// position can read as infinity or NaN.
TEST_F(DeviceOnFake, RefusesDeviceConstantsThatCannotBeRight)
{
    // Each case replaces one frame's reply with a zero or negative constant: "=FFFFFFFF" and
    // "=80000000" are negative once the X reply is read as signed 32-bit.
    struct Case {
        const char* what;
        const char* version;
        const char* frame;
        const char* reply;
    };
    const Case cases[] = {
        {"zero steps per revolution, letter command", "032610", ":a1", "=000000"},
        {"zero steps on the second axis", "032610", ":a2", "=000000"},
        {"zero steps per revolution, X command", "032710", ":X10002", "=00000000"},
        {"negative steps per revolution, X command", "032710", ":X20002", "=FFFFFFFF"},
        {"most negative X count", "032710", ":X10002", "=80000000"},
        {"stopped step timer", "032710", ":b1", "=000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMotorController::Model m;
        m.version = c.version;
        start(m);
        // The handler captures c by reference; this holds only because it is removed at the end of
        // the same iteration.
        fake.setHandler([&](const std::string& f) {
            return FakeReply{(f == c.frame ? std::string(c.reply) : fake.modelReply(f)) + "\r"};
        });
        // Any rejected constant fails initRead with Other, and stepTimerHz stays unread even when
        // the bad value was the steps count.
        EXPECT_EQ(s.device->initRead(false, MountMode_::EQ).type, CmdRetType_::Other);
        EXPECT_FALSE(s.device->initialized());
        EXPECT_THROW(s.device->stepTimerHz(), std::logic_error);
        fake.setHandler(nullptr);
    }
}

TEST_F(DeviceOnFake, AxisStatusDecoding)
{
    // Each status is three characters c1 c2 c3. The table expects motion 0 when c2 is 0, else 1 or
    // 2 by whether c1's bit 0 is set. For "715": c1 = 7 has bits 1 and 2 set, so the first flag is
    // false and the second true; c3 = 5 has bit 0 set, so the third flag is false.
    struct Case { const char* chars; int motion; bool c1Bit1Clear; bool c1Bit2Set; bool c3Bit0Clear; };
    const Case cases[] = {
        {"101", 0, true, false, false},
        {"111", 1, true, false, false},
        {"011", 2, true, false, false},
        {"200", 0, false, false, true},
        {"715", 1, false, true, false},
    };
    start(FakeMotorController::Model{});
    for (const auto& c : cases) {
        FakeMotorController::Model m;
        m.axisStatus[1] = c.chars;
        // Only the model is swapped, keeping the same stack and device, so each case also checks
        // that lastAxisStatus is overwritten by the newest read.
        fake.setModel(m);
        const CmdResp<AxisStatus> r = s.device->updateAxisStatus(AXIS2);
        ASSERT_EQ(r.ret.type, CmdRetType_::Ok) << c.chars;
        const AxisStatus want{c.motion, c.c1Bit1Clear, c.c1Bit2Set, c.c3Bit0Clear};
        EXPECT_EQ(r.value(), want) << c.chars;
        EXPECT_EQ(s.device->lastAxisStatus(AXIS2), want) << c.chars;
    }
    // The one-character reply "=1" is too short for three status characters, so the decode fails
    // with Other.
    fake.setHandler([](const std::string&) { return FakeReply{std::string("=1\r"), 0}; });
    EXPECT_EQ(s.device->updateAxisStatus(AXIS1).ret.type, CmdRetType_::Other);
}

TEST_F(DeviceOnFake, ExtendedStatusAndAttributes)
{
    FakeMotorController::Model m;
    m.extInquiry = "357000";
    // The extended inquiry reply "357000" is expected to decode to seven attributes and two status
    // bits.
    start(m);
    int notified = 0;
    s.device->changed.append([&] { ++notified; });

    const CmdResp<MountAttributes> a = s.device->initReadMountStaticAttr();
    ASSERT_EQ(a.ret.type, CmdRetType_::Ok);
    EXPECT_EQ(a.value(), (MountAttributes{true, false, true, false, true, true, true}));
    EXPECT_EQ(s.device->lastStatusEx(), (MountStatusEx{true, true}));
    // The first read notifies changed exactly once.
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(fake.countFrames(":q1010000"), 1);
    // Attributes are static, so a repeated call answers from the cache; the unchanged frame count
    // proves this.
    s.device->initReadMountStaticAttr();  // cached
    EXPECT_EQ(fake.countFrames(":q1010000"), 1);

    // 'G' is not a hex digit: readStatusEx fails with Other and does not notify again.
    m.extInquiry = "0G0000";
    fake.setModel(m);
    EXPECT_EQ(s.device->readStatusEx().ret.type, CmdRetType_::Other);
    EXPECT_EQ(notified, 1);
}

// The mount's worker reads the extended status again while a page asks
// what the mount has (its polar-scope light, periodic-error correction):
// each record the page gets is one whole reply, never part of one and part
// of the next.
TEST(TelkDevice, TheExtendedStatusIsReadWholeWhileAnotherThreadReadsItAgain)
{
    // The worker thread rereads the extended status 2000 times while this thread keeps reading the
    // attributes and the status. The replies alternate between everything set and nothing set, so
    // a snapshot whose entries disagree would combine two replies.
    auto converser = std::make_shared<MotionTest::FakeTelkConverser>();
    // Every other reply has every feature and both PPEC bits, the others none.
    auto replies = std::make_shared<std::atomic<int>>(0);
    converser->onFrame = [replies](const std::string& frame) -> std::optional<std::string> {
        // The handler answers only frames starting with ":q1", and fetch_add makes the alternation
        // hold across both threads.
        if (frame.rfind(":q1", 0) != 0)
            return std::nullopt;
        return (replies->fetch_add(1) % 2) != 0 ? "=3F7000\r" : "=000000\r";
    };
    TelkDevice device(converser);
    // One read before the thread starts is needed, because the attribute and status getters throw
    // until something has been read.
    ASSERT_TRUE(device.initReadMountStaticAttr().isOk());
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 2000; ++i)
            device.readStatusEx();
        done = true;
    });
    int torn = 0;
    int reads = 0;
    while (!done.load()) {
        const MountAttributes a = device.mountStaticAttr();
        const MountStatusEx s = device.lastStatusEx();
        // A whole snapshot has every attribute equal to the first one and both status flags equal.
        if (std::count(a.begin(), a.end(), a[0]) != static_cast<long>(a.size()) || s[0] != s[1])
            ++torn;
        ++reads;
    }
    worker.join();
    // reads is printed so a failure shows how many samples were taken.
    EXPECT_EQ(torn, 0) << "of " << reads;
}

TEST_F(DeviceOnFake, RefusedExtendedInquiryMeansNoFeatures)
{
    FakeMotorController::Model m;
    // A refused extended inquiry is still Ok: every attribute and status flag is false, PPEC
    // included.
    m.nakExtInquiry = true;
    start(m);
    const CmdResp<MountAttributes> a = s.device->initReadMountStaticAttr();
    ASSERT_EQ(a.ret.type, CmdRetType_::Ok);
    EXPECT_EQ(a.value(), MountAttributes{});
    EXPECT_EQ(s.device->lastStatusEx(), MountStatusEx{});
    EXPECT_FALSE(s.device->mountStaticAttr()[ATTR_PPEC]);
}

TEST_F(DeviceOnFake, OutputsSendTheirFrames)
{
    start(FakeMotorController::Model{});
    // The three outputs send four frames, because the shutter is set on both axes (":O11", then
    // ":O21").
    EXPECT_EQ(s.device->setSerialBaudRate(AXIS1, 115200).type, CmdRetType_::Ok);
    EXPECT_EQ(s.device->setShutterOpen(true).type, CmdRetType_::Ok);
    EXPECT_EQ(s.device->setAxisInitialized(AXIS2).type, CmdRetType_::Ok);
    EXPECT_EQ(fake.frames(), (std::vector<std::string>{":W10D8004", ":O11", ":O21", ":F2"}));

    fake.clearFrames();
    // With every frame refused, setShutterOpen(false) returns Nak after the first axis, and ":O20"
    // is never sent.
    fake.setHandler([](const std::string&) { return FakeReply{std::string("!1\r"), 0}; });
    EXPECT_EQ(s.device->setShutterOpen(false).type, CmdRetType_::Nak);
    EXPECT_EQ(fake.frames(), (std::vector<std::string>{":O10"}));
}

TEST(TelkDevice, Conversions)
{
    const int spr = 4096000;
    const double step = 2 * kPi / spr;
    struct RadCase { double rad; int steps; };
    // Steps round to the nearest integer with halves away from zero: 2.5 steps gives 3, -2.5 gives
    // -3, 0.4 gives 0; both widths must agree.
    const RadCase rads[] = {
        {kPi, 2048000}, {-kPi / 2, -1024000}, {2.5 * step, 3}, {-2.5 * step, -3}, {0.4 * step, 0}, {0.0, 0},
    };
    for (const auto& c : rads) {
        EXPECT_EQ(TelkDevice::radToStep_(c.rad, spr), c.steps) << c.rad;
        EXPECT_EQ(TelkDevice::radToStep64_(c.rad, spr), c.steps) << c.rad;
    }
    // 1000 turns is 4.096e9 steps, beyond int but within int64, which is why the narrow variant
    // saturates in the next check.
    EXPECT_EQ(TelkDevice::radToStep64_(1000 * 2 * kPi, spr), 4096000000LL);
    // Defined for every input: beyond the range its nearest end, NaN 0.
    EXPECT_EQ(TelkDevice::radToStep_(1000 * 2 * kPi, spr), INT_MAX);
    EXPECT_EQ(TelkDevice::radToStep_(-1e300, spr), INT_MIN);
    EXPECT_EQ(TelkDevice::radToStep64_(1e300, spr), INT64_MAX);
    EXPECT_EQ(TelkDevice::radToStep64_(-HUGE_VAL, spr), INT64_MIN);
    EXPECT_EQ(TelkDevice::radToStep_(std::nan(""), spr), 0);
    EXPECT_DOUBLE_EQ(TelkDevice::stepToRad_(1024000, spr), kPi / 2);
    EXPECT_DOUBLE_EQ(TelkDevice::stepToRad_(-2048000, spr), -kPi);

    EXPECT_EQ(TelkDevice::rpsToStride_(kSiderealRateRps, spr, 64000000), 1346314u);  // from 1346313.916...
    // The smallest relative speed step near sidereal with that timer.
    const double r = TelkDevice::strideToRps_(1346314, spr, 64000000);
    // 7.4277e-7 is about 1/1346314: one stride more changes the speed by that fraction.
    EXPECT_NEAR(std::fabs(TelkDevice::strideToRps_(1346315, spr, 64000000) / r - 1), 7.4277e-7, 1e-10);
    EXPECT_EQ(TelkDevice::rpsToStride_(0.0, spr, 64000000), 0u);
    EXPECT_NEAR(TelkDevice::strideToRps_(1346314, spr, 64000000), kSiderealRateRps, kSiderealRateRps * 1e-6);
    // Stride 0 reads as speed 0, the same pair that rpsToStride(0) gives.
    EXPECT_EQ(TelkDevice::strideToRps_(0, spr, 64000000), 0.0);
    try {
        // Negative speeds throw with this exact message, and NaN throws too (next check), so
        // neither can become a stride.
        TelkDevice::rpsToStride_(-1e-6, spr, 64000000);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "rpsToStride: expected positive rps");
    }
    EXPECT_THROW(TelkDevice::rpsToStride_(std::nan(""), spr, 64000000), std::logic_error);
    // Far too slow for the timer: the longest period, not an overflow.
    EXPECT_EQ(TelkDevice::rpsToStride_(1e-300, spr, 64000000), 0xFFFFFFFFu);
}

TEST(TelkDevice, FactsNeverReadAreErrors)
{
    // A device built on a null converser has read nothing, so every accessor below throws instead
    // of using an unset constant.
    TelkDevice d(nullptr);
    EXPECT_FALSE(d.initialized());
    EXPECT_THROW(d.radToStep(AXIS1, 1.0), std::logic_error);
    EXPECT_THROW(d.rpsToStride(AXIS1, 1.0), std::logic_error);
    EXPECT_THROW(d.axisPos_LogicalToRaw(AXIS1, 0.0), std::logic_error);
    EXPECT_THROW(d.supportsCmdX(), std::logic_error);
    EXPECT_THROW(d.mountStaticAttr(), std::logic_error);
    EXPECT_THROW(d.lastStatusEx(), std::logic_error);
    EXPECT_THROW(d.speedFineAdjustmentPrecision_debugString(), std::logic_error);
}
