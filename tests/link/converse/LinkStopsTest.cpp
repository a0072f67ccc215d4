// A stop asked while another exchange is under way on the link, over the
// real UDP and serial transports to the fake controller: the stop never
// waits behind a read, and the link keeps what it guarantees: each
// exchange takes only its own reply, and a frame that may go out only once
// (it would move an axis twice) is never sent again for the stop's sake.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "common/WaitUntil.h"
#include "link/converse/ScopedStopExchange.h"
#include "link/converse/ThreadRetryCount.h"
#include "link/ble/BLETelkConverser.h"
#include "link/fakes/FakeBleStreamController.h"
#include "link/fakes/LinkTestUtil.h"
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

// The fake controller over UDP, on a serial line (a pseudo-terminal) or
// behind the Bluetooth LE transport, and the link's stack over it. Every
// exchange waits `replyMs` for its reply and is sent three times in all.
enum class Transport { Udp, Serial, Bluetooth };

struct TransportRig {
    TransportRig(Transport transport, unsigned replyMs)
    {
        auto settings = makeSettings(replyMs, 2);
        switch (transport) {
        case Transport::Udp:
            udp = std::make_unique<FakeUdpController>();
            fake = udp.get();
            stack = makeUdpStack(*udp, settings);
            break;
        case Transport::Serial:
            pty = std::make_unique<FakePtyController>();
            fake = pty.get();
            stack = makeSerialStack(*pty, settings);
            break;
        case Transport::Bluetooth:
            ble = std::make_shared<FakeBleStreamController>(std::chrono::milliseconds(replyMs));
            fake = ble.get();
            stack = stackOver(std::make_shared<BLETelkConverser>(ble, settings, std::make_shared<NullCancellable>()));
            break;
        }
    }
    std::unique_ptr<FakeUdpController> udp;
    std::unique_ptr<FakePtyController> pty;
    std::shared_ptr<FakeBleStreamController> ble;
    FakeMotorController* fake = nullptr;
    LinkStack stack;
};

}  // namespace

// The read's first reply comes a second late. Over UDP, where every
// exchange listens on a port of its own, the stop goes out at once and the
// read is sent again after it: the late reply reaches nobody. Over a serial
// line, one byte stream, the stop goes out only once the read's wait has
// ended (the stop would have to pass over a reply that is only slow), and
// the read keeps its late reply.
TEST(LinkStops, AStopDuringAReadsWaitGoesOutAndEachTakesOnlyItsOwnReply)
{
    for (const bool serial : {false, true}) {
        SCOPED_TRACE(serial ? "serial" : "UDP");
        TransportRig link(serial ? Transport::Serial : Transport::Udp, kReplyMs);
        FakeMotorController* fake = link.fake;
        LinkStack& stack = link.stack;
        auto reads = std::make_shared<std::atomic<int>>(0);
        fake->setHandler([reads](const std::string& f) {
            if (f == ":j1")
                return ++*reads == 1 ? FakeReply(std::string("=000001\r"), 1000) : FakeReply(std::string("=000002\r"));
            if (f == ":K1")
                return FakeReply(std::string("=\r"));
            return FakeReply();
        });

        auto read = std::async(std::launch::async, [&stack] { return stack.telk->converse(TelkCmd(AXIS1, 'j')); });
        ASSERT_TRUE(pollUntil([&] { return fake->countFrames(":j1") == 1; }));
        const CmdResp<CBytes> stopped = stopAxis(stack);
        const CmdResp<CBytes> r = read.get();

        ASSERT_TRUE(stopped.isOk());
        EXPECT_EQ(stopped.value().StdString(), "=\r") << "the stop took the read's reply";
        ASSERT_TRUE(r.isOk());
        EXPECT_EQ(r.value().StdString(), serial ? "=000001\r" : "=000002\r");
        const std::vector<std::string> sent =
            serial ? std::vector<std::string>{":j1", ":K1"} : std::vector<std::string>{":j1", ":K1", ":j1"};
        EXPECT_EQ(fake->frames(), sent);
    }
}

