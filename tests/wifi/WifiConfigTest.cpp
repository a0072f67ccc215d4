#include <gtest/gtest.h>

#include <QObject>
#include <QVariantMap>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "common/WaitUntil.h"
#include "fakes/FakeWifiConnection.h"
#include "wifi/WifiConfig.h"

using namespace Telk;
using namespace Telk::WifiTest;
// Jobs run on the configuration's own worker and finish within
// milliseconds over the fake module: the waits only poll.
using Telk::Test::pollUntil;

namespace {

using Via = FakeWifiModule::Via;

WifiSetting wanted(WifiMode_::E mode, Nullable<WifiAPSetting> ap, Nullable<WifiSTASetting> sta)
{
    WifiSetting s;
    s.mode = mode;
    s.ap = ap;
    s.sta = sta;
    return s;
}

const WifiSTASetting kHome{"home", "home-pass-1", ""};
const WifiSTASetting kClubFixed{"club", "dark-sky-1", "10.0.0.9"};

// A module, the connection that holds its planner, and the configuration
// over that connection, which counts its notifications.
struct World {
    explicit World(int mode, bool viaStation)
    {
        connection->reset(mode, viaStation);
        QObject::connect(config.get(), &IWifiConfig::stateChanged, [this] { ++notifications; });
    }

    FakeWifiModule& module() { return connection->module(); }

    // Makes a request and waits until its job is over. A job asks for the
    // planner first thing and holds it until it ends. The worker then needs
    // a moment to wait for the next job: a request made before is dropped,
    // as one made while a job runs.
    void run(const std::function<void()>& request)
    {
        const int asks = connection->plannerAsks();
        request();
        ASSERT_TRUE(pollUntil([&] { return connection->plannerAsks() > asks; }));
        ASSERT_TRUE(pollUntil([&] {
            const std::shared_ptr<IWMProgrammerPlanner> p = connection->planner();
            return !config->busy() && (!p || p.use_count() == 2);
        }));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    std::shared_ptr<FakeWifiConnection> connection =
        std::make_shared<FakeWifiConnection>(std::make_shared<FakeWifiModule>());
    std::unique_ptr<WifiConfig> config = std::make_unique<WifiConfig>(connection->link());
    std::atomic<int> notifications{0};
};

}  // namespace

TEST(WifiConfig, StationOnlyWriteAsksToRejoinTheStationAndDropsTheMount)
{
    World w(2, false);
    w.config->read();
    ASSERT_TRUE(w.config->hasCurrentSetting());
    EXPECT_EQ(w.config->currentSetting().value().state.value(), WMState_::AA);

    w.config->write(wanted(WifiMode_::STA, {}, kHome));
    const WMWriteResult r = w.config->lastWriteResult().value();
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.allDone);
    EXPECT_EQ(r.needConnect.value(), WifiMode_::STA);
    EXPECT_EQ(w.connection->drops(), 1);
    // The mount was let go once, while the link still carried it: just
    // before the module was told to leave the access point the link runs
    // on.
    const std::vector<size_t> letGoes = w.connection->letGoes();
    const std::vector<std::string> sent = w.module().received();
    ASSERT_EQ(letGoes.size(), 1u);
    ASSERT_LT(letGoes[0], sent.size());
    EXPECT_EQ(sent[letGoes[0]].rfind("AT+CWMODE_DEF=1", 0), 0u) << sent[letGoes[0]];
    EXPECT_FALSE(w.connection->hasWifi());
    EXPECT_FALSE(w.config->hasCurrentSetting());
    EXPECT_FALSE(w.config->busy());
    EXPECT_EQ(w.module().setting().mode, 1);
    EXPECT_EQ(w.module().setting().staSsid, "home");

    // The user joins the station's network and connects the mount again;
    // "Next" clears the result and reads the module over the new link.
    ASSERT_TRUE(w.connection->rejoin(true));
    w.run([&] { w.config->proceedNextAsync(); });
    EXPECT_FALSE(w.config->lastWriteResult().hasValue());
    ASSERT_TRUE(pollUntil([&] { return w.config->hasCurrentSetting() && !w.config->busy(); }));
    EXPECT_EQ(w.config->currentSetting().value().state.value(), WMState_::SS);
    EXPECT_EQ(w.config->currentSetting().value().sta.value().ssid, "home");
}

