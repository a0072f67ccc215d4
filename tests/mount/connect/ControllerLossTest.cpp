// A motor controller that stops answering, loses datagrams or restarts while
// the application is connected to it, over the real UDP link on loopback and
// the connect session of the application, or whose serial line hangs up:
// the user is told, motions end as failed, a restarted controller is never
// driven from its zero, and connecting again works.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "common/OnThreads.h"
#include "common/ThreadCpu.h"
#include "link/connect/ConnectionSettings.h"
#include "link/protocol/GuidingSpeed.h"
#include "link/serial/SerialConnectableHelper.h"
#include "link/serial/SerialTelkDeviceFactory.h"
#include "mount/fakes/PtyLossRig.h"
#include "mount/fakes/TranslatedTexts.h"
#include "mount/fakes/UdpSessionRig.h"
#include "mount/tasks/MountTaskTag.h"
#include "mount/tasks/PeriodicPositionReadTask.h"
#include "pointing/model/DefaultAlignmentData.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::onItsOwnThread;
using Telk::Test::pollUntil;
using Telk::Test::waitUntil;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const char* const kNotAnswering =
    "The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its "
    "last command: connect again to control it.";
const char* const kRestarted =
    "The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.";

// The mount found its controller lost and says why. It tells no one
// itself: the pages keep its message up, and no toast says it as well.
bool waitLoss(const std::shared_ptr<Mount>& m, const char* text)
{
    return pollUntil([&] {
        const char* const told = m->controllerLossMessage();
        return told && std::string(told) == text;
    });
}

using LossRig = UdpSessionRig;

// How a trail's controller is lost: its serial line hangs up (only that
// tells it), or it falls silent until the watch finds it lost.
struct TrailLoss {
    const char* what;
    bool hangUp;  // else the controller falls silent
    ControllerWatch::Timing timing;
};
std::vector<TrailLoss> trailLosses()
{
    return {{"the line hangs up", true, onlyAHangUpTells()},
            {"the controller falls silent", false, quickLossWatch()}};
}

// The line's controller answers every frame but the `nth` of the trail's
// points, which goes unanswered (and, `silent`, every frame after it);
// `waits` is set as that point arrives.
void leaveATrailPointUnanswered(PtyLossRig& r, int nth, bool silent, std::atomic<bool>& waits)
{
    auto trailFrames = std::make_shared<std::atomic<int>>(0);
    r.line->pty.setHandler([&simulated = r.line->simulated, trailFrames, &waits, nth, silent](const std::string& f) {
        const bool trailFrame = f.rfind(":X10E", 0) == 0 || f.rfind(":X10D", 0) == 0;
        if (!trailFrame || ++*trailFrames != nth)
            return simulated.reply(f);
        if (silent)
            simulated.setSilent(true);
        waits = true;
        return Telk::Test::FakeReply{};
    });
}

}  // namespace

// The serial line hangs up (the far end of the pseudo-terminal closed, as
// an adapter pulled) while the mount stands with nothing under way, or
// while a hand slew runs and a read waits for its reply: the user is told
// at once, with the message of a controller that does not answer (the
// telescope may still be slewing), the session ends, Qt warns of nothing,
// and once the line is back a connect works. The watch would find the
// silence only after ten minutes: the hang-up alone tells it.
TEST(ControllerLoss, ASerialLineThatHangsUpIsToldAtOnceAndConnectingAgainWorks)
{
    const ControllerWatch::Timing slow = onlyAHangUpTells();
    for (const bool slewing : {false, true}) {
        SCOPED_TRACE(slewing ? "a hand slew on its way, a read waiting" : "standing, nothing under way");
        Telk::Test::QtMessageCapture qt;
        PtyLossRig r(slow);
        ASSERT_TRUE(r.connect());
        std::shared_ptr<Mount> m = r.mount();
        if (slewing) {
            ASSERT_TRUE(m->slewAxisAsync(AXIS1, 0.01));
            ASSERT_TRUE(pollUntil([&] { return r.line->simulated.runningSpeed(0).has_value(); }));
            // The second axis's slew waits for the status read before it.
            r.line->simulated.setSilent(true);
            const int sent = r.line->pty.frameCount();
            ASSERT_TRUE(m->slewAxisAsync(AXIS2, 0.01));
            ASSERT_TRUE(pollUntil([&] { return r.line->pty.frameCount() > sent; }));
        }
        const Clock::time_point hungUpAt = Clock::now();
        r.line->pty.hangUp();
        ASSERT_TRUE(waitLoss(m, kNotAnswering));
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - hungUpAt).count();
        std::printf("%s: hang-up to the message: %.1f ms\n", slewing ? "slewing" : "standing", ms);
        RecordProperty(std::string(slewing ? "slewing" : "standing") + " hangUpToMessageMs", static_cast<int>(ms));
        m.reset();
        ASSERT_TRUE(r.waitDisconnected());
        EXPECT_EQ(qt.messages(), QStringList());

        r.plugIn();
        ASSERT_TRUE(r.connect());
        EXPECT_TRUE(r.mount()->controllerAnswering());
    }
}

