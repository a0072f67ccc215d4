#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <unistd.h>

#include "core/threads/ControlledCancellable.h"
#include "core/threads/NullCancellable.h"
#include "core/threads/TCCancellable.h"
#include "link/converse/ConverserTimeoutForwarder.h"
#include "common/OnThreads.h"
#include "common/ProcessThreads.h"
#include "common/WaitUntil.h"
#include "link/fakes/LinkTestUtil.h"

using namespace Telk;
using namespace Telk::Test;
using SteadyClock = std::chrono::steady_clock;

namespace {

// The serial ports' own threads in this process (each is named for it), by
// their system ids.
std::set<QString> portThreads()
{
    std::set<QString> ids;
    for (const auto& [id, name] : processThreads())
        if (name == QStringLiteral("SerialPort"))
            ids.insert(id);
    return ids;
}

// Whether the thread of this process with the system id waits, asleep (on
// a lock, a condition, a sleep).
bool threadAsleep(long id)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');
    return end >= 0 && end + 2 < line.size() && line.at(end + 2) == 'S';
}

}  // namespace

TEST(SerialLink, RepliesThroughNoise)
{
    struct Case { const char* noise; CmdRetType_::E type; const char* reply; };
    const Case cases[] = {
        {"xx", CmdRetType_::Ok, "=032710\r"},
        {"\r\r", CmdRetType_::Ok, "=032710\r"},
        {"", CmdRetType_::Ok, "=032710\r"},
    };
    for (const auto& c : cases) {
        FakePtyController fake;
        FakeMotorController::Model m;
        m.noisePrefix = c.noise;
        fake.setModel(m);
        LinkStack s = makeSerialStack(fake, makeSettings(500, 2));
        const CmdResp<CBytes> r = s.telk->converse(TelkCmd(AXIS1, 'e'));
        EXPECT_EQ(r.ret.type, c.type) << c.noise;
        EXPECT_EQ(r.value().StdString(), c.reply) << c.noise;
    }
}

TEST(SerialLink, RefusalIsNakWithItsCode)
{
    FakePtyController fake;
    fake.setHandler([](const std::string&) { return FakeReply{std::string("!0\r"), 0}; });
    LinkStack s = makeSerialStack(fake, makeSettings(500, 2));
    const CmdResp<CBytes> r = s.telk->converse(TelkCmd(AXIS2, 'J'));
    EXPECT_EQ(r.ret.type, CmdRetType_::Nak);
    EXPECT_EQ(r.value().StdString(), "!0\r");
    EXPECT_EQ(fake.frames(), (std::vector<std::string>{":J2"}));
}

// Each wait is a second long: a busy machine may hold the exchange up for
// a while, but not for one wait more.
TEST(SerialLink, SilentPeerIsResentThenTimesOut)
{
    FakePtyController fake;
    fake.setMode(FakeMotorController::Mode::Silent);
    LinkStack s = makeSerialStack(fake, makeSettings(1000, 2));
    ConverserTimeoutForwarder fwd;
    fwd.set(s.sl);
    QSignalSpy timeouts(s.sl.get(), &IConverser::converseTimeout);

    CmdRetType_::E outcome = CmdRetType_::Other;
    expectEveryAttemptWaited(elapsedMs([&] { outcome = s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type; }), 1000, 2);
    EXPECT_EQ(outcome, CmdRetType_::Timeout);
    EXPECT_EQ(timeouts.count(), 1);
    EXPECT_TRUE(fwd.timedout());

    fake.setMode(FakeMotorController::Mode::Answer);
    EXPECT_EQ(s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type, CmdRetType_::Ok);
    EXPECT_FALSE(fwd.timedout());
    // The controller has read every frame before the one it answered: three
    // sends of the silent exchange, then that one.
    EXPECT_EQ(fake.countFrames(":e1"), 4);
}

TEST(SerialLink, FailedWriteTimesOutWithoutSignal)
{
    auto port = makeISerialPort("/nonexistent/tty");  // never opened
    LinkStack s = stackOver(
        std::make_shared<TelkSerialPortConverser>(makeSettings(40, 2), port, std::make_shared<NullCancellable>()));
    QSignalSpy timeouts(s.sl.get(), &IConverser::converseTimeout);
    EXPECT_EQ(s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type, CmdRetType_::Timeout);
    EXPECT_EQ(timeouts.count(), 0);
}