TEST(WifiConfig, NextResumesTheWriteWithoutSendingTheCredentialsAgain)
{
    World w(3, true);
    w.config->read();
    ASSERT_EQ(w.config->currentSetting().value().state.value(), WMState_::SD);

    // A new network for the station, reached through that station: the
    // credentials cut the link before the address is written.
    w.config->write(wanted(WifiMode_::Both, {}, kClubFixed));
    WMWriteResult r = w.config->lastWriteResult().value();
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.allDone);
    EXPECT_TRUE(r.writeState.staWritten);
    EXPECT_EQ(r.needConnect.value(), WifiMode_::STA);
    EXPECT_EQ(w.connection->drops(), 1);

    // "Next" before the mount is connected again does nothing.
    w.run([&] { w.config->proceedNextAsync(); });
    EXPECT_EQ(w.config->lastWriteResult().value(), r);

    ASSERT_TRUE(w.connection->rejoin(true));
    w.run([&] { w.config->proceedNextAsync(); });
    ASSERT_TRUE(pollUntil([&] { return w.config->lastWriteResult().value().allDone && !w.config->busy(); }));
    r = w.config->lastWriteResult().value();
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.needConnect.value(), WifiMode_::STA);
    EXPECT_EQ(w.module().receivedCount("AT+CWJAP_DEF="), 1);
    EXPECT_EQ(w.module().setting().staSsid, "club");
    EXPECT_EQ(w.module().setting().staFixedIp, "10.0.0.9");
    EXPECT_EQ(w.connection->drops(), 2);

    // The write is over: after joining again, "Next" shows the module as it
    // is now.
    ASSERT_TRUE(w.connection->rejoin(true));
    w.run([&] { w.config->proceedNextAsync(); });
    ASSERT_TRUE(pollUntil([&] { return w.config->hasCurrentSetting() && !w.config->busy(); }));
    EXPECT_FALSE(w.config->lastWriteResult().hasValue());
    EXPECT_EQ(w.config->currentSetting().value().sta.value().fixedIp, "10.0.0.9");
    EXPECT_EQ(w.module().receivedCount("AT+CWJAP_DEF="), 1);
}

TEST(WifiConfig, ApplyTwiceStartsOneWrite)
{
    World w(3, false);
    w.config->read();
    ASSERT_EQ(w.config->currentSetting().value().state.value(), WMState_::AD);
    w.module().clearReceived();

    // The first write is held at its first command while Apply is pressed
    // again.
    w.module().closeGate();
    w.config->writeAsync(wanted(WifiMode_::Both, {}, kClubFixed));
    ASSERT_TRUE(pollUntil([&] { return w.module().waitingAtGate(); }));
    EXPECT_TRUE(w.config->busy());
    w.config->writeAsync(wanted(WifiMode_::Both, {}, kClubFixed));
    w.module().openGate();
    ASSERT_TRUE(pollUntil([&] { return w.config->lastWriteResult().hasValue() && !w.config->busy(); }));

    EXPECT_TRUE(w.config->lastWriteResult().value().ok);
    EXPECT_TRUE(w.config->lastWriteResult().value().allDone);
    EXPECT_EQ(w.module().receivedCount("AT+CWJAP_DEF="), 1);
    EXPECT_EQ(w.module().receivedCount("AT+CIPSTA_DEF="), 1);
    EXPECT_EQ(w.connection->drops(), 0);
    EXPECT_EQ(w.connection->letGoes(), std::vector<size_t>{}) << "a write that keeps the link let go of the mount";
}

TEST(WifiConfig, EnterPageReadsOnlyWhileNoResultIsShown)
{
    World w(2, false);
    w.config->enterPage();
    // busy on, then the setting with busy off.
    ASSERT_TRUE(pollUntil([&] { return w.notifications == 2; }));
    EXPECT_TRUE(w.config->hasCurrentSetting());
    EXPECT_FALSE(w.config->busy());

    WifiAPSetting ap{"Scope", "starry-night", 9, WifiSec_::WPA2_PSK};
    w.config->write(wanted(WifiMode_::AP, ap, {}));
    ASSERT_TRUE(w.config->lastWriteResult().hasValue());
    ASSERT_TRUE(w.connection->rejoin(false));

    const int asks = w.connection->plannerAsks();
    w.config->enterPage();
    EXPECT_EQ(w.connection->plannerAsks(), asks);

    // After "Next" has cleared a finished write, entering reads again.
    w.run([&] { w.config->proceedNextAsync(); });
    ASSERT_TRUE(pollUntil([&] { return w.config->hasCurrentSetting() && !w.config->busy(); }));
    EXPECT_EQ(w.config->currentSetting().value().ap.value(), ap);
    w.run([&] { w.config->enterPage(); });
}

