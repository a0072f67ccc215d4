// The controller watch on its own, over a device whose status reads the test
// scripts: who hears of a lost controller, and how soon a silent one is
// found while the link, set to resend for as long as it allows, is still
// waiting for a reply.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "common/OnThreads.h"
#include "common/ThreadsGone.h"
#include "common/WaitUntil.h"
#include "core/threads/NullCancellable.h"
#include "core/threads/TCCancellable.h"
#include "link/connect/ConnectionSettings.h"
#include "link/fakes/ScriptedTelkDevice.h"
#include "mount/connect/ControllerWatch.h"

using namespace Telk;
using Telk::Test::pollUntil;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Silence, quiet and retry: quick to notice.
const ControllerWatch::Timing kQuick{milliseconds(400), milliseconds(100), milliseconds(50)};

// One exchange with a silent controller over a link set to the longest read
// time-out and the most resends the connection settings take: it waits for
// a reply that never comes, looking at the calling thread's token between
// short waits as the link does, and gives up only when that is cancelled.
CmdRet silentExchange(ICancellable& threadToken)
{
    const auto longest = milliseconds(ConnectionSettings::kMaxReadTimeoutMs) * (ConnectionSettings::kMaxRetryCount + 1);
    for (const auto end = Clock::now() + longest; Clock::now() < end;) {
        if (threadToken.isCancelled())
            return CmdRetType_::Cancel;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return CmdRetType_::Timeout;
}

}  // namespace

