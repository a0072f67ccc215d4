// Letting go of a connected mount, over the real UDP link on loopback to
// the simulated controller: a Disconnect and the application's end first
// end what only the application would end, and what the controller keeps
// or ends by itself is left to it. The pages' thread never waits for the
// controller.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "common/LogCapture.h"
#include "mount/fakes/UdpSessionRig.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;
using std::chrono::milliseconds;

namespace {

// Slow to find a silent controller lost: the tests below see what the let-go
// does, not what the loss does.
ControllerWatch::Timing slowWatch()
{
    ControllerWatch::Timing t;
    t.silence = milliseconds(60000);
    return t;
}

struct LetGoRig : UdpSessionRig {
    LetGoRig() : UdpSessionRig(slowWatch(), SimulatedController::realController()) {}

    // Steps per second of an axis while it runs at a speed.
    std::optional<double> speed(int axis) const { return simulated.runningSpeed(axis); }

    // Connected, with the first axis in a hand slew the controller runs.
    bool connectAndSlew()
    {
        return connect() && mount()->slewAxisAsync(AXIS1, 0.01) && pollUntil([&] { return speed(0).has_value(); });
    }

    // The first axis's tracking speed, once tracking runs.
    std::optional<double> startTracking()
    {
        mount()->setTrackingEnabled(true);
        std::optional<double> tracking;
        pollUntil([&] {
            tracking = speed(0);
            return tracking.has_value();
        });
        return tracking;
    }
};

bool near(std::optional<double> speed, double expected)
{
    return speed && std::abs(*speed - expected) <= 0.02 * std::abs(expected);
}

}  // namespace

// A hand slew (a key's, a client's MoveAxis) of the first axis, ended by a
// Disconnect or by the application's end: the axis stands, or goes back to
// the tracking speed where tracking is on. A Disconnect hands the waiting to
// the session's worker: the pages' thread is told "Disconnecting" and goes
// on, and the session ends once the controller took the stop.
TEST(LettingGo, AHandSlewEndsAsItsOwnEndWouldBeforeTheMountIsLetGo)
{
    const struct {
        const char* what;
        bool tracking;
        bool absolute;  // a client's MoveAxis: the speed as it is
        bool disconnect;
    } cases[] = {
        {"a key's slew, the end", false, false, false},
        {"a client's slew, tracking on, the end", true, true, false},
        {"a client's slew, a Disconnect", false, true, true},
        {"a key's slew, tracking on, a Disconnect", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LetGoRig r;
        ASSERT_TRUE(r.connect());
        std::optional<double> tracking;
        if (c.tracking) {
            tracking = r.startTracking();
            ASSERT_TRUE(tracking);
        }
        {
            const std::shared_ptr<Mount> m = r.mount();
            constexpr double kSlewRps = 0.01;
            ASSERT_TRUE(c.absolute ? m->moveAxis(AXIS1, kSlewRps) : m->slewAxisAsync(AXIS1, kSlewRps));
            ASSERT_TRUE(pollUntil([&] {
                const std::optional<double> s = r.speed(0);
                return s && (!tracking || std::abs(*s) > 10 * std::abs(*tracking));
            }));
        }

        if (c.disconnect) {
            r.session->startNextAction();
            EXPECT_FALSE(r.connection->connected()) << "the pages and servers still reach the mount";
            EXPECT_EQ(r.lastStatus(), SessionRig::Status(true, "Disconnecting", ""));
            ASSERT_TRUE(r.waitDisconnected());
            EXPECT_EQ(r.lastStatus(), SessionRig::Status(false, "Disconnected", ""));
        } else {
            r.session->letGoAtEnd();
        }
        // Taken by the controller before the session ended, or before the
        // end went on to let go of the objects.
        if (tracking)
            EXPECT_TRUE(near(r.speed(0), *tracking)) << "back to tracking";
        else
            EXPECT_FALSE(r.simulated.moving(0)) << "the axis slews on";
        EXPECT_FALSE(r.simulated.moving(1));
    }
}

// What the controller ends or keeps by itself is left to it: the leg of a
// Go-To under way arrives, equatorial tracking goes on; neither is sent
// anything.
TEST(LettingGo, AGoToLegAndEquatorialTrackingAreLeftToTheController)
{
    for (const bool goTo : {true, false}) {
        SCOPED_TRACE(goTo ? "a Go-To's leg" : "tracking");
        LetGoRig r;
        ASSERT_TRUE(r.connect());
        const std::optional<double> tracking = r.startTracking();
        ASSERT_TRUE(tracking);
        std::shared_ptr<GoToHandle> handle;
        if (goTo) {
            handle = r.mount()->startGoTo(r.fixedPlace(200, 40));
            ASSERT_TRUE(handle);
            ASSERT_TRUE(pollUntil([&] { return r.simulated.moving(0) && !r.speed(0); }));
        }
        r.controller.clearFrames();
        r.session->letGoAtEnd();
        if (goTo)
            EXPECT_TRUE(r.simulated.moving(0) && !r.speed(0)) << "the leg was stopped";
        else
            EXPECT_TRUE(near(r.speed(0), *tracking));
        EXPECT_EQ(r.motionFrames(), std::vector<std::string>{});
        for (const std::string& f : r.controller.frames())
            EXPECT_NE(f.substr(0, 2), ":K") << "stopped";
    }
}

// A controller that does not answer holds up the let-go for its bound only:
// the application's end goes on, and a Disconnect ends its session.
TEST(LettingGo, ASilentControllerHoldsItUpOnlyForItsBound)
{
    for (const bool disconnect : {false, true}) {
        SCOPED_TRACE(disconnect ? "a Disconnect" : "the end");
        LetGoRig r;
        ASSERT_TRUE(r.connectAndSlew());
        r.simulated.setSilent(true);
        Telk::Test::LogCapture log;
        if (disconnect) {
            r.session->startNextAction();
            ASSERT_TRUE(r.waitDisconnected());
            EXPECT_TRUE(log.contains("Disconnect: the mount's motions were not confirmed ended"));
        } else {
            r.session->letGoAtEnd();
            EXPECT_TRUE(log.contains("End: the mount's motions were not confirmed ended"));
        }
        r.simulated.setSilent(false);
    }
}

// A connect asked while a Disconnect lets the mount go (the user pressed
// Connect at once, the controller slow to take the stop) starts once the
// mount is let go, and the session goes on with it; a cancel meanwhile
// drops it.
TEST(LettingGo, AConnectAskedWhileTheMountIsLetGoStartsOnceItIs)
{
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "connect");
        LetGoRig r;
        ASSERT_TRUE(r.connectAndSlew());
        // The stop waits for the controller to answer again.
        r.simulated.setSilent(true);
        r.session->startNextAction();
        EXPECT_EQ(r.lastStatus(), SessionRig::Status(true, "Disconnecting", ""));
        r.session->startSession();
        if (cancelled)
            r.session->cancelSession();
        const int done = r.sessionsDone();
        r.simulated.setSilent(false);
        if (cancelled) {
            ASSERT_TRUE(r.waitDisconnected());
            EXPECT_FALSE(r.simulated.moving(0));
            EXPECT_GT(r.sessionsDone(), done);
            r.settle();
            EXPECT_FALSE(r.connection->connected());
        } else {
            ASSERT_TRUE(r.waitConnected());
            EXPECT_EQ(r.sessionsDone(), done + 1) << "the new session ended";
            const std::vector<SessionRig::Status> statuses = r.statuses();
            EXPECT_NE(std::find(statuses.begin(), statuses.end(), SessionRig::Status(false, "Disconnected", "")),
                      statuses.end());
        }
    }
}
