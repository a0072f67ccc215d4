#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSignalSpy>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "common/WaitUntil.h"
#include "core/threads/ControlledCancellable.h"
#include "core/threads/NullCancellable.h"
#include "core/threads/TCCancellable.h"
#include "link/converse/ConverserTimeoutForwarder.h"
#include "link/converse/ThreadRetryCount.h"
#include "link/fakes/LinkTestUtil.h"

using namespace Telk;
using namespace Telk::Test;
using SteadyClock = std::chrono::steady_clock;

namespace {

long long msSince(SteadyClock::time_point t0)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - t0).count();
}

// A plain loopback socket playing the mount by hand.
struct PeerSocket {
    int fd;
    std::uint16_t port = 0;
    PeerSocket()
    {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        timeval tv{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    ~PeerSocket() { ::close(fd); }
    // Receives one datagram; returns the sender's port (0 on time-out).
    std::uint16_t receive(std::string* text = nullptr)
    {
        char buf[1500];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0)
            return 0;
        if (text)
            text->assign(buf, static_cast<size_t>(n));
        return ntohs(from.sin_port);
    }
    void sendTo(std::uint16_t toPort, const std::string& s)
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(toPort);
        ::sendto(fd, s.data(), s.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
};

// What the system holds unread for this machine's UDP socket on the port,
// by its own count (it grows with every datagram that arrives there); -1
// when no socket has the port.
long long unreadOn(std::uint16_t port)
{
    std::ifstream table("/proc/self/net/udp");
    std::string line;
    std::getline(table, line);  // the column names
    while (std::getline(table, line)) {
        // "sl: local_address:port remote_address:port st tx_queue:rx_queue ..."
        unsigned localPort = 0;
        unsigned long txQueue = 0;
        unsigned long rxQueue = 0;
        if (std::sscanf(line.c_str(), " %*u: %*x:%x %*x:%*x %*x %lx:%lx", &localPort, &txQueue, &rxQueue) == 3
            && localPort == port)
            return static_cast<long long>(rxQueue);
    }
    return -1;
}

}  // namespace

TEST(UnixUDP, ParsesDottedQuads)
{
    struct Case { const char* text; bool valid; std::uint32_t addr; };
    const Case cases[] = {
        {"192.168.4.1", true, 0xC0A80401},
        {"10.0.0.1abc", true, 0x0A000001},
        {" 127.0.0.1", true, 0x7F000001},
        {"0.0.0.0", true, 0},
        {"192.168.4", false, 0},
        {"256.1.1.1", false, 0},
        {"-1.2.3.4", false, 0},
        {"", false, 0},
        {"a.b.c.d", false, 0},
    };
    for (const auto& c : cases) {
        const Nullable<std::uint32_t> r = UnixUDP::parseIPv4(c.text);
        EXPECT_EQ(r.hasValue(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(r.value(), c.addr) << c.text;
        }
    }
}

TEST(UnixUDP, OpensOnlyWithAUsableRemote)
{
    PeerSocket peer;
    UnixUDP anyLocal("", UdpRemoteHost{"127.0.0.1", ""}, peer.port, 200);
    EXPECT_TRUE(anyLocal.valid());
    UnixUDP boundLocal("127.0.0.1", UdpRemoteHost{"127.0.0.1", ""}, peer.port, 200);
    EXPECT_TRUE(boundLocal.valid());
    EXPECT_NE(boundLocal.localPort(), 0);

    UnixUDP badRemote("", UdpRemoteHost{"192.168.4", ""}, peer.port, 200);
    EXPECT_FALSE(badRemote.valid());
    EXPECT_FALSE(badRemote.changeLocalPort());
    EXPECT_THROW(badRemote.write(CBytes(":e1\r")), std::logic_error);
}

// A zero read time-out would make the socket wait forever for a silent peer.
TEST(UnixUDP, ZeroReadTimeoutStillEnds)
{
    PeerSocket peer;
    UnixUDP udp("127.0.0.1", UdpRemoteHost{"127.0.0.1", ""}, peer.port, 0);
    EXPECT_EQ(udp.readTimeoutMs(), UnixUDP::kMinReadTimeoutMs);
    ASSERT_TRUE(udp.write(CBytes(":e1\r")));
    EXPECT_TRUE(udp.read().empty());
}

TEST(UnixUDP, AcceptsRepliesOnlyFromTheMount)
{
    PeerSocket mount;
    PeerSocket stranger;
    LogCapture log;
    UnixUDP udp("127.0.0.1", UdpRemoteHost{"127.0.0.1", ""}, mount.port, 300);
    ASSERT_TRUE(udp.write(CBytes(":e1\r")));
    const std::uint16_t local = mount.receive();
    ASSERT_NE(local, 0);

    stranger.sendTo(local, "=000000\r");
    EXPECT_TRUE(udp.read().empty());
    EXPECT_TRUE(log.contains("UnixUDP: dropped a datagram of 8 bytes from 127.0.0.1:"));

    stranger.sendTo(local, "=111111\r");
    mount.sendTo(local, "=032710\r");
    EXPECT_EQ(udp.read().StdString(), "=032710\r");
}

TEST(UnixUDP, ClearsQueuedDatagramsAndForgetsTheOldPort)
{
    PeerSocket mount;
    UnixUDP udp("127.0.0.1", UdpRemoteHost{"127.0.0.1", ""}, mount.port, 300);
    ASSERT_TRUE(udp.write(CBytes("a")));
    const std::uint16_t first = mount.receive();
    for (const char* s : {"1", "2", "3"}) {
        const long long before = unreadOn(first);
        ASSERT_GE(before, 0);
        mount.sendTo(first, s);
        ASSERT_TRUE(pollUntil([&] { return unreadOn(first) > before; })) << s << " arrives";
    }
    udp.clearReadBuffer();
    EXPECT_TRUE(udp.readWithin(0).empty());

    ASSERT_TRUE(udp.changeLocalPort());
    mount.sendTo(first, "stale");
    ASSERT_TRUE(udp.write(CBytes("b")));
    const std::uint16_t second = mount.receive();
    EXPECT_NE(second, first);
    mount.sendTo(second, "fresh");
    EXPECT_EQ(udp.read().StdString(), "fresh");
}

// Every port change listens on another port. A socket comes round again
// only once it has rested a whole read time-out, so quick exchanges each
// get a port of their own, and no more than kMaxPorts stay open. One that
// sent its frame more than once may still draw answers to the resends, so
// its port never comes back.
TEST(UnixUDP, APortComesRoundOnlyOnceItHasRestedAndNeverAfterAResend)
{
    PeerSocket mount;
    {
        UnixUDP udp("127.0.0.1", UdpRemoteHost{"127.0.0.1", ""}, mount.port, 60000);
        std::vector<std::uint16_t> ports {udp.localPort()};
        for (int i = 0; i < 12; ++i) {
            ASSERT_TRUE(udp.changeLocalPort());
            ports.push_back(udp.localPort());
        }
        EXPECT_EQ(std::set<std::uint16_t>(ports.begin(), ports.end()).size(), ports.size());

        const auto openFds = [] {
            size_t n = 0;
            for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
                n += e.is_symlink() ? 1 : 0;
            return n;
        };
        const size_t before = openFds();
        for (size_t i = 0; i < 3 * UnixUDP::kMaxPorts; ++i)
            ASSERT_TRUE(udp.changeLocalPort());
        // This link's sockets: the 13 above, then at most kMaxPorts.
        EXPECT_LE(openFds(), before - ports.size() + UnixUDP::kMaxPorts);
    }
    {
        // The shortest time-out the link allows: a few of its lengths are
        // enough rest.
        UnixUDP udp("127.0.0.1", UdpRemoteHost{"127.0.0.1", ""}, mount.port, UnixUDP::kMinReadTimeoutMs);
        const std::uint16_t first = udp.localPort();
        ASSERT_TRUE(udp.changeLocalPort());
        EXPECT_NE(udp.localPort(), first);
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * UnixUDP::kMinReadTimeoutMs));
        ASSERT_TRUE(udp.changeLocalPort());
        EXPECT_EQ(udp.localPort(), first);

        ASSERT_TRUE(udp.write(CBytes(":e1\r")));
        ASSERT_TRUE(udp.write(CBytes(":e1\r")));  // resent
        const std::uint16_t resent = udp.localPort();
        for (int i = 0; i < 12; ++i) {
            ASSERT_TRUE(udp.changeLocalPort());
            EXPECT_NE(udp.localPort(), resent);
            ASSERT_TRUE(udp.write(CBytes(":e1\r")));
            std::this_thread::sleep_for(std::chrono::milliseconds(UnixUDP::kMinReadTimeoutMs));
        }
    }
}

