// A motor controller that stops answering, loses datagrams or restarts while
// the application is connected to it, over the real UDP link on loopback and
// the connect session of the application: the user is told, motions end as
// failed, a restarted controller is never driven from its zero, and
// connecting again works.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "common/OnThreads.h"
#include "link/connect/ConnectionSettings.h"
#include "mount/fakes/UdpSessionRig.h"
#include "mount/tasks/MountTaskTag.h"
#include "mount/tasks/PeriodicPositionReadTask.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::onItsOwnThread;
using Telk::Test::pollUntil;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const char* const kNotAnswering = "The mount does not answer: disconnected";
const char* const kRestarted = "The mount restarted and lost its position: connect again";

using LossRig = UdpSessionRig;

// Quick to notice, for the behaviour; the application's own timing is
// measured below.
ControllerWatch::Timing quickWatch()
{
    ControllerWatch::Timing t;
    t.silence = milliseconds(1500);
    t.quiet = milliseconds(300);
    t.retry = milliseconds(200);
    t.confirm = milliseconds(300);
    return t;
}

}  // namespace

// Whether the controller falls silent while the mount stands or while a
// Go-To runs: the user is told, the Go-To ends as failed and nothing shows
// it running, the session ends, and once the controller answers again a
// new connect works and the mount goes where it is sent.
TEST(ControllerLoss, ASilentControllerIsReportedItsGoToFailsAndConnectingAgainWorks)
{
    for (const bool duringGoTo : {false, true}) {
        SCOPED_TRACE(duringGoTo ? "during a Go-To" : "standing");
        LossRig r(quickWatch());
        ASSERT_TRUE(r.connect());
        std::shared_ptr<Mount> m = r.mount();
        std::shared_ptr<GoToHandle> goTo;
        if (duringGoTo) {
            goTo = m->startGoTo(r.fixedPlace(220, 40));
            ASSERT_TRUE(goTo);
            // Silent from the Go-To's first step on: it is left on its way.
            goTo->onStarted([&] { r.simulated.setSilent(true); });
            ASSERT_TRUE(goTo->waitStartedOrEnded(milliseconds(20000)));
            ASSERT_TRUE(m->slewingTo());
        } else {
            r.simulated.setSilent(true);
        }

        ASSERT_TRUE(r.waitMessage(kNotAnswering));
        if (goTo) {
            ASSERT_TRUE(goTo->waitEnded(milliseconds(20000)));
            EXPECT_EQ(goTo->result().value(), CmdRetType_::Timeout);
            // What the servers read for "is it slewing".
            EXPECT_FALSE(m->slewingTo());
            EXPECT_FALSE(m->slewToTarget().hasValue());
            EXPECT_EQ(m->manualSlewDirection(AXIS1), 0);
        }
        m.reset();
        ASSERT_TRUE(r.waitDisconnected());
        EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{kNotAnswering});

        r.simulated.setSilent(false);
        ASSERT_TRUE(r.connect());
        EXPECT_TRUE(r.goToArrives(r.fixedPlace(150, 35)));
        EXPECT_EQ(r.world.messages->texts().size(), 1u);
    }
}

