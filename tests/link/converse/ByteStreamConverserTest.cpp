// Replies on a link that is one byte stream (a serial line, Bluetooth LE),
// over the real transports to the fake controller: what one exchange left
// on the line, or an exchange that gave up, never answers the next one.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/WaitUntil.h"
#include "core/threads/ControlledCancellable.h"
#include "link/converse/ScopedStopExchange.h"
#include "link/fakes/TransportRig.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

constexpr unsigned kWaitMs = 300;

std::string readReply(int n) { return "=00000" + std::to_string(n) + "\r"; }

// Answers each frame by its script, send after send (nothing: silent);
// past its script a read ("j") with its number, a stop bare.
class ScriptedReplies {
public:
    explicit ScriptedReplies(std::map<std::string, std::vector<std::optional<std::string>>> script)
        : script_(std::move(script))
    {
    }
    FakeReply operator()(const std::string& frame)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const int n = ++sends_[frame];
        const auto& scripted = script_[frame];
        if (n <= static_cast<int>(scripted.size()))
            return FakeReply(scripted[n - 1]);
        return FakeReply(frame == ":j1" ? readReply(n) : std::string("=\r"));
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::vector<std::optional<std::string>>> script_;
    std::map<std::string, int> sends_;
};

// One exchange and what it must end with: its outcome, the reply it takes
// when Ok, and how often its frame went out.
struct Step {
    std::string frame;
    bool stop;
    CmdRetType_::E type;
    std::string reply;
    int sends;
};

Step read(CmdRetType_::E type, const std::string& reply, int sends = 1) { return {":j1", false, type, reply, sends}; }
Step stop(const std::string& frame, CmdRetType_::E type, int sends) { return {frame, true, type, "=\r", sends}; }

CmdResp<CBytes> exchange(LinkStack& stack, const Step& step)
{
    std::optional<ScopedStopExchange> asStop;
    if (step.stop)
        asStop.emplace();
    return stack.telk->converse(CBytes(step.frame + "\r"));
}

// The calling thread's own token while this lives; the thread's slot is
// shared by every TCCancellable, so it is emptied again whatever happens.
class ThreadToken {
public:
    ThreadToken(TCCancellable& threads, std::shared_ptr<ICancellable> token) : threads_(threads)
    {
        threads_.setCancellable(std::move(token));
    }
    ~ThreadToken() { threads_.setCancellable(nullptr); }
    ThreadToken(const ThreadToken&) = delete;
    ThreadToken& operator=(const ThreadToken&) = delete;

private:
    TCCancellable& threads_;
};

class ByteStreamReplies : public testing::TestWithParam<Transport> {};

}  // namespace

// One read of the line (the controller's one write on the serial line, one
// Bluetooth LE notification) carrying two whole replies: a reply doubled,
// or a late reply together with its resend's. The exchange takes the
// first; the second is nobody's: the next exchange takes its own reply or,
// when its own never comes, none. More exchanges follow, each with its own.
TEST_P(ByteStreamReplies, TwoWholeRepliesInOneReadTheSecondIsNeverTheNextExchanges)
{
    using T = CmdRetType_::E;
    const struct {
        const char* what;
        std::map<std::string, std::vector<std::optional<std::string>>> script;
        std::vector<Step> steps;
    } cases[] = {
        {"a read's reply doubled",
         {{":j1", {readReply(1) + readReply(1)}}},
         {read(T::Ok, readReply(1)), read(T::Ok, readReply(2)), read(T::Ok, readReply(3)), stop(":K1", T::Ok, 1)}},
        {"a read's late reply with its resend's",
         {{":j1", {std::nullopt, readReply(1) + readReply(2)}}},
         {read(T::Ok, readReply(1), 2), read(T::Ok, readReply(3)), read(T::Ok, readReply(4)), stop(":K1", T::Ok, 1)}},
        {"a stop's reply doubled, the next stop's frames lost",
         {{":K1", {std::string("=\r=\r")}}, {":K2", {std::nullopt, std::nullopt, std::nullopt}}},
         {stop(":K1", T::Ok, 1), stop(":K2", T::Timeout, 3), read(T::Ok, readReply(1)), read(T::Ok, readReply(2))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TransportRig rig(GetParam(), kWaitMs);
        auto replies = std::make_shared<ScriptedReplies>(c.script);
        rig.fake->setHandler([replies](const std::string& frame) { return (*replies)(frame); });
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE(testing::Message() << "exchange " << i + 1 << " " << step.frame);
            rig.fake->clearFrames();
            const CmdResp<CBytes> r = exchange(rig.stack, step);
            EXPECT_EQ(r.ret.type, step.type) << CmdRetTypeString(r.ret.type);
            if (step.type == T::Ok && r.isOk()) {
                EXPECT_EQ(r.value().StdString(), step.reply);
            }
            EXPECT_EQ(rig.fake->countFrames(step.frame), step.sends);
        }
    }
}

// A read cancelled in its wait (its thread's token), its reply coming
// late: the next read on that thread, whether the late reply waits on the
// line as it starts or comes during its wait, sends its own frame and
// takes its own reply, and so does the one after it. The next read gets
// the fallback token of the link, as a task's thread gets its next task's.
TEST_P(ByteStreamReplies, AReadAfterOneCancelledInItsWaitSendsItsFrameAndTakesItsOwnReply)
{
    const struct {
        const char* what;
        bool lateReplyFirst;
    } cases[] = {{"the late reply on the line as the read starts", true},
                 {"the late reply coming in the read's wait", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TransportRig rig(GetParam(), 2000);
        auto reads = std::make_shared<std::atomic<int>>(0);
        auto mine = std::make_shared<ControlledCancellable>();
        // The first read is cancelled as its frame arrives: it is in its
        // wait then, and its reply, a second late, cannot have come. The
        // controller answers in order, so every later reply comes after it.
        rig.fake->setHandler([reads, mine](const std::string& f) {
            if (f != ":j1")
                return FakeReply();
            const int n = ++*reads;
            if (n == 1)
                mine->cancel();
            return FakeReply(readReply(n), n == 1 ? 1000 : 0);
        });
        LinkStack& stack = rig.stack;

        FakeMotorController* fake = rig.fake;
        CmdResp<CBytes> cancelled(CmdRetType_::Other);
        {
            ThreadToken own(*rig.threads, mine);
            cancelled = stack.telk->converse(TelkCmd(AXIS1, 'j'));
        }
        ASSERT_EQ(cancelled.ret.type, CmdRetType_::Cancel);
        ASSERT_EQ(fake->countFrames(":j1"), 1);
        if (c.lateReplyFirst) {
            ASSERT_TRUE(pollUntil([&] { return rig.repliesSent() == 1; }));
        }

        for (int n = 2; n <= 3; ++n) {
            const CmdResp<CBytes> r = stack.telk->converse(TelkCmd(AXIS1, 'j'));
            ASSERT_TRUE(r.isOk()) << "read " << n << ": " << CmdRetTypeString(r.ret.type);
            EXPECT_EQ(r.value().StdString(), readReply(n)) << "read " << n << " took another's reply";
            EXPECT_EQ(fake->countFrames(":j1"), n) << "read " << n << " did not send its frame";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ByteStreams, ByteStreamReplies, testing::Values(Transport::Serial, Transport::Bluetooth),
                         [](const testing::TestParamInfo<Transport>& info) { return transportName(info.param); });
