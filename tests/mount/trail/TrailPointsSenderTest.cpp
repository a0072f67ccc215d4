#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "common/LogCapture.h"
#include "link/emulator/EmulatorMountAxis.h"
#include "link/fakes/FakePerMountDataBasic.h"
#include "mount/fakes/FakeTelkMCommand.h"
#include "mount/fakes/VirtualTCCancellable.h"
#include "mount/trail/TrailPointsSender_Absolute.h"
#include "mount/trail/TrailPointsSender_Emulator.h"

using namespace Telk;
using namespace Telk::MountTest;

namespace {

using Ret = CmdRetType_::E;
using Fake = FakeTelkMCommand;

// A list of n points from axis (1.0, 0.5) on, 0.01 rad per point on axis 1,
// the first stored one due at startMs.
TrailPoints line(std::uint32_t n, std::uint32_t intervalUs, long long startMs, bool useAbsSpeed = false)
{
    TrailPoints t;
    t.useAbsSpeed = useAbsSpeed;
    t.intervalUs = intervalUs;
    t.firstIndex = 100;
    t.startUnixMs = startMs;
    for (std::uint32_t k = 0; k < n; ++k)
        t.points.push_back({1.0 + 0.01 * k, 0.5});
    return t;
}

struct AbsoluteRig {
    AbsoluteRig(std::uint16_t capacity) { mcommand->setTrailBuffer(clock, capacity); }

    CmdRet send(const TrailPoints& list, std::uint32_t startIndex = 0)
    {
        return sender.send(list, startIndex, [this](const TrailPointsProgress& p) { progress.push_back(p); });
    }
    long long at(const Fake::TrailCall& c) const { return c.atMs - startMs; }
    std::vector<long long> sleepsMs() const
    {
        std::vector<long long> out;
        for (const auto& s : cancellable->sleeps())
            out.push_back(static_cast<long long>(s.ms));
        return out;
    }

    // From the nth call of `op` on, every trail command goes unanswered
    // (Timeout): as a silent controller leaves them, or, with
    // `controllerLost`, as the controller watch refuses each at once once
    // it found the controller lost. A sender that asks again without end
    // meets an exception, so that the test fails instead of hanging.
    void unansweredFrom(const std::string& op, int nth, bool controllerLost)
    {
        mcommand->onTrailCommand = [this, op, nth, controllerLost, seen = 0](const std::string& called) mutable {
            if (!unanswered && called == op && ++seen == nth) {
                unanswered = true;
                lost = controllerLost;
                if (onUnanswered)
                    onUnanswered();
            }
            if (!unanswered)
                return;
            if (++unansweredCalls > kAskedWithoutEnd)
                throw std::runtime_error("asked again without end");
            mcommand->queueTrailResults(called, {Ret::Timeout});
        };
    }
    static constexpr int kAskedWithoutEnd = 200;

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    long long startMs = clock->unixMs();
    std::shared_ptr<VirtualTCCancellable> cancellable = std::make_shared<VirtualTCCancellable>(clock);
    std::shared_ptr<Fake> mcommand = std::make_shared<Fake>();
    std::atomic<bool> lost{false};
    TrailPointsSender_Absolute sender{clock, cancellable, mcommand, [this] { return lost.load(); }};
    std::vector<TrailPointsProgress> progress;
    bool unanswered = false;
    int unansweredCalls = 0;
    // Runs as the first exchange goes unanswered.
    std::function<void()> onUnanswered;
};

}  // namespace

