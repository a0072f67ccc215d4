#include <gtest/gtest.h>

#include <cmath>

#include "common/LogCapture.h"
#include "mount/fakes/FakeTelkMCommand.h"
#include "mount/fakes/FakeTrailPoints.h"
#include "mount/fakes/MountTestRig.h"
#include "mount/tasks/TrailPointsTask.h"

using namespace Telk;
using namespace Telk::MountTest;

namespace {

using Ret = CmdRetType_::E;
using State = TrailPointsDetailedState_::E;

// n points one interval apart from startMs, axis 1 from `from` by `step`
// per point, axis 2 fixed.
TrailPoints list(std::uint64_t firstIndex, std::uint32_t n, long long startMs, double from, double step = 0.0,
                 std::uint32_t intervalUs = 1000000, bool useAbsSpeed = false)
{
    TrailPoints t;
    t.useAbsSpeed = useAbsSpeed;
    t.intervalUs = intervalUs;
    t.firstIndex = firstIndex;
    t.startUnixMs = startMs;
    for (std::uint32_t k = 0; k < n; ++k)
        t.points.push_back({from + step * k, 0.2});
    return t;
}

TrailPointsParam param(std::size_t n, std::uint32_t intervalUs = 1000000)
{
    TrailPointsParam p;
    p.name = "ISS";
    p.intervalUs = intervalUs;
    p.points.resize(n);
    return p;
}

// The task over the fake axes (at 0, 0), the real axis routines, the fake
// mount commands, list maker and sender; progress is recorded.
struct TrailRig : MountTestRig {
    TrailPointsTask task(TrailPointsParam p)
    {
        return TrailPointsTask(clock, util, axis, mcommand, sender, maker, std::move(p), now() + 5,
                               [this](const TrailPointsProgress& pr) { progress.push_back(pr); });
    }

    std::shared_ptr<FakeTelkMCommand> mcommand = std::make_shared<FakeTelkMCommand>();
    std::shared_ptr<FakeTrailPointsSender> sender = std::make_shared<FakeTrailPointsSender>();
    std::shared_ptr<FakeTrailPointsListMaker> maker = std::make_shared<FakeTrailPointsListMaker>();
    std::vector<TrailPointsProgress> progress;
};

// Axis routines whose slew-time estimate is fixed per axis; the estimate
// requests are recorded as (axis, angle).
class EstimateOnlyUtil : public IMountAxisUtil {
public:
    EstimateOnlyUtil(std::int64_t axis1Ms, std::int64_t axis2Ms) : ms_{axis1Ms, axis2Ms} {}
    std::vector<std::pair<AXISID, double>> asked;

    std::int64_t axisSlewToMsEstimate(AXISID axis, double angleRad) override
    {
        asked.emplace_back(axis, angleRad);
        return ms_[axis];
    }
    CmdResp<U_ASTRO_COORD> updateMountAxis() override { throw std::logic_error("not used"); }
    CmdRet waitStop(bool) override { throw std::logic_error("not used"); }
    CmdRet stop() override { throw std::logic_error("not used"); }
    CmdResp<bool> checkAndCompensateBacklash(AXISID, double) override { throw std::logic_error("not used"); }
    CmdResp<bool> checkAndCompensateBacklashBoth(U_ASTRO_COORD) override { throw std::logic_error("not used"); }
    CmdResp<bool> checkAndCompensateBacklash_inner(std::array<Nullable<double>, 2>) override
    {
        throw std::logic_error("not used");
    }

private:
    std::int64_t ms_[2];
};

}  // namespace

TEST(TrailPointsTask, TagAndResources)
{
    TrailRig rig;
    TrailPointsTask t = rig.task(param(0));
    EXPECT_EQ(t.tag(), 0x74727073u);  // "trps"
    EXPECT_EQ(t.requiredResources(), (std::set<MountResource>{MountResource::Axis1, MountResource::Axis2}));
}

