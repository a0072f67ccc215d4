/*
 * Runs the whole mount object stack over a scripted controller and checks the exact frames that
 * motion and LED commands put on the link. The stack builds the device model, the X-command
 * helper, the axis object and the mount commands over one converser, clock, cancel token and time
 * store. It then initialises them in a fixed order, because each initRead can depend on what
 * earlier ones read. Older firmware drives motion through the classic commands, and newer firmware
 * drives goto and stop through extended X frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/fakes/FakeTelkConverser.h"
#include "link/fakes/FakeTime.h"
#include "link/device/CmdXUtil.h"
#include "link/fakes/FakePerMountDataBasic.h"
#include "link/device/TelkDevice.h"
#include "link/device/TelkMCommand.h"
#include "link/device/TelkMountAxis.h"

using namespace Telk;
using namespace Telk::MotionTest;

namespace {

// The connection's object stack over a scripted controller: the real device
// model, the X utilities, the axis object and the mount commands, built and
// initialised in the order the mount factory uses.
struct Stack {
    // The controller reports the firmware version to :e, and that reply decides whether extended
    // commands are used. Every query the init sequence makes is scripted here so that construction
    // never times out.
    explicit Stack(const std::string& version)
    {
        conv = std::make_shared<FakeTelkConverser>();
        conv->script(":e", {version});
        conv->script(":a", {"=00803E\r"});          // 4096000 steps per turn
        conv->script(":X10002", {"=003E8000\r"});
        conv->script(":X20002", {"=003E8000\r"});
        conv->script(":b1", {"=0024F4\r"});         // 16 MHz step timer
        conv->script(":f", {"=001\r"});
        conv->script(":g", {"=100000\r"});
        conv->script(":X10006", {"=000003E8\r"});
        conv->script(":q1010000", {"=000000\r"});
        conv->script(":s1", {"=1C6F00\r"});
        conv->script(":X10E", {"=0000000000000000000000000000000001F4\r"});
        device = std::make_shared<TelkDevice>(conv);
        clock = std::make_shared<FakeClock>();
        cancel = std::make_shared<FakeCancellable>(clock);
        store = std::make_shared<MountAxisTimeContainer>();
        cmdX = std::make_shared<CmdXUtil>(conv, device);
        axis = std::make_shared<TelkMountAxis>(conv, device, cmdX, cancel, clock, store, [] { return 0.8; },
                                               std::make_shared<FakePerMountDataBasic>(1.0));
        cmd = std::make_shared<TelkMCommand>(conv, device, cmdX, clock, cancel, store);
        // The device must be read before the helper and the axis, since they ask it for the
        // firmware and static attributes read here.
        EXPECT_TRUE(device->initRead(false, MountMode_::AZ).ok());
        EXPECT_TRUE(device->initReadMountStaticAttr().isOk());
        EXPECT_TRUE(cmdX->initRead().ok());
        EXPECT_TRUE(axis->initRead(false).ok());
        EXPECT_TRUE(cmd->initRead().ok());
        // Dropping the init frames leaves each test comparing only the frames its own calls send.
        conv->clearFrames();
    }

    std::shared_ptr<FakeTelkConverser> conv;
    std::shared_ptr<TelkDevice> device;
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeCancellable> cancel;
    std::shared_ptr<MountAxisTimeContainer> store;
    std::shared_ptr<CmdXUtil> cmdX;
    std::shared_ptr<TelkMountAxis> axis;
    std::shared_ptr<TelkMCommand> cmd;
};

}  // namespace

TEST(MotionOverDevice, OlderFirmwareReversal)
{
    Stack s("=020300\r");
    ASSERT_FALSE(s.device->supportsCmdX());
    ASSERT_TRUE(s.axis->axisSlew(AXIS1, 1e-4).ok());
    // The axis is already slewing positively, so reversing must stop it first. The first status
    // reply shows it still running, and the second shows it at rest.
    s.conv->script(":f1", {"=111\r", "=001\r"});
    s.conv->clearFrames();
    ASSERT_TRUE(s.axis->axisSlew(AXIS1, -1e-4).ok());
    // The expected order is a status read, a stop, further status reads until the axis is at rest,
    // and only then the mode, step period and start commands. Restarting before the stop is
    // confirmed would send these to a moving axis.
    const std::vector<std::string> want = {":f1\r", ":K1\r", ":f1\r", ":G111\r", ":I1BDBE03\r", ":J1\r"};
    EXPECT_EQ(s.conv->frames(), want);
    EXPECT_NEAR(s.cmd->pePeriodSec(), 598.35, 0.01);
}

TEST(MotionOverDevice, NewerFirmwareGoToStopAndLed)
{
    Stack s("=032710\r");
    ASSERT_TRUE(s.device->supportsCmdX());
    // The capacity comes from the :X10E reply scripted in the stack, whose last field is 0x1F4, or
    // 500.
    EXPECT_EQ(s.cmd->absoluteTrailPointCapacity(), 500);
    ASSERT_TRUE(s.axis->axisSlewTo(AXIS2, 0.1).ok());
    ASSERT_TRUE(s.axis->axisStop(AXIS2).ok());
    ASSERT_TRUE(s.cmd->setPolarLEDBrightness(0.5).ok());
    // Goto and stop go out as extended X2 frames. Brightness 0.5 becomes 80 hex in two V commands,
    // one per axis number.
    const std::vector<std::string> want = {":X2040000FEA60000000000000000\r", ":X2020000000000000000\r", ":V180\r",
                                           ":V280\r"};
    EXPECT_EQ(s.conv->frames(), want);
}