TEST(WifiConfig, WithoutPlannerOrCurrentSettingNothingIsSent)
{
    {
        World w(2, false);
        w.config->read();
        w.config->write(wanted(WifiMode_::AP, WifiAPSetting{"Scope", "", 6, WifiSec_::Open}, {}));
        ASSERT_EQ(w.connection->drops(), 1);
        ASSERT_FALSE(w.connection->hasWifi());
        w.module().clearReceived();
        const int notified = w.notifications;
        const Nullable<WMWriteResult> shown = w.config->lastWriteResult();
        for (const std::function<void()>& request :
             std::vector<std::function<void()>>{[&] { w.config->readAsync(); },
                                                [&] { w.config->writeWifiBothAndReadAsync(); },
                                                [&] { w.config->writeAsync(wanted(WifiMode_::Both, {}, kHome)); }})
            w.run(request);
        EXPECT_EQ(w.notifications, notified);
        // "Next" clears the finished write's result where it is called; its
        // read finds no planner.
        w.run([&] { w.config->proceedNextAsync(); });
        EXPECT_EQ(w.notifications, notified + 1);
        EXPECT_TRUE(w.module().received().empty());
        EXPECT_TRUE(shown.hasValue());
        EXPECT_FALSE(w.config->lastWriteResult().hasValue());
    }
    {
        // Never read: a write has nothing to plan from.
        World w(3, false);
        w.run([&] { w.config->writeAsync(wanted(WifiMode_::Both, {}, kClubFixed)); });
        EXPECT_EQ(w.module().receivedCount("AT+CWJAP_DEF="), 0);
        EXPECT_EQ(w.module().receivedCount("AT+CIPSTA_DEF="), 0);
        EXPECT_FALSE(w.config->lastWriteResult().hasValue());
    }
}

TEST(WifiConfig, FailedReadAfterNextKeepsTheResultAndThePendingWrite)
{
    World w(3, true);
    w.config->read();
    w.config->write(wanted(WifiMode_::Both, {}, kClubFixed));
    const WMWriteResult cut = w.config->lastWriteResult().value();
    ASSERT_FALSE(cut.allDone);
    ASSERT_TRUE(w.connection->rejoin(true));

    w.module().silence("AT+CWMODE_CUR?");
    w.run([&] { w.config->proceedNextAsync(); });
    EXPECT_FALSE(w.config->hasCurrentSetting());
    EXPECT_EQ(w.config->lastWriteResult().value(), cut);

    // Next again repeats the read and the pending write.
    w.module().unsilence("AT+CWMODE_CUR?");
    w.run([&] { w.config->proceedNextAsync(); });
    ASSERT_TRUE(pollUntil([&] { return w.config->lastWriteResult().value().allDone && !w.config->busy(); }));
    EXPECT_EQ(w.module().setting().staFixedIp, "10.0.0.9");
    EXPECT_EQ(w.module().receivedCount("AT+CWJAP_DEF="), 1);
}

TEST(WifiConfig, BothModesAreWrittenBeforeTheAccessPointIsRead)
{
    World w(1, true);
    w.config->read();
    ASSERT_FALSE(w.config->currentSetting().value().ap.hasValue());

    w.module().silence("AT+CWMODE_DEF=");
    w.run([&] { w.config->writeWifiBothAndReadAsync(); });
    EXPECT_FALSE(w.config->currentSetting().value().ap.hasValue());

    w.module().unsilence("AT+CWMODE_DEF=");
    w.run([&] { w.config->writeWifiBothAndReadAsync(); });
    ASSERT_TRUE(pollUntil([&] {
        const Nullable<WifiSetting> s = w.config->currentSetting();
        return s.hasValue() && s.value().ap.hasValue() && !w.config->busy();
    }));
    EXPECT_EQ(w.config->currentSetting().value().mode, WifiMode_::Both);
    EXPECT_EQ(w.config->currentSetting().value().state.value(), WMState_::SD);
    EXPECT_EQ(w.module().setting().mode, 3);
}

