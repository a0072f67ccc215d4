/*
 * Checks that WifiFactory builds a planner over a fake module by probing the command form with one
 * mode query and then reading in that form. It also checks that passwords sent to and read from
 * the module pass through a logging converser only in masked form.
 */
#include <gtest/gtest.h>

#include "fakes/FakeWifiConnection.h"
#include "link/converse/SLConverser.h"
#include "link/fakes/LinkTestUtil.h"
#include "wifi/WifiFactory.h"

using namespace Telk;
using namespace Telk::WifiTest;

TEST(WifiFactory, ProbesTheCommandFormOnceAndReadsInIt)
{
    // Legacy firmware refuses the _CUR form, so both firmware kinds are tried to see the probe's
    // choice carried into every later read.
    for (bool legacy : {false, true}) {
        auto module = std::make_shared<FakeWifiModule>();
        module->setLegacy(legacy);
        const std::shared_ptr<IWMProgrammerPlanner> planner =
            WifiFactory().make(module, FakeWifiModule::kApIp);
        ASSERT_TRUE(planner);
        // Building the planner sends exactly one frame, the probe, and no read yet.
        EXPECT_EQ(module->received(), std::vector<std::string>{"AT+CWMODE_CUR?\r\n"});

        const Nullable<WifiSetting> s = planner->readWifiSetting();
        ASSERT_TRUE(s.hasValue()) << legacy;
        EXPECT_EQ(s.value().state.value(), WMState_::AA);
        EXPECT_EQ(s.value().ap.value().ssid, "Mount-0042");
        const std::vector<std::string> frames = module->received();
        // Starting at 1 skips the probe, which is sent in _CUR form whatever the firmware.
        for (size_t i = 1; i < frames.size(); ++i)
            EXPECT_EQ(frames[i].find("_CUR") != std::string::npos, !legacy) << frames[i];
    }
}

// The module needs its passwords in clear, but the link's frame log (the log
// pane, the debug log) shows them masked, in commands and in replies.
TEST(WifiFactory, PasswordsNeverReachTheFrameLog)
{
    auto module = std::make_shared<FakeWifiModule>();
    auto connection = std::make_shared<FakeWifiConnection>(module);
    connection->reset(3, false);
    FakeWifiModule::Setting s = connection->module().setting();
    // The password holds a comma, a slash and a quote, so masking has to cover the whole quoted
    // field, not stop at one of them.
    s.apPass = "ap-Secret,9/\"x";
    s.apSec = 4;
    connection->module().setSetting(s);
    ASSERT_TRUE(connection->module().rejoin(FakeWifiModule::Via::AccessPoint));

    auto logged = std::make_shared<SLConverser>(module);
    logged->setLoggingEnabled(true);
    Telk::Test::LogCapture log;
    // The planner talks through the logging converser, so every command and reply passes the frame
    // log.
    const std::shared_ptr<IWMProgrammerPlanner> planner = WifiFactory().make(logged, FakeWifiModule::kApIp);
    const Nullable<WifiSetting> current = planner->readWifiSetting();
    ASSERT_TRUE(current.hasValue());
    EXPECT_EQ(current.value().ap.value().pass, "ap-Secret,9/\"x");

    WifiSetting wanted;
    wanted.mode = WifiMode_::Both;
    wanted.sta = WifiSTASetting{"club", "dark-sky-1", ""};
    // The first apply writes station credentials and the second an access point password, so both
    // write commands get logged.
    ASSERT_TRUE(planner->apply({}, current.value(), wanted, {}).ok);
    wanted.sta.reset();
    wanted.ap = WifiAPSetting{"Mount-0042", "new-Secret-22", 6, WifiSec_::WPA2_PSK};
    ASSERT_TRUE(planner->apply({}, planner->readWifiSetting().value(), wanted, {}).ok);

    EXPECT_TRUE(log.contains("TelkConv: Cmd=[AT+CWJAP_DEF=\\\"club\\\",\\\"***\\\"\\r\\n]"));
    EXPECT_TRUE(log.contains("AT+CWSAP_DEF=\\\"Mount-0042\\\",\\\"***\\\",6,3,4,0"));
    EXPECT_TRUE(log.contains("+CWSAP_CUR:\\\"Mount-0042\\\",\\\"***\\\",6,4,4,0"));
    // Any part of any password in the log fails the test, not only a whole frame.
    for (const char* secret : {"ap-Secret", "dark-sky-1", "new-Secret-22"})
        EXPECT_FALSE(log.contains(secret)) << secret;
}