// The serial line hangs up at each step of a connect: as the controller is
// asked each of the connect's frames in turn (the link's set-up, the reads
// of the controller and the axes, the stops of axes found moving), after
// the connect's last exchange, and while the mount takes over the stored
// data, before it is published. The mount is never published, the user is told the loss once, in the words
// of a controller that does not answer (the telescope may still move), not
// a failure's, and nothing says what the connect stopped once the line is
// gone. The stored per-mount data and the settings made for the mount stay
// as they were: another mount's (identity, park position, pointing model,
// speed factor), or this mount's park position, which the connect takes up.
// Once a line is back, a connect works, and only then the new mount's data
// replaces another's, and the park position taken up is cleared. For a
// mount that stands, and for one whose first axis is on a Go-To and second
// slews.
TEST(ControllerLoss, ALineThatHangsUpAtAnyStepOfAConnectEndsItUnpublishedAndTheLossIsToldOnce)
{
    const ControllerWatch::Timing slow = onlyAHangUpTells();
    const std::function<void(SimulatedController&)> moving = [](SimulatedController& c) {
        c.goTo(0, 4000000);
        c.runAt(1, 4000);
    };
    const struct {
        const char* what;
        std::function<void(SimulatedController&)> prepare;
        Stored stored;
    } scenarios[] = {
        {"standing, another mount's data stored", nullptr, Stored::AnotherMounts},
        {"standing, its park position stored", nullptr, Stored::ThisMountsParked},
        {"the first axis on a Go-To, the second slewing, another mount's data stored", moving, Stored::AnotherMounts},
        {"the first axis on a Go-To, the second slewing, its park position stored", moving, Stored::ThisMountsParked},
    };
    for (const auto& scenario : scenarios) {
        SCOPED_TRACE(scenario.what);
        const Stored stored = scenario.stored;
        PtyLossRig r(slow, SimulatedController::realController(), scenario.prepare);
        const std::shared_ptr<ConnectSeen> seen = ConnectSeen::attach(r);
        // The messages' watch looks at the rig's line: it goes first.
        struct Unwatch {
            RecordingMessageSink& messages;
            ~Unwatch() { messages.watch(nullptr); }
        } unwatch{*r.world.messages};
        const int frames = r.framesOfAWholeConnect();
        ASSERT_GT(frames, 0) << "the whole connect failed";
        seen->reset();
        store(r.world, stored);
        ASSERT_TRUE(r.world.perMountData->parkData().hasValue());
        if (stored == Stored::AnotherMounts)
            ASSERT_NE(r.world.perMountData->alignmentDataText(), "");
        const std::string before = storedData(r.world);

        // The last steps: once the connect's exchanges are done, before the
        // mount is handed to anyone, and as it takes over the stored data:
        // at the take-over's first write of the settings (which takes its
        // time in a real settings file), and as the pointing model in force
        // becomes the new mount's. A connect that stops a moving axis reads
        // until it stands, as often as it takes: one that sends fewer
        // frames than the step's number meets the hang-up before the
        // take-over too.
        const auto hangUpNow = [&r](IMount& m) {
            r.line->pty.hangUp();
            EXPECT_TRUE(pollUntil([&] { return m.controllerGone(); }));
        };
        enum class TakeOver { Not, AtItsWrite, AsTheModelLoads };
        int atTheEnd = 0;
        std::atomic<IMount*> takingOver{nullptr};
        std::atomic<int> duringTheTakeOver{0};
        std::atomic<TakeOver> where{TakeOver::Not};
        const auto hangUpIf = [&](TakeOver here) {
            if (where != here)
                return;
            if (IMount* const m = takingOver.exchange(nullptr)) {
                ++duringTheTakeOver;
                hangUpNow(*m);
            }
        };
        r.world.store->setWriteHook([&](const std::string&) { hangUpIf(TakeOver::AtItsWrite); });
        const auto modelLoads = r.world.perMountData->mountChanged.append([&] { hangUpIf(TakeOver::AsTheModelLoads); });
        const int steps = frames + 3;
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE("hung up at step " + std::to_string(step) + " of " + std::to_string(steps));
            where = step == frames + 2 ? TakeOver::AtItsWrite
                  : step == frames + 3 ? TakeOver::AsTheModelLoads
                                       : TakeOver::Not;
            duringTheTakeOver = 0;
            r.plugIn();
            if (step <= frames)
                r.line->pty.hangUpAtFrame(step);
            r.session->setBeforePublishing([&](IMount& m) {
                if (where != TakeOver::Not) {
                    takingOver = &m;
                    return;
                }
                ++atTheEnd;
                hangUpNow(m);
            });
            r.session->startNextAction();
            // Ended: not connected (or connected and let go again), the
            // loss told.
            const bool ended = pollUntil([&] {
                QCoreApplication::processEvents();
                const std::string status = std::get<1>(r.lastStatus());
                return (status == "Cannot Connect" || status == "Disconnected") && !seen->lossesTold().empty();
            });
            r.session->setBeforePublishing(nullptr);
            r.settle();
            EXPECT_FALSE(seen->published.load());
            ASSERT_TRUE(ended) << "the connect went on: " << std::get<1>(r.lastStatus());
            EXPECT_EQ(std::get<1>(r.lastStatus()), "Cannot Connect");
            EXPECT_TRUE(r.line->pty.hungUp());
            EXPECT_FALSE(r.connection->connected());
            EXPECT_EQ(seen->lossesTold(), std::vector<std::string>{kNotAnswering});
            EXPECT_EQ(std::get<2>(r.lastStatus()), "");
            EXPECT_EQ(seen->toldAfter(), std::vector<std::string>{});
            EXPECT_EQ(storedData(r.world), before);
            if (where != TakeOver::Not)
                EXPECT_EQ(duringTheTakeOver.load(), 1) << "the take-over's step was not met";
            seen->reset();
        }
        where = TakeOver::Not;
        r.world.perMountData->mountChanged.remove(modelLoads);
        r.world.store->setWriteHook(nullptr);
        EXPECT_GE(atTheEnd, 1);
        EXPECT_LE(atTheEnd, frames / 2) << "the connect's steps were not met";
        r.plugIn();
        ASSERT_TRUE(r.connect());
        EXPECT_TRUE(r.mount()->controllerAnswering());
        EXPECT_TRUE(seen->lossesTold().empty());
        // The mount handed over: it took over the data, and the park
        // position served its one connect.
        EXPECT_FALSE(r.world.perMountData->parkData().hasValue());
        if (stored == Stored::AnotherMounts) {
            EXPECT_FALSE(r.world.perMountData->matchMountIdentity(kAnotherMount));
            EXPECT_EQ(r.world.perMountData->speedFineAdjustmentFactor(), 1.0);
            EXPECT_EQ(r.world.appCore->pScopeLight(), 0.0);
        }
    }
}