// The converser tells the read time-out in force before every exchange. A
// socket rests for the longest one in force since it last sent: raised
// after it sent, the raised one; lowered, still the one it sent under.
TEST(UnixUDP, APortRestsTheLongestReadTimeoutInForceSinceItSent)
{
    constexpr unsigned kShort = UnixUDP::kMinReadTimeoutMs;
    constexpr unsigned kLong = 60000;
    const struct {
        const char* what;
        unsigned atSend;
        unsigned after;
    } cases[] = {
        {"raised after it sent", kShort, kLong},
        {"lowered after it sent", kLong, kShort},
    };
    PeerSocket mount;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnixUDP udp("127.0.0.1", UdpRemoteHost{"127.0.0.1", ""}, mount.port, kShort);
        udp.setReadTimeoutMs(c.atSend);
        ASSERT_TRUE(udp.changeLocalPort());
        const std::uint16_t sent = udp.localPort();
        ASSERT_TRUE(udp.write(CBytes(":e1\r")));
        udp.setReadTimeoutMs(c.after);
        ASSERT_TRUE(udp.changeLocalPort());
        // Rested several short time-outs, far from the long one.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * kShort));
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(udp.changeLocalPort());
            EXPECT_NE(udp.localPort(), sent);
        }
    }
}

// The replies come: a wait far longer than any reply takes on a busy
// machine, which only a lost one would run out.
TEST(UdpLink, AnswersAndGarbage)
{
    FakeUdpController fake;
    LinkStack s = makeUdpStack(fake, makeSettings(5000, 2));
    const CmdResp<CBytes> r = s.telk->converse(TelkCmd(AXIS1, 'e'));
    ASSERT_EQ(r.ret.type, CmdRetType_::Ok);
    EXPECT_EQ(r.value().StdString(), "=032710\r");

    fake.setMode(FakeMotorController::Mode::Garbage);
    const CmdResp<CBytes> g = s.telk->converse(TelkCmd(AXIS1, 'e'));
    EXPECT_EQ(g.ret.type, CmdRetType_::Other);
    EXPECT_EQ(g.value().StdString(), "ok");
    EXPECT_EQ(fake.frameCount(), 2);  // a reply, even a bad one, is never resent
}

