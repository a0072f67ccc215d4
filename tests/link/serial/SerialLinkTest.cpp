#include <gtest/gtest.h>

#include <QSignalSpy>
#include <atomic>
#include <chrono>
#include <future>

#include "core/threads/ControlledCancellable.h"
#include "core/threads/NullCancellable.h"
#include "core/threads/TCCancellable.h"
#include "link/converse/ConverserTimeoutForwarder.h"
#include "common/WaitUntil.h"
#include "link/fakes/LinkTestUtil.h"

using namespace Telk;
using namespace Telk::Test;
using SteadyClock = std::chrono::steady_clock;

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
