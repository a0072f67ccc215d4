// A stop asked while another exchange is under way on the link, over the
// real UDP and serial transports to the fake controller: the stop never
// waits behind a read, and the link keeps what it guarantees: each
// exchange takes only its own reply, and a frame that may go out only once
// (it would move an axis twice) is never sent again for the stop's sake.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/WaitUntil.h"
#include "link/converse/ScopedStopExchange.h"
#include "link/converse/ThreadRetryCount.h"
#include "link/fakes/TransportRig.h"
#include "link/protocol/TelkCmd.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// Every exchange waits up to two seconds for its reply, sent three times.
constexpr unsigned kReplyMs = 2000;

CmdResp<CBytes> stopAxis(LinkStack& stack, AXISID axis = AXIS1)
{
    ScopedStopExchange stop;
    return stack.telk->converse(TelkCmd(axis, 'K'));
}

const struct {
    const char* name;
    Transport transport;
} kEveryLink[] = {{"UDP", Transport::Udp}, {"serial", Transport::Serial}, {"Bluetooth LE", Transport::Bluetooth}};

// A serial line or Bluetooth LE: one stream carries every reply, in the
// order of the frames.
const struct {
    const char* name;
    Transport transport;
} kByteStreams[] = {{"serial", Transport::Serial}, {"Bluetooth LE", Transport::Bluetooth}};

std::string readReply(int n) { return "=00000" + std::to_string(n) + "\r"; }

// Whether a reply is a read's (it carries data).
bool isReadsReply(const CmdResp<CBytes>& r)
{
    return r.isOk() && r.value().size() > 2 && r.value()[0] == '=';
}

}  // namespace

// The read's first reply comes two seconds late. The stop goes out at once,
// before the read's wait ends, on every link, and each takes only its own
// reply. Over UDP, where every exchange listens on a port of its own, the
// read is sent again after the stop: the late reply reaches nobody. Over a
// serial line or Bluetooth LE, one byte stream, the stop passes over the
// read's reply, which carries data, and keeps it for the read: the read is
// not sent again.
TEST(LinkStops, AStopDuringAReadsWaitGoesOutAtOnceAndEachTakesOnlyItsOwnReply)
{
    constexpr int kLateMs = 2000;
    for (const auto& link : kEveryLink) {
        SCOPED_TRACE(link.name);
        TransportRig rig(link.transport, 10000);
        const bool byteStream = link.transport != Transport::Udp;
        auto reads = std::make_shared<std::atomic<int>>(0);
        // Replies on the line as the stop arrived, -1 until it did.
        auto repliesAtStop = std::make_shared<std::atomic<int>>(-1);
        auto repliesSent = rig.repliesSent;
        rig.fake->setHandler([reads, repliesAtStop, repliesSent](const std::string& f) {
            if (f == ":j1")
                return ++*reads == 1 ? FakeReply(std::string("=000001\r"), kLateMs)
                                     : FakeReply(std::string("=000002\r"));
            if (f == ":K1") {
                if (repliesSent)
                    repliesAtStop->store(repliesSent());
                return FakeReply(std::string("=\r"));
            }
            return FakeReply();
        });
        LinkStack& stack = rig.stack;
        auto read = rig.start([&stack] { return stack.telk->converse(TelkCmd(AXIS1, 'j')); });
        ASSERT_TRUE(pollUntil([&] { return rig.fake->countFrames(":j1") == 1; }));
        auto stop = rig.start([&stack] { return stopAxis(stack); });
        const CmdResp<CBytes> stopped = rig.ended(stop);
        const CmdResp<CBytes> r = rig.ended(read);

        ASSERT_TRUE(stopped.isOk());
        EXPECT_EQ(stopped.value().StdString(), "=\r") << "the stop took the read's reply";
        ASSERT_TRUE(r.isOk());
        EXPECT_EQ(r.value().StdString(), byteStream ? "=000001\r" : "=000002\r");
        const std::vector<std::string> sent =
            byteStream ? std::vector<std::string>{":j1", ":K1"} : std::vector<std::string>{":j1", ":K1", ":j1"};
        EXPECT_EQ(rig.fake->frames(), sent);
        if (byteStream) {
            EXPECT_EQ(repliesAtStop->load(), 0) << "the stop waited for the read's reply";
        }
    }
}