// A start that may go out only once (a relative move's "J") waits for its
// reply whatever stop asks for the link: the stop follows it, and the start
// is not sent again.
TEST(LinkStops, AFrameThatMayGoOutOnlyOnceNeverMakesWay)
{
    auto settings = makeSettings(kReplyMs, 2);
    FakeUdpController fake;
    fake.setHandler([](const std::string& f) {
        if (f == ":J1")
            return FakeReply(std::string("=\r"), 1000);
        if (f == ":K1")
            return FakeReply(std::string("=\r"));
        return FakeReply();
    });
    LinkStack stack = makeUdpStack(fake, settings);
    auto started = std::async(std::launch::async, [&stack] {
        ScopedThreadRetryCount once(0);
        return stack.telk->converse(TelkCmd(AXIS1, 'J'));
    });
    ASSERT_TRUE(pollUntil([&] { return fake.countFrames(":J1") == 1; }));
    EXPECT_TRUE(stopAxis(stack).isOk());
    EXPECT_TRUE(started.get().isOk());
    EXPECT_EQ(fake.frames(), (std::vector<std::string>{":J1", ":K1"}));
}

namespace {

// A serial line or Bluetooth LE: one stream carries every reply, in the
// order of the frames.
const struct {
    const char* name;
    Transport transport;
} kByteStreams[] = {{"serial", Transport::Serial}, {"Bluetooth LE", Transport::Bluetooth}};

}  // namespace

// A read unanswered past its wait, its reply coming 100 ms after the wait
// ended, and a stop asked meanwhile, over a serial line and over Bluetooth
// LE, where a reply carries no mark of its frame: the stop goes out before
// the read is sent again, passes over the read's late reply, and counts
// only a reply of its own. With its own first frame lost it is sent again
// until one comes; with every one lost it is not counted as taken. The
// read, sent again after the stop, takes its own reply.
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
                    return ++*reads == 1 ? FakeReply(std::string("=000001\r"), static_cast<int>(kWaitMs) + 100)
                                         : FakeReply(std::string("=000002\r"));
                }
                // The stop's reply comes after the read's, as the
                // controller answers in order.
                if (f == ":K1")
                    return ++*stops <= lost ? FakeReply() : FakeReply(std::string("=\r"), 200);
                return FakeReply();
            });
            LinkStack& stack = rig.stack;
            auto read = std::async(std::launch::async, [&stack] { return stack.telk->converse(TelkCmd(AXIS1, 'j')); });
            ASSERT_TRUE(pollUntil([&] { return rig.fake->countFrames(":j1") == 1; }));
            const CmdResp<CBytes> stopped = stopAxis(stack);
            const CmdResp<CBytes> r = read.get();

            const std::vector<std::string> frames = rig.fake->frames();
            ASSERT_GE(frames.size(), 2u);
            EXPECT_EQ(frames[1], ":K1") << "the read was sent again before the stop";
            EXPECT_EQ(rig.fake->countFrames(":K1"), c.stopsSent);
            if (c.taken) {
                ASSERT_TRUE(stopped.isOk());
                EXPECT_EQ(stopped.value().StdString(), "=\r") << "the stop took the read's reply";
            } else {
                EXPECT_EQ(stopped.ret.type, CmdRetType_::Timeout) << "a stop the controller never got counted as taken";
            }
            ASSERT_TRUE(r.isOk());
            EXPECT_EQ(r.value().StdString(), "=000002\r");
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
    for (const bool serial : {false, true}) {
        SCOPED_TRACE(serial ? "serial" : "UDP");
        TransportRig link(serial ? Transport::Serial : Transport::Udp, kWaitMs);
        FakeMotorController* fake = link.fake;
        LinkStack& stack = link.stack;
        fake->setMode(FakeMotorController::Mode::Silent);

        auto read = std::async(std::launch::async, [&stack] { return stack.telk->converse(TelkCmd(AXIS1, 'j')); });
        ASSERT_TRUE(pollUntil([&] { return fake->countFrames(":j1") == 1; }));
        auto first = std::async(std::launch::async, [&stack] { return stopAxis(stack); });
        ASSERT_TRUE(pollUntil([&] { return fake->countFrames(":K1") == 1; }));
        auto second = std::async(std::launch::async, [&stack] { return stopAxis(stack, AXIS2); });
        EXPECT_EQ(first.get().ret.type, CmdRetType_::Timeout);
        EXPECT_EQ(second.get().ret.type, CmdRetType_::Timeout);
        EXPECT_EQ(read.get().ret.type, CmdRetType_::Timeout);
        EXPECT_EQ(fake->frames(), (std::vector<std::string>{":j1", ":K1", ":K2", ":K1", ":K2", ":K1", ":K2", ":j1",
                                                             ":j1", ":j1"}));
    }
}