// The application's own timing, measured: the last answered exchange to
// the user's message, with a Go-To on its way, over the test's quick link
// and over the slowest one the connection settings take (a minute's wait
// for each reply and a hundred resends: over an hour and a half for one
// exchange with a silent controller).
TEST(ControllerLoss, TheUserIsToldWithinFifteenSecondsOfTheLastAnswerWhateverTheLinkSettings)
{
    struct Case {
        const char* what;
        int readTimeoutMs;
        int retries;
    };
    const Case cases[] = {
        {"quick link", LossRig::kReadTimeoutMs, LossRig::kRetries},
        {"slowest link", ConnectionSettings::kMaxReadTimeoutMs, ConnectionSettings::kMaxRetryCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LossRig r{ControllerWatch::Timing{}};
        ASSERT_TRUE(r.connect());
        r.world.connectionSettings->setReadTimeoutMs_other(static_cast<unsigned>(c.readTimeoutMs));
        r.world.connectionSettings->setMaxRetryCount(static_cast<unsigned>(c.retries));
        std::shared_ptr<Mount> m = r.mount();
        const std::shared_ptr<GoToHandle> goTo = m->startGoTo(r.fixedPlace(220, 40));
        ASSERT_TRUE(goTo);
        goTo->onStarted([&] { r.simulated.setSilent(true); });
        ASSERT_TRUE(r.waitMessage(kNotAnswering));
        const double seconds = std::chrono::duration<double>(Clock::now() - r.lastAnswer()).count();
        std::printf("%s (%d ms, %d resends): last answer to the message: %.2f s\n", c.what, c.readTimeoutMs,
                    c.retries, seconds);
        RecordProperty(std::string(c.what) + " lastAnswerToMessageMs", static_cast<int>(seconds * 1000));
        EXPECT_LE(seconds, 15.0);
        ASSERT_TRUE(goTo->waitEnded(milliseconds(20000)));
        EXPECT_FALSE(goTo->result().value().ok());
        m.reset();
        EXPECT_TRUE(r.waitDisconnected());
    }
}

// Over the slowest link the settings take, exchanges wait on the silent
// controller meanwhile: the Go-To's, a server's position read and a job of
// the mount's worker that talks to the device itself. Once the user is
// told, each ends at once without asking again: the Go-To and the read
// fail for want of answers, the worker is free, and the session ends.
TEST(ControllerLoss, ExchangesWaitingOnTheSlowestLinkEndWhenTheControllerIsFoundSilent)
{
    LossRig r(quickWatch());
    ASSERT_TRUE(r.connect());
    r.world.connectionSettings->setReadTimeoutMs_other(ConnectionSettings::kMaxReadTimeoutMs);
    r.world.connectionSettings->setMaxRetryCount(ConnectionSettings::kMaxRetryCount);
    std::shared_ptr<Mount> m = r.mount();
    const std::shared_ptr<GoToHandle> goTo = m->startGoTo(r.fixedPlace(220, 40));
    ASSERT_TRUE(goTo);
    goTo->onStarted([&] { r.simulated.setSilent(true); });
    ASSERT_TRUE(goTo->waitStartedOrEnded(milliseconds(20000)));
    std::future<CmdRet> read = onItsOwnThread([m] { return m->readMountAxis().ret; });
    m->setShutterOpenAsync(true);
    std::future<void> worker = onItsOwnThread([m] { m->drainWorker(); });

    ASSERT_TRUE(r.waitMessage(kNotAnswering));
    const std::size_t framesWhenTold = r.controller.frames().size();
    ASSERT_TRUE(goTo->waitEnded(milliseconds(20000)));
    EXPECT_EQ(goTo->result().value(), CmdRet(CmdRetType_::Timeout));
    ASSERT_EQ(read.wait_for(milliseconds(20000)), std::future_status::ready);
    EXPECT_EQ(read.get(), CmdRet(CmdRetType_::Timeout));
    ASSERT_EQ(worker.wait_for(milliseconds(20000)), std::future_status::ready);
    m.reset();
    ASSERT_TRUE(r.waitDisconnected());
    EXPECT_EQ(r.controller.frames().size(), framesWhenTold);
    EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{kNotAnswering});
}

// Between the first exchange that goes unanswered (resends and all) and the
// next answer the mount says its controller does not answer, so that no
// one serves its state as live meanwhile; an answer to the watch's own
// status read ends that. Too short a silence to count as lost: nothing is
// reported.
TEST(ControllerLoss, TheMountKnowsWhileItsControllerDoesNotAnswer)
{
    ControllerWatch::Timing timing = quickWatch();
    timing.silence = milliseconds(60000);
    LossRig r(timing);
    ASSERT_TRUE(r.connect());
    const std::shared_ptr<Mount> m = r.mount();
    EXPECT_TRUE(m->controllerAnswering());

    r.simulated.setSilent(true);
    EXPECT_FALSE(m->readMountAxis().isOk());
    EXPECT_FALSE(m->controllerAnswering());
    EXPECT_FALSE(m->readMountAxis().isOk());
    EXPECT_FALSE(m->controllerAnswering());

    r.simulated.setSilent(false);
    EXPECT_TRUE(pollUntil([&] { return m->controllerAnswering(); }));
    EXPECT_TRUE(m->readMountAxis().isOk());
    EXPECT_TRUE(m->controllerAnswering());
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.connection->connected());
    EXPECT_TRUE(r.world.messages->texts().empty());
}

