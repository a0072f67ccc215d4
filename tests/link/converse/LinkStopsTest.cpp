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
#include "link/fakes/LinkTestUtil.h"
#include "link/protocol/TelkCmd.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// Every exchange waits up to two seconds for its reply, sent three times.
constexpr unsigned kReplyMs = 2000;

CmdResp<CBytes> stopAxis(LinkStack& stack)
{
    ScopedStopExchange stop;
    return stack.telk->converse(TelkCmd(AXIS1, 'K'));
}

}  // namespace

// The read's first reply comes a second late. Over UDP, where every
// exchange listens on a port of its own, the stop goes out at once and the
// read is sent again after it: the late reply reaches nobody. Over a serial
// line, one byte stream, the stop goes out only once the read's wait has
// ended (a reply that is only slow would be taken for the stop's), and the
// read keeps its late reply.
TEST(LinkStops, AStopDuringAReadsWaitGoesOutAndEachTakesOnlyItsOwnReply)
{
    for (const bool serial : {false, true}) {
        SCOPED_TRACE(serial ? "serial" : "UDP");
        auto settings = makeSettings(kReplyMs, 2);
        std::unique_ptr<FakePtyController> pty;
        std::unique_ptr<FakeUdpController> udp;
        FakeMotorController* fake = nullptr;
        if (serial) {
            pty = std::make_unique<FakePtyController>();
            fake = pty.get();
        } else {
            udp = std::make_unique<FakeUdpController>();
            fake = udp.get();
        }
        auto reads = std::make_shared<std::atomic<int>>(0);
        fake->setHandler([reads](const std::string& f) {
            if (f == ":j1")
                return ++*reads == 1 ? FakeReply(std::string("=000001\r"), 1000) : FakeReply(std::string("=000002\r"));
            if (f == ":K1")
                return FakeReply(std::string("=\r"));
            return FakeReply();
        });
        LinkStack stack = serial ? makeSerialStack(*pty, settings) : makeUdpStack(*udp, settings);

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