TEST(UdpLink, SilentPeerIsResentThenTimesOut)
{
    FakeUdpController fake;
    fake.setMode(FakeMotorController::Mode::Silent);
    // A second a send: a busy machine's delay is not taken for a wait more.
    LinkStack s = makeUdpStack(fake, makeSettings(1000, 2));
    auto fwd = std::make_shared<ConverserTimeoutForwarder>();
    fwd->set(s.sl);
    QSignalSpy timeouts(s.sl.get(), &IConverser::converseTimeout);

    CmdResp<CBytes> r;
    expectEveryAttemptWaited(elapsedMs([&] { r = s.telk->converse(TelkCmd(AXIS1, 'e')); }), 1000, 2);
    EXPECT_EQ(r.ret.type, CmdRetType_::Timeout);
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(timeouts.count(), 1);
    EXPECT_TRUE(fwd->timedout());

    fake.setMode(FakeMotorController::Mode::Answer);
    EXPECT_EQ(s.telk->converse(TelkCmd(AXIS2, 'e')).ret.type, CmdRetType_::Ok);
    EXPECT_FALSE(fwd->timedout());
    EXPECT_EQ(timeouts.count(), 1);
    // The controller answered a later frame, so it has taken every earlier
    // one: the first try and two resends.
    EXPECT_EQ(fake.countFrames(":e1"), 3);
}