// A start that may go out only once (a relative move's "J") waits for its
// reply whatever stop asks for the link, on every link: the stop follows
// it, and the start is not sent again.
TEST(LinkStops, AFrameThatMayGoOutOnlyOnceNeverMakesWay)
{
    for (const auto& link : kEveryLink) {
        SCOPED_TRACE(link.name);
        TransportRig rig(link.transport, kReplyMs);
        rig.fake->setHandler([](const std::string& f) {
            if (f == ":J1")
                return FakeReply(std::string("=\r"), 1000);
            if (f == ":K1")
                return FakeReply(std::string("=\r"));
            return FakeReply();
        });
        LinkStack& stack = rig.stack;
        auto started = rig.start([&stack] {
            ScopedThreadRetryCount once(0);
            return stack.telk->converse(TelkCmd(AXIS1, 'J'));
        });
        ASSERT_TRUE(pollUntil([&] { return rig.fake->countFrames(":J1") == 1; }));
        auto stop = rig.start([&stack] { return stopAxis(stack); });
        EXPECT_TRUE(rig.ended(stop).isOk());
        EXPECT_TRUE(rig.ended(started).isOk());
        EXPECT_EQ(rig.fake->frames(), (std::vector<std::string>{":J1", ":K1"}));
    }
}

// A read that may go out only once, unanswered past its wait, its reply
// coming 100 ms after the wait ended, and a stop asked meanwhile, over a
// serial line and over Bluetooth LE, where a reply carries no mark of its
// frame: the stop goes out as the read's wait ends, passes over the read's
// late reply, and counts only a reply of its own. With its own first frame
// lost it is sent again until one comes; with every one lost it is not
// counted as taken. The next read takes its own reply.
TEST(LinkStops, OnAByteStreamAStopTakesOnlyItsOwnReplyNeverALateReadsOne)
{
    constexpr unsigned kWaitMs = 500;
    const struct {
        const char* what;
        int stopsLost;
        bool taken;
        int stopsSent;
    } cases[] = {
        {"the stop answered", 0, true, 1},
        {"its first frame lost", 1, true, 2},
        {"every frame of it lost", 3, false, 3},
    };
    for (const auto& link : kByteStreams) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << link.name << ", " << c.what);
            TransportRig rig(link.transport, kWaitMs);
            auto reads = std::make_shared<std::atomic<int>>(0);
            auto stops = std::make_shared<std::atomic<int>>(0);
            const int lost = c.stopsLost;
            rig.fake->setHandler([reads, stops, lost](const std::string& f) {
                if (f == ":j1") {
                    const int n = ++*reads;
                    return n == 1 ? FakeReply(readReply(n), static_cast<int>(kWaitMs) + 100) : FakeReply(readReply(n));
                }
                if (f == ":K1")
                    return ++*stops <= lost ? FakeReply() : FakeReply(std::string("=\r"));
                return FakeReply();
            });
            LinkStack& stack = rig.stack;
            auto read = rig.start([&stack] {
                ScopedThreadRetryCount once(0);
                return stack.telk->converse(TelkCmd(AXIS1, 'j'));
            });
            ASSERT_TRUE(pollUntil([&] { return rig.fake->countFrames(":j1") == 1; }));
            auto stop = rig.start([&stack] { return stopAxis(stack); });
            const CmdResp<CBytes> stopped = rig.ended(stop);
            EXPECT_EQ(rig.ended(read).ret.type, CmdRetType_::Timeout);

            EXPECT_EQ(rig.fake->countFrames(":K1"), c.stopsSent);
            if (c.taken) {
                ASSERT_TRUE(stopped.isOk());
                EXPECT_EQ(stopped.value().StdString(), "=\r") << "the stop took the read's reply";
            } else {
                EXPECT_EQ(stopped.ret.type, CmdRetType_::Timeout) << "a stop the controller never got counted as taken";
            }
            const CmdResp<CBytes> next = stack.telk->converse(TelkCmd(AXIS1, 'j'));
            ASSERT_TRUE(next.isOk());
            EXPECT_EQ(next.value().StdString(), readReply(2));
        }
    }
}

// Both axes' stops over a controller that stays silent, a read under way
// when they come: the stops take turns on the link, each one's first send
// and each resend in turn with the other's, and both go before the read,
// which is sent again only once both have used up their sends.
TEST(LinkStops, TwoStopsTakeTurnsOnTheLinkAheadOfARead)
{
    constexpr unsigned kWaitMs = 400;
    for (const auto& link : kEveryLink) {
        SCOPED_TRACE(link.name);
        TransportRig rig(link.transport, kWaitMs);
        FakeMotorController* fake = rig.fake;
        LinkStack& stack = rig.stack;
        fake->setMode(FakeMotorController::Mode::Silent);

        auto read = rig.start([&stack] { return stack.telk->converse(TelkCmd(AXIS1, 'j')); });
        ASSERT_TRUE(pollUntil([&] { return fake->countFrames(":j1") == 1; }));
        auto first = rig.start([&stack] { return stopAxis(stack); });
        ASSERT_TRUE(pollUntil([&] { return fake->countFrames(":K1") == 1; }));
        auto second = rig.start([&stack] { return stopAxis(stack, AXIS2); });
        EXPECT_EQ(rig.ended(first).ret.type, CmdRetType_::Timeout);
        EXPECT_EQ(rig.ended(second).ret.type, CmdRetType_::Timeout);
        EXPECT_EQ(rig.ended(read).ret.type, CmdRetType_::Timeout);
        EXPECT_EQ(fake->frames(), (std::vector<std::string>{":j1", ":K1", ":K2", ":K1", ":K2", ":K1", ":K2", ":j1",
                                                             ":j1", ":j1"}));
    }
}