// Three places in the buffer, six points a second apart from 1 s on. The
// sender fills the buffer, waits 1.5 intervals per look while it is full,
// and after the last point waits for the controller to work through the
// buffer before it clears it and reports Ok.
TEST(TrailPointsSender_Absolute, WaitsOnAFullBufferAndEndsOnceItDrained)
{
    AbsoluteRig rig(3);
    const TrailPoints list = line(6, 1000000, rig.startMs + 1000, true);  // 3 followed points
    const TrailPoints longList = line(9, 1000000, rig.startMs + 1000);

    ASSERT_EQ(rig.send(longList), CmdRetType_::Ok);
    const auto sent = rig.mcommand->trailCalls(Fake::kSendPoint);
    ASSERT_EQ(sent.size(), 9u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].pointMs - rig.startMs, 1000 + 1000 * static_cast<long long>(i));
        EXPECT_EQ(sent[i].pos, longList.points[i]);
        EXPECT_FALSE(sent[i].speed.hasValue());
        EXPECT_EQ(sent[i].result, Ret::Ok);  // never overfilled
    }
    // Full after three: 1.5 s later the first point is due and gone.
    EXPECT_EQ(rig.at(sent[2]), 0);
    EXPECT_EQ(rig.at(sent[3]), 1500);
    EXPECT_EQ(rig.sleepsMs(), (std::vector<long long>{1500, 1500, 1500, 1500, 3000}));
    // Done only when at most one point is left, then cleared.
    const auto calls = rig.mcommand->trailCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.back().op, Fake::kClear);
    const auto& lastRead = calls[calls.size() - 2];
    EXPECT_EQ(lastRead.op, Fake::kFreeSpace);
    EXPECT_EQ(lastRead.freeSpace, 3);
    EXPECT_EQ(rig.progress.size(), 9u);
    EXPECT_EQ(rig.progress.back(), (TrailPointsProgress{TrailPointsDetailedState_::Tracking, 109}));

    // With speeds: each followed point carries the list's axis rate.
    AbsoluteRig speeds(10);
    ASSERT_EQ(speeds.send(list), CmdRetType_::Ok);
    const auto withSpeed = speeds.mcommand->trailCalls(Fake::kSendPoint);
    ASSERT_EQ(withSpeed.size(), 3u);
    EXPECT_EQ(withSpeed[0].pos, list.points[1]);
    EXPECT_EQ(withSpeed[0].pointMs - speeds.startMs, 2000);
    EXPECT_NEAR(withSpeed[0].speed.value().coord1, 0.01, 1e-12);
    EXPECT_NEAR(withSpeed[0].speed.value().coord2, 0.0, 1e-12);
    EXPECT_EQ(speeds.progress.front().donePoints, 102u);  // lead-in point and point 1 are behind
    // Three points waiting: a wait of three intervals, then one point is
    // left, which is done enough.
    EXPECT_EQ(speeds.sleepsMs(), (std::vector<long long>{3000}));
    const auto reads = speeds.mcommand->trailCalls(Fake::kFreeSpace);
    EXPECT_EQ(reads.back().freeSpace, 9);
    EXPECT_EQ(speeds.mcommand->trailCalls().back().op, Fake::kClear);
}

// Each point is aimed at now plus twice the mean of the last four reply
// latencies: slow replies make the sender skip points it could not place
// in time.
TEST(TrailPointsSender_Absolute, AimsAheadByTheReplyLatency)
{
    AbsoluteRig rig(100);
    rig.mcommand->onTrailCommand = [&](const std::string& op) {
        if (op == Fake::kSendPoint)
            rig.clock->advance(300);
    };
    ASSERT_EQ(rig.send(line(40, 100000, rig.startMs)), CmdRetType_::Ok);
    const auto sent = rig.mcommand->trailCalls(Fake::kSendPoint);
    ASSERT_GE(sent.size(), 3u);
    // 0 at once; then 300 ms later aimed 600 ms ahead: point 9; then 12.
    EXPECT_EQ(sent[0].pointMs - rig.startMs, 0);
    EXPECT_EQ(sent[1].pointMs - rig.startMs, 900);
    EXPECT_EQ(sent[2].pointMs - rig.startMs, 1200);
}

TEST(TrailPointsSender_Absolute, LostRepliesSkipPointsFailuresEndTheSend)
{
    struct Case {
        const char* what;
        const char* op;
        std::vector<Ret> results;
        Ret expected;
        std::size_t pointsSent;  // accepted ones
        std::size_t clears;
    };
    const Case cases[] = {
        {"lost point reply", Fake::kSendPoint, {Ret::Ok, Ret::Timeout}, Ret::Ok, 4, 1},
        {"lost free-space replies", Fake::kFreeSpace, {Ret::Timeout, Ret::Timeout, Ret::Timeout}, Ret::Ok, 5, 1},
        {"refused point", Fake::kSendPoint, {Ret::Ok, Ret::Nak}, Ret::Nak, 1, 0},
        {"refused free-space read", Fake::kFreeSpace, {Ret::Other}, Ret::Other, 0, 0},
        {"refused clear", Fake::kClear, {Ret::Nak}, Ret::Nak, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AbsoluteRig rig(10);
        rig.mcommand->queueTrailResults(c.op, c.results);
        EXPECT_EQ(rig.send(line(5, 1000000, rig.startMs + 1000)).type, c.expected);
        std::size_t accepted = 0;
        for (const auto& s : rig.mcommand->trailCalls(Fake::kSendPoint))
            accepted += s.result == Ret::Ok;
        EXPECT_EQ(accepted, c.pointsSent);
        EXPECT_EQ(rig.mcommand->trailCalls(Fake::kClear).size(), c.clears);
    }

    // The lost point is not sent again: point 1 is skipped.
    AbsoluteRig lost(10);
    lost.mcommand->queueTrailResults(Fake::kSendPoint, {Ret::Ok, Ret::Timeout});
    ASSERT_EQ(lost.send(line(3, 1000000, lost.startMs + 1000)), CmdRetType_::Ok);
    const auto sent = lost.mcommand->trailCalls(Fake::kSendPoint);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].pointMs - lost.startMs, 2000);
    EXPECT_EQ(sent[2].pointMs - lost.startMs, 3000);
    EXPECT_EQ(lost.progress.size(), 2u);

    // A buffer of unknown size is a logic error.
    auto clock = std::make_shared<FakeClock>();
    TrailPointsSender_Absolute unknown(clock, std::make_shared<VirtualTCCancellable>(clock), std::make_shared<Fake>());
    EXPECT_THROW(unknown.send(line(3, 1000000, 0), 0, nullptr), std::logic_error);
}