// A session that connects, disconnects and connects again over a serial
// line hears the second connect's line hang up at once too: each mount's
// watch is told, not only the first's. The watch would find the silence
// only after ten minutes.
TEST(ControllerLoss, TheLineOfAConnectAfterADisconnectIsHeardToHangUp)
{
    const ControllerWatch::Timing slow = onlyAHangUpTells();
    PtyLossRig r(slow);
    ASSERT_TRUE(r.connect());
    r.session->startNextAction();
    ASSERT_TRUE(r.waitDisconnected());
    ASSERT_TRUE(r.connect());
    std::shared_ptr<Mount> m = r.mount();
    r.line->pty.hangUp();
    ASSERT_TRUE(waitLoss(m, kNotAnswering));
    m.reset();
    EXPECT_TRUE(r.waitDisconnected());
}

namespace {

// The descriptors this process holds open on the serial line, the fake
// controller's own one left out: none once the application closed its port.
int lineHeldOpenByTheApplication(const Telk::Test::FakePtyController& pty)
{
    std::error_code error;
    const std::filesystem::path line = std::filesystem::canonical(pty.slavePath(), error);
    if (error)
        return -1;
    int open = 0;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code unreadable;
        if (std::filesystem::read_symlink(fd.path(), unreadable) == line)
            ++open;
    }
    return open - 1;
}

}  // namespace

// Connect, Disconnect and a Connect asked at once, round after round over a
// serial line, the watch reading the controller's status all the while (a
// read waits on the link, unanswered, as the Disconnect comes): when the
// session says "Disconnected", the link is gone, the mount and its device
// destroyed and the serial port closed, and a Connect asked then connects.
// So does one asked as the mount leaves the pages, at the Disconnect's
// start (the header's button pressed where no dialog covers it, as after a
// loss): the session starts it once the link is gone.
TEST(ControllerLoss, ByTheTimeADisconnectIsToldTheLinkIsGoneAndAConnectAskedThenConnects)
{
    ControllerWatch::Timing reading = onlyAHangUpTells();
    reading.quiet = milliseconds(2);
    const struct {
        const char* when;
        bool asTheMountLeaves;
    } asks[] = {{"asked as \"Disconnected\" is told", false}, {"asked as the mount leaves the pages", true}};
    for (const auto& ask : asks) {
        SCOPED_TRACE(ask.when);
        PtyLossRig r(reading);
        struct AtDisconnected {
            bool told = false;
            bool mountGone = false;
            bool deviceGone = false;
            int lineHeld = -1;
        };
        // The status is told on the connect's worker too: what the
        // listener sees is shared under a lock, and what it looks at is set
        // before `asking` says so.
        std::mutex seenMutex;
        AtDisconnected seen;
        const auto seenNow = [&] {
            std::lock_guard<std::mutex> lock(seenMutex);
            return seen;
        };
        std::weak_ptr<IMount> mount;
        std::weak_ptr<ITelkDevice> device;
        std::atomic<bool> asking{false};
        const QMetaObject::Connection listener = QObject::connect(
            r.session.get(), &IConnectable::statusChanged, r.session.get(),
            [&] {
                if (!asking || r.session->statusText() != "Disconnected")
                    return;
                {
                    std::lock_guard<std::mutex> lock(seenMutex);
                    if (seen.told)
                        return;
                    seen = {true, mount.expired(), device.expired(), lineHeldOpenByTheApplication(r.line->pty)};
                }
                if (!ask.asTheMountLeaves)
                    r.session->startSession();
            },
            Qt::DirectConnection);
        const auto leaving = r.connection->mountChangedListeners.append([&] {
            if (asking && ask.asTheMountLeaves && !r.connection->mountShared())
                r.session->startSession();
        });
        // The controller leaves one status read unanswered when asked to: the
        // watch's read then waits on the link as the Disconnect comes.
        std::atomic<bool> leaveOneUnanswered{false};
        std::atomic<bool> leftUnanswered{false};
        const auto answering = [&r, &leaveOneUnanswered, &leftUnanswered](const std::string& frame) {
            if (frame.rfind(":f", 0) == 0 && leaveOneUnanswered.exchange(false)) {
                leftUnanswered = true;
                return Telk::Test::FakeReply{};
            }
            return r.line->simulated.reply(frame);
        };
        r.line->pty.setHandler(answering);
        ASSERT_TRUE(r.connect());
        for (int round = 1; round <= 10; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            mount = r.connection->mountShared();
            device = r.world.connectedDevice->get();
            ASSERT_FALSE(device.expired());
            ASSERT_EQ(lineHeldOpenByTheApplication(r.line->pty), 1);
            leftUnanswered = false;
            leaveOneUnanswered = true;
            ASSERT_TRUE(pollUntil([&] { return leftUnanswered.load(); }));
            {
                std::lock_guard<std::mutex> lock(seenMutex);
                seen = AtDisconnected();
            }
            asking = true;
            r.session->startNextAction();
            ASSERT_TRUE(Telk::Test::waitUntil([&] { return seenNow().told; }));
            asking = false;
            const AtDisconnected atDisconnected = seenNow();
            EXPECT_TRUE(atDisconnected.mountGone) << "the mount outlived the Disconnect";
            EXPECT_TRUE(atDisconnected.deviceGone) << "the device outlived the Disconnect";
            EXPECT_EQ(atDisconnected.lineHeld, 0) << "the serial port was still open";
            ASSERT_TRUE(r.waitConnected()) << "the Connect asked did not connect: " << std::get<1>(r.lastStatus())
                                           << " " << std::get<2>(r.lastStatus());
        }
        r.connection->mountChangedListeners.remove(leaving);
        QObject::disconnect(listener);
    }
}

// Whether the controller falls silent while the mount stands or while a
// Go-To runs: the user is told, the Go-To ends as failed and nothing shows
// it running, the session ends, and once the controller answers again a
// new connect works and the mount goes where it is sent.
TEST(ControllerLoss, ASilentControllerIsReportedItsGoToFailsAndConnectingAgainWorks)
{
    for (const bool duringGoTo : {false, true}) {
        SCOPED_TRACE(duringGoTo ? "during a Go-To" : "standing");
        LossRig r(quickLossWatch());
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

        ASSERT_TRUE(waitLoss(m, kNotAnswering));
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
        EXPECT_TRUE(r.world.messages->texts().empty());

        r.simulated.setSilent(false);
        ASSERT_TRUE(r.connect());
        EXPECT_TRUE(r.goToArrives(r.fixedPlace(150, 35)));
        EXPECT_TRUE(r.world.messages->texts().empty());
    }
}

