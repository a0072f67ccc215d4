// A write to the mount's Wi-Fi module that moves the link (the module
// leaves the network the link runs on), made from the Wi-Fi page while the
// mount moves: the connect session runs over the real UDP link on loopback
// to the simulated controller, and the write is joined up as the
// application joins it. What only the application would end is ended while
// the link still carries it; once the link moved, the session ends as a
// Disconnect does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <functional>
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
    explicit LinkMovingPlanner(std::function<void()> cutLink) : cutLink_(std::move(cutLink)) {}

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
