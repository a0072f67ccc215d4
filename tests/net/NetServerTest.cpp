#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/LogCapture.h"
#include "net/NetServer.h"
#include "net/NetTestSupport.h"
#include "net/fakes/LoopbackClient.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// Counts the host's change notifications.
struct ChangeCounter {
    explicit ChangeCounter(INetServer& s) : server(s) { handle = s.changed.append([this] { ++count; }); }
    ~ChangeCounter() { server.changed.remove(handle); }
    INetServer& server;
    CallbackList<void()>::Handle handle;
    std::atomic<int> count{0};
};

}  // namespace

TEST(QThreadPosterTest, JobsRunOnTheTargetThreadInPostingOrder)
{
    QThread worker;
    worker.start();
    std::mutex m;
    std::vector<int> order;
    std::atomic<bool> allOnWorker{true};
    for (int i = 0; i < 20; ++i)
        QThreadPoster::post(&worker, [&, i] {
            if (QThread::currentThread() != &worker)
                allOnWorker = false;
            std::lock_guard<std::mutex> l(m);
            order.push_back(i);
        });
    drain(&worker);
    worker.quit();
    worker.wait();
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i)
        expected.push_back(i);
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(allOnWorker);
}

TEST(NetServerTest, PortInUseIsWorkingUntilListeningFailsThenNotifiesOnce)
{
    struct Case {
        const char* kind;
        std::function<std::int32_t(NetServer&, std::uint16_t)> add;
        std::function<bool(NetServer&, std::int32_t)> working;
    };
    const Case cases[] = {
        {"TCP", [](NetServer& s, std::uint16_t p) { return s.addTcpServer(p, {[](INetServer::IStream*) {}, {}}); },
         [](NetServer& s, std::int32_t id) { return s.tcpWorking(id); }},
        {"UDP", [](NetServer& s, std::uint16_t p) { return s.addUdpServer(p, [](const CBytes&) { return ""; }); },
         [](NetServer& s, std::int32_t id) { return s.udpWorking(id); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::uint16_t port = freePort();
        PortBlocker blocker(port);
        ASSERT_TRUE(blocker.ok());
        NetServer server;
        ChangeCounter changes(server);
        // Hold the worker so the registration is seen before listening.
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        QThreadPoster::post(server.thread(), [released] { released.wait(); });
        const std::int32_t id = c.add(server, port);
        EXPECT_EQ(id, 0);
        EXPECT_TRUE(c.working(server, id));
        release.set_value();
        drain(server.thread());
        EXPECT_FALSE(c.working(server, id));
        EXPECT_EQ(changes.count, 1);
        // A second server gets the next id, even though the first is gone.
        EXPECT_EQ(c.add(server, port), 1);
    }
}

TEST(NetServerTest, EachArrivalCallsTheHandlerOnceAndLeftoverBytesWaitForTheNext)
{
    NetServer server;
    const std::uint16_t port = freePort();
    std::mutex m;
    std::vector<std::string> seen;  // per call: the byte taken and what was left
    server.addTcpServer(port, {[&](INetServer::IStream* s) {
                                   char c;
                                   s->waitRead(&c, 1);
                                   std::lock_guard<std::mutex> l(m);
                                   seen.push_back(std::string(1, c) + ":" + std::to_string(s->bytesAvailable()));
                               },
                               {}});
    drain(server.thread());
    ASSERT_TRUE(server.tcpWorking(0));

    TcpClient client(port);
    ASSERT_TRUE(client.connected());
    client.send("abc");
    ASSERT_TRUE(waitUntil([&] { std::lock_guard<std::mutex> l(m); return seen.size() == 1; }));
    // The server has done all it does for that arrival: a second call for
    // the bytes left over would be made before "d" comes.
    drain(server.thread());
    client.send("d");
    ASSERT_TRUE(waitUntil([&] { std::lock_guard<std::mutex> l(m); return seen.size() == 2; }));
    std::lock_guard<std::mutex> l(m);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST(NetServerTest, WaitReadReturnsAtOnceForNothingAndFailsWhenDataStops)
{
    NetServer server(NetServer::Timing{100, 1000});
    const std::uint16_t port = freePort();
    std::promise<std::vector<long long>> results;
    server.addTcpServer(port, {[&](INetServer::IStream* s) {
                                   char buf[8];
                                   const long long none = s->waitRead(buf, 0);
                                   const long long five = s->waitRead(buf, 5);
                                   results.set_value({none, five, s->bytesAvailable()});
                               },
                               {}});
    drain(server.thread());
    TcpClient client(port);
    client.send("xy");
    auto f = results.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // The two bytes stay consumed.
    EXPECT_EQ(f.get(), (std::vector<long long>{0, -1, 0}));
}

TEST(NetServerTest, TimerHandlerSeesOpenClientsInConnectionOrderAndStopsWithoutClients)
{
    NetServer server(NetServer::Timing{1000, 40});
    const std::uint16_t port = freePort();
    std::atomic<int> ticks{0};
    std::atomic<int> lastCount{-1};
    server.addTcpServer(port, {[](INetServer::IStream*) {},
                               [&](const std::vector<INetServer::IStream*>& streams) {
                                   // Tell each client its place in the list.
                                   for (std::size_t i = 0; i < streams.size(); ++i) {
                                       const std::string place = std::to_string(i);
                                       streams[i]->write(place.data(), 1);
                                   }
                                   lastCount = int(streams.size());
                                   ++ticks;
                               }});
    drain(server.thread());
    EXPECT_EQ(ticks, 0);

    TcpClient first(port);
    ASSERT_TRUE(waitUntil([&] { return lastCount == 1; }));
    TcpClient second(port);
    ASSERT_TRUE(waitUntil([&] { return lastCount == 2; }));
    const std::string toFirst = first.receive(1000);
    const std::string toSecond = second.receive(1000);
    ASSERT_FALSE(toFirst.empty());
    ASSERT_FALSE(toSecond.empty());
    EXPECT_EQ(toFirst.back(), '0');
    EXPECT_EQ(toSecond.back(), '1');

    first.close();
    ASSERT_TRUE(waitUntil([&] { return lastCount == 1; }));
    EXPECT_EQ(second.receive(1000).back(), '0');

    second.close();
    // Once the last client has gone, the ticks stop.
    ASSERT_TRUE(waitUntil([&] {
        const int before = ticks;
        QThread::msleep(150);
        return ticks == before;
    }));
}

TEST(NetServerTest, UdpRepliesGoToTheSenderOnePerDatagramAndEmptyRepliesSendNothing)
{
    NetServer server;
    const std::uint16_t port = freePort();
    std::atomic<int> calls{0};
    server.addUdpServer(port, [&](const CBytes& d) {
        ++calls;
        const std::string text = d.StdString();
        return text == "quiet" ? std::string() : "re:" + text;
    });
    drain(server.thread());

    UdpClient client(port);
    client.send("quiet");
    EXPECT_EQ(client.request("a"), "re:a");  // nothing came for "quiet"
    EXPECT_EQ(calls, 2);

    client.send("b");
    client.send("c");
    EXPECT_EQ(client.receive(), "re:b");
    EXPECT_EQ(client.receive(), "re:c");

    // An empty datagram does not hold up those behind it.
    client.send("");
    EXPECT_EQ(client.request("d"), "re:d");
}

TEST(NetServerTest, RemovingDropsTheServerAndItsClientsAndIgnoresUnknownIds)
{
    NetServer server;
    ChangeCounter changes(server);
    const std::uint16_t port = freePort();
    const auto id = server.addTcpServer(port, {[](INetServer::IStream*) {}, {}});
    const auto udpId = server.addUdpServer(port, [](const CBytes&) { return "x"; });
    drain(server.thread());
    EXPECT_EQ(changes.count, 2);

    server.removeTcpServer(id + 7);
    server.removeUdpServer(udpId + 7);
    drain(server.thread());
    EXPECT_EQ(changes.count, 2);
    EXPECT_TRUE(server.tcpWorking(id));

    TcpClient client(port);
    ASSERT_TRUE(client.connected());
    server.removeTcpServer(id);
    server.removeUdpServer(udpId);
    drain(server.thread());
    EXPECT_EQ(changes.count, 4);
    EXPECT_FALSE(server.tcpWorking(id));
    EXPECT_FALSE(server.udpWorking(udpId));
    EXPECT_TRUE(client.closedByServer());
    EXPECT_FALSE(TcpClient(port).connected());
}

TEST(NetServerTest, DestructionRunsWhatWasPostedThenJoinsTheThread)
{
    const std::uint16_t port = freePort();
    std::atomic<bool> lateJobRan{false};
    {
        NetServer server;
        server.addTcpServer(port, {[](INetServer::IStream*) {}, {}});
        drain(server.thread());
        ASSERT_TRUE(TcpClient(port).connected());
        QThreadPoster::post(server.thread(), [&] {
            QThread::msleep(50);
            lateJobRan = true;
        });
    }
    EXPECT_TRUE(lateJobRan);
    EXPECT_FALSE(TcpClient(port).connected());
}

namespace {

// A connection attempt that does not wait: the system completes the
// handshake while the connection waits in the listen backlog.
struct PendingConnection {
    explicit PendingConnection(std::uint16_t port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        const sockaddr_in a = loopback(port);
        ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a);
    }
    ~PendingConnection() { ::close(fd); }
    bool established() const
    {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t len = sizeof error;
        return ::poll(&p, 1, 0) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
    }
    // 1: the server answered, 0: it closed the connection, -1: neither yet.
    int outcome()
    {
        char c;
        const ssize_t r = ::recv(fd, &c, 1, MSG_DONTWAIT);
        if (r == 1)
            return 1;
        if (r == 0 || (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
            return 0;
        return -1;
    }
    int fd = -1;
};

// Answers each byte with '!'.
INetServer::TcpHandler answering(INetServer::ClientLimits limits)
{
    return {[](INetServer::IStream* s) {
                char buf[256];
                long long n;
                while ((n = s->peek(buf, sizeof buf)) > 0) {
                    s->skip(n);
                    s->write(std::string(static_cast<std::size_t>(n), '!').data(), n);
                }
            },
            {}, limits};
}

}  // namespace

// A burst of clients while the thread is busy waits in the system's
// backlog rather than in connection retries; once the thread is free, the
// server takes as many as its cap and closes the others at once, with one
// log line for the burst.
TEST(NetServerTest, ABurstOfClientsWaitsForTheBusyThreadAndIsServedUpToTheCap)
{
    LogCapture log;
    NetServer server;
    const std::uint16_t port = freePort();
    INetServer::ClientLimits limits;
    limits.maxClients = 5;
    server.addTcpServer(port, answering(limits));
    drain(server.thread());

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    QThreadPoster::post(server.thread(), [released] { released.wait(); });
    std::vector<std::unique_ptr<PendingConnection>> burst;
    for (int i = 0; i < 200; ++i)
        burst.push_back(std::make_unique<PendingConnection>(port));
    const auto establishedCount = [&] {
        return std::count_if(burst.begin(), burst.end(), [](const auto& c) { return c->established(); });
    };
    EXPECT_TRUE(waitUntil([&] { return establishedCount() == 200; }));
    release.set_value();

    for (auto& c : burst)
        ::send(c->fd, "x", 1, MSG_NOSIGNAL);
    std::vector<int> outcomes(burst.size(), -1);
    ASSERT_TRUE(waitUntil([&] {
        for (std::size_t i = 0; i < burst.size(); ++i) {
            if (outcomes[i] < 0)
                outcomes[i] = burst[i]->outcome();
        }
        return std::count(outcomes.begin(), outcomes.end(), -1) == 0;
    }, std::chrono::seconds(10)));
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), 1), 5);
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), 0), 195);
    EXPECT_EQ(server.clientBytes().clients, 5);

    // A place freed is taken by the next client.
    const auto served = std::find(outcomes.begin(), outcomes.end(), 1) - outcomes.begin();
    burst[static_cast<std::size_t>(served)].reset();
    ASSERT_TRUE(waitUntil([&] { return server.clientBytes().clients == 4; }));
    TcpClient next(port);
    EXPECT_EQ(next.request("y"), "!");
    ASSERT_TRUE(waitUntil([&] { return log.contains("refused"); }, std::chrono::seconds(3)));
    std::lock_guard<std::mutex> l(log.m);
    EXPECT_LE(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& line) { return line.find("refuse") != std::string::npos; }),
              2);
}