// A controller that only falls silent (a Wi-Fi drop) keeps its last
// command: the telescope may go on tracking or finish its slew although the
// session ended. So the message the mount leaves, in every language
// offered, does not say that tracking or a Go-To stopped, and says to
// connect again. The restart message, true as it is, says both in each
// language: its words for connecting again must be in the silence message,
// and its sentence on what stopped must not.
TEST(ControllerLoss, TheSilenceMessageSaysToConnectAgainAndNothingOfAStop)
{
    LossRig r(quickLossWatch());
    ASSERT_TRUE(r.connect());
    std::shared_ptr<Mount> m = r.mount();
    r.simulated.setSilent(true);
    ASSERT_TRUE(pollUntil([&] { return m->controllerLossMessage() != nullptr; }));
    const std::string told = m->controllerLossMessage();
    m.reset();
    ASSERT_TRUE(r.waitDisconnected());

    const std::vector<QString> codes = offeredLanguages();
    ASSERT_GT(codes.size(), 1u) << "no translation list";
    // "<cause>: <connect again>. <what stopped>." in the restart message.
    const QRegularExpression restartParts(QStringLiteral("^[^:：]*[:：]\\s*([^.。]+)[.。]\\s*(\\S.*)$"));
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        const Said silence = saidIn(code, told.c_str());
        const Said restart = saidIn(code, kRestarted);
        EXPECT_TRUE(silence.finished) << "the silence message is not translated, or not marked finished";
        ASSERT_FALSE(silence.text.isEmpty());
        const QRegularExpressionMatch parts = restartParts.match(restart.text);
        ASSERT_TRUE(parts.hasMatch()) << restart.text.toStdString();
        const QString connectAgain = parts.captured(1).trimmed();
        const QString whatStopped = parts.captured(2).trimmed();
        EXPECT_TRUE(silence.text.contains(connectAgain, Qt::CaseInsensitive))
            << silence.text.toStdString() << " | " << connectAgain.toStdString();
        EXPECT_FALSE(silence.text.contains(whatStopped, Qt::CaseInsensitive))
            << silence.text.toStdString() << " | " << whatStopped.toStdString();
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
        ASSERT_TRUE(waitLoss(m, kNotAnswering));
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
    LossRig r(quickLossWatch());
    ASSERT_TRUE(r.connect());
    r.world.connectionSettings->setReadTimeoutMs_other(ConnectionSettings::kMaxReadTimeoutMs);
    r.world.connectionSettings->setMaxRetryCount(ConnectionSettings::kMaxRetryCount);
    std::shared_ptr<Mount> m = r.mount();
    const std::shared_ptr<GoToHandle> goTo = m->startGoTo(r.fixedPlace(220, 40));
    ASSERT_TRUE(goTo);
    // The start is told to waiters before its listeners run: the read is
    // asked only once the controller is silent.
    std::atomic<bool> silent{false};
    goTo->onStarted([&] {
        r.simulated.setSilent(true);
        silent = true;
    });
    ASSERT_TRUE(goTo->waitStartedOrEnded(milliseconds(20000)));
    ASSERT_TRUE(pollUntil([&] { return silent.load(); }));
    std::future<CmdRet> read = onItsOwnThread([m] { return m->readMountAxis().ret; });
    m->setShutterOpenAsync(true);
    std::future<void> worker = onItsOwnThread([m] { m->drainWorker(); });

    ASSERT_TRUE(waitLoss(m, kNotAnswering));
    const std::size_t framesWhenTold = r.controller.frames().size();
    ASSERT_TRUE(goTo->waitEnded(milliseconds(20000)));
    EXPECT_EQ(goTo->result().value(), CmdRet(CmdRetType_::Timeout));
    ASSERT_EQ(read.wait_for(milliseconds(20000)), std::future_status::ready);
    EXPECT_EQ(read.get(), CmdRet(CmdRetType_::Timeout));
    ASSERT_EQ(worker.wait_for(milliseconds(20000)), std::future_status::ready);
    m.reset();
    ASSERT_TRUE(r.waitDisconnected());
    EXPECT_EQ(r.controller.frames().size(), framesWhenTold);
    EXPECT_TRUE(r.world.messages->texts().empty());
}