// One read's reply lost on the way (the read is sent again and answered),
// or doubled, then more reads, then a stop of each axis, over a serial line
// and Bluetooth LE: the link is back in step by itself. Each stop goes out
// once and takes its own reply, though the controller answers every frame
// at once; after a lost reply every read takes its own.
TEST(LinkStops, AfterALostOrDoubledReplyEachStopGoesOutOnceAndTakesItsOwnReply)
{
    constexpr unsigned kWaitMs = 300;
    const struct {
        const char* what;
        bool lost;
    } faults[] = {{"a read's reply lost", true}, {"a read's reply doubled", false}};
    for (const auto& link : kByteStreams) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(testing::Message() << link.name << ", " << fault.what);
            TransportRig rig(link.transport, kWaitMs);
            auto reads = std::make_shared<std::atomic<int>>(0);
            const bool lost = fault.lost;
            rig.fake->setHandler([reads, lost](const std::string& f) {
                if (f == ":j1") {
                    const int n = ++*reads;
                    if (n == 1)
                        return lost ? FakeReply() : FakeReply(readReply(n), 0, 50);
                    return FakeReply(readReply(n));
                }
                if (f == ":K1" || f == ":K2")
                    return FakeReply(std::string("=\r"));
                return FakeReply();
            });
            LinkStack& stack = rig.stack;
            for (int i = 1; i <= 4; ++i) {
                const CmdResp<CBytes> r = stack.telk->converse(TelkCmd(AXIS1, 'j'));
                ASSERT_TRUE(isReadsReply(r)) << "read " << i;
                if (lost) {
                    EXPECT_EQ(r.value().StdString(), readReply(i + 1)) << "read " << i << " took another's reply";
                }
            }
            for (const AXISID axis : {AXIS1, AXIS2}) {
                const CmdResp<CBytes> stopped = stopAxis(stack, axis);
                ASSERT_TRUE(stopped.isOk());
                EXPECT_EQ(stopped.value().StdString(), "=\r");
            }
            EXPECT_EQ(rig.fake->countFrames(":K1"), 1);
            EXPECT_EQ(rig.fake->countFrames(":K2"), 1);
        }
    }
}

// Both axes' stops at once (the second asked while the first waits for its
// reply), asked again until taken as the stop tasks do, after one read's
// reply was lost or with the first stop's first frame lost: both are taken
// at their first asking, with one extra send at most in all. Neither passes
// over the other's reply for its own.
TEST(LinkStops, BothAxesStopsAreTakenWithOneExtraSendAtMostAfterALostReply)
{
    constexpr unsigned kWaitMs = 300;
    const struct {
        const char* what;
        bool readLost, firstStopLost;
        int stopSends;
    } cases[] = {
        {"a read's reply lost before", true, false, 2},
        {"the first stop's first frame lost", false, true, 3},
    };
    for (const auto& link : kByteStreams) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << link.name << ", " << c.what);
            TransportRig rig(link.transport, kWaitMs);
            auto reads = std::make_shared<std::atomic<int>>(0);
            auto firstStops = std::make_shared<std::atomic<int>>(0);
            const bool readLost = c.readLost;
            const bool firstStopLost = c.firstStopLost;
            rig.fake->setHandler([=](const std::string& f) {
                if (f == ":j1")
                    return ++*reads == 1 && readLost ? FakeReply() : FakeReply(readReply(*reads));
                if (f == ":K1" && ++*firstStops == 1 && firstStopLost)
                    return FakeReply();
                if (f == ":K1" || f == ":K2")
                    return FakeReply(std::string("=\r"));
                return FakeReply();
            });
            LinkStack& stack = rig.stack;
            if (readLost) {
                ASSERT_TRUE(isReadsReply(stack.telk->converse(TelkCmd(AXIS1, 'j'))));
            }
            std::atomic<int> askings{0};
            const auto untilTaken = [&stack, &askings](AXISID axis) {
                CmdResp<CBytes> r(CmdRetType_::Other);
                for (int i = 0; i < 5 && !r.isOk(); ++i) {
                    ++askings;
                    r = stopAxis(stack, axis);
                }
                return r;
            };
            auto first = rig.start([&] { return untilTaken(AXIS1); });
            ASSERT_TRUE(pollUntil([&] { return rig.fake->countFrames(":K1") == 1; }));
            auto second = rig.start([&] { return untilTaken(AXIS2); });
            EXPECT_TRUE(rig.ended(first).isOk());
            EXPECT_TRUE(rig.ended(second).isOk());
            EXPECT_EQ(askings.load(), 2) << "a stop was told as not taken";
            EXPECT_EQ(rig.fake->countFrames(":K1") + rig.fake->countFrames(":K2"), c.stopSends);
        }
    }
}