// A line that never ends a reply cannot hold the link. Past the length cap
// a started reply is handed on cut (the protocol converser refuses it);
// bytes that never started one are no reply, not an empty one.
TEST(SerialLink, EndlessNoiseIsRejected)
{
    struct Case { std::string sent; CmdRetType_::E transport; };
    const Case cases[] = {
        {std::string(4000, 'x'), CmdRetType_::Other},
        {"=" + std::string(4000, 'x'), CmdRetType_::Ok},
    };
    for (const Case& c : cases) {
        FakePtyController fake;
        fake.setHandler([&](const std::string&) { return FakeReply{c.sent, 0}; });
        LinkStack s = makeSerialStack(fake, makeSettings(500, 0));
        const CmdResp<CBytes> raw = s.sl->converse(TelkCmd(AXIS1, 'e').encode());
        EXPECT_EQ(raw.ret.type, c.transport) << c.sent.substr(0, 2);
        if (raw.isOk()) {
            EXPECT_EQ(raw.value()[0], '=');
            EXPECT_EQ(raw.value().size(), 1500u);
        }
        EXPECT_EQ(s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type, CmdRetType_::Other) << c.sent.substr(0, 2);
    }
}

// The calling thread's own token, cancelled from elsewhere once the frame
// arrived (the controller never answers), ends the exchange's wait early.
TEST(SerialLink, CallingThreadsTokenEndsAWaitEarly)
{
    FakePtyController fake;
    auto mine = std::make_shared<ControlledCancellable>();
    fake.setHandler([mine](const std::string&) {
        mine->cancel();
        return FakeReply();
    });
    auto tc = std::make_shared<TCCancellable>(std::make_shared<NullCancellable>());
    LinkStack s = makeSerialStack(fake, makeSettings(60000, 0), nullptr, tc);

    tc->setCancellable(mine);
    const auto t0 = SteadyClock::now();
    const CmdResp<CBytes> r = s.telk->converse(TelkCmd(AXIS1, 'e'));
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - t0).count();
    tc->setCancellable(nullptr);

    EXPECT_EQ(r.ret.type, CmdRetType_::Cancel);
    EXPECT_LT(elapsed, 30000);  // the read time-out alone is a minute
    EXPECT_EQ(fake.countFrames(":e1"), 1);
}

// The far end of the line closes while an exchange waits for its reply:
// the exchange ends at once in Timeout (it neither waits out its time nor
// spins on a closed port), the stack tells the hang-up once and no time-out
// of a silent controller, and a later exchange ends at once without
// sending.
TEST(SerialLink, ALineThatHangsUpEndsTheWaitingExchangeAtOnceAndIsTold)
{
    FakePtyController fake;
    fake.setMode(FakeMotorController::Mode::Silent);
    QtMessageCapture qt;
    std::shared_ptr<ISerialPort> port;
    // Each send would wait half a minute, three times.
    LinkStack s = makeSerialStack(fake, makeSettings(30000, 2), &port);
    std::atomic<int> hangUps{0};
    QObject::connect(s.sl.get(), &IConverser::lineHungUp, [&] { ++hangUps; });
    QSignalSpy timeouts(s.sl.get(), &IConverser::converseTimeout);

    std::future<CmdRetType_::E> outcome =
        std::async(std::launch::async, [&] { return s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type; });
    ASSERT_TRUE(pollUntil([&] { return fake.countFrames(":e1") == 1; }));
    const auto hungUpAt = SteadyClock::now();
    fake.hangUp();
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(5)), std::future_status::ready)
        << "the exchange waited on a line that hung up";
    EXPECT_EQ(outcome.get(), CmdRetType_::Timeout);
    EXPECT_LT(SteadyClock::now() - hungUpAt, std::chrono::seconds(5));
    // Told on the port's thread as it closes, whether or not the exchange
    // has ended by then.
    EXPECT_TRUE(pollUntil([&] { return hangUps.load() > 0; })) << "the hang-up was not told";
    EXPECT_TRUE(port->hungUp());

    EXPECT_LT(elapsedMs([&] { EXPECT_EQ(s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type, CmdRetType_::Timeout); }),
              5000);
    EXPECT_EQ(timeouts.count(), 0);
    EXPECT_EQ(hangUps.load(), 1);
    EXPECT_EQ(qt.messages(), QStringList());
}