// A thread that sets its own resend count changes only its own exchanges:
// the user's setting still holds for every other thread, and nested scopes
// give the outer count back.
TEST(UdpLink, ThreadRetryCountHoldsForThatThreadOnly)
{
    FakeUdpController fake;
    fake.setMode(FakeMotorController::Mode::Silent);
    auto settings = makeSettings(40, 2);
    LinkStack s = makeUdpStack(fake, settings);

    std::thread streaming([&] {
        ScopedThreadRetryCount noResend(0);
        EXPECT_EQ(s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type, CmdRetType_::Timeout);
    });
    streaming.join();
    EXPECT_EQ(s.telk->converse(TelkCmd(AXIS2, 'e')).ret.type, CmdRetType_::Timeout);
    // Once the controller has answered a later frame, it has taken every
    // earlier one.
    fake.setMode(FakeMotorController::Mode::Answer);
    ASSERT_EQ(s.telk->converse(TelkCmd(AXIS1, 'f')).ret.type, CmdRetType_::Ok);
    EXPECT_EQ(fake.countFrames(":e1"), 1);
    EXPECT_EQ(fake.countFrames(":e2"), 3);
    EXPECT_EQ(settings->maxRetryCount(), 2);

    {
        ScopedThreadRetryCount outer(0);
        {
            ScopedThreadRetryCount inner(1);
            EXPECT_EQ(retryCountForThisThread(5), 1);
        }
        EXPECT_EQ(retryCountForThisThread(5), 0);
    }
    EXPECT_EQ(retryCountForThisThread(5), 5);
}

TEST(UdpLink, LateReplyWithinTheRetriesIsTaken)
{
    FakeUdpController fake;
    // The reply comes 2.5 time-outs late, so the frame has been sent again
    // however slowly the machine wakes the converser.
    fake.setMode(FakeMotorController::Mode::Late, 250);
    LinkStack s = makeUdpStack(fake, makeSettings(100, 5));
    const CmdResp<CBytes> r = s.telk->converse(TelkCmd(AXIS1, 'e'));
    ASSERT_EQ(r.ret.type, CmdRetType_::Ok);
    EXPECT_EQ(r.value().StdString(), "=032710\r");
    EXPECT_GE(fake.countFrames(":e1"), 2);
}

// Exchange one needs a resend; the mount's late answer to the resent frame
// then arrives while exchange two waits, and must not pass for its reply.
TEST(UdpLink, LateReplyToAnEarlierExchangeIsNeverTaken)
{
    FakeUdpController fake;
    std::atomic<int> versionAsked{0};
    fake.setHandler([&](const std::string& f) {
        if (f == ":e1")
            return FakeReply{fake.modelReply(f) + "\r", ++versionAsked == 1 ? 160 : 200};
        return FakeReply{fake.modelReply(f) + "\r", 300};
    });
    LinkStack s = makeUdpStack(fake, makeSettings(100, 6));

    const CmdResp<CBytes> first = s.telk->converse(TelkCmd(AXIS1, 'e'));
    ASSERT_EQ(first.ret.type, CmdRetType_::Ok);
    ASSERT_GE(versionAsked.load(), 2);
    const CmdResp<CBytes> second = s.telk->converse(TelkCmd(AXIS1, 'a'));
    ASSERT_EQ(second.ret.type, CmdRetType_::Ok);
    EXPECT_EQ(second.value().StdString(), "=00803E\r");  // 4096000, not the stale "=032710"
}

// A reply that arrives twice (the network duplicated it, or the controller
// answered one frame twice) must never pass for the reply to the next
// command: neither a copy already waiting when that command is sent nor one
// that comes in while it waits for its own, slower reply.
TEST(UdpLink, DuplicatedReplyIsNeverTakenForTheNextCommand)
{
    for (int againAfterMs : {0, 2, 20}) {
        SCOPED_TRACE(testing::Message() << "copy " << againAfterMs << " ms after the reply");
        FakeUdpController fake;
        fake.setHandler([&](const std::string& f) {
            if (f == ":e1")
                return FakeReply{fake.modelReply(f) + "\r", 0, againAfterMs};
            return FakeReply{fake.modelReply(f) + "\r", 60};
        });
        LinkStack s = makeUdpStack(fake, makeSettings(500, 2));
        ASSERT_EQ(s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type, CmdRetType_::Ok);
        const CmdResp<int> pos = s.telk->converseReadInt(TelkCmd(AXIS1, 'j'));
        ASSERT_EQ(pos.ret.type, CmdRetType_::Ok);
        EXPECT_EQ(pos.value(), 0x800000);  // not the version digits read as a position
        EXPECT_EQ(fake.countFrames(":j1"), 1);
    }
}