TEST(WifiConfig, JobOutlivingTheConfigurationEndsQuietly)
{
    World w(3, false);
    w.module().closeGate();
    w.config->readAsync();
    ASSERT_TRUE(pollUntil([&] { return w.module().waitingAtGate(); }));
    const int notified = w.notifications;
    w.config.reset();
    w.module().openGate();
    // The job holds the planner until it is over.
    ASSERT_TRUE(pollUntil([&] { return w.connection->planner().use_count() == 2; }));
    EXPECT_EQ(w.notifications, notified);
}

// A read or write that fails says at which step, and whether the module
// answered there (with a refusal) or not at all; the next one that succeeds
// clears it.
TEST(WifiConfig, AFailureTellsItsStepAndWhetherTheModuleAnswered)
{
    struct Case {
        const char* what;
        int mode;
        bool viaStation;
        std::function<void(World&)> breakModule;
        std::function<void(World&)> mendModule;
        bool write;  // else a read
        WMFailure failure;
        const char* apName = "Scope";  // of the access point written
    };
    const auto silent = [](const char* command) {
        return std::make_pair([command](World& w) { w.module().silence(command); },
                              [command](World& w) { w.module().unsilence(command); });
    };
    const auto [noMode, mode] = silent("AT+CWMODE_CUR?");
    const auto [noAp, ap] = silent("AT+CWSAP_CUR?");
    const auto [noSta, sta] = silent("AT+CWJAP_DEF?");
    const auto [noApWrite, apWrite] = silent("AT+CWSAP_DEF=");
    const auto [noStaWrite, staWrite] = silent("AT+CIPSTA_DEF=");
    // Firmware that refuses the command form the programmer settled on.
    const auto refusing = [](World& w) { w.module().setLegacy(true); };
    const auto answering = [](World& w) { w.module().setLegacy(false); };
    const Case cases[] = {
        {"mode unanswered", 3, false, noMode, mode, false, {WMFailStep_::ReadMode, false}},
        {"mode refused", 3, false, refusing, answering, false, {WMFailStep_::ReadMode, true}},
        {"access point unanswered", 2, false, noAp, ap, false, {WMFailStep_::ReadAP, false}},
        {"station unanswered", 1, true, noSta, sta, false, {WMFailStep_::ReadSTA, false}},
        // Reached through the station, the access point's setting keeps the link.
        {"access point write unanswered", 3, true, noApWrite, apWrite, true, {WMFailStep_::WriteAP, false}},
        {"station address unanswered", 3, false, noStaWrite, staWrite, true, {WMFailStep_::WriteSTAAddress, false}},
        // Never sent: the module, which answered the exchange before, heard nothing of it.
        {"access point name with a line break", 3, true, nullptr, nullptr, true, {WMFailStep_::WriteAP, false},
         "Scope\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w(c.mode, c.viaStation);
        if (c.write)
            w.config->read();
        ASSERT_EQ(w.config->hasCurrentSetting(), c.write);
        if (c.breakModule)
            c.breakModule(w);
        const WifiSetting want =
            c.failure.step == WMFailStep_::WriteAP
                ? wanted(WifiMode_::Both, WifiAPSetting{c.apName, "starry-night", 9, WifiSec_::WPA2_PSK}, {})
                : wanted(WifiMode_::Both, {}, kClubFixed);
        if (c.write)
            w.run([&] { w.config->writeAsync(want); });
        else
            w.run([&] { w.config->readAsync(); });
        ASSERT_TRUE(w.config->lastFailure().hasValue());
        EXPECT_EQ(w.config->lastFailure().value(), c.failure);
        const QVariantMap shown = w.config->property("lastFailure").toMap();
        EXPECT_EQ(shown.value("step").toInt(), static_cast<int>(c.failure.step));
        EXPECT_EQ(shown.value("answered").toBool(), c.failure.answered);
        if (c.write) {
            EXPECT_FALSE(w.config->lastWriteResult().value().ok);
        }

        if (c.mendModule)
            c.mendModule(w);
        w.run([&] { w.config->readAsync(); });
        ASSERT_TRUE(pollUntil([&] { return w.config->hasCurrentSetting() && !w.config->busy(); }));
        EXPECT_FALSE(w.config->lastFailure().hasValue());
        EXPECT_FALSE(w.config->property("lastFailure").isValid());
    }
}
