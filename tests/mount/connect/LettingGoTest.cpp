// Letting go of a connected mount, over the real UDP link on loopback to
// the simulated controller: a Disconnect and the application's end first
// end what only the application would end, and what the controller keeps
// or ends by itself is left to it. The pages' thread never waits for the
// controller.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <array>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/LogCapture.h"
#include "common/ThreadsGone.h"
#include "core/threads/ControlledCancellable.h"
#include "core/log/MzLog.h"
#include "link/ble/BLEAvailability.h"
#include "link/serial/SlowClosingSerialPort.h"
#include "mount/connect/MountFactory.h"
#include "mount/fakes/TranslatedTexts.h"
#include "mount/fakes/UdpSessionRig.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;
using std::chrono::milliseconds;

namespace {

// How long the exit work of the threads on the link takes where a test makes
// it linger: an end that does not wait for them goes on long before.
constexpr milliseconds kExitWorkMs{300};

// Slow to find a silent controller lost: the tests below see what the let-go
// does, not what the loss does.
ControllerWatch::Timing slowWatch()
{
    ControllerWatch::Timing t;
    t.silence = milliseconds(60000);
    return t;
}

struct LetGoRig : UdpSessionRig {
    explicit LetGoRig(ControllerWatch::Timing timing = slowWatch())
        : UdpSessionRig(timing, SimulatedController::realController())
    {
    }

    // Steps per second of an axis while it runs at a speed.
    std::optional<double> speed(int axis) const { return simulated.runningSpeed(axis); }

    // Connected, with the first axis in a hand slew the controller runs.
    bool connectAndSlew()
    {
        return connect() && mount()->slewAxisAsync(AXIS1, 0.01) && pollUntil([&] { return speed(0).has_value(); });
    }

    // Lets go of the mount by a Disconnect (until the session has ended) or
    // by the application's end.
    bool letGoBy(bool disconnect)
    {
        if (!disconnect) {
            session->letGoAtEnd();
            return true;
        }
        session->startNextAction();
        return waitDisconnected();
    }

    // Whether a frame the held-up controller has not taken yet is one of
    // `which`.
    bool heldFrame(const std::function<bool(const std::string&)>& which) const
    {
        const std::vector<std::string> frames = controller.heldFrames();
        return std::any_of(frames.begin(), frames.end(), which);
    }

    // The controller held up until a status read waits for it unanswered.
    bool holdWhileAStatusReadWaits()
    {
        controller.setHeld(true);
        return pollUntil([&] { return heldFrame([](const std::string& f) { return f == ":f1"; }); });
    }

