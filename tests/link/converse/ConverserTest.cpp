/*
 * Tests the converser layers over ScriptedConverser, a transport that answers from a queue.
 * TelkConverser frames a TelkCmd, finds the reply within what the transport returned, and
 * classifies it as Ok, Nak or Other, passing Timeout and Cancel through. SLConverser wraps a
 * converser: it serialises exchanges across threads, tells listeners of each change in its
 * timed-out state, and logs exchanges when switched on. ConverserTimeoutForwarder mirrors the
 * timed-out state of whichever SLConverser it is set to. Each test builds its own chain, so the
 * tests share no state.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include "link/converse/ConverserTimeoutForwarder.h"
#include "link/fakes/LinkTestUtil.h"
#include "link/converse/SLConverser.h"
#include "link/converse/TelkConverser.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// A transport converser that answers from a script; a Timeout emits
// converseTimeout() as the real ones do.
class ScriptedConverser : public IConverser {
public:
    // script is used front first, one entry per exchange; frames records every frame sent, in
    // order.
    std::deque<CmdResp<CBytes>> script;
    std::vector<CBytes> frames;
    CmdResp<CBytes> converse(const CBytes& frame) override
    {
        frames.push_back(frame);
        // An empty script answers Timeout, which lets a test cause time-outs without scripting
        // them.
        CmdResp<CBytes> r = script.empty() ? CmdResp<CBytes>(CmdRetType_::Timeout) : script.front();
        if (!script.empty())
            script.pop_front();
        // converseTimeout fires for scripted and empty-script Timeouts alike, so the signal counts
        // seen by SLConverser match the Timeout results.
        if (r.ret.type == CmdRetType_::Timeout)
            emit converseTimeout();
        return r;
    }
};

CmdResp<CBytes> okBytes(const char* s) { return CmdResp<CBytes>::ok(CBytes(s)); }

}  // namespace

TEST(TelkConverser, ClassifiesReplies)
{
    struct Case { const char* raw; CmdRetType_::E type; const char* value; };
    // The reply is taken from its '=' or '!' onward, and leading bytes are dropped ("xx=123456\r"
    // gives "=123456\r"); without a closing carriage return the result is Other but still keeps
    // the trimmed bytes, so "zz=" gives "=".
    const Case cases[] = {
        {"=123456\r", CmdRetType_::Ok, "=123456\r"},
        {"xx=123456\r", CmdRetType_::Ok, "=123456\r"},
        {"\r=\r", CmdRetType_::Ok, "=\r"},
        {"!0\r", CmdRetType_::Nak, "!0\r"},
        {"ab!3\r", CmdRetType_::Nak, "!3\r"},
        {"ok", CmdRetType_::Other, "ok"},
        {"=123", CmdRetType_::Other, "=123"},
        {"zz=", CmdRetType_::Other, "="},
        {"!0", CmdRetType_::Other, "!0"},
        {"", CmdRetType_::Other, ""},
    };
    for (const auto& c : cases) {
        auto t = std::make_shared<ScriptedConverser>();
        t->script.push_back(okBytes(c.raw));
        TelkConverser conv(t);
        const CmdResp<CBytes> r = conv.converse(TelkCmd(AXIS1, 'e'));
        EXPECT_EQ(r.ret.type, c.type) << c.raw;
        ASSERT_TRUE(r.valid) << c.raw;
        EXPECT_EQ(r.value().StdString(), c.value) << c.raw;
        // TelkCmd(AXIS1, 'e') is framed as a colon, the command letter, the axis digit and a
        // carriage return.
        EXPECT_EQ(t->frames.at(0).StdString(), ":e1\r");
    }
}

TEST(TelkConverser, PassesTransportFailuresAndLogsRefusals)
{
    for (CmdRetType_::E type : {CmdRetType_::Timeout, CmdRetType_::Cancel}) {
        auto t = std::make_shared<ScriptedConverser>();
        t->script.push_back(CmdResp<CBytes>(type));
        // Timeout and Cancel from the transport come back unchanged and carry no value.
        const CmdResp<CBytes> r = TelkConverser(t).converse(CBytes(":e1\r"));
        EXPECT_EQ(r.ret.type, type);
        EXPECT_FALSE(r.valid);
    }
    LogCapture log;
    auto t = std::make_shared<ScriptedConverser>();
    t->script.push_back(okBytes("!2\r"));
    TelkConverser(t).converse(CBytes(":G130\r"));
    // A Nak is logged with both frames escaped, the carriage return shown as \r.
    EXPECT_TRUE(log.contains("Conv error resp: Cmd=6 [:G130\\r] Resp=3 [!2\\r]"));
}

TEST(TelkConverser, DecodesNumbers)
{
    struct Case { CmdResp<CBytes> raw; bool x32; CmdRetType_::E type; int value; };
    // Plain reads decode six hex digits with the least significant byte first: "563412" gives
    // 0x123456, and five digits give Other. X32 reads take eight digits as a signed 32-bit value,
    // so "FFFFFFFE" gives -2, and six digits give Other.
    const Case cases[] = {
        {okBytes("=563412\r"), false, CmdRetType_::Ok, 0x123456},
        {okBytes("=56341\r"), false, CmdRetType_::Other, 0},
        {okBytes("!1\r"), false, CmdRetType_::Nak, 0},
        {CmdResp<CBytes>(CmdRetType_::Timeout), false, CmdRetType_::Timeout, 0},
        {okBytes("=FFFFFFFE\r"), true, CmdRetType_::Ok, -2},
        {okBytes("=563412\r"), true, CmdRetType_::Other, 0},
    };
    for (const auto& c : cases) {
        auto t = std::make_shared<ScriptedConverser>();
        t->script.push_back(c.raw);
        TelkConverser conv(t);
        const CmdResp<int> r = c.x32 ? conv.converseReadX32Int(TelkCmd::xRead(AXIS1, 2))
                                     : conv.converseReadInt(TelkCmd(AXIS1, 'a'));
        EXPECT_EQ(r.ret.type, c.type);
        // A value is present only for Ok results.
        EXPECT_EQ(r.valid, c.type == CmdRetType_::Ok);
        if (r.valid) {
            EXPECT_EQ(r.value(), c.value);
        }
    }
}

TEST(SLConverser, TimeoutStateChangesAreReportedOncePerChange)
{
    auto t = std::make_shared<ScriptedConverser>();
    // Timeout, Timeout, Ok, Ok, Timeout: listeners hear only the transitions, true then false then
    // true, while converseTimeout fires once for each of the three Timeouts.
    t->script = {CmdResp<CBytes>(CmdRetType_::Timeout), CmdResp<CBytes>(CmdRetType_::Timeout), okBytes("=\r"),
                 okBytes("=\r"), CmdResp<CBytes>(CmdRetType_::Timeout)};
    SLConverser sl(t);
    std::vector<bool> states;
    sl.timedoutListeners.append([&](bool s) { states.push_back(s); });
    QSignalSpy timeouts(&sl, &IConverser::converseTimeout);

    EXPECT_FALSE(sl.timedout());
    for (int i = 0; i < 5; ++i)
        sl.converse(CBytes(":e1\r"));
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(sl.timedout());
    EXPECT_EQ(timeouts.count(), 3);
}

TEST(SLConverser, LogsExchangesOnlyWhenSwitchedOn)
{
    auto t = std::make_shared<ScriptedConverser>();
    t->script = {okBytes("=032710\r"), okBytes("=032710\r"), CmdResp<CBytes>(CmdRetType_::Timeout)};
    SLConverser sl(t);
    LogCapture log;
    sl.converse(CBytes(":e1\r"));
    // Logging is off by default, so the first exchange leaves no TelkConv line.
    EXPECT_FALSE(log.contains("TelkConv:"));
    sl.setLoggingEnabled(true);
    sl.converse(CBytes(":e1\r"));
    sl.converse(CBytes(":e2\r"));
    EXPECT_TRUE(log.contains("TelkConv: Cmd=[:e1\\r] <Successful> Resp=[=032710\\r]"));
    // A Timeout is logged as a communication error with an empty response.
    EXPECT_TRUE(log.contains("TelkConv: Cmd=[:e2\\r] <Communication error> Resp=[]"));
}

// Exchanges from several threads never overlap on the wrapped converser.
TEST(SLConverser, SerialisesExchanges)
{
    class Overlap : public IConverser {
    public:
        std::atomic<int> inside{0};
        std::atomic<int> maxInside{0};
        CmdResp<CBytes> converse(const CBytes&) override
        {
            // inside counts the exchanges in flight; the compare-exchange loop raises maxInside to
            // the highest count seen, and the 1 ms sleep widens the window in which an overlap
            // could show.
            const int n = ++inside;
            int m = maxInside.load();
            while (n > m && !maxInside.compare_exchange_weak(m, n)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --inside;
            return CmdResp<CBytes>::ok(CBytes("=\r"));
        }
    };
    auto inner = std::make_shared<Overlap>();
    SLConverser sl(inner);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            for (int k = 0; k < 10; ++k)
                sl.converse(CBytes(":f1\r"));
        });
    for (auto& th : threads)
        th.join();
    // Forty exchanges from four threads never had more than one inside the wrapped converser at a
    // time.
    EXPECT_EQ(inner->maxInside.load(), 1);
}

TEST(ConverserTimeoutForwarder, FollowsTheCurrentSourceOnly)
{
    auto t1 = std::make_shared<ScriptedConverser>();
    auto sl1 = std::make_shared<SLConverser>(t1);
    auto t2 = std::make_shared<ScriptedConverser>();
    auto sl2 = std::make_shared<SLConverser>(t2);

    ConverserTimeoutForwarder fwd;
    QSignalSpy changed(&fwd, &ConverserTimeoutForwarder::timedoutChanged_q);
    EXPECT_FALSE(fwd.timedout());

    // Setting a source announces a change at once, even though the state is still false.
    fwd.set(sl1);
    EXPECT_EQ(changed.count(), 1);
    sl1->converse(CBytes(":e1\r"));  // script empty: Timeout
    EXPECT_TRUE(fwd.timedout());
    EXPECT_EQ(changed.count(), 2);

    // Switching to sl2 stops following sl1 and reports sl2's state, false, as a change.
    fwd.set(sl2);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(fwd.timedout());
    t1->script.push_back(okBytes("=\r"));
    sl1->converse(CBytes(":e1\r"));  // the old link no longer notifies
    EXPECT_EQ(changed.count(), 3);

    // A null source reads as not timed out, and setting it is announced too.
    fwd.set(nullptr);
    EXPECT_FALSE(fwd.timedout());
    EXPECT_EQ(changed.count(), 4);
}

TEST(ConverserTimeoutForwarder, SourceOutlivingTheForwarderIsHarmless)
{
    auto t = std::make_shared<ScriptedConverser>();
    auto sl = std::make_shared<SLConverser>(t);
    {
        ConverserTimeoutForwarder fwd;
        fwd.set(sl);
    }
    EXPECT_EQ(sl->converse(CBytes(":e1\r")).ret.type, CmdRetType_::Timeout);
    // Destroying the forwarder removes its listener from the source, so the source's later Timeout
    // finds no listener to call.
    EXPECT_TRUE(sl->timedoutListeners.empty());
}