// Between the first exchange that goes unanswered (resends and all) and the
// next answer the mount says its controller does not answer, so that no
// one serves its state as live meanwhile; an answer to the watch's own
// status read ends that. Each of the two changes is told as it happens, on
// the thread that saw it (unanswered exchanges in between tell nothing
// more), so that the pages can say so at once. Too short a silence to
// count as lost: nothing is reported.
TEST(ControllerLoss, TheMountKnowsWhileItsControllerDoesNotAnswer)
{
    ControllerWatch::Timing timing = quickLossWatch();
    timing.silence = milliseconds(60000);
    LossRig r(timing);
    ASSERT_TRUE(r.connect());
    const std::shared_ptr<Mount> m = r.mount();
    EXPECT_TRUE(m->controllerAnswering());
    std::mutex toldMutex;
    std::vector<bool> told;
    QObject::connect(
        m.get(), &IMount::controllerAnsweringChanged, m.get(),
        [&] {
            std::lock_guard<std::mutex> lock(toldMutex);
            told.push_back(m->controllerAnswering());
        },
        Qt::DirectConnection);
    const auto toldSoFar = [&] {
        std::lock_guard<std::mutex> lock(toldMutex);
        return told;
    };

    r.simulated.setSilent(true);
    EXPECT_FALSE(m->readMountAxis().isOk());
    EXPECT_FALSE(m->controllerAnswering());
    EXPECT_EQ(toldSoFar(), std::vector<bool>{false}) << "told by the exchange that went unanswered";
    EXPECT_FALSE(m->readMountAxis().isOk());
    EXPECT_FALSE(m->controllerAnswering());

    r.simulated.setSilent(false);
    EXPECT_TRUE(pollUntil([&] { return m->controllerAnswering(); }));
    EXPECT_TRUE(m->readMountAxis().isOk());
    EXPECT_TRUE(m->controllerAnswering());
    EXPECT_TRUE(pollUntil([&] { return toldSoFar().size() >= 2; }));
    EXPECT_EQ(toldSoFar(), (std::vector<bool>{false, true}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.connection->connected());
    EXPECT_TRUE(r.world.messages->texts().empty());
}

// A position read within the periodic read's period serves as the mount's
// position without asking the controller; an older one is read again.
TEST(ControllerLoss, ARecentReadingIsServedWithoutTheLink)
{
    LossRig r(quickLossWatch());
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
    LossRig r(quickLossWatch());
    ASSERT_TRUE(r.connect());
    // Of every five frames the first two are lost: never all three tries of
    // one exchange.
    r.line->loseFirst = 2;
    r.line->loseEvery = 5;
    EXPECT_TRUE(r.goToArrives(r.fixedPlace(100, 35)));
    // Standing idle longer than the silence that counts, watched all along.
    std::this_thread::sleep_for(2 * quickLossWatch().silence);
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
// home. Alike on the letter commands, whose Go-To reads the axis status
// first, and on the extended ones, whose motions read nothing first.
class ControllerRestart : public ::testing::TestWithParam<bool> {
protected:
    static SimulatedController::Features features()
    {
        SimulatedController::Features f;
        f.extendedCommands = GetParam();
        return f;
    }
};

TEST_P(ControllerRestart, ARestartedControllerIsNeverDrivenFromItsZero)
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
        LossRig r(quickLossWatch(), features());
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

        ASSERT_TRUE(waitLoss(m, kRestarted));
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
        EXPECT_TRUE(r.world.messages->texts().empty());

        // Connecting again is the set-up from home of a fresh controller.
        ASSERT_TRUE(r.connect());
        EXPECT_EQ(r.controller.countFrames(":F1") + r.controller.countFrames(":F2"), 2);
        EXPECT_NEAR(r.mount()->lastMountAxis().coord2, Mount::homeOf(MountMode_::EQ).coord2, 1e-6);
    }
}

// The controller restarts just after it took the last move of a Go-To: the
// Go-To ends failed (never arrived), the user is told, and nothing moves
// the controller after its restart.
TEST_P(ControllerRestart, ARestartDuringAGoToEndsItFailed)
{
    LossRig r(quickLossWatch(), features());
    ASSERT_TRUE(r.connect());
    std::shared_ptr<Mount> m = r.mount();
    const U_ASTRO_COORD from = m->lastMountAxis();
    using Telk::Test::Angles::kDeg;
    // Up on both axes: one pass, the first axis moved last.
    const U_ASTRO_COORD target{from.coord1 + 4 * kDeg, from.coord2 + 3 * kDeg};
    const bool extended = GetParam();
    auto restarted = std::make_shared<std::atomic<bool>>(false);
    r.line->loseRepliesTo([&r, extended, restarted](const std::string& f) {
        const bool lastMove = extended ? f.rfind(":X104", 0) == 0 : f == ":J1";
        if (lastMove && !restarted->exchange(true)) {
            r.restart();
            r.controller.clearFrames();
        }
        return false;
    });
    const std::shared_ptr<GoToHandle> goTo =
        m->startGoTo(MountTarget{"axes", {target, CoordType_MountAxis}, TrackingRate::Sidereal});
    ASSERT_TRUE(goTo);
    ASSERT_TRUE(goTo->waitEnded(milliseconds(20000)));
    EXPECT_TRUE(restarted->load());
    EXPECT_FALSE(goTo->result().value().ok());
    ASSERT_TRUE(waitLoss(m, kRestarted));
    r.line->loseRepliesTo(nullptr);
    m.reset();
    ASSERT_TRUE(r.waitDisconnected());
    EXPECT_EQ(r.motionFrames(), std::vector<std::string>{});
}

// The controller restarts just after it told how much room its trail buffer
// has, when the trail's points come next: on the extended commands the
// controller follows them by itself, so none may reach it after its
// restart. The trail ends failed and the user is told.
TEST(ControllerRestartOnATrail, NoTrailPointReachesTheRestartedController)
{
    SimulatedController::Features features;
    features.extendedCommands = true;
    LossRig r(quickLossWatch(), features);
    ASSERT_TRUE(r.connect());
    std::shared_ptr<Mount> m = r.mount();

    // The free-space question is a trail frame at time 0.
    const auto isTrailFrame = [](const std::string& f) {
        return f.rfind(":X10E", 0) == 0 || f.rfind(":X10D", 0) == 0;
    };
    auto restarted = std::make_shared<std::atomic<bool>>(false);
    r.line->loseRepliesTo([&r, isTrailFrame, restarted](const std::string& f) {
        if (isTrailFrame(f) && !restarted->exchange(true)) {
            r.restart();
            r.controller.clearFrames();
        }
        return false;
    });
    ASSERT_TRUE(m->trackTrailPointsAsync(r.trailFromNow(30, 0.1, 10000)));

    ASSERT_TRUE(waitLoss(m, kRestarted));
    EXPECT_TRUE(restarted->load());
    r.line->loseRepliesTo(nullptr);
    m.reset();
    ASSERT_TRUE(r.waitDisconnected());
    EXPECT_EQ(r.motionFrames(), std::vector<std::string>{});
}

