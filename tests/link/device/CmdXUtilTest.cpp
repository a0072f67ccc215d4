/*
 * Checks how the X-command helper reads the mount's clock tick rate once and then turns times,
 * clock counts, axis speeds and axis positions into fixed-width hex fields and back. Each test
 * builds a scripted converser, a fake device over it and the helper over both, so every frame the
 * helper sends can be checked. Firmware without extended commands skips the rate read and leaves
 * the rate unknown. Encoders and getters that need the rate throw until an initRead has succeeded,
 * and badly formed or out-of-range replies come back as Other rather than as values.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "link/fakes/FakeTelkConverser.h"
#include "link/fakes/FakeTelkDevice.h"
#include "link/device/CmdXUtil.h"
#include "link/emulator/EmulatorTelkDevice.h"

using namespace Telk;
using namespace Telk::MotionTest;

namespace {

// The revision just before the extended commands (3.26, model 0x10).
constexpr int kFirmware326 = 0x102603;

// The converser is built first because the fake device and the helper both take it. The helper is
// built last because it also takes the device.
struct XRig {
    explicit XRig(int version = kXFirmware, MountMode_::E mode = MountMode_::AZ)
    {
        conv = std::make_shared<FakeTelkConverser>();
        dev = std::make_shared<FakeTelkDevice>(conv, version, mode);
        util = std::make_shared<CmdXUtil>(conv, dev);
        conv->script(":X10006", {"=000003E8\r"});  // 1000 ticks per second
    }
    std::shared_ptr<FakeTelkConverser> conv;
    std::shared_ptr<FakeTelkDevice> dev;
    std::shared_ptr<CmdXUtil> util;
};

}  // namespace

// A second successful initRead must not query the mount again. The one frame below shows the rate
// is cached after the first read.
TEST(CmdXUtil, InitReadReadsTheTickRateOnce)
{
    XRig rig;
    ASSERT_TRUE(rig.util->initRead().ok());
    ASSERT_TRUE(rig.util->initRead().ok());
    EXPECT_EQ(rig.conv->frames(), std::vector<std::string>{":X10006\r"});
    EXPECT_EQ(rig.util->clockTicksPerSecond(), 1000u);

    // With firmware older than the extended commands, initRead succeeds without sending anything.
    // The rate stays unknown, so asking for it throws.
    XRig old(kFirmware326);
    EXPECT_TRUE(old.util->initRead().ok());
    EXPECT_TRUE(old.conv->frames().empty());
    EXPECT_THROW(old.util->clockTicksPerSecond(), std::logic_error);

    // The emulated mount has extended commands but no link.
    CmdXUtil emulated(nullptr, std::make_shared<EmulatorTelkDevice>());
    EXPECT_TRUE(emulated.initRead().ok());
    EXPECT_EQ(emulated.getAxisPosAndMountClock().ret.type, CmdRetType_::Other);
}

TEST(CmdXUtil, InitReadFailures)
{
    struct Case {
        const char* reply;
        CmdRetType_::E want;
    };
    // Every failing reply must leave the rate unset. A four-digit reply is too short, and a zero
    // rate is refused outright.
    const Case cases[] = {
        {FakeTelkConverser::kTimeout, CmdRetType_::Timeout},
        {"!0\r", CmdRetType_::Nak},
        {"=03E8\r", CmdRetType_::Other},      // not 8 digits
        {"=00000000\r", CmdRetType_::Other},  // no clock runs at zero ticks per second
    };
    for (const auto& c : cases) {
        XRig rig;
        // The expectations rely on this later script replacing the rig's default reply for the
        // same command.
        rig.conv->script(":X10006", {c.reply});
        EXPECT_EQ(rig.util->initRead().type, c.want) << c.reply;
        EXPECT_THROW(rig.util->clockTicksPerSecond(), std::logic_error) << c.reply;
    }
}

TEST(CmdXUtil, FieldCodecs)
{
    XRig rig(kXFirmware, MountMode_::EQ);
    // Encoders needing the tick rate refuse before it is known.
    EXPECT_THROW(rig.util->cmdXEncodeTime(1500), std::logic_error);
    ASSERT_TRUE(rig.util->initRead().ok());

    // At 1000 ticks per second, 1500 ms is 1500 ticks, which is 0x5DC, padded to 16 hex digits.
    EXPECT_EQ(rig.util->cmdXEncodeTime(1500).StdString(), "00000000000005DC");
    EXPECT_EQ(rig.util->cmdXDecodeTime(CBytes("00000000000005DC")).value(), 1500);
    // Decoding accepts only 16 upper-case hex digits. Lower case and a 12-digit field both give
    // Other.
    EXPECT_EQ(rig.util->cmdXDecodeTime(CBytes("00000000000005dc")).ret.type, CmdRetType_::Other);
    EXPECT_EQ(rig.util->cmdXDecodeTime(CBytes("0000000005DC")).ret.type, CmdRetType_::Other);

    EXPECT_EQ(rig.util->cmdXEncodeAxisSpeed32(AXIS2, 7.292115845221407e-5).StdString(), "0000BE26");
    // Negative speeds are two's complement of the positive ones: 0x10000 - 0xBE26 = 0x41DA. The
    // 64-bit form sign-extends with F digits.
    EXPECT_EQ(rig.util->cmdXEncodeAxisSpeed32(AXIS2, -7.292115845221407e-5).StdString(), "FFFF41DA");
    EXPECT_EQ(rig.util->cmdXEncodeAxisSpeed64(AXIS2, 7.292115845221407e-5).StdString(), "000000000000BE26");
    EXPECT_EQ(rig.util->cmdXEncodeAxisSpeed64(AXIS2, -7.292115845221407e-5).StdString(), "FFFFFFFFFFFF41DA");

    // Positions are logical: the EQ first axis carries +pi/2 on the wire.
    EXPECT_EQ(rig.util->cmdXEncodeAxisPos(AXIS2, -0.1).StdString(), "FFFF015A");
    // In EQ mode a logical -pi/2 on the first axis encodes as zero, because the wire value is the
    // logical one plus pi/2.
    EXPECT_EQ(rig.util->cmdXEncodeAxisPos(AXIS1, -FakeTelkDevice::kTwoPi / 4).StdString(), "00000000");
    const Nullable<U_ASTRO_COORD> both = rig.util->cmdXDecodeBothAxisPos(CBytes("00000000FFFF015A"));
    ASSERT_TRUE(both.hasValue());
    EXPECT_NEAR(both.value().coord1, -FakeTelkDevice::kTwoPi / 4, 1e-12);
    EXPECT_NEAR(both.value().coord2, -0.1, 1e-5);
    // Decoding both positions needs exactly 16 hex digits, so one digit short or a non-hex G gives
    // null.
    EXPECT_TRUE(rig.util->cmdXDecodeBothAxisPos(CBytes("00000000FFFF015")).isNull());
    EXPECT_TRUE(rig.util->cmdXDecodeBothAxisPos(CBytes("00000000FFFF015G")).isNull());
}

// The mount's clock count becomes milliseconds through its tick rate. A
// count near the 64-bit limit with a slow tick is more milliseconds than a
// 64-bit time holds: refused, not wrapped or saturated into a time.
TEST(CmdXUtil, ClockCountsBeyondTheMillisecondRangeAreRefused)
{
    struct Case {
        const char* rateReply;  // ticks per second
        const char* count;
        bool ok;
        std::int64_t ms;
    };
    // Counts are read as signed 64-bit. At 1 Hz, all F digits is -1 tick, which is -1000 ms, and
    // 0x8000000000000000 overflows when multiplied up. At 1 Hz, 0xFA0 = 4000 ticks, which is
    // 4,000,000 ms. At 1 MHz, (2^63 - 1) / 1000 is about 9223372036854775.8, and the expected
    // 9223372036854776 shows rounding to the nearest millisecond.
    const Case cases[] = {
        {"=000003E8\r", "7FFFFFFFFFFFFFFF", false, 0},                // 2^63 ms, one past the end
        {"=00000001\r", "7FFFFFFFFFFFFFFF", false, 0},
        {"=00000064\r", "4000000000000000", false, 0},                // 100 Hz: 10 x 2^62 ms
        {"=00000001\r", "8000000000000000", false, 0},                // the negative end
        {"=000003E8\r", "7FFFFFFFFFFFF000", true, 9223372036854771712},  // 1 kHz, just inside
        {"=00000001\r", "0000000000000FA0", true, 4000000},
        {"=00000001\r", "FFFFFFFFFFFFFFFF", true, -1000},
        {"=000F4240\r", "7FFFFFFFFFFFFFFF", true, 9223372036854776},    // 1 MHz
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rateReply << " " << c.count);
        XRig rig;
        rig.conv->script(":X10006", {c.rateReply});
        ASSERT_TRUE(rig.util->initRead().ok());
        const CmdResp<std::int64_t> t = rig.util->cmdXDecodeTime(CBytes(c.count));
        if (c.ok) {
            ASSERT_EQ(t.ret.type, CmdRetType_::Ok);
            EXPECT_EQ(t.value(), c.ms);
        } else {
            EXPECT_EQ(t.ret.type, CmdRetType_::Other);
        }
    }
}

TEST(CmdXUtil, AxisPositionsAndMountClockReplies)
{
    struct Case {
        const char* reply;
        CmdRetType_::E want;
    };
    // A good reply is '=', then two 8-digit positions, a 16-digit clock count and a carriage
    // return. The count 0x5DC at 1000 ticks per second is 1500 ms. The bad cases are one digit
    // short, one digit long, a non-hex X, and lower case.
    const Case cases[] = {
        {"=0000FEA6FFFF015A00000000000005DC\r", CmdRetType_::Ok},
        {"=0000FEA6FFFF015A00000000000005D\r", CmdRetType_::Other},  // 33 bytes
        {"=0000FEA6FFFF015A00000000000005DC0\r", CmdRetType_::Other},
        {"=0000FEA6FFFF015A0000000000000XDC\r", CmdRetType_::Other},
        {"=0000fea6FFFF015A00000000000005DC\r", CmdRetType_::Other},
        {"!3\r", CmdRetType_::Nak},
        {FakeTelkConverser::kTimeout, CmdRetType_::Timeout},
    };
    for (const auto& c : cases) {
        XRig rig;
        ASSERT_TRUE(rig.util->initRead().ok());
        rig.conv->script(":X10F", {c.reply});
        // Clearing here drops the initRead frame, so only the clock query is compared.
        rig.conv->clearFrames();
        const auto r = rig.util->getAxisPosAndMountClock();
        EXPECT_EQ(rig.conv->frames(), std::vector<std::string>{":X10F00000000\r"});
        EXPECT_EQ(r.ret.type, c.want) << c.reply;
        if (r.isOk()) {
            EXPECT_NEAR(r.value().positions.coord1, 0.1, 1e-5);
            EXPECT_NEAR(r.value().positions.coord2, -0.1, 1e-5);
            EXPECT_EQ(r.value().mountClockMs, 1500);
        } else {
            // On any failure the response must be marked invalid, not merely carry a non-Ok type.
            EXPECT_FALSE(r.valid);
        }
    }
}