TEST(TrailPointsSender_Absolute, CancelEndsTheWaitsOnAFullBufferAndTheDrain)
{
    // Two places for three points: the first wait is on the full buffer, the
    // second on the drain.
    for (int atSleep : {1, 2}) {
        SCOPED_TRACE(atSleep);
        AbsoluteRig rig(2);
        rig.cancellable->cancelAtSleep(atSleep);
        EXPECT_EQ(rig.send(line(3, 1000000, rig.startMs + 1000)), CmdRetType_::Cancel);
        EXPECT_TRUE(rig.mcommand->trailCalls(Fake::kClear).empty());
    }
}

// Once the controller is found lost, the watch refuses every exchange at
// once (Timeout) and the loss cancels every task, a moment later (here a
// quarter of a second, longer than the pause before a lost read is made
// again). Wherever the loss meets the sender (a point going out, the look
// at a full buffer, the drain), the refusal is final: nothing more is
// asked, no point is skipped as lost, and the send ends on the cancel
// without clearing the buffer.
TEST(TrailPointsSender_Absolute, ALostControllersRefusalIsFinalAndTheSendEndsOnItsCancel)
{
    struct Case {
        const char* what;
        std::uint16_t capacity;
        const char* op;
        int nth;
    };
    const Case cases[] = {
        {"a point going out", 10, Fake::kSendPoint, 3},
        {"the look at a full buffer", 2, Fake::kFreeSpace, 2},
        {"the drain", 10, Fake::kFreeSpace, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AbsoluteRig rig(c.capacity);
        rig.unansweredFrom(c.op, c.nth, true);
        long long lostAtMs = 0;
        rig.onUnanswered = [&] { lostAtMs = rig.clock->unixMs(); };
        rig.cancellable->onSleep = [&](const VirtualTCCancellable::Sleep& s, int) {
            if (rig.lost && s.atMs >= lostAtMs + 250)
                rig.cancellable->cancel();
        };
        Telk::Test::LogCapture log;
        CmdRet ret;
        EXPECT_NO_THROW(ret = rig.send(line(5, 1000000, rig.startMs + 1000)));
        EXPECT_EQ(ret, CmdRetType_::Cancel);
        EXPECT_EQ(rig.unansweredCalls, 1) << "asked again after the controller was lost";
        EXPECT_TRUE(rig.mcommand->trailCalls(Fake::kClear).empty());
        EXPECT_FALSE(log.contains("lost (no reply), skipped"));
    }
}

// A free-space read whose reply was lost (the controller only silent, not
// found lost) is made again, each time after a pause that a cancel ends:
// at the start and in the drain alike. A lost point goes on to the next
// one without a pause, but a cancel that came meanwhile ends the send
// before another point goes out.
TEST(TrailPointsSender_Absolute, UnansweredExchangesAskAgainOnlyAfterAPauseAndACancelEndsThem)
{
    const long long pause = TrailPointsSender_Absolute::kAskAgainMs;
    struct Case {
        const char* what;
        const char* op;
        int nth;
        bool cancelAsItGoesUnanswered;
        int cancelAtSleep;  // 0: none
        std::size_t freeSpaceReads;
        std::size_t points;
        std::vector<long long> sleepsMs;
    };
    const Case cases[] = {
        {"the first free-space read", Fake::kFreeSpace, 1, false, 3, 3, 0, {pause, pause, pause}},
        // Three points in a buffer of ten: the drain waits three intervals
        // before its second read.
        {"the drain", Fake::kFreeSpace, 3, false, 4, 5, 3, {3000, pause, pause, pause}},
        {"a point, cancelled as it waits", Fake::kSendPoint, 2, true, 0, 1, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AbsoluteRig rig(10);
        rig.unansweredFrom(c.op, c.nth, false);
        if (c.cancelAtSleep > 0)
            rig.cancellable->cancelAtSleep(c.cancelAtSleep);
        if (c.cancelAsItGoesUnanswered)
            rig.onUnanswered = [&rig] { rig.cancellable->cancel(); };
        CmdRet ret;
        EXPECT_NO_THROW(ret = rig.send(line(4, 1000000, rig.startMs + 1000), 1));
        EXPECT_EQ(ret, CmdRetType_::Cancel);
        EXPECT_EQ(rig.mcommand->trailCalls(Fake::kFreeSpace).size(), c.freeSpaceReads);
        EXPECT_EQ(rig.mcommand->trailCalls(Fake::kSendPoint).size(), c.points);
        EXPECT_EQ(rig.sleepsMs(), c.sleepsMs);
        EXPECT_TRUE(rig.mcommand->trailCalls(Fake::kClear).empty());
    }
}

// The sender's own exchanges go without resends, so a lost reply costs one
// point and no delay; the count is its own thread's only and comes back for
// the clear at the end.
TEST(TrailPointsSender_Absolute, SendsWithoutResendsOnItsOwnThreadOnly)
{
    AbsoluteRig rig(10);
    ASSERT_EQ(rig.send(line(4, 1000000, rig.startMs + 1000)), CmdRetType_::Ok);
    for (const auto& c : rig.mcommand->trailCalls()) {
        if (c.op == std::string(Fake::kClear))
            EXPECT_EQ(c.retryCount, -1) << "the clear goes with the user's resends";
        else
            EXPECT_EQ(c.retryCount, 0) << c.op;
    }
    EXPECT_EQ(retryCountForThisThread(3), 3);

    // Also when a send ends by an exception.
    AbsoluteRig throwing(10);
    throwing.mcommand->onTrailCommand = [](const std::string& op) {
        if (op == Fake::kSendPoint)
            throw std::runtime_error("link gone");
    };
    EXPECT_THROW(throwing.send(line(4, 1000000, throwing.startMs + 1000)), std::runtime_error);
    EXPECT_EQ(retryCountForThisThread(3), 3);
}

// The emulator sender places both axes at each point at its time, in the
// position store the mount object shows, pausing 100 ms between points.
TEST(TrailPointsSender_Emulator, MovesTheEmulatedAxesAlongTheTrail)
{
    struct Case {
        std::uint32_t intervalUs;
        std::uint32_t startIndex;
        std::vector<long long> placedAtMs;  // from the clock's start
    };
    const Case cases[] = {
        {250000, 0, {1000, 1250, 1500, 1750, 2000}},
        {50000, 0, {1000, 1100, 1200}},  // a point every 50 ms: every second one
        {250000, 3, {1750, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intervalUs << " us from " << c.startIndex);
        auto clock = std::make_shared<FakeClock>();
        const long long t0 = clock->unixMs();
        auto cancellable = std::make_shared<VirtualTCCancellable>(clock);
        auto positions = std::make_shared<MountAxisTimeContainer>();
        EmulatorMountAxis axes(cancellable, clock, positions, std::make_shared<FakePerMountDataBasic>(1.0),
                               std::make_shared<EmulatorSettings>(nullptr));
        std::vector<std::pair<AxisPositionTime, AxisPositionTime>> shown;
        std::vector<long long> ages;
        positions->changed.append([&] {
            shown.emplace_back(axes.lastAxisPosition(AXIS1), axes.lastAxisPosition(AXIS2));
            ages.push_back(std::max(shown.back().first.ageMs(*clock), shown.back().second.ageMs(*clock)));
        });
        const TrailPoints list = line(5, c.intervalUs, t0 + 1000);
        std::vector<unsigned> done;
        TrailPointsSender_Emulator sender(clock, cancellable, positions);
        ASSERT_EQ(sender.send(list, c.startIndex, [&](const TrailPointsProgress& p) { done.push_back(p.donePoints); }),
                  CmdRetType_::Ok);
        ASSERT_EQ(shown.size(), c.placedAtMs.size());
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const long long at = c.placedAtMs[k];
            const auto index = static_cast<std::size_t>((at - 1000) * 1000 / c.intervalUs);
            EXPECT_EQ(shown[k].first.timeMs - t0, at);
            EXPECT_EQ(shown[k].first.position, list.points[index].coord1);
            EXPECT_EQ(shown[k].second.position, list.points[index].coord2);
            EXPECT_EQ(done[k], 100 + index + 1);
            // A reading of the moment it is placed, as recent as a read.
            EXPECT_EQ(ages[k], 0);
        }
    }

    // Cancelled while waiting for a point.
    auto clock = std::make_shared<FakeClock>();
    auto cancellable = std::make_shared<VirtualTCCancellable>(clock);
    cancellable->cancelAtSleep(1);
    TrailPointsSender_Emulator sender(clock, cancellable, std::make_shared<MountAxisTimeContainer>());
    EXPECT_EQ(sender.send(line(3, 250000, clock->unixMs() + 1000), 0, nullptr), CmdRetType_::Cancel);
}