    // A Disconnect, followed until `out` holds or the session has ended;
    // whether `out` held.
    bool disconnectUntil(const std::function<bool()>& out)
    {
        session->startNextAction();
        bool seen = false;
        pollUntil([&] {
            QCoreApplication::processEvents();
            seen = out();
            return seen || (!connection->connected() && std::get<1>(lastStatus()) == "Disconnected");
        });
        return seen;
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

namespace {

// The threads that exchange on the link for the mount, as the thread
// context of its stack sees them: each thread that runs a mount task (the
// task manager installs the task's own token there), with the exchanges it
// is inside (the link's exchanges join the watch's end to the thread's
// token for their time); and, as the device tells its status reads, each
// other thread that reads the controller's status (the controller watch's
// reader, once the connect is over). The exit work of each one takes as
// long as the test makes it linger, the task threads' and the readers'
// each: an end that does not wait for them finds them running.
class LinkThreads : public ICancellableThreadContext {
public:
    explicit LinkThreads(std::shared_ptr<ICancellableThreadContext> context,
                         milliseconds tasksLinger = milliseconds(0), milliseconds readersLinger = milliseconds(0))
        : context_(std::move(context)), tasksLinger_(tasksLinger), readersLinger_(readersLinger)
    {
    }
    void setCancellable(std::shared_ptr<ICancellable> c) override
    {
        if (std::dynamic_pointer_cast<ControlledCancellable>(c)) {
            tasks.noteThisThread();
            Telk::Test::lingerAtExit(tasksLinger_);
            t_taskOf = this;
            inside(false);
        } else if (t_taskOf == this) {
            inside(c != nullptr);
        }
        context_->setCancellable(std::move(c));
    }
    // Called on the thread that read the status.
    void statusRead()
    {
        if (t_taskOf == this)
            return;
        readers.noteThisThread();
        Telk::Test::lingerAtExit(readersLinger_);
    }
    // Task threads inside an exchange now.
    int taskExchanges() const { return taskExchanges_.load(); }

    Telk::Test::ThreadsGone tasks;
    Telk::Test::ThreadsGone readers;

private:
    void inside(bool now)
    {
        if (t_inside != now)
            taskExchanges_ += now ? 1 : -1;
        t_inside = now;
    }
    static thread_local const LinkThreads* t_taskOf;
    static thread_local bool t_inside;
    std::shared_ptr<ICancellableThreadContext> context_;
    const milliseconds tasksLinger_;
    const milliseconds readersLinger_;
    std::atomic<int> taskExchanges_{0};
};
thread_local const LinkThreads* LinkThreads::t_taskOf = nullptr;
thread_local bool LinkThreads::t_inside = false;

// Tells `threads` of every status read of the connected mount's device
// while it lives.
class StatusReadsSeen {
public:
    StatusReadsSeen(UdpSessionRig& r, std::shared_ptr<LinkThreads> threads)
        : device_(r.world.deps->connectedDevice->get())
    {
        if (device_)
            handle_ = device_->axisStatusRead.append([threads](AXISID, AxisStatus) { threads->statusRead(); });
    }
    ~StatusReadsSeen()
    {
        if (device_)
            device_->axisStatusRead.remove(handle_);
    }
    StatusReadsSeen(const StatusReadsSeen&) = delete;
    StatusReadsSeen& operator=(const StatusReadsSeen&) = delete;
    bool seen() const { return device_ != nullptr; }

private:
    std::shared_ptr<ITelkDevice> device_;
    CallbackList<void(AXISID, AxisStatus)>::Handle handle_ = 0;
};

}  // namespace

// Once the end's let-go is over, nothing of the mount still exchanges on
// the link: the stops a silent controller never took, the tasks still
// running, a Disconnect's let-go under way are ended, and their threads
// are gone by the time the end goes on to let go of the mount and the link.
TEST(LettingGo, TheEndLeavesNoTaskThreadRunningOnTheLink)
{
    const struct {
        const char* what;
        bool silent;
        bool disconnecting;
    } cases[] = {
        {"the controller answering", false, false},
        {"the controller silent", true, false},
        {"the controller silent, a Disconnect under way", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LetGoRig r;
        const auto threads = std::make_shared<LinkThreads>(r.world.cancellable);
        Telk::Test::ThreadsGone& gone = threads->tasks;
        r.world.deps->threadContext = threads;
        ASSERT_TRUE(r.connect());
        ASSERT_TRUE(r.mount()->slewAxisAsync(AXIS1, 0.01));
        ASSERT_TRUE(r.mount()->slewAxisAsync(AXIS2, 0.01));
        ASSERT_TRUE(pollUntil([&] { return r.speed(0).has_value() && r.speed(1).has_value(); }));
        if (c.silent)
            r.simulated.setSilent(true);
        if (c.disconnecting) {
            r.session->startNextAction();
            ASSERT_EQ(r.lastStatus(), SessionRig::Status(true, "Disconnecting", ""));
        }
        const int threadsBefore = gone.noted();

        r.session->letGoAtEnd();
        EXPECT_GT(gone.noted(), threadsBefore) << "the let-go ran no stop";
        EXPECT_EQ(gone.running(), 0) << "a task thread still runs after the end's let-go";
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
            // Told on the session's worker just after it shows "Connected".
            r.settle();
            EXPECT_EQ(r.sessionsDone(), done + 1) << "the new session ended";
            const std::vector<SessionRig::Status> statuses = r.statuses();
            EXPECT_NE(std::find(statuses.begin(), statuses.end(), SessionRig::Status(false, "Disconnected", "")),
                      statuses.end());
        }
    }
}

// A serial link let go on its port's thread (by a listener of its line's
// hang-up, as the run ends) is destroyed on a thread of its own, slowly
// here: the end's let-go returns only once it is gone.
TEST(LettingGo, TheEndWaitsForALinkBeingLetGoOnAThreadOfItsOwn)
{
    SessionRig r([](MountWorld&) { return std::make_shared<ScriptedHelper>(); });
    const auto port = Telk::Test::SlowClosingSerialPort::letGoOnItsPortsThread(kExitWorkMs);
    ASSERT_TRUE(port->closing);
    r.session->letGoAtEnd();
    port->endReturned = true;
    ASSERT_TRUE(pollUntil([&] { return port->closed.load(); }));
    EXPECT_FALSE(port->closedAfterTheEnd) << "the end returned while the link was still being let go";
}

// The end's bound holds for all the end waits for, counted from the moment
// the run began to end: a silent controller's let-go, whose own bound is
// longer, takes only what is left of it, and a serial link being let go on a thread of its own that does not finish
// closing gets what is left of the bound (and the short wait every end
// gives the threads on the link), not a bound of its own.
TEST(LettingGo, TheEndKeepsToItsBoundWhateverItWaitsFor)
{
    using Clock = std::chrono::steady_clock;
    LetGoRig r;
    // A reply time-out that gives the let-go of a slewing axis a bound of
    // its own longer than what is left of the end's.
    r.world.connectionSettings->setReadTimeoutMs_other(3000);
    ASSERT_TRUE(r.connectAndSlew());
    r.simulated.setSilent(true);
    // Closes once the test says so (or after a minute).
    const auto port = Telk::Test::SlowClosingSerialPort::letGoOnItsPortsThread(milliseconds(60000));
    ASSERT_TRUE(port->closing);
    Telk::Test::LogCapture log;
    const milliseconds bound(2000);
    const Clock::time_point start = Clock::now();
    r.session->letGoAtEnd(start + bound);
    const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    EXPECT_FALSE(port->closed) << "the link finished closing before the end gave up on it";
    port->endReturned = true;
    EXPECT_TRUE(log.contains("End: the mount's motions were not confirmed ended"));
    EXPECT_TRUE(log.contains("End: a link still being let go was left to finish"));
    // The bound, the short wait after it, and room for a busy machine: a
    // fresh bound of ten seconds, or none, goes far beyond.
    EXPECT_LT(took.count(), (bound + milliseconds(500) + milliseconds(3000)).count());
    EXPECT_TRUE(pollUntil([&] { return port->closed.load(); }));
    r.simulated.setSilent(false);
}

// How long the let-go waits for the controller, from its first stop's going
// out: every send the link carries for it, each waiting the reply time-out of
// the link in use, one at a time: each stop's whole exchange (the first send
// and each resend) and its send after its own pause, in turns, and that
// pause once; each other exchange (an axis's return to tracking, a trail's
// clearing) after them. Never less than a second nor more than ten.
TEST(LettingGo, TheBoundCoversEveryStopsWholeExchangeOnTheLink)
{
    const struct {
        int timeoutMs;
        int resends;
        int stops;
        int others;
        long long boundMs;
    } cases[] = {
        {200, 2, 1, 0, 1000},      // the Wi-Fi link's defaults, one axis
        {200, 2, 2, 0, 1800},      // both axes
        {200, 2, 1, 1, 1600},      // one axis that goes back to tracking
        {200, 2, 2, 1, 2400},      // both axes, the first going back to tracking
        {1000, 2, 1, 0, 4200},     // the Bluetooth link's, or a raised Wi-Fi time-out
        {1000, 2, 2, 0, 8200},
        {1000, 2, 1, 1, 7200},
        {1000, 2, 0, 1, 3000},     // no stop: a trail's clearing alone
        {1000, 0, 1, 0, 2200},     // never resent: the send and the one after the pause
        {1000, 0, 0, 0, 1000},     // nothing to wait for: still one exchange
        {1000, 2, 0, 0, 3000},     // its every send
        {2000, 2, 1, 0, 8200},
        {3000, 2, 1, 0, 10000},    // capped
        {60000, 100, 2, 1, 10000},  // the longest the settings allow: capped
        {10, 0, 2, 0, 1000},       // the shortest
    };
    for (const auto& c : cases)
        EXPECT_EQ(MountConnectable::letGoBound(c.timeoutMs, c.resends, {c.stops, c.others}).count(), c.boundMs)
            << c.timeoutMs << " ms, " << c.resends << " resends, " << c.stops << " stops, " << c.others
            << " other exchanges";
}

namespace {

// Over a link whose replies are waited for a second, sent three times in
// all.
constexpr int kSlowReplyMs = 1000;

bool isStopOf(const std::string& f, char axisDigit)
{
    return f.size() >= 3 && (f[1] == 'K' || f[1] == 'L') && f[0] == ':' && f[2] == axisDigit;
}

bool isStopOfTheFirstAxis(const std::string& f) { return isStopOf(f, '1'); }

// The second axis slews as the connect finds it, and the controller loses
// every stop of it on its way: the connect that stops it waits on while the
// stop is sent again. Counts the stops lost.
std::shared_ptr<std::atomic<int>> slewTheSecondAxisAndLoseItsStops(LetGoRig& r)
{
    r.simulated.runAt(1, 4000);
    auto stopsLost = std::make_shared<std::atomic<int>>(0);
    r.line->loseFrames([stopsLost](const std::string& f) {
        if (!isStopOf(f, '2'))
            return false;
        ++*stopsLost;
        return true;
    });
    return stopsLost;
}

// Loses the first `count` stop frames of the first axis on their way to
// the controller.
void loseFirstStops(LetGoRig& r, int count)
{
    auto left = std::make_shared<std::atomic<int>>(count);
    r.line->loseFrames([left](const std::string& f) { return isStopOfTheFirstAxis(f) && left->fetch_sub(1) > 0; });
}

// Loses the first sends of each axis's stop on their way to the
// controller: `first` of the first axis's, `second` of the second's.
void loseFirstStopsOfEach(LetGoRig& r, int first, int second)
{
    auto left = std::make_shared<std::array<std::atomic<int>, 2>>();
    (*left)[0] = first;
    (*left)[1] = second;
    r.line->loseFrames([left](const std::string& f) {
        for (int axis : {0, 1})
            if (isStopOf(f, static_cast<char>('1' + axis)))
                return (*left)[static_cast<size_t>(axis)].fetch_sub(1) > 0;
        return false;
    });
}

// Stop frames of an axis ('1' or '2') sent, lost or not.
int stopsSentTo(LetGoRig& r, char axisDigit)
{
    const std::vector<std::string> frames = r.controller.frames();
    return static_cast<int>(
        std::count_if(frames.begin(), frames.end(), [axisDigit](const std::string& f) { return isStopOf(f, axisDigit); }));
}

// While it lives (and `on`), the settings may name a Bluetooth LE link.
struct BluetoothLinkSettings {
    explicit BluetoothLinkSettings(bool on) : on_(on)
    {
        if (on_)
            recordITelkBLEImpl(true);
    }
    ~BluetoothLinkSettings()
    {
        if (on_)
            recordITelkBLEImpl(false);
    }
    BluetoothLinkSettings(const BluetoothLinkSettings&) = delete;
    BluetoothLinkSettings& operator=(const BluetoothLinkSettings&) = delete;

private:
    bool on_;
};

// Connected, with both axes in a hand slew the controller runs.
bool connectAndSlewBoth(LetGoRig& r)
{
    return r.connect() && r.mount()->slewAxisAsync(AXIS1, 0.01) && r.mount()->slewAxisAsync(AXIS2, -0.01)
           && pollUntil([&] { return r.speed(0).has_value() && r.speed(1).has_value(); });
}

// What the process writes to its standard error while it lives.
class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = ::dup(STDERR_FILENO);
        if (file_ && saved_ >= 0)
            ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture()
    {
        restore();
        if (file_)
            std::fclose(file_);
    }
    std::string text()
    {
        restore();
        std::string out;
        if (!file_)
            return out;
        std::rewind(file_);
        char buffer[512];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0)
            out.append(buffer, n);
        return out;
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

}  // namespace

// At the end, a position read waits for the link behind the controller
// watch's status read, which the controller never answers over a link that
// waits a minute for each reply and resends it twice: an exchange takes no
// cancel while it waits for its turn on the link. The end ends the watch
// first, so its read ends at once and the position read with it, and then
// waits for the threads: by the time it goes on, neither the task's thread
// nor the watch's reader runs, and nothing was left running.
TEST(LettingGo, TheEndEndsAndWaitsForAnExchangeHeldBehindTheWatchsStatusRead)
{
    LetGoRig r;
    // The reader's end is seen on its own: the task's ends first.
    const auto threads = std::make_shared<LinkThreads>(r.world.cancellable, milliseconds(0), kExitWorkMs);
    r.world.deps->threadContext = threads;
    ASSERT_TRUE(r.connect());
    StatusReadsSeen statusReads(r, threads);
    ASSERT_TRUE(statusReads.seen()) << "no device connected";
    // Positions are read twice a second, so the watch finds no status read
    // due before an exchange: its own reader reads it, every two seconds.
    r.mount()->setPeriodicPositionRead(true);
    ASSERT_TRUE(pollUntil([&] { return threads->readers.noted() > 0; })) << "the watch read no status";
    r.world.connectionSettings->setReadTimeoutMs_other(ConnectionSettings::kMaxReadTimeoutMs);
    auto readsLost = std::make_shared<std::atomic<int>>(0);
    r.line->loseFrames([readsLost](const std::string& f) {
        if (f != ":f1")
            return false;
        ++*readsLost;
        return true;
    });
    // The watch's next status read is lost, and the next position read waits
    // behind it.
    ASSERT_TRUE(pollUntil([&] { return readsLost->load() > 0; }));
    ASSERT_TRUE(pollUntil([&] { return threads->taskExchanges() > 0; })) << "no position read waits";
    ASSERT_EQ(readsLost->load(), 1);

    Telk::Test::LogCapture log;
    r.session->letGoAtEnd();
    EXPECT_FALSE(log.contains("left running")) << "the end gave up on a thread";
    EXPECT_EQ(threads->tasks.running(), 0) << "the task's thread still runs";
    EXPECT_EQ(threads->readers.running(), 0) << "the watch's status reader still runs";
    EXPECT_EQ(readsLost->load(), 1) << "the status was read again";
    r.line->loseFrames(nullptr);
}

// The application ends while a mount connects: the connect found the
// second axis slewing and stopped it, and the controller loses every stop
// of that axis, so the connect waits on while the stop is sent again. The
// end cancels the connect, ends what it exchanges on the link and waits for
// its threads: none of them still runs once the end goes on.
TEST(LettingGo, TheEndDuringAConnectEndsAndWaitsForItsExchanges)
{
    LetGoRig r;
    const auto threads = std::make_shared<LinkThreads>(r.world.cancellable, kExitWorkMs);
    r.world.deps->threadContext = threads;
    const auto stopsLost = slewTheSecondAxisAndLoseItsStops(r);
    Telk::Test::LogCapture log;
    r.session->startNextAction();
    ASSERT_TRUE(pollUntil([&] { return stopsLost->load() > 0; })) << "the connect stopped no axis";
    ASSERT_FALSE(r.connection->connected());
    ASSERT_TRUE(log.contains("Mount: the second axis is stopped"));

    r.session->letGoAtEnd();
    EXPECT_TRUE(log.contains("Mount: the connect is cancelled"));
    EXPECT_FALSE(log.contains("left running")) << "the end gave up on a thread";
    EXPECT_GT(threads->tasks.noted(), 0);
    EXPECT_EQ(threads->tasks.running(), 0) << "a task thread of the connect still runs";
    r.line->loseFrames(nullptr);
    r.settle();
    EXPECT_FALSE(r.connection->connected());
}

namespace {

// Builds mounts as the application does and holds the connect's work at one
// moment until the end returned, at most kHeld: right after a mount was
// built, before the connect kept it; or as the work lets go of what it
// built, once the connect ended. It records whether the end had returned by
// the time the work let go of what it built.
class HeldMountFactory : public IMountFactory {
public:
    enum class Hold { AfterBuilding, AsTheWorkLetsGo };
    static constexpr milliseconds kHeld{2000};

    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool built = false;
        bool endReturned = false;
        std::optional<bool> endReturnedAtRelease;

        // Held until the end returned, or for kHeld: an end that waits for
        // the work never returns meanwhile.
        void holdForTheEnd()
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait_for(lock, kHeld, [this] { return endReturned; });
        }
        void endHasReturned()
        {
            {
                std::lock_guard<std::mutex> lock(mutex);
                endReturned = true;
            }
            changed.notify_all();
        }
        bool hasBuilt()
        {
            std::lock_guard<std::mutex> lock(mutex);
            return built;
        }
        std::optional<bool> releasedAfterTheEnd()
        {
            std::lock_guard<std::mutex> lock(mutex);
            return endReturnedAtRelease;
        }
    };

    HeldMountFactory(std::shared_ptr<IMountFactory> real, Hold hold) : real_(std::move(real)), hold_(hold) {}

    void runCancellable(const std::shared_ptr<ICancellable>& cancel, const std::function<void()>& reads) override
    {
        real_->runCancellable(cancel, reads);
    }

    Made make(MountMode_::E mode, std::shared_ptr<ITelkConverser> converser, std::shared_ptr<ITelkDevice> device,
              std::shared_ptr<IPerMountData> perMountData) override
    {
        Made made = real_->make(mode, std::move(converser), std::move(device), std::move(perMountData));
        made.session = std::make_shared<Session>(made.session, state, hold_ == Hold::AsTheWorkLetsGo);
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->built = true;
        }
        state->changed.notify_all();
        if (hold_ == Hold::AfterBuilding)
            state->holdForTheEnd();
        return made;
    }