// A trail the controller follows by itself (the extended commands) loses
// its controller while one of its points waits for the reply: the serial
// line hangs up, or the controller falls silent until the watch finds it
// lost. Every exchange is refused at once from then on. The trail's task
// ends on the cancel the loss brings to every task, within milliseconds
// and far within a second, whatever the link's ten-second wait for a
// reply; its thread spends next to no CPU from the loss on and is gone
// once the mount's end has waited for its threads; the loss is told once.
TEST(ControllerLossOnATrail, TheTrailEndsOnTheLossesCancelAndItsThreadIsGone)
{
    for (const TrailLoss& c : trailLosses()) {
        SCOPED_TRACE(c.what);
        SimulatedController::Features features;
        features.extendedCommands = true;
        PtyLossRig r(c.timing, features);
        ASSERT_TRUE(r.connect());
        std::shared_ptr<Mount> m = r.mount();
        Mount* const mount = m.get();

        // What the trail's thread and the mount tell, as it happens.
        Telk::Test::ThreadCpu trailThread;
        std::atomic<Clock::rep> foundAt{0};
        std::atomic<std::int64_t> cpuWhenFound{-1};
        std::atomic<Clock::rep> endedAt{0};
        std::atomic<int> lossesTold{0};
        // Goes before the records: nothing is told to them once they went.
        QObject listener;
        // The trail's start is told on its task's thread, its end as it ends.
        QObject::connect(
            mount, &IMount::trailPointsTaskChanged, &listener,
            [&, mount] {
                const Nullable<TrailPointsTaskInfo> info = mount->trailPointsTaskInfo();
                if (info && !info.value().ended)
                    trailThread.noteThisThread();
                Clock::rep none = 0;
                if (info && info.value().ended)
                    endedAt.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
            },
            Qt::DirectConnection);
        // Told on the watch's thread as it finds the loss, before the
        // tasks are cancelled.
        QObject::connect(
            mount, &IMount::controllerAnsweringChanged, &listener,
            [&, mount] {
                Clock::rep none = 0;
                if (mount->controllerGone()
                    && foundAt.compare_exchange_strong(none, Clock::now().time_since_epoch().count()))
                    cpuWhenFound = trailThread.ns();
            },
            Qt::DirectConnection);
        QObject::connect(mount, &IMount::controllerLost, &listener, [&] { ++lossesTold; }, Qt::DirectConnection);

        // The first point after the look at the buffer goes unanswered (and,
        // to fall silent, every frame after it): the loss comes while the
        // sender waits for its reply.
        std::atomic<bool> pointWaits{false};
        leaveATrailPointUnanswered(r, 2, !c.hangUp, pointWaits);
        ASSERT_TRUE(m->trackTrailPointsAsync(trailFromNow(r.world, 30, 0.1, 10000)));
        ASSERT_TRUE(pollUntil([&] { return pointWaits.load(); }));
        ASSERT_TRUE(trailThread.noted());

        Clock::time_point lossAt = Clock::now();
        if (c.hangUp)
            r.line->pty.hangUp();
        ASSERT_TRUE(pollUntil([&] { return foundAt.load() != 0 && cpuWhenFound.load() >= 0; }));
        if (!c.hangUp)
            lossAt = Clock::time_point(Clock::duration(foundAt.load()));
        const bool ended = pollUntil([&] { return endedAt.load() != 0; });
        const Clock::time_point endedOrNow = ended ? Clock::time_point(Clock::duration(endedAt.load())) : Clock::now();
        const double lossToEndMs = std::chrono::duration<double, std::milli>(endedOrNow - lossAt).count();
        // The end's wait for the mount's threads, as at the application's end.
        const bool threadsEnded = ended && m->endExchanges(Clock::now() + std::chrono::seconds(10));
        const double cpuMs = static_cast<double>(trailThread.ns() - cpuWhenFound.load()) / 1e6;
        const double sinceLossMs = std::chrono::duration<double, std::milli>(Clock::now() - lossAt).count();
        std::printf("%s: loss to the trail's end %.1f ms%s; the trail's thread spent %.1f ms of CPU in the %.0f ms "
                    "since the loss\n",
                    c.what, lossToEndMs, ended ? "" : " (not ended)", cpuMs, sinceLossMs);
        RecordProperty(std::string(c.what) + " lossToTrailEndMs", static_cast<int>(lossToEndMs));
        RecordProperty(std::string(c.what) + " trailCpuAfterLossUs", static_cast<int>(cpuMs * 1000));
        if (!ended) {
            ADD_FAILURE() << "the trail's task did not end after the loss";
            continue;
        }
        EXPECT_LE(lossToEndMs, 1000.0);
        EXPECT_TRUE(threadsEnded);
        EXPECT_TRUE(trailThread.ended());
        EXPECT_LT(cpuMs, 100.0);
        m.reset();
        ASSERT_TRUE(r.waitDisconnected());
        EXPECT_EQ(lossesTold.load(), 1);
    }
}

namespace {

// A trail as the trail pop-up hears it: from the mount it took as the
// trail started, through a guarded pointer that holds nothing, on the
// pages' thread (queued, from the mount's threads), the task info read from
// the mount's QML-facing property as each change is told, kept once the
// mount is gone; and the last progress reported.
class TrailAsThePopUpHearsIt : public QObject {
public:
    explicit TrailAsThePopUpHearsIt(IMount* mount) : mount_(mount)
    {
        connect(mount, &IMount::trailPointsTaskChanged, this, [this] {
            const QVariant told = mount_ ? mount_->property("trailPointsTaskInfo") : QVariant();
            if (!told.isValid())
                return;
            info_ = told.value<TrailPointsTaskInfo>();
            if (info_->ended && !endedAt_)
                endedAt_ = Clock::now();
        });
        connect(mount, &IMount::trailPointsProgress, this, [this](const TrailPointsProgress& p) { progress_ = p; });
    }

    bool tracking() const
    {
        return info_ && !info_->ended && progress_ && progress_->state == TrailPointsDetailedState_::Tracking;
    }
    // When the end was heard; none before.
    std::optional<Clock::time_point> endedAt() const { return endedAt_; }
    std::string result() const { return info_ ? info_->cmdRet_string.toStdString() : std::string(); }
    bool mountGone() const { return !mount_; }

private:
    QPointer<IMount> mount_;
    std::optional<TrailPointsTaskInfo> info_;
    std::optional<TrailPointsProgress> progress_;
    std::optional<Clock::time_point> endedAt_;
};

}  // namespace