// What a client may make the application hold: a request that has not all
// arrived, and replies up to a bound. A client past either is dropped, with
// a log line; the others are served as before.
TEST(NetServerTest, AClientPastItsBoundsIsDroppedAndTheOthersKeepTheirs)
{
    LogCapture log;
    NetServer server(NetServer::Timing{1000, 20});
    const std::uint16_t port = freePort();
    INetServer::ClientLimits limits;
    limits.maxRequestBytes = 16;
    limits.maxQueuedBytes = 64 * 1024;
    // Requests end in a newline: each is answered with its length. Every
    // tick sends each client 16 KB.
    INetServer::TcpHandler lines(
        [](INetServer::IStream* s) {
            char buf[64];
            for (;;) {
                const long long n = s->peek(buf, sizeof buf);
                const char* end = static_cast<const char*>(std::memchr(buf, '\n', n > 0 ? std::size_t(n) : 0));
                if (!end)
                    return;
                s->skip(end - buf + 1);
                const std::string reply = std::to_string(end - buf) + ";";
                s->write(reply.data(), static_cast<long long>(reply.size()));
            }
        },
        [](const std::vector<INetServer::IStream*>& streams) {
            const std::string news(16 * 1024, 'n');
            for (INetServer::IStream* s : streams)
                s->write(news.data(), static_cast<long long>(news.size()));
        },
        limits);
    server.addTcpServer(port, lines);
    drain(server.thread());

    struct Case {
        const char* what;
        std::string sends;
        bool reads;
        bool dropped;
    };
    const Case cases[] = {
        {"a request in two pieces", "abcdefghijklmno", true, false},
        {"sixteen bytes that are no request", "abcdefghijklmnop", true, true},
        {"a client that never reads", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TcpClient client(port);
        TcpClient other(port);
        ASSERT_TRUE(client.send(c.sends));
        if (c.dropped) {
            ASSERT_TRUE(c.reads ? client.closedByServer(5000) : waitUntil([&] {
                // Closed shows only to a send once unread data piles up.
                return !client.send(std::string(1024, '\n'));
            }, std::chrono::seconds(30)));
        } else {
            ASSERT_TRUE(client.send("\n"));
            std::string got;
            ASSERT_TRUE(waitUntil([&] {
                got += client.receive(100, 5);
                return got.find("15;") != std::string::npos;
            }));
        }
        // The other client is served throughout.
        std::string got;
        other.send("xy\n");
        ASSERT_TRUE(waitUntil([&] {
            got += other.receive(100, 5);
            return got.find("2;") != std::string::npos;
        }));
        EXPECT_LT(server.clientBytes().peak, 256 * 1024);
    }
    EXPECT_TRUE(log.contains("forms no request"));
    EXPECT_TRUE(log.contains("does not read its replies"));
}

// --- answers made off the server thread --------------------------------------

namespace {

// Holds the answers made later until opened; counts those begun and those
// given up because nobody wanted them any more.
struct Gate {
    std::atomic<bool> open{false};
    std::atomic<int> begun{0};
    std::atomic<int> givenUp{0};

    // Work that waits for the gate and then answers `reply`.
    INetServer::AnswerWork waitThen(std::string reply)
    {
        return [this, reply](ICancellable& cancel) -> std::string {
            ++begun;
            while (!open) {
                if (cancel.sleepAwaitCancel(5)) {
                    ++givenUp;
                    return {};
                }
            }
            return reply;
        };
    }
};

// Each byte is a request: 'w' is answered "W" once the gate opens, 'v' "V"
// off the thread at once, any other byte c with "c!" on the thread.
INetServer::TcpHandler gated(Gate& gate, INetServer::ClientLimits limits = {})
{
    return {[&gate](INetServer::IStream* s) {
                char c;
                while (s->peek(&c, 1) == 1) {
                    s->skip(1);
                    if (c == 'w' || c == 'v') {
                        s->answerLater(c == 'w' ? gate.waitThen("W") : [](ICancellable&) { return std::string("V"); });
                        return;
                    }
                    const std::string reply{c, '!'};
                    s->write(reply.data(), 2);
                }
            },
            {}, limits};
}

// What the client gets until it has n bytes, or what came within the wait.
std::string receiveBytes(TcpClient& c, std::size_t n)
{
    std::string got;
    waitUntil([&] {
        got += c.receive(50, 5);
        return got.size() >= n;
    }, std::chrono::seconds(5));
    return got;
}

}  // namespace

// A request answered later holds up neither the other clients nor the
// server thread; the client's later requests are answered after it, in the
// order sent, over TCP and from one datagram sender alike.
TEST(NetServerTest, AnAnswerMadeLaterComesInTheClientsOrderWhileOthersAreServed)
{
    Gate gate;  // outlives the server, whose handlers use it
    NetServer server;
    const std::uint16_t port = freePort();
    server.addTcpServer(port, gated(gate));
    server.addUdpServer(port, [&gate](const CBytes& d) -> INetServer::Answer {
        const std::string text = d.StdString();
        if (text == "w")
            return INetServer::Answer::later(gate.waitThen("W"));
        return text + "!";
    });
    drain(server.thread());

    TcpClient tcp(port);
    UdpClient udp(port);
    tcp.send("wx");
    udp.send("w");
    udp.send("x");
    EXPECT_EQ(TcpClient(port).request("y"), "y!");
    EXPECT_EQ(UdpClient(port).request("y"), "y!");
    ASSERT_TRUE(waitUntil([&] { return gate.begun == 2; }));
    EXPECT_EQ(tcp.receive(100), "");
    EXPECT_FALSE(udp.receive(100).has_value());

    gate.open = true;
    EXPECT_EQ(receiveBytes(tcp, 3), "Wx!");
    EXPECT_EQ(udp.receive(), "W");
    EXPECT_EQ(udp.receive(), "x!");
}

// However many of its requests wait, a client holds one request worker at
// a time: another client's answer made later comes meanwhile. A client that
// leaves ends its wait and its requests that were not begun.
TEST(NetServerTest, AClientTakesOneWorkerAtATimeAndItsWaitEndsWhenItLeaves)
{
    Gate gate;  // outlives the server, whose handlers use it
    NetServer server;
    const std::uint16_t port = freePort();
    server.addTcpServer(port, gated(gate));
    drain(server.thread());

    TcpClient busy(port);
    busy.send(std::string(NetServer::kRequestWorkers * 3, 'w'));
    ASSERT_TRUE(waitUntil([&] { return gate.begun == 1; }));
    EXPECT_EQ(TcpClient(port).request("v"), "V");
    EXPECT_EQ(gate.begun, 1);

    busy.close();
    EXPECT_TRUE(waitUntil([&] { return gate.givenUp == 1; }));
    EXPECT_EQ(TcpClient(port).request("v"), "V");
    EXPECT_EQ(gate.begun, 1);
    EXPECT_LE(server.requestWorkerThreads(), NetServer::kRequestWorkers);
}

// A full server takes a newcomer in place of the client that has sent
// nothing for longest, once that one has been idle for the host's idle
// time; a client waiting for its answer is never the one.
TEST(NetServerTest, ANewcomerTakesThePlaceOfTheClientIdleLongest)
{
    Gate gate;
    NetServer::Timing timing;
    timing.idleBeforeEvictionMs = 200;
    NetServer server(timing);
    const std::uint16_t port = freePort();
    INetServer::ClientLimits limits;
    limits.maxClients = 3;
    server.addTcpServer(port, gated(gate, limits));
    drain(server.thread());

    TcpClient waiting(port);
    TcpClient idle(port);
    TcpClient active(port);
    waiting.send("w");
    ASSERT_TRUE(waitUntil([&] { return gate.begun == 1; }));
    ASSERT_EQ(idle.request("a"), "a!");
    // Newcomers are closed at once until a client has been idle long
    // enough; `active` keeps asking all along.
    std::unique_ptr<TcpClient> newcomer;
    ASSERT_TRUE(waitUntil([&] {
        EXPECT_EQ(active.request("b", 1000), "b!");
        newcomer = std::make_unique<TcpClient>(port);
        return newcomer->request("c", 1000) == "c!";
    }, std::chrono::seconds(10)));
    EXPECT_TRUE(idle.closedByServer());
    EXPECT_EQ(active.request("d"), "d!");
    gate.open = true;
    EXPECT_EQ(waiting.receive(), "W");
    EXPECT_EQ(server.clientBytes().clients, 3);
}

// The tick message is made off the server thread, one at a time however
// long it takes, and goes to every client.
TEST(NetServerTest, TheTickMessageIsMadeOffTheThreadOneAtATime)
{
    Gate gate;
    std::atomic<int> ticks{0};
    std::atomic<bool> onServerThread{false};
    QThread* serverThread = nullptr;
    const INetServer::AnswerWork waitForGate = gate.waitThen("t");
    NetServer server(NetServer::Timing{1000, 20});
    serverThread = server.thread();
    INetServer::TcpHandler h;
    h.handler = [](INetServer::IStream*) {};
    h.timerHandler = [&ticks](const std::vector<INetServer::IStream*>&) { ++ticks; };
    h.tickMessage = [&onServerThread, serverThread, &waitForGate](ICancellable& cancel) {
        if (QThread::currentThread() == serverThread)
            onServerThread = true;
        return waitForGate(cancel);
    };
    const std::uint16_t port = freePort();
    server.addTcpServer(port, h);
    drain(server.thread());

    TcpClient a(port);
    TcpClient b(port);
    ASSERT_TRUE(waitUntil([&] { return gate.begun == 1; }));
    const int ticksBefore = ticks;
    ASSERT_TRUE(waitUntil([&] { return ticks >= ticksBefore + 5; }));
    EXPECT_EQ(gate.begun, 1);
    gate.open = true;
    EXPECT_EQ(a.receiveOnce().substr(0, 1), "t");
    EXPECT_EQ(b.receiveOnce().substr(0, 1), "t");
    EXPECT_FALSE(onServerThread);
}

// A handler waiting for the rest of a request with a time limit is called
// again when the time is up, though nothing arrived.
TEST(NetServerTest, AHandlerIsCalledAgainAfterTheWaitItAskedFor)
{
    NetServer server;
    const std::uint16_t port = freePort();
    server.addTcpServer(port, {[](INetServer::IStream* s) {
                                   if (s->bytesAvailable() > 0) {
                                       s->skip(s->bytesAvailable());
                                       s->wakeAfter(std::chrono::milliseconds(30));
                                       return;
                                   }
                                   s->write("woken", 5);
                               },
                               {}});
    drain(server.thread());
    TcpClient client(port);
    EXPECT_EQ(client.request("a"), "woken");
}

// --- requests taken as they arrive -------------------------------------------

namespace {

// Each byte is a request, taken whenever it arrives: 'w' is answered "W"
// once the gate opens, 's' is a stop that acts at once (counted) and is
// answered "S" in its turn, 'i' is answered "I" in turn on the server
// thread, any other byte c "c!".
INetServer::TcpHandler takesEverything(Gate& gate, std::atomic<int>& stops)
{
    return {[&gate, &stops](INetServer::IStream* s) {
                char c;
                while (s->peek(&c, 1) == 1) {
                    s->skip(1);
                    if (c == 'w') {
                        s->answerLater(gate.waitThen("W"));
                    } else if (c == 'i') {
                        s->answerInTurn([](ICancellable&) { return std::string("I"); });
                    } else {
                        if (c == 's')
                            ++stops;
                        const std::string reply = c == 's' ? std::string("S") : std::string{c, '!'};
                        if (s->write(reply.data(), static_cast<long long>(reply.size())) < 0)
                            return;
                    }
                }
            },
            {}};
}

}  // namespace

// While a client's answer waits, what it sends next is taken as it arrives,
// one request per arrival: a stop acts at once, and every answer leaves in
// the order asked. Over UDP, each datagram the same.
TEST(NetServerTest, RequestsAreTakenAsTheyArriveAndAnsweredInOrder)
{
    Gate gate;
    std::atomic<int> stops{0};
    NetServer server;
    const std::uint16_t port = freePort();
    server.addTcpServer(port, takesEverything(gate, stops));
    server.addUdpServer(port, [&gate, &stops](const CBytes& d) -> INetServer::Answer {
        const std::string text = d.StdString();
        if (text == "w")
            return INetServer::Answer::later(gate.waitThen("W"));
        if (text == "i")
            return INetServer::Answer::inTurn([](ICancellable&) { return std::string("I"); });
        if (text == "s")
            ++stops;
        return text == "s" ? std::string("S") : text + "!";
    });
    drain(server.thread());

    TcpClient tcp(port);
    UdpClient udp(port);
    tcp.send("w");
    udp.send("w");
    ASSERT_TRUE(waitUntil([&] { return gate.begun == 2; }));
    for (const char* next : {"x", "i", "s"}) {
        tcp.send(next);
        udp.send(next);
        drain(server.thread());
    }
    ASSERT_TRUE(waitUntil([&] { return stops == 2; }));
    EXPECT_EQ(tcp.receive(100), "");
    EXPECT_FALSE(udp.receive(100).has_value());

    gate.open = true;
    EXPECT_EQ(receiveBytes(tcp, 5), "Wx!IS");
    for (const char* answer : {"W", "x!", "I", "S"})
        EXPECT_EQ(udp.receive(), answer);
}

// A client that sends more requests than may wait for their answers is
// dropped, and the log says why; another is served meanwhile.
TEST(NetServerTest, AClientWithTooManyAnswersWaitingIsDropped)
{
    LogCapture log;
    Gate gate;
    std::atomic<int> stops{0};
    NetServer server;
    const std::uint16_t port = freePort();
    server.addTcpServer(port, takesEverything(gate, stops));
    drain(server.thread());

    TcpClient flood(port);
    flood.send("w");
    ASSERT_TRUE(waitUntil([&] { return gate.begun == 1; }));
    for (int i = 0; i <= NetServer::kMaxWaitingAnswers; ++i) {
        flood.send("x");
        drain(server.thread());
    }
    EXPECT_TRUE(flood.closedByServer(5000));
    EXPECT_TRUE(waitUntil([&] { return log.contains("more requests than wait for their answers"); }));
    EXPECT_EQ(TcpClient(port).request("y"), "y!");
}

// A handler that takes no more requests than the client has room for
// answers leaves the rest in the stream while its answers fill their
// bound: the client is not dropped, the host reads on once answers have
// gone out (the handler is called again though nothing more arrives), and
// every request is answered, in order.
TEST(NetServerTest, AClientWhoseAnswersFillTheirBoundIsReadOnOnceTheyGoOut)
{
    LogCapture log;
    Gate gate;
    std::atomic<int> taken{0};
    NetServer server;
    const std::uint16_t port = freePort();
    // Each byte a request, eight at most per call: 'w' is answered "W" once
    // the gate opens, any other byte with itself.
    INetServer::TcpHandler h;
    h.handler = [&gate, &taken](INetServer::IStream* s) {
        const long long most = std::min<long long>(8, s->answersRoom());
        char c;
        for (long long k = 0; k < most && s->peek(&c, 1) == 1; ++k) {
            s->skip(1);
            ++taken;
            if (c == 'w')
                s->answerLater(gate.waitThen("W"));
            else
                s->write(&c, 1);
        }
        if (s->bytesAvailable() > 0)
            s->readOnLater();
    };
    server.addTcpServer(port, h);
    drain(server.thread());

    TcpClient client(port);
    const std::string more(2 * NetServer::kMaxWaitingAnswers, 'x');
    ASSERT_TRUE(client.send("w" + more));
    // The answer being made, and as many as may wait behind it.
    ASSERT_TRUE(waitUntil([&] { return taken == 1 + NetServer::kMaxWaitingAnswers; }));
    drain(server.thread());
    EXPECT_EQ(taken, 1 + NetServer::kMaxWaitingAnswers);
    gate.open = true;
    EXPECT_EQ(receiveBytes(client, 1 + more.size()), "W" + more);
    EXPECT_FALSE(log.contains("drops client"));
}

// A client whose answers fill their bound, each made off the thread, is
// read on as soon as one of them has gone out: its next request is taken
// while the answers before it are still being made, not once all are out.
TEST(NetServerTest, AClientAtItsBoundIsReadOnOnceOneAnswerHasGoneOut)
{
    // The answers let go so far, in the order asked.
    std::atomic<int> released{0};
    std::atomic<int> taken{0};
    NetServer server;
    const std::uint16_t port = freePort();
    // Each byte a request, answered "a" off the thread once let go.
    INetServer::TcpHandler h;
    h.handler = [&released, &taken](INetServer::IStream* s) {
        const long long most = s->answersRoom();
        char c;
        for (long long k = 0; k < most && s->peek(&c, 1) == 1; ++k) {
            s->skip(1);
            const int index = taken++;
            s->answerLater([&released, index](ICancellable& cancel) -> std::string {
                while (released <= index) {
                    if (cancel.sleepAwaitCancel(5))
                        return {};
                }
                return "a";
            });
        }
        if (s->bytesAvailable() > 0)
            s->readOnLater();
    };
    server.addTcpServer(port, h);
    drain(server.thread());

    TcpClient client(port);
    const int bound = 1 + NetServer::kMaxWaitingAnswers;
    const std::string sent(bound + 5, 'x');
    ASSERT_TRUE(client.send(sent));
    ASSERT_TRUE(waitUntil([&] { return taken == bound; }));
    released = 1;
    EXPECT_EQ(receiveBytes(client, 1), "a");
    EXPECT_TRUE(waitUntil([&] { return taken == bound + 1; }));
    released = static_cast<int>(sent.size());
    EXPECT_EQ(receiveBytes(client, sent.size() - 1), std::string(sent.size() - 1, 'a'));
    EXPECT_EQ(taken, static_cast<int>(sent.size()));
}

// What bounds a client is what its waiting answers hold, bytes as well as
// count: a client whose long answers pile up behind one being made is
// dropped long before it has as many waiting as a client may, and the log
// says why. A sender of datagrams past the same bound loses those answers,
// and is answered again once its answers are out.
TEST(NetServerTest, WaitingAnswersAreBoundedByTheirBytes)
{
    LogCapture log;
    Gate gate;
    NetServer server;
    const std::uint16_t port = freePort();
    const std::string longAnswer(4096, 'b');
    INetServer::TcpHandler h;
    h.handler = [&gate, &longAnswer](INetServer::IStream* s) {
        char c;
        while (s->peek(&c, 1) == 1) {
            s->skip(1);
            if (c == 'w')
                s->answerLater(gate.waitThen("W"));
            else if (s->write(longAnswer.data(), static_cast<long long>(longAnswer.size())) < 0)
                return;
        }
    };
    server.addTcpServer(port, h);
    server.addUdpServer(port, [&gate, &longAnswer](const CBytes& d) -> INetServer::Answer {
        if (d.StdString() == "w")
            return INetServer::Answer::later(gate.waitThen("W"));
        return longAnswer;
    });
    drain(server.thread());

    const long long perAnswer = NetServer::kWaitingEntryBytes + static_cast<long long>(longAnswer.size());
    const int fit = static_cast<int>(NetServer::kMaxWaitingBytes / perAnswer);
    ASSERT_LT(fit + 10, NetServer::kMaxWaitingAnswers);

    TcpClient flood(port);
    UdpClient datagrams(port);
    flood.send("w");
    datagrams.send("w");
    ASSERT_TRUE(waitUntil([&] { return gate.begun == 2; }));
    for (int i = 0; i < fit + 10; ++i) {
        flood.send("b");
        datagrams.send("b");
        drain(server.thread());
    }
    EXPECT_TRUE(flood.closedByServer(5000));
    EXPECT_TRUE(waitUntil([&] { return log.contains("more requests than wait for their answers"); }));
    EXPECT_TRUE(waitUntil([&] { return log.contains("more of its answers wait than a sender may have waiting"); }));
    gate.open = true;
    // The answer made later, then at most as many long ones as fit (the
    // client's own socket may lose some of them).
    EXPECT_EQ(datagrams.receive(), "W");
    int longOnes = 0;
    while (datagrams.receive(300) == longAnswer)
        ++longOnes;
    EXPECT_GT(longOnes, 0);
    EXPECT_LE(longOnes, fit);
    EXPECT_EQ(datagrams.request("b"), longAnswer);
}

// Whatever an answer's work throws, a standard exception or anything else,
// the client is answered (with nothing) and served again, a datagram
// sender's place is given back, and the ticks go on.
TEST(NetServerTest, AnAnswerThatThrowsAnythingLeavesNoClientStuck)
{
    std::atomic<int> tickTries{0};
    NetServer server(NetServer::Timing{1000, 20});
    const std::uint16_t port = freePort();
    const auto throwing = [](const std::string& how) -> INetServer::AnswerWork {
        return [how](ICancellable&) -> std::string {
            if (how == "int")
                throw 42;
            throw std::runtime_error("failed");
        };
    };
    INetServer::TcpHandler h;
    h.handler = [&throwing](INetServer::IStream* s) {
        char c;
        while (s->peek(&c, 1) == 1) {
            s->skip(1);
            if (c == 'e' || c == 'n')
                s->answerLater(throwing(c == 'e' ? "exception" : "int"));
            else if (c == 'm')
                s->answerInTurn(throwing("int"));
            else
                s->write("ok", 2);
        }
    };
    h.tickMessage = [&tickTries](ICancellable&) -> std::string {
        if (++tickTries % 2 == 1)
            throw 7;
        return "t";
    };
    server.addTcpServer(port, h);
    server.addUdpServer(port, [&throwing](const CBytes& d) -> INetServer::Answer {
        if (d.StdString() == "n")
            return INetServer::Answer::later(throwing("int"));
        return INetServer::Answer::later([](ICancellable&) { return std::string("later"); });
    });
    drain(server.thread());

    TcpClient client(port);
    for (const char* request : {"n", "e", "m"}) {
        SCOPED_TRACE(request);
        client.send(request);
        client.send("y");
        std::string got;
        ASSERT_TRUE(waitUntil([&] {
            got += client.receive(50, 5);
            return got.find("ok") != std::string::npos;
        }));
        EXPECT_EQ(got.substr(0, 2), "ok");
    }
    // More senders than may wait at once, each with a failing answer: none
    // keeps its place, so a later sender is still answered.
    for (int i = 0; i < NetServer::kUdpSendersAnswering + 4; ++i)
        UdpClient(port).send("n");
    EXPECT_TRUE(waitUntil([&] { return UdpClient(port).request("z", 200) == std::string("later"); }));
    // Ticks that throw do not stop the ones after them.
    EXPECT_TRUE(waitUntil([&] { return client.receive(50, 5).find('t') != std::string::npos; }));
}

// A handler that throws as a request arrives, over TCP or UDP, ends neither
// the server thread nor its other clients: the client is served again.
TEST(NetServerTest, AHandlerThatThrowsAsARequestArrivesEndsNothing)
{
    NetServer server;
    const std::uint16_t port = freePort();
    server.addTcpServer(port, {[](INetServer::IStream* s) {
                                   char c = 0;
                                   s->peek(&c, 1);
                                   s->skip(s->bytesAvailable());
                                   if (c == 't')
                                       throw std::runtime_error("at arrival");
                                   if (c == 'n')
                                       throw 3;
                                   s->write("ok", 2);
                               },
                               [](const std::vector<INetServer::IStream*>&) { throw 4; }});
    server.addUdpServer(port, [](const CBytes& d) -> INetServer::Answer {
        if (d.StdString() == "t")
            throw std::runtime_error("at arrival");
        return "ok";
    });
    drain(server.thread());
    TcpClient client(port);
    for (const char* request : {"t", "n"}) {
        client.send(request);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(client.request("y"), "ok") << request;
    }
    UdpClient datagrams(port);
    EXPECT_FALSE(datagrams.request("t", 300).has_value());
    EXPECT_EQ(datagrams.request("y"), "ok");
    // Past a tick that threw.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(client.request("y"), "ok");
}

// A listener of the servers' changes that throws keeps none of the others
// from hearing, and leaves nothing on the server thread.
TEST(NetServerTest, AChangeListenerThatThrowsKeepsNoOtherFromHearing)
{
    NetServer server;
    server.changed.append([] { throw 5; });
    ChangeCounter changes(server);
    const std::uint16_t port = freePort();
    server.addTcpServer(port, {[](INetServer::IStream* s) { s->write("x", 1); }, {}});
    ASSERT_TRUE(waitUntil([&] { return changes.count == 1; }));
    EXPECT_EQ(TcpClient(port).request("a"), "x");
}

// The application ends while a client waits for an answer (one that waits
// for a silent controller) and another has just asked over UDP: closing
// gives the answer up and frees every port before it returns, so that
// another copy's servers get them at once; a server added afterwards never
// listens.
TEST(NetServerTest, ClosingFreesEveryPortAtOnceAndForGood)
{
    Gate gate;  // outlives the server, whose handlers use it
    NetServer server;
    ChangeCounter changes(server);
    const std::uint16_t port = freePort();
    const auto tcp = server.addTcpServer(port, gated(gate));
    const auto udp = server.addUdpServer(port, [](const CBytes&) { return "u"; });
    drain(server.thread());
    const std::uint16_t second = freePort();
    const auto secondTcp = server.addTcpServer(second, gated(gate));
    drain(server.thread());
    ASSERT_EQ(changes.count, 3);
    ASSERT_TRUE(server.tcpWorking(tcp) && server.udpWorking(udp) && server.tcpWorking(secondTcp));

    TcpClient waiting(port);
    waiting.send("w");
    ASSERT_TRUE(waitUntil([&] { return gate.begun == 1; }));
    UdpClient datagrams(port);
    ASSERT_EQ(datagrams.request("x"), "u");

    server.close();
    EXPECT_TRUE(waitUntil([&] { return gate.givenUp == 1; })) << "the answer being made goes on";
    EXPECT_FALSE(server.tcpWorking(tcp));
    EXPECT_FALSE(server.udpWorking(udp));
    EXPECT_FALSE(server.tcpWorking(secondTcp));
    EXPECT_EQ(changes.count, 4);
    EXPECT_TRUE(waiting.closedByServer());

    // Another copy, as it starts: its servers listen on the same ports.
    NetServer next;
    const auto nextTcp = next.addTcpServer(port, {[](INetServer::IStream* s) { s->write("n", 1); }, {}});
    const auto nextUdp = next.addUdpServer(port, [](const CBytes&) { return "n"; });
    const auto nextSecond = next.addTcpServer(second, {[](INetServer::IStream*) {}, {}});
    drain(next.thread());
    EXPECT_TRUE(next.tcpWorking(nextTcp));
    EXPECT_TRUE(next.udpWorking(nextUdp));
    EXPECT_TRUE(next.tcpWorking(nextSecond));
    EXPECT_EQ(TcpClient(port).request("a"), "n");
    EXPECT_EQ(datagrams.request("x"), "n");

    // For good: what the closed host is asked to open stays closed.
    const std::uint16_t late = freePort();
    const auto lateTcp = server.addTcpServer(late, gated(gate));
    const auto lateUdp = server.addUdpServer(late, [](const CBytes&) { return "u"; });
    drain(server.thread());
    EXPECT_FALSE(server.tcpWorking(lateTcp));
    EXPECT_FALSE(server.udpWorking(lateUdp));
    EXPECT_EQ(changes.count, 6);
    EXPECT_TRUE(PortBlocker(late).ok()) << "the closed host opened the port";
}