    const std::shared_ptr<State> state = std::make_shared<State>();

private:
    // Let go by the connect's work with the rest of what was built.
    class Session : public ISession {
    public:
        Session(std::shared_ptr<ISession> real, std::shared_ptr<State> state, bool hold)
            : real_(std::move(real)), state_(std::move(state)), hold_(hold)
        {
        }
        ~Session() override
        {
            if (hold_)
                state_->holdForTheEnd();
            std::lock_guard<std::mutex> lock(state_->mutex);
            state_->endReturnedAtRelease = state_->endReturned;
        }
        void setConnected(bool connected) override
        {
            if (real_)
                real_->setConnected(connected);
        }

    private:
        std::shared_ptr<ISession> real_;
        std::shared_ptr<State> state_;
        bool hold_;
    };

    std::shared_ptr<IMountFactory> real_;
    Hold hold_;
};

}  // namespace

// The application ends while a mount connects: just after the mount was
// built, before the connect kept it, or while it connects (the controller
// loses every stop of the axis the connect found slewing, so the connect
// waits on). The end waits for the connect's own work, which lets go of
// the mount and the link it built, before it goes on: where the work would
// go on after the end, the mount and the link would go with the
// application object, where nothing carries a call to the serial port's
// thread any more.
TEST(LettingGo, TheEndWaitsForTheConnectsOwnWorkWhereverTheConnectIs)
{
    const struct {
        const char* what;
        HeldMountFactory::Hold hold;
    } cases[] = {
        {"the mount built, not yet kept by the connect", HeldMountFactory::Hold::AfterBuilding},
        {"the connect under way", HeldMountFactory::Hold::AsTheWorkLetsGo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LetGoRig r;
        const auto stopsLost = slewTheSecondAxisAndLoseItsStops(r);
        const auto factory =
            std::make_shared<HeldMountFactory>(std::make_shared<MountFactory>(r.world.deps), c.hold);
        auto session = std::make_shared<MountConnectable>(r.helper, r.connection, r.forwarder, factory, r.wifi,
                                                          r.question, r.world.perMountData,
                                                          r.world.connectionSettings, r.world.appCore);
        Telk::Test::LogCapture log;
        session->startNextAction();
        if (c.hold == HeldMountFactory::Hold::AfterBuilding)
            ASSERT_TRUE(pollUntil([&] { return factory->state->hasBuilt(); }));
        else
            ASSERT_TRUE(pollUntil([&] { return stopsLost->load() > 0; })) << "the connect stopped no axis";

        session->letGoAtEnd();
        factory->state->endHasReturned();
        EXPECT_EQ(factory->state->releasedAfterTheEnd(), std::optional<bool>(false))
            << "the connect's work went on after the end";
        EXPECT_FALSE(log.contains("left running"));
        r.line->loseFrames(nullptr);
        session.reset();
        r.settle();
        EXPECT_FALSE(r.connection->connected());
    }
}

// The application ends while a mount that connected is being published
// (its publication held until the end returned, at most kHeld), with a
// hand slew on the first axis: the end waits for the publication and lets
// go of that mount as of a connected one. By the time it returns the stop
// went out and the controller took it, the axis stands, and the mount
// takes no motion any more.
TEST(LettingGo, TheEndLetsGoOfAMountThatIsBeingPublished)
{
    const auto held = std::make_shared<HeldMountFactory::State>();
    std::atomic<bool> publishing{false};
    std::atomic<bool> slewing{false};
    LetGoRig r;
    r.session->setWhilePublishing([&r, held, &publishing, &slewing](IMount& m) {
        slewing = m.slewAxisAsync(AXIS1, 0.01) && pollUntil([&] { return r.speed(0).has_value(); });
        publishing = true;
        held->holdForTheEnd();
    });
    r.session->startNextAction();
    ASSERT_TRUE(pollUntil([&] { return publishing.load(); }));
    ASSERT_TRUE(slewing.load()) << "the mount being published did not slew";
    r.controller.clearFrames();
    Telk::Test::LogCapture log;

    r.session->letGoAtEnd();
    held->endHasReturned();
    EXPECT_FALSE(r.simulated.moving(0)) << "the end returned with the axis slewing";
    const std::vector<std::string> frames = r.controller.frames();
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const std::string& f) {
        return f.rfind(":K1", 0) == 0 || f.rfind(":L1", 0) == 0;
    })) << "no stop went out";
    EXPECT_TRUE(log.contains("Mount let go: 1 axes ended, the controller took it"));
    const std::shared_ptr<Mount> m = r.mount();
    ASSERT_TRUE(m) << "the mount was not published";
    EXPECT_FALSE(m->slewAxisAsync(AXIS1, 0.01)) << "the mount was not let go";
    r.session->setWhilePublishing(nullptr);
}