// Two lists, as a meridian flip splits a trail: each is reached by a slew
// ahead to the first point the axes can make in time, then handed to the
// sender from there. The progress counts only points sent: the slew ahead
// and the wait count none of the list's points, each sent point those up
// to it.
TEST(TrailPointsTask, SlewsAheadToEachListAndHandsItToTheSender)
{
    TrailRig rig;
    const long long t0 = rig.now();
    // Axis 2 has 0.2 rad to go: 8.2 s by the estimate; points are tried
    // two seconds apart, so point 10 is the first far enough ahead.
    rig.maker->lists = {list(0, 30, t0, 0.1), list(30, 20, t0 + 40000, 0.5, 0.0, 1000000, true)};

    TrailPointsTask task = rig.task(param(50));
    ASSERT_EQ(task.run(), CmdRetType_::Ok);

    ASSERT_EQ(rig.maker->asked.size(), 1u);
    EXPECT_EQ(rig.maker->asked[0], (std::pair<std::size_t, std::int64_t>{50, t0 + 5}));
    ASSERT_EQ(rig.mcommand->trailCalls().size(), 1u);
    EXPECT_EQ(rig.mcommand->trailCalls()[0].op, FakeTelkMCommand::kSetClock);
    EXPECT_EQ(rig.sender->sends(), (std::vector<std::pair<std::uint64_t, std::uint32_t>>{{0, 10}, {30, 0}}));
    const std::vector<TrailPointsProgress> expected = {
        {State::SlewTo, 0}, {State::Waiting, 0}, {State::Tracking, 11},
        // the second list has a lead-in point: followed point 0 is trail point 31
        {State::SlewTo, 11}, {State::Waiting, 11}, {State::Tracking, 32},
    };
    EXPECT_EQ(rig.progress, expected);
    EXPECT_EQ(task.outcomeText(), nullptr);
    // Axis 1 went first, each time.
    const auto slews = rig.axis->calls(FakeMountAxis::kSlewTo);
    ASSERT_EQ(slews.size(), 4u);
    EXPECT_EQ(slews[0].axis, AXIS1);
    EXPECT_EQ(slews[0].arg, 0.1);
    EXPECT_EQ(slews[1].arg, 0.2);
    EXPECT_EQ(slews[2].arg, 0.5);
}

