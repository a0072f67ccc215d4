// A write to the mount's Wi-Fi module that moves the link (the module
// leaves the network the link runs on), made from the Wi-Fi page while the
// mount moves: the connect session runs over the real UDP link on loopback
// to the simulated controller, and the write is joined up as the
// application joins it. What only the application would end is ended while
// the link still carries it; once the link moved, the session ends as a
// Disconnect does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <memory>
#include <optional>

#include "mount/fakes/UdpSessionRig.h"
#include "wifi/IWMProgrammerPlanner.h"
#include "wifi/WifiConfig.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;

namespace {

// The module's planner, as far as these writes need it: a station-only
// write whose step that moves the link cuts the link to the controller
// (the controller falls silent for good).
class LinkMovingPlanner : public IWMProgrammerPlanner {
public:
    // `reached`, when given, is called as the write comes to the step that
    // moves the link, before it lets go of the mount.
    explicit LinkMovingPlanner(std::function<void()> cutLink, std::function<void()> reached = {})
        : cutLink_(std::move(cutLink)), reached_(std::move(reached))
    {
    }

    Nullable<WifiSetting> readWifiSetting() override
    {
        WifiSetting s;
        s.mode = WifiMode_::AP;
        s.state = WMState_::AA;
        return s;
    }
    WMWriteResult apply(WMProgrammerPlannerWriteState, const WifiSetting&, const WifiSetting&,
                        const std::function<void()>& beforeLinkMoves) override
    {
        if (reached_)
            reached_();
        if (beforeLinkMoves)
            beforeLinkMoves();
        cutLink_();
        writes.fetch_add(1);
        WMWriteResult r;
        r.ok = true;
        r.allDone = true;
        r.needConnect = WifiMode_::STA;
        return r;
    }
    bool writeWifiModeBoth() override { return false; }

    std::atomic<int> writes{0};

private:
    std::function<void()> cutLink_;
    std::function<void()> reached_;
};

ControllerWatch::Timing slowWatch()
{
    // Slow to find the silent controller lost: what ends the session here
    // is the write, not the loss.
    ControllerWatch::Timing t;
    t.silence = std::chrono::milliseconds(60000);
    return t;
}

}  // namespace

TEST(WifiWriteLetGo, AWriteThatMovesTheLinkFirstEndsWhatOnlyTheApplicationWouldEnd)
{
    enum class Motion { KeySlew, ClientSlew, AzTracking };
    const struct {
        const char* what;
        Motion motion;
    } cases[] = {
        {"a key's slew", Motion::KeySlew},
        {"a client's slew", Motion::ClientSlew},
        {"an altazimuth mount's tracking", Motion::AzTracking},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UdpSessionRig r(slowWatch(), SimulatedController::realController());
        if (c.motion == Motion::AzTracking)
            r.world.connectionSettings->setDualModeChoice(DualModeChoice_::UseAZ);
        ASSERT_TRUE(r.connect());
        {
            const std::shared_ptr<Mount> m = r.mount();
            switch (c.motion) {
            case Motion::KeySlew: ASSERT_TRUE(m->slewAxisAsync(AXIS1, 0.01)); break;
            case Motion::ClientSlew: ASSERT_TRUE(m->moveAxis(AXIS1, 0.01)); break;
            case Motion::AzTracking: m->setTrackingEnabled(true); break;
            }
        }
        ASSERT_TRUE(pollUntil([&] { return r.simulated.runningSpeed(0).has_value(); })) << "the motion never ran";

        auto planner = std::make_shared<LinkMovingPlanner>([&r] { r.simulated.setSilent(true); });
        const std::shared_ptr<IConnectable> session = r.session;
        const std::shared_ptr<WritableMountConnection> connection = r.connection;
        WifiConfig config(WifiConfigLink{[planner] { return planner; },
                                         [session] { session->letGoBeforeLinkMoves(); },
                                         [connection] { connection->interruptionDisconnect(); }});
        int told = 0;
        QObject::connect(r.session.get(), &IConnectable::stopNotConfirmed, r.session.get(), [&] { ++told; });
        config.read();
        ASSERT_TRUE(config.currentSetting().hasValue());
        WifiSetting wanted;
        wanted.mode = WifiMode_::STA;
        config.writeAsync(wanted);

        ASSERT_TRUE(r.waitDisconnected());
        EXPECT_EQ(planner->writes.load(), 1);
        EXPECT_FALSE(r.simulated.moving(0)) << "the first axis moves on with no program holding it";
        EXPECT_FALSE(r.simulated.moving(1));
        EXPECT_EQ(told, 0) << "the controller took the stop before the link moved";
        ASSERT_TRUE(pollUntil([&] { return !config.busy(); }));
    }
}