// The controller of a trail is lost while the trail is being followed: the
// serial line hangs up, or the controller falls silent until the watch
// finds it lost. The session takes the mount from the pages and lets it go,
// but not before the trail's end reached whoever holds the mount's pointer
// (as the trail pop-up does): on the pages' thread, within a second of the
// loss, with its result (the loss's communication error), read from the
// mount while it is still there.
TEST(ControllerLossOnATrail, TheTrailsEndReachesThePagesFromTheMountTakenFromThem)
{
    for (const TrailLoss& c : trailLosses()) {
        SCOPED_TRACE(c.what);
        SimulatedController::Features features;
        features.extendedCommands = true;
        PtyLossRig r(c.timing, features);
        ASSERT_TRUE(r.connect());
        IMount* const mount = r.connection->mount();
        ASSERT_NE(mount, nullptr);
        TrailAsThePopUpHearsIt popUp(mount);
        QObject listener;
        std::atomic<Clock::rep> foundAt{0};
        QObject::connect(
            mount, &IMount::controllerAnsweringChanged, &listener,
            [&foundAt, mount] {
                Clock::rep none = 0;
                if (mount->controllerGone())
                    foundAt.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
            },
            Qt::DirectConnection);

        // Two points are taken, the third waits for its reply (and, to fall
        // silent, nothing is answered from then on).
        std::atomic<bool> pointWaits{false};
        leaveATrailPointUnanswered(r, 4, !c.hangUp, pointWaits);
        // Only the session holds the mount from here on, as in the
        // application.
        ASSERT_TRUE(r.mount()->trackTrailPointsAsync(trailFromNow(r.world, 30, 0.1, 10000)));
        ASSERT_TRUE(waitUntil([&] { return pointWaits.load() && popUp.tracking(); }));

        Clock::time_point lossAt = Clock::now();
        if (c.hangUp)
            r.line->pty.hangUp();
        ASSERT_TRUE(waitUntil([&] { return popUp.endedAt().has_value(); })) << "the trail's end was not heard";
        if (!c.hangUp) {
            ASSERT_NE(foundAt.load(), 0);
            lossAt = Clock::time_point(Clock::duration(foundAt.load()));
        }
        const double lossToHeardMs = std::chrono::duration<double, std::milli>(*popUp.endedAt() - lossAt).count();
        std::printf("%s: loss to the trail's end heard on the pages' thread %.1f ms\n", c.what, lossToHeardMs);
        RecordProperty(std::string(c.what) + " lossToEndHeardMs", static_cast<int>(lossToHeardMs));
        EXPECT_LE(lossToHeardMs, 1000.0);
        EXPECT_EQ(popUp.result(), CmdRetTypeString(CmdRetType_::Timeout));

        ASSERT_TRUE(r.waitDisconnected());
        ASSERT_TRUE(waitUntil([&] { return popUp.mountGone(); }));
        EXPECT_EQ(popUp.result(), CmdRetTypeString(CmdRetType_::Timeout));
    }
}