// Once no point of a list can be reached in time the mount has not
// followed the trail: the run fails, its outcome says that the trail was
// not followed, its progress counts none of the points left out (only
// those sent before: none when the first list is out of reach), and the
// log says what was left out.
TEST(TrailPointsTask, UnreachableListFailsTheRunAsNotFollowedAndNamesWhatWasDropped)
{
    struct Case {
        const char* what;
        bool firstReached;
        std::size_t sends;
        unsigned done;  // the points up to the last one sent
        const char* logged;
    };
    const Case cases[] = {
        {"the first list", false, 0, 0,
         "no point of list 1 of 3 can be reached in time; not followed: lists 1 to 3 (42 points)"},
        // The fake sender tells the point it starts from: trail point 10.
        {"the second list", true, 1, 11,
         "no point of list 2 of 3 can be reached in time; not followed: lists 2 to 3 (12 points)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrailRig rig;
        const long long t0 = rig.now();
        // The list out of reach is over before the mount could be there.
        rig.maker->lists = {list(0, 30, c.firstReached ? t0 : t0 - 60000, 0.1),
                            list(30, 10, t0 - 20000, 0.5, 0.0, 1000000, true), list(40, 5, t0 + 60000, 0.6)};
        Telk::Test::LogCapture log;
        TrailPointsTask task = rig.task(param(45));
        EXPECT_EQ(task.run(), CmdRetType_::Other);
        EXPECT_STREQ(task.outcomeText(), TrailPointsTask::kNotFollowed);
        EXPECT_EQ(rig.sender->sends().size(), c.sends);
        ASSERT_FALSE(rig.progress.empty());
        for (const TrailPointsProgress& p : rig.progress)
            EXPECT_LE(p.donePoints, c.done) << "in state " << p.state;
        EXPECT_EQ(rig.progress.back(), (TrailPointsProgress{State::SlewTo, c.done}));
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST(TrailPointsTask, TrailTooLongForTheTimeModelIsRefusedBeforeTheMountIsTouched)
{
    TrailRig rig;
    rig.maker->lists = {list(0, 30, rig.now(), 0.1)};
    Telk::Test::LogCapture log;
    TrailPointsTask task = rig.task(param(4296));  // 71.6 min at 1 s
    EXPECT_EQ(task.run(), CmdRetType_::Other);
    EXPECT_TRUE(rig.maker->asked.empty());
    EXPECT_TRUE(rig.mcommand->trailCalls().empty());
    EXPECT_TRUE(rig.axis->calls().empty());
    EXPECT_TRUE(log.contains("Trail refused: trail \"ISS\" lasts 71.6 min"));
}

TEST(TrailPointsTask, FailuresAndCancelEndTheRun)
{
    struct Case {
        const char* what;
        std::function<void(TrailRig&)> script;
        Ret expected;
        std::size_t sends;
    };
    const Case cases[] = {
        {"mount clock refused",
         [](TrailRig& r) { r.mcommand->queueTrailResults(FakeTelkMCommand::kSetClock, {Ret::Nak}); }, Ret::Nak, 0},
        {"slew refused", [](TrailRig& r) { r.axis->queueResults(FakeMountAxis::kSlewTo, AXIS2, {Ret::Nak}); },
         Ret::Nak, 0},
        {"sender fails", [](TrailRig& r) { r.sender->queueResults({Ret::Timeout}); }, Ret::Timeout, 1},
        {"cancelled while slewing", [](TrailRig& r) { r.cancellable->cancelAtSleep(2); }, Ret::Cancel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrailRig rig;
        rig.maker->lists = {list(0, 30, rig.now(), 0.1), list(30, 20, rig.now() + 40000, 0.5)};
        c.script(rig);
        TrailPointsTask task = rig.task(param(50));
        EXPECT_EQ(task.run().type, c.expected);
        EXPECT_EQ(rig.sender->sends().size(), c.sends);
        EXPECT_EQ(task.outcomeText(), nullptr);
    }

    // No lists (an empty trail): nothing to do.
    TrailRig empty;
    TrailPointsTask task = empty.task(param(0));
    EXPECT_EQ(task.run(), CmdRetType_::Ok);
    EXPECT_TRUE(empty.axis->calls().empty());
}

// Arriving after the chosen point's time, the task searches again from
// where the axes stand, allowing 10% more for the slew.
TEST(TrailPointsTask, SlowSlewSearchesAgainFromWhereTheAxesArrived)
{
    TrailRig rig;
    rig.axis->slewToRps = 0.01;  // 100 s per radian, the estimate allows 16
    const long long t0 = rig.now();
    rig.maker->lists = {list(0, 200, t0, 0.5, 0.001)};
    Telk::Test::LogCapture log;
    TrailPointsTask task = rig.task(param(200));
    ASSERT_EQ(task.run(), CmdRetType_::Ok);

    const auto slews = rig.axis->calls(FakeMountAxis::kSlewTo, AXIS1);
    ASSERT_EQ(slews.size(), 2u);
    EXPECT_NEAR(slews[0].arg, 0.514, 1e-12);  // point 14: 13.2 s estimated, 51.4 s taken
    const auto sends = rig.sender->sends();
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_NEAR(slews[1].arg, 0.5 + 0.001 * sends[0].second, 1e-12);
    EXPECT_GE(rig.at(slews[1]), 51400);
    EXPECT_LT(rig.at(rig.axis->calls().back()), 1000LL * sends[0].second);  // there before its time
    EXPECT_TRUE(log.contains("reached point 14 too late, attempt 2"));
}

TEST(TrailPointsTask, SlewSearchTriesAPointEveryTwoSeconds)
{
    struct Case {
        std::uint32_t intervalUs;
        std::uint32_t step;
    };
    const Case cases[] = {
        {1000000, 2}, {500000, 4}, {300000, 7},
        {4000000, 1},  // half a point rounds up
        {5000000, 1},  // less than half a point: still every point, and the search ends
        {60000000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intervalUs);
        EstimateOnlyUtil util(1000000000, 0);  // nothing can be reached
        const TrailPoints t = list(0, 20, 0, 0.0, 0.01, c.intervalUs);
        EXPECT_FALSE(TrailPointsTask::findSlewToPoint(util, t, {0.0, 0.2}, 0, 0));
        std::vector<std::uint32_t> tried;
        for (const auto& [axis, angle] : util.asked)
            if (axis == AXIS1)
                tried.push_back(static_cast<std::uint32_t>(std::lround(angle / 0.01)));
        std::vector<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < 20; i += c.step)
            expected.push_back(i);
        EXPECT_EQ(tried, expected);
    }
}

TEST(TrailPointsTask, SlewSearchAllowsMoreTimeOnEachAttempt)
{
    // The larger of the two axes' estimates counts: 10 s.
    struct Case {
        long long dueInMs;
        int attempt;
        bool found;
    };
    const Case cases[] = {
        {10000, 0, true}, {9999, 0, false}, {11000, 1, true}, {10999, 1, false}, {12000, 2, true}, {11999, 2, false},
    };
    for (const Case& c : cases) {
        EstimateOnlyUtil util(3000, 10000);
        const TrailPoints t = list(0, 1, 50000 + c.dueInMs, 0.3);
        const Nullable<TrailPointAt> p = TrailPointsTask::findSlewToPoint(util, t, {0.0, 0.0}, 50000, c.attempt);
        EXPECT_EQ(p.hasValue(), c.found) << c.dueInMs << " ms, attempt " << c.attempt;
        if (p) {
            EXPECT_EQ(p.value(), (TrailPointAt{0, 50000 + c.dueInMs}));
        }
    }
    EstimateOnlyUtil util(0, 0);
    EXPECT_FALSE(TrailPointsTask::findSlewToPoint(util, list(0, 0, 0, 0.0), {}, 0, 0));
}