// Whoever holds the link may let go of it inside any notice the link tells,
// and be its last holder but for an exchange under way: the hang-up, told
// on the port's own thread to the port's listeners, by the transport and by
// the wrapper; a time-out, told on the exchanging thread by the transport
// and by the wrapper; the new time-out state. The link goes all the same,
// its transport never on the port's thread: the port's thread ends, and a
// line still up opens again at once. A transport made by hand, without the
// link's release, goes too inside its own hang-up notice, on that thread.
TEST(SerialLink, LetGoInsideAnyOfItsNoticesTheLinkGoesAndItsPortsThreadEnds)
{
    enum class Notice { PortHungUp, TransportHungUp, WrapperHungUp, TransportTimeout, WrapperTimeout, TimedOut };
    struct Case {
        const char* name;
        Notice notice;
        bool handBuilt;
    };
    const Case cases[] = {
        {"the port's hang-up", Notice::PortHungUp, false},
        {"the transport's hang-up", Notice::TransportHungUp, false},
        {"the wrapper's hang-up", Notice::WrapperHungUp, false},
        {"the transport's time-out", Notice::TransportTimeout, false},
        {"the wrapper's time-out", Notice::WrapperTimeout, false},
        {"the time-out state", Notice::TimedOut, false},
        {"a hand-built transport's hang-up", Notice::TransportHungUp, true},
    };
    // Every holder of the link but the exchange, let go together inside the
    // notice (outside the holder's own lock).
    struct Holder {
        std::mutex mutex;
        LinkStack stack;
        std::shared_ptr<ISerialPort> port;
        std::atomic<int> letGoes{0};
        std::atomic<bool> transportGoneOnPortThread{false};
        void letGoNow()
        {
            LinkStack stackHeld;
            std::shared_ptr<ISerialPort> portHeld;
            {
                std::lock_guard<std::mutex> lock(mutex);
                std::swap(stackHeld, stack);
                portHeld.swap(port);
            }
            if (portHeld)
                ++letGoes;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool hangUp =
            c.notice == Notice::PortHungUp || c.notice == Notice::TransportHungUp || c.notice == Notice::WrapperHungUp;
        FakePtyController fake;
        fake.setMode(FakeMotorController::Mode::Silent);
        QtMessageCapture qt;
        const std::set<QString> before = portThreads();
        auto settings = makeSettings(100, 0);
        std::shared_ptr<ISerialPort> port;
        LinkStack stack;
        if (c.handBuilt) {
            port = makeISerialPort(fake.slavePath());
            port->open();
            stack = stackOver(std::make_shared<TelkSerialPortConverser>(settings, port,
                                                                       std::make_shared<NullCancellable>()));
        } else {
            stack = makeSerialStack(fake, settings, &port);
        }
        ASSERT_TRUE(port->valid());
        std::set<QString> opened = portThreads();
        for (const QString& id : before)
            opened.erase(id);
        ASSERT_EQ(opened.size(), 1u) << "the port has no thread of its own";
        const QString portThread = *opened.begin();

        auto holder = std::make_shared<Holder>();
        QObject::connect(stack.transport.get(), &QObject::destroyed, [holder, portThread] {
            if (QString::number(::gettid()) == portThread)
                holder->transportGoneOnPortThread = true;
        });
        const auto letGo = [holder] { holder->letGoNow(); };
        switch (c.notice) {
        case Notice::PortHungUp:
            port->hungUpListeners.append(letGo);
            break;
        case Notice::TransportHungUp:
            QObject::connect(stack.transport.get(), &IConverser::lineHungUp, letGo);
            break;
        case Notice::WrapperHungUp:
            QObject::connect(stack.sl.get(), &IConverser::lineHungUp, letGo);
            break;
        case Notice::TransportTimeout:
            QObject::connect(stack.transport.get(), &IConverser::converseTimeout, letGo);
            break;
        case Notice::WrapperTimeout:
            QObject::connect(stack.sl.get(), &IConverser::converseTimeout, letGo);
            break;
        case Notice::TimedOut:
            stack.sl->timedoutListeners.append([letGo](bool) { letGo(); });
            break;
        }
        // A call carried to the port's thread once the listeners are in
        // place: they come before anything told there, also for the race
        // detector, which does not see how Qt orders its connection lists.
        EXPECT_TRUE(port->valid());
        // The exchange's own reference, let go as its call returns, on its
        // thread.
        std::shared_ptr<TelkConverser> exchanging = hangUp ? nullptr : stack.telk;
        {
            std::lock_guard<std::mutex> lock(holder->mutex);
            holder->stack = std::move(stack);
            holder->port = std::move(port);
        }
        std::future<CmdRetType_::E> exchange;
        if (hangUp)
            fake.hangUp();
        else
            exchange = onItsOwnThread(
                [telk = std::move(exchanging)] { return telk->converse(TelkCmd(AXIS1, 'e')).ret.type; });
        if (!hangUp && exchange.wait_for(kWaitBound) != std::future_status::ready) {
            ADD_FAILURE() << "the exchange did not end";
            continue;
        }

        EXPECT_TRUE(pollUntil([&] { return holder->letGoes.load() == 1; })) << "the notice was not told";
        // A link destroyed on its port's thread would wait there for that
        // very thread, for good (and is left so, should it).
        if (!pollUntil([&] { return portThreads().count(portThread) == 0; })) {
            ADD_FAILURE() << "the port's thread is still there";
            continue;
        }
        if (!hangUp) {
            EXPECT_EQ(exchange.get(), CmdRetType_::Timeout);
            // The port closed its device as it went: the device opens at
            // once (the line that hung up went with its pseudo-terminal).
            std::shared_ptr<ISerialPort> again = makeISerialPort(fake.slavePath());
            again->open();
            EXPECT_TRUE(again->valid()) << "the device is still held";
        }
        EXPECT_EQ(holder->letGoes.load(), 1);
        EXPECT_EQ(holder->transportGoneOnPortThread.load(), c.handBuilt);
        EXPECT_EQ(qt.messages(), QStringList());
    }
}

// The last holder lets the link go on another thread while the port's
// thread tells its hang-up: the transport that tells it stays until the
// notice has ended (its listeners may still use it), and goes then.
TEST(SerialLink, LetGoElsewhereWhileItTellsItsHangUpItsTransportGoesOnceTheNoticeEnds)
{
    FakePtyController fake;
    std::shared_ptr<ISerialPort> port;
    LinkStack stack = makeSerialStack(fake, makeSettings(100, 0), &port);
    struct Seen {
        std::atomic<bool> inNotice{false};
        std::atomic<bool> endNotice{false};
        std::atomic<bool> gone{false};
        std::atomic<bool> goneInNotice{false};
        std::atomic<bool> noticeEnded{false};
    };
    auto seen = std::make_shared<Seen>();
    QObject::connect(stack.transport.get(), &QObject::destroyed, [seen] { seen->gone = true; });
    QObject::connect(stack.transport.get(), &IConverser::lineHungUp, [seen] {
        seen->inNotice = true;
        pollUntil([&] { return seen->endNotice.load(); });
        seen->goneInNotice = seen->gone.load();
        seen->noticeEnded = true;
    });
    // The listeners come before the port's thread tells anything (see
    // above).
    EXPECT_TRUE(port->valid());
    fake.hangUp();
    ASSERT_TRUE(pollUntil([&] { return seen->inNotice.load(); }));

    std::atomic<long> lettingGoThread{0};
    std::future<void> lettingGo = onItsOwnThread([&lettingGoThread, stack = std::move(stack)]() mutable {
        lettingGoThread = ::gettid();
        stack = LinkStack();
    });
    // The transport's destruction began (it took its listener off the
    // port), and ended or waits.
    EXPECT_TRUE(pollUntil([&] { return port->hungUpListeners.empty(); }));
    EXPECT_TRUE(pollUntil([&] { return seen->gone.load() || threadAsleep(lettingGoThread.load()); }));
    seen->endNotice = true;
    ASSERT_TRUE(pollUntil([&] { return seen->noticeEnded.load(); }));
    ASSERT_EQ(lettingGo.wait_for(kWaitBound), std::future_status::ready);
    EXPECT_TRUE(seen->gone.load());
    EXPECT_FALSE(seen->goneInNotice.load()) << "the transport went while it told its hang-up";
}