// A read's reply that comes twice, the second time while a stop waits
// whose frames never reach the controller: the stop is not counted as
// taken on the read's reply.
TEST(LinkStops, AReadsDoubledReplyIsNeverAStopsOwn)
{
    constexpr unsigned kWaitMs = 300;
    for (const auto& link : kByteStreams) {
        SCOPED_TRACE(link.name);
        TransportRig rig(link.transport, kWaitMs);
        auto stops = std::make_shared<std::atomic<int>>(0);
        rig.fake->setHandler([stops](const std::string& f) {
            if (f == ":j1")
                return FakeReply(readReply(1));
            // The stop's frame is lost; the read's reply comes once more
            // just then.
            if (f == ":K1")
                return ++*stops == 1 ? FakeReply(readReply(1)) : FakeReply();
            return FakeReply();
        });
        LinkStack& stack = rig.stack;
        ASSERT_TRUE(isReadsReply(stack.telk->converse(TelkCmd(AXIS1, 'j'))));
        EXPECT_EQ(stopAxis(stack).ret.type, CmdRetType_::Timeout) << "counted as taken on the read's reply";
        EXPECT_EQ(rig.fake->countFrames(":K1"), 3);
    }
}

// A read's reply that comes after its exchange gave up (one send, its wait
// ended) and before the next exchange: nobody's, the next read takes its
// own.
TEST(LinkStops, AReplyThatCameBetweenTwoExchangesIsNobodys)
{
    constexpr unsigned kWaitMs = 300;
    for (const auto& link : kByteStreams) {
        SCOPED_TRACE(link.name);
        TransportRig rig(link.transport, kWaitMs);
        auto reads = std::make_shared<std::atomic<int>>(0);
        rig.fake->setHandler([reads](const std::string& f) {
            if (f != ":j1")
                return FakeReply();
            const int n = ++*reads;
            return n == 1 ? FakeReply(readReply(n), static_cast<int>(kWaitMs) + 100) : FakeReply(readReply(n));
        });
        LinkStack& stack = rig.stack;
        {
            ScopedThreadRetryCount once(0);
            EXPECT_EQ(stack.telk->converse(TelkCmd(AXIS1, 'j')).ret.type, CmdRetType_::Timeout);
        }
        ASSERT_TRUE(pollUntil([&] { return rig.repliesSent() == 1; }));
        const CmdResp<CBytes> r = stack.telk->converse(TelkCmd(AXIS1, 'j'));
        ASSERT_TRUE(r.isOk());
        EXPECT_EQ(r.value().StdString(), readReply(2)) << "the next read took the late reply";
    }
}

// A reply time-out longer than ten seconds (Connect Settings allow up to a
// minute): a command that made way for a stop is answered 10.5 s late, and
// the stop's send is still owed its reply: the stop passes over the
// command's reply and takes its own, sent once.
TEST(LinkStops, ASendStaysOwedItsReplyThroughAWaitLongerThanTenSeconds)
{
    constexpr unsigned kWaitMs = 11000;
    for (const auto& link : kByteStreams) {
        SCOPED_TRACE(link.name);
        TransportRig rig(link.transport, kWaitMs);
        auto settings = std::make_shared<std::atomic<int>>(0);
        rig.fake->setHandler([settings](const std::string& f) {
            if (f == ":G130")
                return FakeReply(std::string("=\r"), ++*settings == 1 ? 10500 : 0);
            if (f == ":K1")
                return FakeReply(std::string("=\r"));
            return FakeReply();
        });
        LinkStack& stack = rig.stack;
        auto command = rig.start([&stack] { return stack.telk->converse(TelkCmd(AXIS1, 'G', CBytes("30"))); });
        ASSERT_TRUE(pollUntil([&] { return rig.fake->countFrames(":G130") == 1; }));
        auto stop = rig.start([&stack] { return stopAxis(stack); });
        EXPECT_TRUE(rig.ended(stop).isOk());
        EXPECT_TRUE(rig.ended(command).isOk());
        EXPECT_EQ(rig.fake->countFrames(":K1"), 1) << "the stop took the command's reply, or passed over its own";
    }
}