INSTANTIATE_TEST_SUITE_P(CommandSets, ControllerRestart, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Extended" : "Letters"); });

// The reply to the frame that starts a move is lost although the
// controller obeyed it. The letter commands' start runs a relative move
// once more each time it arrives, so it is not sent again blindly: the Go-To
// still ends on target by the controller's own count, each move started
// once. The extended commands' absolute target may go again.
TEST(LossyLink, AMoveWhoseStartGoesUnansweredRunsOnce)
{
    struct Case {
        const char* what;
        bool extended;
        const char* start;  // the frame that starts a move, without its axis and data
    };
    const Case cases[] = {{"letter commands", false, ":J"}, {"extended commands", true, ":X?04"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedController::Features features;
        features.extendedCommands = c.extended;
        LossRig r(quickLossWatch(), features);
        ASSERT_TRUE(r.connect());
        const std::string start = c.start;
        const auto isStart = [start](const std::string& f) {
            return f.size() >= start.size() && f[0] == ':' && f[1] == start[1] &&
                   (start.size() == 2 || f.compare(3, 2, start.substr(3, 2)) == 0);
        };
        // Every other start: with all lost, a failing command would end
        // each pass before the other axis is moved.
        r.line->loseRepliesTo([isStart, n = 0](const std::string& f) mutable { return isStart(f) && n++ % 2 == 0; });
        const std::shared_ptr<Mount> m = r.mount();
        const U_ASTRO_COORD from = m->lastMountAxis();
        using Telk::Test::Angles::kDeg;
        // Down on the second axis: past the target first, then a short move
        // up, over before a resend would go.
        const U_ASTRO_COORD target{from.coord1 + 5 * kDeg, from.coord2 - 3 * kDeg};
        r.controller.clearFrames();
        const std::shared_ptr<GoToHandle> goTo =
            m->startGoTo(MountTarget{"axes", {target, CoordType_MountAxis}, TrackingRate::Sidereal});
        ASSERT_TRUE(goTo);
        ASSERT_TRUE(goTo->waitEnded(milliseconds(20000)));
        EXPECT_EQ(goTo->result().value(), CmdRetType_::Ok);

        const double stepsPerRad = 4096000 / (2 * M_PI);
        EXPECT_NEAR(r.simulated.steps(0), (target.coord1 + M_PI / 2) * stepsPerRad, 2);
        EXPECT_NEAR(r.simulated.steps(1), target.coord2 * stepsPerRad, 2);
        const std::vector<std::string> frames = r.controller.frames();
        int starts = 0;
        for (size_t i = 0; i < frames.size(); ++i) {
            if (!isStart(frames[i]))
                continue;
            ++starts;
            if (!c.extended && i + 1 < frames.size())
                EXPECT_NE(frames[i + 1], frames[i]) << "a move started again blindly";
        }
        EXPECT_GE(starts, 3);
    }
}

// A connect over a link that loses every reply to one of its frames fails,
// and the log tells at which step and what the link said: the pop-up shows
// only the outcome.
TEST(LossyLink, AConnectThatFailsLogsTheStepAndTheLinksAnswer)
{
    LossRig r(quickLossWatch());
    r.line->loseRepliesTo([](const std::string& f) { return f.rfind(":E1", 0) == 0; });
    Telk::Test::LogCapture log;
    r.session->startNextAction();
    ASSERT_TRUE(pollUntil([&] {
        QCoreApplication::processEvents();
        return std::get<1>(r.lastStatus()) == "Cannot Connect";
    }));
    EXPECT_EQ(std::get<2>(r.lastStatus()), "Communication error");
    EXPECT_TRUE(log.contains("Mount: connect stopped setting an axis's position: Communication error"));
    EXPECT_TRUE(log.contains("Connect failed in the mount's first exchanges: Communication error"));
}

// A trail offset adds to the one in force: the controller obeys it whether
// or not its reply comes back, so a lost reply is reported, never made up
// for by sending the offset again.
TEST(LossyLink, ATrailOffsetWhoseReplyIsLostIsSentOnce)
{
    SimulatedController::Features features;
    features.extendedCommands = true;
    LossRig r(quickLossWatch(), features);
    ASSERT_TRUE(r.connect());
    const auto isOffset = [](const std::string& f) { return f.rfind(":X10A", 0) == 0; };
    r.line->loseRepliesTo(isOffset);
    r.controller.clearFrames();
    const CmdResp<U_ASTRO_COORD> lost = r.mount()->addTrailPointsOffset({1e-4, -2e-4});
    EXPECT_EQ(lost.ret.type, CmdRetType_::Timeout);
    const std::vector<std::string> frames = r.controller.frames();
    EXPECT_EQ(std::count_if(frames.begin(), frames.end(), isOffset), 1);

    r.line->loseRepliesTo(nullptr);
    EXPECT_TRUE(r.mount()->addTrailPointsOffset({1e-4, 0}).isOk());
}

// One trail point's reply is lost although the controller took the point,
// and every other frame is answered: the controller did not answer once,
// it is not lost. The point is not sent again (the controller has it, and a
// resend would hold up every point after it); the trail goes on with each
// later point to its last, ends as it should, and no loss is told.
TEST(LossyLink, ATrailPointWhoseReplyIsLostIsSentOnceAndTheTrailGoesOn)
{
    SimulatedController::Features features;
    features.extendedCommands = true;
    LossRig r(quickLossWatch(), features);
    ASSERT_TRUE(r.connect());
    const std::shared_ptr<Mount> m = r.mount();
    // The points the controller took, as the trail reports them.
    std::mutex mutex;
    std::vector<unsigned> taken;
    QObject listener;
    QObject::connect(
        m.get(), &IMount::trailPointsProgress, &listener,
        [&](const TrailPointsProgress& p) {
            std::lock_guard<std::mutex> lock(mutex);
            if (p.state == TrailPointsDetailedState_::Tracking)
                taken.push_back(p.donePoints);
        },
        Qt::DirectConnection);
    // The look at the buffer comes first, then the points: the reply to
    // the second point is lost.
    const auto isTrailFrame = [](const std::string& f) {
        return f.rfind(":X10E", 0) == 0 || f.rfind(":X10D", 0) == 0;
    };
    auto lostFrame = std::make_shared<std::string>();
    auto trailFrames = std::make_shared<std::atomic<int>>(0);
    r.line->loseRepliesTo([isTrailFrame, lostFrame, trailFrames](const std::string& f) {
        if (!isTrailFrame(f) || ++*trailFrames != 3)
            return false;
        *lostFrame = f;
        return true;
    });
    r.controller.clearFrames();
    const unsigned points = 30;
    ASSERT_TRUE(m->trackTrailPointsAsync(r.trailFromNow(points, 0.1, 10000)));

    const auto ended = [&m] {
        const Nullable<TrailPointsTaskInfo> info = m->trailPointsTaskInfo();
        return info && info.value().ended;
    };
    ASSERT_TRUE(pollUntil(ended)) << "the trail did not end; trail frames sent: " << trailFrames->load();
    // Its reports, told on the mount's thread (this one), were posted
    // before its end.
    QCoreApplication::processEvents();
    const TrailPointsTaskInfo info = m->trailPointsTaskInfo().value();
    EXPECT_EQ(info.cmdRet.value<CmdRet>().type, CmdRetType_::Ok) << info.cmdRet_string.toStdString();
    r.line->loseRepliesTo(nullptr);
    QObject::disconnect(m.get(), nullptr, &listener, nullptr);
    std::vector<unsigned> tookPoints;
    {
        std::lock_guard<std::mutex> lock(mutex);
        tookPoints = taken;
    }

    // The points sent: the first was taken, the second's reply lost; each
    // one after it was sent, once, to the trail's last.
    ASSERT_FALSE(lostFrame->empty());
    const std::vector<std::string> frames = r.controller.frames();
    std::vector<std::string> trail;
    std::copy_if(frames.begin(), frames.end(), std::back_inserter(trail), isTrailFrame);
    ASSERT_FALSE(trail.empty());
    const std::string look = trail.front();
    std::vector<std::string> sent;
    std::copy_if(trail.begin(), trail.end(), std::back_inserter(sent), [&](const std::string& f) { return f != look; });
    const auto lost = std::find(sent.begin(), sent.end(), *lostFrame);
    ASSERT_NE(lost, sent.end());
    EXPECT_EQ(lost - sent.begin(), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), *lostFrame), 1) << "the point was sent again";
    ASSERT_FALSE(tookPoints.empty());
    EXPECT_EQ(tookPoints.back(), points) << "the trail stopped before its last point";
    const std::size_t after = static_cast<std::size_t>(sent.end() - lost - 1);
    EXPECT_EQ(after, points - tookPoints.front() - 1);
    EXPECT_EQ(tookPoints.size(), after + 1);
    EXPECT_EQ(std::set<std::string>(sent.begin(), sent.end()).size(), sent.size());
    EXPECT_EQ(m->controllerLossMessage(), nullptr);
    EXPECT_TRUE(r.connection->connected());
}