// A copy of a reply can come late, after the link has made several quick
// exchanges: it must never pass for the reply of whichever exchange then
// listens, on any socket. The mount here sends a copy of the first reply
// to the first exchange's port ahead of every later reply.
TEST(UdpLink, AReplysCopyComingExchangesLateIsNeverTaken)
{
    PeerSocket mount;
    constexpr int kExchanges = 12;
    std::thread peer([&] {
        std::uint16_t firstFrom = 0;
        for (int i = 0; i < kExchanges; ++i) {
            std::string frame;
            const std::uint16_t from = mount.receive(&frame);
            if (from == 0)
                return;
            if (i == 0)
                firstFrom = from;
            else
                mount.sendTo(firstFrom, "=FFFFFF\r");
            mount.sendTo(from, "=" + std::string(6, static_cast<char>('0' + i % 10)) + "\r");
        }
    });
    auto udp = std::make_shared<UnixUDP>("127.0.0.1", UdpRemoteHost{"127.0.0.1", ""}, mount.port, 2000);
    UDPConverser link(udp, makeSettings(2000, 0), std::make_shared<NullCancellable>());
    for (int i = 0; i < kExchanges; ++i) {
        const CmdResp<CBytes> r = link.converse(CBytes(":j1\r"));
        ASSERT_EQ(r.ret.type, CmdRetType_::Ok) << "exchange " << i;
        EXPECT_EQ(r.value().StdString(), "=" + std::string(6, static_cast<char>('0' + i % 10)) + "\r")
            << "exchange " << i;
    }
    peer.join();
}

// The read time-out is a setting the user may change while connected.
// Raised from the 20 ms the link was made with to 2 s, replies may come
// later than before, and so may copies of them: a socket must rest the
// raised time-out, not the one the link was made with. The mount here
// answers each frame 30 ms late (past the old time-out) and, ahead of every
// reply, sends a copy of each earlier reply whose frame came in less than
// the time-out in force ago to that frame's port.
TEST(UdpLink, ARaisedReadTimeoutTakesNoLateCopy)
{
    constexpr int kExchanges = 6;
    constexpr auto kRaisedTimeout = std::chrono::milliseconds(2000);
    PeerSocket mount;
    std::thread peer([&] {
        struct Answered {
            std::uint16_t port;
            std::string reply;
            SteadyClock::time_point frameIn;
        };
        std::vector<Answered> answered;
        for (int i = 0; i < kExchanges; ++i) {
            std::string frame;
            const std::uint16_t from = mount.receive(&frame);
            if (from == 0)
                return;
            const auto frameIn = SteadyClock::now();
            for (const Answered& a : answered) {
                if (frameIn - a.frameIn < kRaisedTimeout)
                    mount.sendTo(a.port, a.reply);
            }
            const std::string reply = "=" + std::string(6, static_cast<char>('0' + i)) + "\r";
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            mount.sendTo(from, reply);
            answered.push_back({from, reply, frameIn});
        }
    });
    auto settings = makeSettings(20, 0);
    auto udp = std::make_shared<UnixUDP>("127.0.0.1", UdpRemoteHost{"127.0.0.1", ""}, mount.port, 20);
    UDPConverser link(udp, settings, std::make_shared<NullCancellable>());
    settings->setReadTimeoutMs_other(static_cast<unsigned>(kRaisedTimeout.count()));

    int copiesTaken = 0;
    testing::Message taken;
    for (int i = 0; i < kExchanges; ++i) {
        const CmdResp<CBytes> r = link.converse(CBytes(":j1\r"));
        ASSERT_EQ(r.ret.type, CmdRetType_::Ok) << "exchange " << i;
        const std::string own = "=" + std::string(6, static_cast<char>('0' + i)) + "\r";
        if (r.value().StdString() != own) {
            ++copiesTaken;
            taken << "; exchange " << i << " took " << r.value().StdString().substr(0, 7);
        }
    }
    peer.join();
    EXPECT_EQ(copiesTaken, 0) << "of " << kExchanges << " exchanges" << taken;
}