// A listener that throws, whatever it throws, keeps none of the others from
// hearing of the loss, and the watch's thread survives it.
TEST(ControllerWatch, EveryListenerHearsTheLossWhateverAnotherThrows)
{
    struct Case {
        const char* what;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"a standard exception", [] { throw std::runtime_error("listener failed"); }},
        {"anything else", [] { throw 42; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Its status reads are never answered.
        auto device = std::make_shared<Telk::Test::ScriptedTelkDevice>();
        auto watch = std::make_shared<ControllerWatch>(device, kQuick);
        auto heard = std::make_shared<std::atomic<int>>(0);
        watch->lossListeners.append([fail = c.fail](ControllerWatch::Loss) { fail(); });
        watch->lossListeners.append([heard](ControllerWatch::Loss loss) {
            if (loss == ControllerWatch::Loss::NotAnswering)
                ++*heard;
        });
        watch->start();
        EXPECT_TRUE(pollUntil([&] { return heard->load() == 1; }));
        watch->stop();
    }
}

// The watch's own status read and a mount's exchange both wait on a silent
// controller, each for the hundred minutes the slowest link settings allow.
// The controller is found silent within a tick of the silence, neither wait
// holding that back; both then end at their next look without asking
// again, the mount's exchange failing for want of answers; nothing later
// is sent.
TEST(ControllerWatch, ALinkThatResendsForHoursHoldsBackNeitherTheFindingNorTheEnd)
{
    const auto tokens = std::make_shared<TCCancellable>(std::make_shared<NullCancellable>());
    auto device = std::make_shared<Telk::Test::ScriptedTelkDevice>();
    auto statusReads = std::make_shared<std::atomic<int>>(0);
    auto statusReadsEnded = std::make_shared<std::atomic<int>>(0);
    device->onAxisStatus = [tokens, statusReads, statusReadsEnded](AXISID) {
        ++*statusReads;
        const CmdRet r = silentExchange(*tokens);
        ++*statusReadsEnded;
        return r;
    };
    const ControllerWatch::Timing timing = kQuick;
    auto watch = std::make_shared<ControllerWatch>(device, timing, tokens, tokens);
    auto found = std::make_shared<std::promise<Clock::time_point>>();
    watch->lossListeners.append([found](ControllerWatch::Loss) { found->set_value(Clock::now()); });
    const Clock::time_point lastAnswer = Clock::now();
    watch->start();

    // A Go-To's exchange, sent a moment after the controller fell silent.
    std::future<CmdRet> exchange = Telk::Test::onItsOwnThread([watch, tokens] {
        const CmdRet allowed = watch->beforeExchange();
        if (!allowed.ok())
            return allowed;
        ControllerWatch::Exchange asked(*watch);
        return asked.end(silentExchange(*tokens));
    });

    std::future<Clock::time_point> told = found->get_future();
    ASSERT_EQ(told.wait_for(Telk::Test::kWaitBound), std::future_status::ready);
    const auto toMessage = told.get() - lastAnswer;
    EXPECT_GE(toMessage, timing.silence);
    // The watch's clock looks every tenth of a second; the rest is the
    // scheduler's, however loaded the machine.
    EXPECT_LT(toMessage, timing.silence + std::chrono::seconds(5));

    ASSERT_EQ(exchange.wait_for(Telk::Test::kWaitBound), std::future_status::ready);
    EXPECT_EQ(exchange.get(), CmdRet(CmdRetType_::Timeout));
    EXPECT_TRUE(pollUntil([&] { return statusReadsEnded->load() == statusReads->load(); }));
    const int reads = statusReads->load();
    EXPECT_GE(reads, 1);
    EXPECT_EQ(watch->beforeExchange(), CmdRet(CmdRetType_::Timeout));
    EXPECT_EQ(statusReads->load(), reads);
    EXPECT_FALSE(tokens->isCancelled());
    watch->stop();
}

// The end waits for the watch's threads: once stopAndWait returns, its clock
// and its status reader, which was waiting on a silent controller, have
// ended and let go of the watch and of the device they read through.
TEST(ControllerWatch, StopAndWaitReturnsOnlyOnceItsThreadsAreGone)
{
    const auto tokens = std::make_shared<TCCancellable>(std::make_shared<NullCancellable>());
    auto device = std::make_shared<Telk::Test::ScriptedTelkDevice>();
    Telk::Test::ThreadsGone gone;
    auto statusReads = std::make_shared<std::atomic<int>>(0);
    device->onAxisStatus = [tokens, statusReads, &gone](AXISID) {
        gone.noteThisThread();
        ++*statusReads;
        return silentExchange(*tokens);
    };
    auto watch = std::make_shared<ControllerWatch>(device, kQuick, tokens, tokens);
    watch->start();
    ASSERT_TRUE(pollUntil([&] { return statusReads->load() >= 1; }));

    EXPECT_TRUE(watch->stopAndWait(Clock::now() + Telk::Test::kWaitBound));
    EXPECT_EQ(gone.running(), 0) << "the status reader was still running";
    EXPECT_EQ(watch.use_count(), 1) << "a thread of the watch still held it";
}

// The link's line hangs up, after the watch started or while the connect
// still sets the axes up: the controller is found not answering at once
// (the silence that would find it is ten minutes away), the listeners hear
// it, and the next exchange fails at once.
TEST(ControllerWatch, ALineThatHungUpIsFoundAtOnceWhenTheWatchStartedOrAsItStarts)
{
    const ControllerWatch::Timing slow{std::chrono::minutes(10), std::chrono::minutes(10), milliseconds(50)};
    for (const bool beforeStart : {false, true}) {
        SCOPED_TRACE(beforeStart ? "told before the start" : "told after the start");
        auto device = std::make_shared<Telk::Test::ScriptedTelkDevice>();
        auto watch = std::make_shared<ControllerWatch>(device, slow);
        auto heard = std::make_shared<std::atomic<int>>(0);
        watch->lossListeners.append([heard](ControllerWatch::Loss loss) {
            if (loss == ControllerWatch::Loss::NotAnswering)
                ++*heard;
        });
        if (beforeStart) {
            watch->lineHungUp();
            EXPECT_FALSE(watch->loss().hasValue()) << "found before the connect's exchanges were done";
            watch->start();
        } else {
            watch->start();
            watch->lineHungUp();
        }
        EXPECT_TRUE(pollUntil([&] { return heard->load() == 1; }));
        EXPECT_EQ(watch->beforeExchange(), CmdRet(CmdRetType_::Timeout));
        watch->stop();
    }
}