// A position read within the periodic read's period serves as the mount's
// position without asking the controller; an older one is read again.
TEST(ControllerLoss, ARecentReadingIsServedWithoutTheLink)
{
    LossRig r(quickWatch());
    ASSERT_TRUE(r.connect());
    const std::shared_ptr<Mount> m = r.mount();
    ASSERT_TRUE(m->readMountAxis().isOk());
    r.controller.clearFrames();
    r.world.clock->advance(PeriodicPositionReadTask::kPeriodMs - 10);
    const CmdResp<U_ASTRO_COORD> recent = m->recentHDObsv();
    ASSERT_TRUE(recent.isOk());
    EXPECT_EQ(recent.value().coord1, m->lastHDObsv().coord1);
    EXPECT_EQ(recent.value().coord2, m->lastHDObsv().coord2);
    EXPECT_EQ(r.controller.countFrames(":j1") + r.controller.countFrames(":j2"), 0);

    r.world.clock->advance(20);
    ASSERT_TRUE(m->recentHDObsv().isOk());
    EXPECT_EQ(r.controller.countFrames(":j1"), 1);
    EXPECT_EQ(r.controller.countFrames(":j2"), 1);
}

// Datagrams lost in bursts that the link's resends make up for: nothing is
// reported, the session stays, Go-Tos arrive, however long it goes on.
TEST(ControllerLoss, LostDatagramsTheResendsRecoverChangeNothing)
{
    LossRig r(quickWatch());
    ASSERT_TRUE(r.connect());
    // Of every five frames the first two are lost: never all three tries of
    // one exchange.
    r.line->loseFirst = 2;
    r.line->loseEvery = 5;
    EXPECT_TRUE(r.goToArrives(r.fixedPlace(100, 35)));
    // Standing idle longer than the silence that counts, watched all along.
    std::this_thread::sleep_for(2 * quickWatch().silence);
    EXPECT_TRUE(r.goToArrives(r.fixedPlace(160, 45)));
    EXPECT_TRUE(r.mount()->controllerAnswering());
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.connection->connected());
    EXPECT_TRUE(r.world.messages->texts().empty());
    EXPECT_GT(r.line->count.load(), 0);
}

// A controller that powered up again while connected (counts at zero, axes
// not set up), whether the link was silent meanwhile or not, and whatever
// is asked of it next, nothing at all included while its position is read
// without pause: nothing moves it or overwrites its count; the user is
// told, the session ends, and the next connect sets the axes up again from
// home.
TEST(ControllerRestart, ARestartedControllerIsNeverDrivenFromItsZero)
{
    enum class Then { GoTo, Tracking, Nothing };
    struct Case {
        const char* what;
        int silentMs;
        Then then;
    };
    const Case cases[] = {
        {"silent a moment, then a Go-To", 500, Then::GoTo},
        {"silent a moment, then tracking", 500, Then::Tracking},
        {"no silence, a Go-To at once", 0, Then::GoTo},
        {"no silence, tracking at once", 0, Then::Tracking},
        {"no silence, only the position read", 0, Then::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LossRig r(quickWatch());
        ASSERT_TRUE(r.connect());
        std::shared_ptr<Mount> m = r.mount();
        ASSERT_TRUE(r.goToArrives(r.fixedPlace(200, 45)));
        // Polled as while a page shows the position; in the test's virtual
        // time the reads follow each other without a pause.
        m->setPeriodicPositionRead(true);

        if (c.silentMs > 0) {
            r.simulated.setSilent(true);
            std::this_thread::sleep_for(milliseconds(c.silentMs));
        }
        r.restart();
        r.controller.clearFrames();
        r.simulated.setSilent(false);
        std::shared_ptr<GoToHandle> goTo;
        if (c.then == Then::GoTo)
            goTo = m->startGoTo(r.fixedPlace(120, 40));
        else if (c.then == Then::Tracking)
            m->setTrackingEnabled(true);

        ASSERT_TRUE(r.waitMessage(kRestarted));
        if (goTo) {
            ASSERT_TRUE(goTo->waitEnded(milliseconds(20000)));
            EXPECT_FALSE(goTo->result().value().ok());
        }
        m.reset();
        ASSERT_TRUE(r.waitDisconnected());
        EXPECT_EQ(r.motionFrames(), std::vector<std::string>{});
        EXPECT_EQ(r.simulated.steps(0), 0);
        EXPECT_EQ(r.simulated.steps(1), 0);
        EXPECT_FALSE(r.simulated.moving(0));
        EXPECT_EQ(r.world.messages->texts(), std::vector<std::string>{kRestarted});

        // Connecting again is the set-up from home of a fresh controller.
        ASSERT_TRUE(r.connect());
        EXPECT_EQ(r.controller.countFrames(":F1") + r.controller.countFrames(":F2"), 2);
        EXPECT_NEAR(r.mount()->lastMountAxis().coord2, Mount::homeOf(MountMode_::EQ).coord2, 1e-6);
    }
}