namespace {

// The Wi-Fi page's model joined up to the session as the application joins
// it, over the given planner.
WifiConfigLink linkTo(UdpSessionRig& r, const std::shared_ptr<LinkMovingPlanner>& planner)
{
    const std::shared_ptr<IConnectable> session = r.session;
    const std::shared_ptr<WritableMountConnection> connection = r.connection;
    return WifiConfigLink{[planner] { return planner; }, [session] { session->letGoBeforeLinkMoves(); },
                          [connection] { connection->interruptionDisconnect(); }};
}

WifiSetting stationOnly()
{
    WifiSetting wanted;
    wanted.mode = WifiMode_::STA;
    return wanted;
}

bool isStopOfTheFirstAxis(const std::string& f) { return f.rfind(":K1", 0) == 0 || f.rfind(":L1", 0) == 0; }

}  // namespace

// A write whose step that moves the link comes while a Disconnect lets go
// of the mount (the write was under way as the user pressed Disconnect):
// the step waits until the let-go is done, so the link still carries the
// stop's resends until the controller took one. Here the stop goes out
// before the write comes to that step, and every send of it is lost until
// then.
TEST(WifiWriteLetGo, AWriteThatMovesTheLinkDuringADisconnectWaitsForItsLetGo)
{
    UdpSessionRig r(slowWatch(), SimulatedController::realController());
    ASSERT_TRUE(r.connect());
    ASSERT_TRUE(r.mount()->slewAxisAsync(AXIS1, 0.01));
    ASSERT_TRUE(pollUntil([&] { return r.simulated.runningSpeed(0).has_value(); })) << "the slew never ran";
    // Two seconds for each reply: the let-go lasts while the write comes.
    r.world.connectionSettings->setReadTimeoutMs_other(2000);
    auto reached = std::make_shared<std::atomic<bool>>(false);
    r.line->loseFrames([reached](const std::string& f) { return isStopOfTheFirstAxis(f) && !reached->load(); });
    auto planner = std::make_shared<LinkMovingPlanner>([&r] { r.simulated.setSilent(true); },
                                                       [reached] { reached->store(true); });
    WifiConfig config(linkTo(r, planner));
    config.read();
    ASSERT_TRUE(config.currentSetting().hasValue());

    r.session->startNextAction();
    EXPECT_EQ(r.lastStatus(), SessionRig::Status(true, "Disconnecting", ""));
    // The let-go's first stop went out, and was lost.
    ASSERT_TRUE(pollUntil([&] {
        const std::vector<std::string> frames = r.controller.frames();
        return std::any_of(frames.begin(), frames.end(), isStopOfTheFirstAxis);
    }));
    auto written = std::async(std::launch::async, [&config] { config.write(stationOnly()); });
    ASSERT_TRUE(r.waitDisconnected());
    ASSERT_EQ(written.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_TRUE(reached->load());
    EXPECT_EQ(planner->writes.load(), 1);
    EXPECT_FALSE(r.simulated.moving(0)) << "the link moved before the stop was taken";
}

// A write that moves the link while the controller does not answer: the
// session ends through the Disconnect of the mount the holder dropped, and
// the window is told that the stop was never taken.
TEST(WifiWriteLetGo, AWriteWithASilentControllerTellsTheStopWasNeverTaken)
{
    UdpSessionRig r(slowWatch(), SimulatedController::realController());
    ASSERT_TRUE(r.connect());
    ASSERT_TRUE(r.mount()->slewAxisAsync(AXIS1, 0.01));
    ASSERT_TRUE(pollUntil([&] { return r.simulated.runningSpeed(0).has_value(); })) << "the slew never ran";
    auto planner = std::make_shared<LinkMovingPlanner>([] {});
    WifiConfig config(linkTo(r, planner));
    config.read();
    ASSERT_TRUE(config.currentSetting().hasValue());
    int told = 0;
    QObject::connect(r.session.get(), &IConnectable::stopNotConfirmed, r.session.get(), [&] { ++told; });
    r.simulated.setSilent(true);
    config.writeAsync(stationOnly());
    ASSERT_TRUE(r.waitDisconnected());
    EXPECT_EQ(planner->writes.load(), 1);
    EXPECT_EQ(told, 1) << "the window does not say that the stop was never taken";
    r.simulated.setSilent(false);
    ASSERT_TRUE(pollUntil([&] { return !config.busy(); }));
}