// Consecutive clean exchanges each get their own reply.
TEST(UdpLink, ConsecutiveCleanExchangesGetTheirOwnReplies)
{
    FakeUdpController fake;
    LinkStack s = makeUdpStack(fake, makeSettings(500, 2));
    for (int i = 0; i < 20; ++i) {
        const AXISID axis = i % 2 ? AXIS2 : AXIS1;
        FakeMotorController::Model m;
        m.stepsPerRev[axis] = 1000 + i;
        fake.setModel(m);
        const CmdResp<int> r = s.telk->converseReadInt(TelkCmd(axis, 'a'));
        ASSERT_EQ(r.ret.type, CmdRetType_::Ok);
        EXPECT_EQ(r.value(), 1000 + i);
    }
    EXPECT_EQ(fake.frameCount(), 20);
}

TEST(UdpLink, StrangerAnsweringIsNotTheMount)
{
    FakeUdpController fake;
    fake.setAnswerFromOtherPort(true);
    LinkStack s = makeUdpStack(fake, makeSettings(40, 1));
    EXPECT_EQ(s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type, CmdRetType_::Timeout);
}

TEST(UdpLink, UnusableSocketTimesOutWithoutSignal)
{
    auto settings = makeSettings(40, 2);
    auto udp = std::make_shared<UnixUDP>("", UdpRemoteHost{"not an address", ""}, 11880, 40);
    LinkStack s = stackOver(std::make_shared<UDPConverser>(udp, settings, std::make_shared<NullCancellable>()));
    QSignalSpy timeouts(s.sl.get(), &IConverser::converseTimeout);
    EXPECT_EQ(s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type, CmdRetType_::Timeout);
    EXPECT_EQ(timeouts.count(), 0);
}

TEST(UdpLink, RefusedSendTimesOutWithSignal)
{
    struct NoSend : IUDP {
        int writes = 0;
        bool valid() override { return true; }
        bool write(const CBytes&) override { return ++writes, false; }
        CBytes read() override { return {}; }
        void clearReadBuffer() override {}
        bool changeLocalPort() override { return true; }
        CBytes readWithin(unsigned) override { return {}; }
        void setReadTimeoutMs(unsigned) override {}
    };
    auto udp = std::make_shared<NoSend>();
    LinkStack s = stackOver(std::make_shared<UDPConverser>(udp, makeSettings(40, 2), std::make_shared<NullCancellable>()));
    QSignalSpy timeouts(s.sl.get(), &IConverser::converseTimeout);
    EXPECT_EQ(s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type, CmdRetType_::Timeout);
    EXPECT_EQ(udp->writes, 1);
    EXPECT_EQ(timeouts.count(), 1);
}

TEST(UdpLink, CancelledTokenSendsNothing)
{
    FakeUdpController fake;
    auto token = std::make_shared<ControlledCancellable>();
    token->cancel();
    LinkStack s = makeUdpStack(fake, makeSettings(40, 2), token);
    EXPECT_EQ(s.telk->converse(TelkCmd(AXIS1, 'e')).ret.type, CmdRetType_::Cancel);
    // Once the controller has a frame sent afterwards, it has every earlier one.
    PeerSocket later;
    later.sendTo(fake.port(), ":f1\r");
    ASSERT_TRUE(pollUntil([&] { return fake.countFrames(":f1") == 1; }));
    EXPECT_EQ(fake.frameCount(), 1);
}

// The link holds a thread-context token, as in the application; the calling
// thread's own token, cancelled from elsewhere, ends a long wait early.
TEST(UdpLink, CallingThreadsTokenEndsAWaitEarly)
{
    FakeUdpController fake;
    fake.setMode(FakeMotorController::Mode::Silent);
    auto tc = std::make_shared<TCCancellable>(std::make_shared<NullCancellable>());
    LinkStack s = makeUdpStack(fake, makeSettings(10000, 0), tc);

    auto mine = std::make_shared<ControlledCancellable>();
    tc->setCancellable(mine);
    std::thread canceller([mine] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        mine->cancel();
    });
    const auto t0 = SteadyClock::now();
    const CmdResp<CBytes> r = s.telk->converse(TelkCmd(AXIS1, 'e'));
    const long long elapsed = msSince(t0);
    canceller.join();
    tc->setCancellable(nullptr);

    EXPECT_EQ(r.ret.type, CmdRetType_::Cancel);
    EXPECT_LT(elapsed, 5000);  // the read time-out alone is 10 s
    EXPECT_FALSE(s.sl->timedout());
}