// A stop lost on its way once or twice is due again only after the link's
// time-out: the let-go waits for it to be sent again and taken before the
// end goes on or the session ends, and the axis stands. A controller that
// stays silent holds it up for no longer than that exchange.
TEST(LettingGo, AStopLostOnTheWayIsSentAgainAndTakenBeforeTheEndGoesOn)
{
    const struct {
        const char* what;
        int lost;
        bool disconnect;
    } cases[] = {
        {"one lost, the end", 1, false},
        {"two lost, the end", 2, false},
        {"two lost, a Disconnect", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LetGoRig r;
        ASSERT_TRUE(r.connectAndSlew());
        r.world.connectionSettings->setReadTimeoutMs_other(kSlowReplyMs);
        r.controller.clearFrames();
        loseFirstStops(r, c.lost);
        int told = 0;
        QObject::connect(r.session.get(), &IConnectable::stopNotConfirmed, r.session.get(), [&] { ++told; });
        ASSERT_TRUE(r.letGoBy(c.disconnect));
        EXPECT_FALSE(r.simulated.moving(0)) << "the axis slews on";
        EXPECT_EQ(stopsSentTo(r, '1'), c.lost + 1) << "sent again until taken, and no more";
        EXPECT_EQ(told, 0) << "a stop the controller took told as never taken";
    }
}

// Both axes slew and the link waits a second for each reply: the let-go
// stops both over the one link, and the first datagrams of each stop are
// lost on their way. Each stop is sent again until the controller
// takes it, and the end or the Disconnect waits for both, each its whole
// exchange on the link and its send after its pause: both axes stand, and
// nobody is told of a stop never taken (neither the window nor, at the end,
// standard error). A link whose replies are waited for as long as the
// settings give Bluetooth LE is waited for by its own time-out.
TEST(LettingGo, BothAxesStopsLostOnTheWayAreTakenBeforeTheEndGoesOn)
{
    const struct {
        const char* what;
        bool disconnect;
        bool bluetoothTimeout;
        int lost[2];
        // The controller answers each stop half a second late.
        bool late;
    } cases[] = {
        {"the end", false, false, {2, 2}, false},
        {"a Disconnect", true, false, {2, 2}, false},
        {"the end, the Bluetooth LE link's time-out", false, true, {2, 2}, false},
        // The first stop's exchange ends in silence: the second stop's whole
        // exchange follows, and the first is sent again after it.
        {"three of the first axis's lost, the end", false, false, {3, 2}, false},
        // Every send of both exchanges is lost: each stop is sent again
        // after its pause, in turn, the second one's last, once the first
        // one's reply came.
        {"three of each lost, the end", false, false, {3, 3}, true},
        {"three of each lost, a Disconnect", true, false, {3, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LetGoRig r;
        ASSERT_TRUE(connectAndSlewBoth(r));
        // The link is the settings' Bluetooth LE one (the UDP link on
        // loopback standing in for it): its exchanges wait the Bluetooth LE
        // time-out, and the other links' time-out stays short, so the wait
        // must be read from the link's own.
        BluetoothLinkSettings bluetooth(c.bluetoothTimeout);
        if (c.bluetoothTimeout) {
            r.world.connectionSettings->setReadTimeoutMs_BLE(kSlowReplyMs);
            r.world.connectionSettings->setType(ConnectionType_::BLE);
            ASSERT_EQ(r.world.connectionSettings->readTimeoutMsForType(), kSlowReplyMs);
        } else {
            r.world.connectionSettings->setReadTimeoutMs_other(kSlowReplyMs);
        }
        r.controller.clearFrames();
        loseFirstStopsOfEach(r, c.lost[0], c.lost[1]);
        if (c.late)
            r.line->delayRepliesTo([](const std::string& f) { return isStopOf(f, '1') || isStopOf(f, '2'); },
                                   kSlowReplyMs / 2);
        int told = 0;
        QObject::connect(r.session.get(), &IConnectable::stopNotConfirmed, r.session.get(), [&] { ++told; });
        StderrCapture stderrText;
        ASSERT_TRUE(r.letGoBy(c.disconnect));
        EXPECT_FALSE(r.simulated.moving(0)) << "the first axis slews on";
        EXPECT_FALSE(r.simulated.moving(1)) << "the second axis slews on";
        EXPECT_EQ(stopsSentTo(r, '1'), c.lost[0] + 1) << "sent again until taken, and no more";
        EXPECT_EQ(stopsSentTo(r, '2'), c.lost[1] + 1) << "sent again until taken, and no more";
        EXPECT_EQ(told, 0) << "a stop the controller took told as never taken";
        EXPECT_EQ(stderrText.text().find(IConnectable::kStopNotConfirmed), std::string::npos)
            << "standard error tells a stop the controller took as never taken";
    }
}

// A Disconnect while an exchange waits unanswered on the link (the
// controller watch's status read; the controller held up, as by a pause or
// a Wi-Fi hiccup that only delays its datagrams): the stop of each moving
// axis goes out at once, neither behind the read nor after a status read
// of its own, and once the controller goes on it takes them: both axes
// stand.
TEST(LettingGo, EachStopGoesOutWhileAStatusReadWaitsUnanswered)
{
    for (const int timeoutMs : {200, kSlowReplyMs}) {
        SCOPED_TRACE(timeoutMs);
        ControllerWatch::Timing timing = slowWatch();
        // The status is read soon once nothing answers.
        timing.quiet = milliseconds(100);
        LetGoRig r(timing);
        ASSERT_TRUE(connectAndSlewBoth(r));
        r.world.connectionSettings->setReadTimeoutMs_other(static_cast<unsigned>(timeoutMs));
        ASSERT_TRUE(r.holdWhileAStatusReadWaits()) << "no status read went out";

        EXPECT_TRUE(r.disconnectUntil([&] {
            return r.heldFrame([](const std::string& f) { return isStopOf(f, '1'); })
                   && r.heldFrame([](const std::string& f) { return isStopOf(f, '2'); });
        })) << "a stop never went out";
        // Out while the read still waited: it had not used up its sends
        // (seconds apart here, so a slow run sees it as well).
        if (timeoutMs == kSlowReplyMs) {
            const std::vector<std::string> frames = r.controller.heldFrames();
            const auto firstStop = std::find_if(frames.begin(), frames.end(), [](const std::string& f) {
                return isStopOf(f, '1') || isStopOf(f, '2');
            });
            EXPECT_LT(std::count(frames.begin(), firstStop, std::string(":f1")), UdpSessionRig::kRetries + 1)
                << "the stops waited behind the read";
        }
        r.controller.setHeld(false);
        ASSERT_TRUE(r.waitDisconnected());
        EXPECT_TRUE(pollUntil([&] { return !r.simulated.moving(0) && !r.simulated.moving(1); })) << "an axis slews on";
    }
}

// A stop already on its way as the let-go begins (the first axis's key let
// go just before, its first send lost) is waited for as the let-go's own
// stops are: the link carries both axes' stops in turns, every send of the
// first one's exchange lost and the first two of the second's, so the
// first is sent again after its own pause, and the end or the Disconnect
// goes on only once the controller took both. Nobody is told of a stop
// never taken.
TEST(LettingGo, AStopOnItsWayAsTheLetGoBeginsIsWaitedFor)
{
    for (const bool disconnect : {false, true}) {
        SCOPED_TRACE(disconnect ? "a Disconnect" : "the end");
        LetGoRig r;
        ASSERT_TRUE(connectAndSlewBoth(r));
        r.world.connectionSettings->setReadTimeoutMs_other(kSlowReplyMs);
        r.controller.clearFrames();
        loseFirstStopsOfEach(r, UdpSessionRig::kRetries + 1, 2);
        r.mount()->stopAxisAsync(AXIS1);
        ASSERT_TRUE(pollUntil([&] { return stopsSentTo(r, '1') == 1; }));
        int told = 0;
        QObject::connect(r.session.get(), &IConnectable::stopNotConfirmed, r.session.get(), [&] { ++told; });
        StderrCapture stderrText;
        ASSERT_TRUE(r.letGoBy(disconnect));
        EXPECT_FALSE(r.simulated.moving(0)) << "the first axis slews on";
        EXPECT_FALSE(r.simulated.moving(1)) << "the second axis slews on";
        EXPECT_EQ(stopsSentTo(r, '1'), UdpSessionRig::kRetries + 2);
        EXPECT_EQ(stopsSentTo(r, '2'), 3);
        EXPECT_EQ(told, 0) << "a stop the controller took told as never taken";
        EXPECT_EQ(stderrText.text().find(IConnectable::kStopNotConfirmed), std::string::npos);
    }
}

// An equatorial mount that tracks, its first axis in a hand slew, and a
// status read waiting unanswered as the let-go begins (the controller held
// up): the slew is ended by a stop that goes out at once, as every stop
// does, not by tracking frames that wait behind the read; once the
// controller goes on, the axis no longer slews.
TEST(LettingGo, AHandSlewThatGoesBackToTrackingIsEndedByAStopWhileAReadWaits)
{
    for (const int timeoutMs : {200, kSlowReplyMs}) {
        SCOPED_TRACE(timeoutMs);
        ControllerWatch::Timing timing = slowWatch();
        timing.quiet = milliseconds(100);
        LetGoRig r(timing);
        ASSERT_TRUE(r.connect());
        const std::optional<double> tracking = r.startTracking();
        ASSERT_TRUE(tracking);
        ASSERT_TRUE(r.mount()->slewAxisAsync(AXIS1, 0.01));
        const auto slewing = [&] {
            const std::optional<double> s = r.speed(0);
            return s && std::abs(*s) > 10 * std::abs(*tracking);
        };
        ASSERT_TRUE(pollUntil(slewing));
        r.world.connectionSettings->setReadTimeoutMs_other(static_cast<unsigned>(timeoutMs));
        ASSERT_TRUE(r.holdWhileAStatusReadWaits()) << "no status read went out";

        EXPECT_TRUE(r.disconnectUntil([&] { return r.heldFrame(isStopOfTheFirstAxis); }))
            << "the slew's end waited behind the read";
        r.controller.setHeld(false);
        ASSERT_TRUE(r.waitDisconnected());
        EXPECT_TRUE(pollUntil([&] { return !slewing(); })) << "the first axis slews on";
    }
}

// An equatorial mount that tracks, its first axis in a hand slew, let go
// over a slow link (a second's wait for each reply): every send of the
// stop's exchange is lost, so it is taken only after its pause, and the
// first two sends of the motion mode its return to tracking sets are lost
// too. The end or the Disconnect waits for that return as well: the axis
// tracks again, and nobody is told of a stop never taken.
TEST(LettingGo, AnAxisGoesBackToTrackingOverASlowLinkBeforeTheEndGoesOn)
{
    for (const bool disconnect : {false, true}) {
        SCOPED_TRACE(disconnect ? "a Disconnect" : "the end");
        LetGoRig r;
        ASSERT_TRUE(r.connect());
        const std::optional<double> tracking = r.startTracking();
        ASSERT_TRUE(tracking);
        ASSERT_TRUE(r.mount()->slewAxisAsync(AXIS1, 0.01));
        ASSERT_TRUE(pollUntil([&] {
            const std::optional<double> s = r.speed(0);
            return s && std::abs(*s) > 10 * std::abs(*tracking);
        }));
        r.world.connectionSettings->setReadTimeoutMs_other(kSlowReplyMs);
        auto stopsLeft = std::make_shared<std::atomic<int>>(UdpSessionRig::kRetries + 1);
        auto modesLeft = std::make_shared<std::atomic<int>>(UdpSessionRig::kRetries);
        r.line->loseFrames([stopsLeft, modesLeft](const std::string& f) {
            if (isStopOfTheFirstAxis(f))
                return stopsLeft->fetch_sub(1) > 0;
            if (f.rfind(":G1", 0) == 0)
                return modesLeft->fetch_sub(1) > 0;
            return false;
        });
        int told = 0;
        QObject::connect(r.session.get(), &IConnectable::stopNotConfirmed, r.session.get(), [&] { ++told; });
        StderrCapture stderrText;
        ASSERT_TRUE(r.letGoBy(disconnect));
        EXPECT_TRUE(near(r.speed(0), *tracking)) << "the first axis does not track";
        EXPECT_LE(*modesLeft, 0) << "the motion mode was never lost";
        EXPECT_EQ(told, 0) << "a stop the controller took told as never taken";
        EXPECT_EQ(stderrText.text().find(IConnectable::kStopNotConfirmed), std::string::npos);
    }
}

// The silent controller: the end waits the link's whole exchange and then
// goes on, also with the longest time-outs the settings allow, and over
// Bluetooth LE, where each send waits the time-out and the notification's
// margin (the UDP link on loopback stands in for it, the settings naming
// Bluetooth LE at their defaults). Once the wait is over, the stop still
// sent again ends and its thread is waited for, also when the let-go took
// all ten seconds.
TEST(LettingGo, ASilentControllerEndsTheWaitWithinTheLinksBound)
{
    const struct {
        const char* what;
        bool bluetooth;
        int timeoutMs;
        int resends;
    } links[] = {
        {"a second's time-out", false, kSlowReplyMs, 2},
        {"the longest time-outs: the ten seconds", false, 60000, 100},
        {"Bluetooth LE at its defaults", true, 0, 2},
    };
    for (const auto& l : links) {
        SCOPED_TRACE(l.what);
        LetGoRig r;
        const auto threads = std::make_shared<LinkThreads>(r.world.cancellable);
        r.world.deps->threadContext = threads;
        ASSERT_TRUE(r.connectAndSlew());
        BluetoothLinkSettings bluetooth(l.bluetooth);
        if (l.bluetooth)
            r.world.connectionSettings->setType(ConnectionType_::BLE);
        else
            r.world.connectionSettings->setReadTimeoutMs_other(static_cast<unsigned>(l.timeoutMs));
        r.world.connectionSettings->setMaxRetryCount(static_cast<unsigned>(l.resends));
        // Each send of the stop waits this long on the link.
        const int sendWaitMs = r.world.connectionSettings->sendWaitMsForType();
        r.simulated.setSilent(true);
        Telk::Test::LogCapture log;
        StderrCapture stderrText;
        const auto start = std::chrono::steady_clock::now();
        auto ended = std::async(std::launch::async, [&] { r.session->letGoAtEnd(); });
        // A guard against a hang only: the bound is at most ten seconds.
        ASSERT_EQ(ended.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        const auto waited = std::chrono::steady_clock::now() - start;
        const milliseconds bound = MountConnectable::letGoBound(sendWaitMs, l.resends, {1, 0});
        EXPECT_GE(waited, bound) << "gave up before the exchange";
        // The stop goes out at once, and the wait ends with its exchange,
        // not at the longest wait there is.
        EXPECT_LT(waited, bound + milliseconds(2000)) << "held past the link's bound";
        EXPECT_TRUE(log.contains("End: the mount's motions were not confirmed ended"));
        // With no window left, the user is told on standard error.
        EXPECT_NE(stderrText.text().find(IConnectable::kStopNotConfirmed), std::string::npos);
        EXPECT_FALSE(log.contains("left running")) << "the end gave up on a thread";
        EXPECT_EQ(threads->tasks.running(), 0) << "the stop's thread still runs";
        RecordProperty(std::string("letGoMs/") + l.what,
                       static_cast<int>(std::chrono::duration_cast<milliseconds>(waited).count()));
        r.simulated.setSilent(false);
        r.world.connectionSettings->setType(ConnectionType_::UDP);
        r.world.connectionSettings->setReadTimeoutMs_other(UdpSessionRig::kReadTimeoutMs);
        r.world.connectionSettings->setMaxRetryCount(UdpSessionRig::kRetries);
    }
}

// Nothing for the let-go to end (an equatorial mount that tracks), but a
// task on its way as it begins: tracking just switched on, over a link that
// waits a second for each reply, the first two sends of the motion mode it
// sets lost. The let-go waits for that exchange, every send of it, before
// the end or the Disconnect goes on: the axis tracks, and nobody is told of
// a motion that may not have ended.
TEST(LettingGo, WithNothingToEndTheLetGoWaitsForATaskOnItsWayWholeExchange)
{
    for (const bool disconnect : {false, true}) {
        SCOPED_TRACE(disconnect ? "a Disconnect" : "the end");
        LetGoRig r;
        ASSERT_TRUE(r.connect());
        r.world.connectionSettings->setReadTimeoutMs_other(kSlowReplyMs);
        auto modesLost = std::make_shared<std::atomic<int>>(0);
        r.line->loseFrames([modesLost](const std::string& f) {
            return f.rfind(":G1", 0) == 0 && modesLost->fetch_add(1) < UdpSessionRig::kRetries;
        });
        int told = 0;
        QObject::connect(r.session.get(), &IConnectable::stopNotConfirmed, r.session.get(), [&] { ++told; });
        StderrCapture stderrText;
        Telk::Test::LogCapture log;
        r.mount()->setTrackingEnabled(true);
        ASSERT_TRUE(pollUntil([&] { return modesLost->load() > 0; }));
        ASSERT_TRUE(r.letGoBy(disconnect));
        EXPECT_TRUE(r.speed(0).has_value()) << "the first axis does not track";
        EXPECT_GT(modesLost->load(), UdpSessionRig::kRetries) << "taken before its last send";
        EXPECT_TRUE(log.contains("Mount let go: 0 axes ended, the controller took it"));
        EXPECT_EQ(told, 0) << "told as never taken";
        EXPECT_EQ(stderrText.text().find(IConnectable::kStopNotConfirmed), std::string::npos);
        r.line->loseFrames(nullptr);
    }
}

// A Disconnect hands the let-go to the session's worker: the pages' thread
// is back at once while the controller is silent, and the let-go is never
// waited for there. The session then ends, and that the controller never
// took the stop is told (the window keeps it up); a stop it took is not.
TEST(LettingGo, ADisconnectReturnsAtOnceAndTellsAStopTheControllerNeverTook)
{
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "silent" : "answering");
        LetGoRig r;
        ASSERT_TRUE(r.connectAndSlew());
        r.world.connectionSettings->setReadTimeoutMs_other(kSlowReplyMs);
        int told = 0;
        QObject::connect(r.session.get(), &IConnectable::stopNotConfirmed, r.session.get(), [&] {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            ++told;
        });
        // Which threads the mount's let-go ended on.
        std::mutex mutex;
        std::vector<bool> endedOnPagesThread;
        const int sink = MzLogAddSink([&](const char* line) {
            if (std::string(line).find("Mount let go:") == std::string::npos)
                return;
            std::lock_guard<std::mutex> lock(mutex);
            endedOnPagesThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
        });
        if (silent)
            r.simulated.setSilent(true);
        r.session->startNextAction();
        if (silent) {
            std::lock_guard<std::mutex> lock(mutex);
            EXPECT_EQ(endedOnPagesThread, std::vector<bool>{}) << "the pages waited for the let-go";
        }
        EXPECT_EQ(r.lastStatus(), SessionRig::Status(true, "Disconnecting", ""));
        ASSERT_TRUE(r.waitDisconnected());
        MzLogRemoveSink(sink);
        EXPECT_EQ(endedOnPagesThread, std::vector<bool>{false});
        EXPECT_EQ(told, silent ? 1 : 0);
        r.simulated.setSilent(false);
    }
    // Said in every language the application offers.
    const std::vector<QString> codes = offeredLanguages();
    ASSERT_GT(codes.size(), 1u) << "no translation list";
    for (const QString& code : codes) {
        const Said said = saidIn(code, IConnectable::kStopNotConfirmed);
        EXPECT_TRUE(said.finished) << code.toStdString() << ": not translated, or not marked finished";
        EXPECT_FALSE(said.text.isEmpty()) << code.toStdString();
    }
}

// The first axis's stop is made again (its key let go) while the let-go
// waits for its own, which went out and whose reply was lost: the later stop
// cancels the let-go's as it waits for that reply, and the controller takes
// the later one. The axis stands and the let-go is taken: the Disconnect
// tells nothing, also where a Wi-Fi write's let-go came first and the
// Disconnect judges the same stops.
TEST(LettingGo, AStopMadeAgainWhileTheLetGoWaitsCoversItsAxis)
{
    for (const bool wifiWriteFirst : {true, false}) {
        SCOPED_TRACE(wifiWriteFirst ? "a Wi-Fi write's let-go, then a Disconnect" : "a Disconnect");
        LetGoRig r;
        ASSERT_TRUE(r.connectAndSlew());
        r.world.connectionSettings->setReadTimeoutMs_other(kSlowReplyMs);
        r.controller.clearFrames();
        // Every send of a stop is lost until the later stop was made.
        auto later = std::make_shared<std::atomic<bool>>(false);
        r.line->loseFrames([later](const std::string& f) { return isStopOfTheFirstAxis(f) && !later->load(); });
        int told = 0;
        QObject::connect(r.session.get(), &IConnectable::stopNotConfirmed, r.session.get(), [&] { ++told; });
        Telk::Test::LogCapture log;
        const std::shared_ptr<Mount> m = r.mount();
        std::future<void> write;
        if (wifiWriteFirst)
            write = std::async(std::launch::async, [&r] { r.session->letGoBeforeLinkMoves(); });
        else
            r.session->startNextAction();
        // The let-go's stop went out, and waits for its reply; the later
        // stop cancels it, so it is never sent again.
        ASSERT_TRUE(pollUntil([&] { return stopsSentTo(r, '1') == 1; }));
        m->stopAxisAsync(AXIS1);
        later->store(true);
        if (wifiWriteFirst) {
            ASSERT_EQ(write.wait_for(std::chrono::seconds(60)), std::future_status::ready);
            ASSERT_TRUE(r.letGoBy(true));
        } else {
            ASSERT_TRUE(r.waitDisconnected());
        }
        EXPECT_FALSE(r.simulated.moving(0)) << "the first axis slews on";
        EXPECT_TRUE(log.contains("Mount let go: 1 axes ended, the controller took it"));
        EXPECT_FALSE(log.contains("not taken"));
        EXPECT_EQ(told, 0) << "a stop the controller took told as never taken";
    }
}

// The controller is found lost while the let-go waits for its stop (the
// stop went out unanswered, then the controller fell silent, over a link
// that waits seconds for each reply): the loss cancels the stop, which the
// controller never took, so the let-go is not taken and says that the
// controller was lost. The user gets the loss message alone, once: neither
// the Disconnect's message of a stop never taken nor, at the end, standard
// error's.
TEST(LettingGo, AControllerLostWhileTheLetGoWaitsIsNotTakenAndOnlyTheLossIsTold)
{
    enum class By { Call, Disconnect, End };
    for (const By by : {By::Call, By::Disconnect, By::End}) {
        SCOPED_TRACE(by == By::Call ? "the mount's let-go" : by == By::Disconnect ? "a Disconnect" : "the end");
        LetGoRig r(quickLossWatch());
        ASSERT_TRUE(r.connectAndSlew());
        // The let-go's bound (its ten seconds) outlasts the silence by far.
        r.world.connectionSettings->setReadTimeoutMs_other(3000);
        auto stopsLost = std::make_shared<std::atomic<int>>(0);
        r.line->loseFrames([stopsLost](const std::string& f) {
            if (!isStopOfTheFirstAxis(f))
                return false;
            ++*stopsLost;
            return true;
        });
        const std::shared_ptr<Mount> m = r.mount();
        auto losses = std::make_shared<std::atomic<int>>(0);
        QObject::connect(
            m.get(), &IMount::controllerLost, m.get(), [losses] { ++*losses; }, Qt::DirectConnection);
        int told = 0;
        QObject::connect(r.session.get(), &IConnectable::stopNotConfirmed, r.session.get(), [&] { ++told; });
        Telk::Test::LogCapture log;
        StderrCapture stderrText;
        std::future<bool> call;
        std::future<void> end;
        if (by == By::Call)
            call = std::async(std::launch::async, [m] { return m->letGo(LetGoBound::fixed(std::chrono::seconds(10))); });
        else if (by == By::Disconnect)
            r.session->startNextAction();
        else
            end = std::async(std::launch::async, [&] { r.session->letGoAtEnd(); });
        // The let-go waits for its stop, which went out and was lost; then
        // the controller falls silent.
        ASSERT_TRUE(pollUntil([&] { return stopsLost->load() >= 1; }));
        r.simulated.setSilent(true);
        if (by == By::Call) {
            ASSERT_EQ(call.wait_for(std::chrono::seconds(60)), std::future_status::ready);
            EXPECT_FALSE(call.get()) << "counted as taken";
        } else if (by == By::End) {
            ASSERT_EQ(end.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        }
        ASSERT_TRUE(r.waitDisconnected());
        EXPECT_TRUE(log.contains("Mount let go: 1 axes ended, not taken: the first axis's stop ended without its "
                                 "reply (Operation canceled); the controller was lost"));
        EXPECT_FALSE(log.contains("the controller took it"));
        const char* const loss = m->controllerLossMessage();
        EXPECT_NE(std::string(loss ? loss : ""), "") << "no loss message";
        EXPECT_EQ(losses->load(), 1) << "the loss told";
        EXPECT_EQ(told, 0) << "a stop never taken told beside the loss";
        EXPECT_EQ(stderrText.text().find(IConnectable::kStopNotConfirmed), std::string::npos);
        EXPECT_TRUE(r.world.messages->texts().empty()) << "a toast beside the loss message";
        r.line->loseFrames(nullptr);
        r.simulated.setSilent(false);
    }
}

// A let-go the controller takes returns as soon as it has: its end wakes
// the wait, which is never held to its bound (here two minutes).
TEST(LettingGo, ALetGoTheControllerTakesReturnsAtOnce)
{
    for (const bool tracking : {false, true}) {
        SCOPED_TRACE(tracking ? "back to tracking" : "the axis stands");
        LetGoRig r;
        ASSERT_TRUE(r.connect());
        if (tracking)
            ASSERT_TRUE(r.startTracking());
        ASSERT_TRUE(r.mount()->slewAxisAsync(AXIS1, 0.01));
        ASSERT_TRUE(pollUntil([&] {
            const std::optional<double> s = r.speed(0);
            return s && std::abs(*s) > 1000;
        }));
        const std::shared_ptr<Mount> m = r.mount();
        auto letGo = std::async(std::launch::async, [m] { return m->letGo(LetGoBound::fixed(std::chrono::minutes(2))); });
        // A guard against a hang only, well short of the bound.
        ASSERT_EQ(letGo.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "held to its bound";
        EXPECT_TRUE(letGo.get());
        EXPECT_TRUE(tracking ? r.speed(0).has_value() && std::abs(*r.speed(0)) < 1000 : !r.simulated.moving(0));
    }
}

// A trail the controller follows by itself (the extended command set) is
// cleared once, before the let-go returns: the mount would otherwise follow
// the rest of it with no program holding it.
TEST(LettingGo, ATrailTheControllerFollowsIsClearedOnceBeforeTheLetGoReturns)
{
    for (const bool disconnect : {false, true}) {
        SCOPED_TRACE(disconnect ? "a Disconnect" : "the end");
        SimulatedController::Features features;
        features.extendedCommands = true;
        UdpSessionRig r(slowWatch(), features);
        ASSERT_TRUE(r.connect());
        const std::shared_ptr<Mount> m = r.mount();
        ASSERT_TRUE(m->trackTrailPointsAsync(r.trailFromNow(600, 0.01, 2000)));
        // Points handed to the controller (beyond the question of its free
        // room, itself a point frame): it follows them by itself.
        ASSERT_TRUE(pollUntil([&] {
            int points = 0;
            for (const std::string& f : r.controller.frames())
                points += f.rfind(":X10E", 0) == 0 || f.rfind(":X10D", 0) == 0 ? 1 : 0;
            return points > 2;
        }));
        r.controller.clearFrames();
        const auto clears = [&r] {
            int n = 0;
            for (const std::string& f : r.controller.frames())
                n += f.rfind(":X10503", 0) == 0 ? 1 : 0;
            return n;
        };
        if (disconnect) {
            r.session->startNextAction();
            // Cleared before the session ended and let go of the link.
            int clearsAtTheEnd = -1;
            QObject::connect(r.session.get(), &IConnectable::sessionDone, r.session.get(),
                             [&] { clearsAtTheEnd = clears(); });
            ASSERT_TRUE(r.waitDisconnected());
            EXPECT_EQ(clearsAtTheEnd, 1);
        } else {
            r.session->letGoAtEnd();
            EXPECT_EQ(clears(), 1);
        }
        EXPECT_FALSE(m->trailPointsTracking());
    }
}
