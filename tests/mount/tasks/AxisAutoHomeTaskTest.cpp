/*
 * Tests AxisAutoHomeTask, the search one axis makes for its home sensor, using the fake axis's
 * simulated index sensor and its recorded, timed calls. HomeRig supplies a real equatorial default
 * model, builds searches, and filters the calls made on the fake axis. The tests follow each phase
 * in turn: reading the side flag at -5, 0 and +5 degrees, a constant-rate search toward the
 * sensor, a move onto the latch plus the offset approached from below, and setting the axis to the
 * model's home value. Other tests cover switching off dual encoders and which failures end the
 * search with which result.
 */
#include <gtest/gtest.h>

#include "common/TestAngles.h"
#include "mount/fakes/FakeTelkMCommand.h"
#include "mount/fakes/MountTestRig.h"
#include "mount/tasks/AutoHomeTask.h"
#include "mount/tasks/AxisAutoHomeTask.h"
#include "pointing/model/Alignment.h"
#include "pointing/model/DefaultAlignmentData.h"

using namespace Telk;
using namespace Telk::MountTest;
using namespace Telk::Test::Angles;

namespace {

// The slew rate the searches are expected to use: positive when searching upward, and its negative
// when searching downward.
constexpr double kSearch = 0.058336926761771254;
using Ret = CmdRetType_::E;

// An equatorial mount in the north whose axes have home sensors; the
// model's home is (-90, +90) degrees.
struct HomeRig : MountTestRig {
    HomeRig()
    {
        CLocation site;
        site.latitudeRad = 0.8;
        // The real Alignment over the default equatorial model is what supplies the home values
        // the search writes: -pi/2 on axis 1 and pi/2 on axis 2 in the tests below.
        alignment = std::make_shared<Alignment>(
            std::make_shared<Nullable<ALIGNMENT_DATA>>(DefaultAlignmentData::makeDefault(MountMode_::EQ, site)),
            nullptr);
    }
    // Each call builds a fresh search sharing the rig's cancellable, fake axis, command fake and
    // model. The offset is in radians and is added to the latched sensor position.
    std::shared_ptr<AxisAutoHomeTask> search(AXISID a, double offset = 0.0)
    {
        return std::make_shared<AxisAutoHomeTask>(cancellable, axis, mountCommand, alignment, a, offset);
    }
    // The recorded calls of one kind on the axis after the last index read:
    // the moves to home.
    std::vector<FakeMountAxis::Call> afterLastIndexRead(const char* op, AXISID a) const
    {
        std::vector<FakeMountAxis::Call> out;
        for (const auto& c : axis->calls()) {
            if (c.axis != a)
                continue;
            // Each index read on the axis empties the list, so only calls made after the final
            // read remain. For example, sample slews, a read, a search, a read and then the home
            // slew leave just the home slew.
            if (c.op == FakeMountAxis::kReadIndex)
                out.clear();
            else if (c.op == op)
                out.push_back(c);
        }
        return out;
    }
    std::vector<double> searchRates(AXISID a) const
    {
        std::vector<double> out;
        // The rates of constant-rate slews in the order they were issued, giving one entry per
        // search direction.
        for (const auto& c : axis->calls(FakeMountAxis::kSlew, a))
            out.push_back(c.arg);
        return out;
    }

    // The command fake that reports and records dual encoder settings and can be scripted to
    // refuse changes.
    std::shared_ptr<FakeTelkMCommand> mountCommand = std::make_shared<FakeTelkMCommand>();
    std::shared_ptr<IAlignment> alignment;
};

}  // namespace

TEST(AxisAutoHomeTask, SensorBelowTheStartIsApproachedFromAboveOnly)
{
    HomeRig rig;
    // The sensor sits 2.5 degrees below the start at 0, between the -5 and 0 degree samples.
    rig.axis->setIndexPosition(AXIS1, -2.5 * kDeg);

    ASSERT_EQ(rig.search(AXIS1)->run(), CmdRetType_::Ok);
    // Side samples (false, true, true) at (-5, 0, +5) degrees: the sampling
    // ends at +5 degrees, above the sensor, and only the search down follows.
    const auto sampleMoves = rig.axis->calls(FakeMountAxis::kSlewTo, AXIS1);
    ASSERT_GE(sampleMoves.size(), 3u);
    // The sampling order is +5, then -5, then back to +5 degrees.
    EXPECT_NEAR(sampleMoves[0].arg, 5 * kDeg, 1e-12);
    EXPECT_NEAR(sampleMoves[1].arg, -5 * kDeg, 1e-12);
    EXPECT_NEAR(sampleMoves[2].arg, 5 * kDeg, 1e-12);
    EXPECT_EQ(rig.searchRates(AXIS1), std::vector<double>{-kSearch});

    // With no offset, a single move onto the latched position completes the approach.
    const auto home = rig.afterLastIndexRead(FakeMountAxis::kSlewTo, AXIS1);
    ASSERT_EQ(home.size(), 1u);
    EXPECT_DOUBLE_EQ(home[0].arg, -2.5 * kDeg);
    const auto set = rig.axis->calls(FakeMountAxis::kSetPosition, AXIS1);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_DOUBLE_EQ(set[0].arg, -kPi / 2);
    EXPECT_TRUE(rig.axis->calls(FakeMountAxis::kSetPosition, AXIS2).empty());
}

TEST(AxisAutoHomeTask, SensorAboveIsCrossedUpwardsAndOverrunBeforeTheSearchDown)
{
    HomeRig rig;
    // The sensor at 20 degrees lies above all three samples, so every side flag reads false.
    rig.axis->setIndexPosition(AXIS2, 20 * kDeg);

    ASSERT_EQ(rig.search(AXIS2)->run(), CmdRetType_::Ok);
    // All samples below the sensor: back to the start, across the sensor
    // upwards, then down onto it.
    const auto moves = rig.axis->calls(FakeMountAxis::kSlewTo, AXIS2);
    ASSERT_GE(moves.size(), 3u);
    // The third move returns to the start before the upward search begins.
    EXPECT_NEAR(moves[2].arg, 0.0, 1e-12);
    EXPECT_EQ(rig.searchRates(AXIS2), (std::vector<double>{kSearch, -kSearch}));

    // The upward search keeps turning 500 ms after the latch was seen.
    const auto calls = rig.axis->calls();
    long long latchSeenMs = -1;
    long long firstStopAfterMs = -1;
    // Scans the calls up to the start of the downward search, recording the time of the last index
    // read and of each stop after it. The fake clock makes the gap between them exact.
    for (const auto& c : calls) {
        if (c.op == FakeMountAxis::kSlew && c.arg == -kSearch)
            break;
        if (c.op == FakeMountAxis::kReadIndex)
            latchSeenMs = c.atMs;
        if (c.op == FakeMountAxis::kStop && latchSeenMs >= 0)
            firstStopAfterMs = c.atMs;
    }
    EXPECT_EQ(firstStopAfterMs - latchSeenMs, 500);
    EXPECT_DOUBLE_EQ(rig.axis->calls(FakeMountAxis::kSetPosition, AXIS2).at(0).arg, kPi / 2);
}

TEST(AxisAutoHomeTask, HomeIsTheLatchPlusTheOffsetApproachedFromBelow)
{
    struct Case {
        const char* what;
        AXISID axis;
        double offset;
        std::vector<double> moves;  // relative to the sensor
        double homeValue;
    };
    const double margin = 1 * kDeg;
    const Case cases[] = {
        {"first axis, no offset", AXIS1, 0.0, {0.0}, -kPi / 2},
        {"second axis offset 0.1 rad", AXIS2, 0.1, {0.1}, kPi / 2},
        {"offset below where the search stopped", AXIS2, -0.1, {-0.1 - margin, -0.1}, kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HomeRig rig;
        const double sensor = -2.5 * kDeg;
        rig.axis->setIndexPosition(c.axis, sensor);
        ASSERT_EQ(rig.search(c.axis, c.offset)->run(), CmdRetType_::Ok);
        const auto moves = rig.afterLastIndexRead(FakeMountAxis::kSlewTo, c.axis);
        ASSERT_EQ(moves.size(), c.moves.size());
        for (std::size_t i = 0; i < moves.size(); ++i)
            EXPECT_NEAR(moves[i].arg, sensor + c.moves[i], 1e-12) << i;
        // The position is set where the axis stands: at the latch + offset.
        const auto set = rig.afterLastIndexRead(FakeMountAxis::kSetPosition, c.axis);
        ASSERT_EQ(set.size(), 1u);
        EXPECT_DOUBLE_EQ(set[0].arg, c.homeValue);
        // The position is set only after the last move has finished.
        EXPECT_GT(set[0].atMs, moves.back().atMs);
    }
}

// Where the side sampling settles, for every combination of the side flag
// at (-5, 0, +5) degrees.
TEST(AxisAutoHomeTask, SideSamplingSettlesFiveDegreesFromAnyChange)
{
    struct Case {
        bool minus5, at0, plus5;
        Ret result;
        double settleDeg;
        bool above;
    };
    // The sampling succeeds when the flag changes at most once. It settles at whichever of -5 and
    // +5 degrees lies farther from the change, and reports the flag there as above. For example,
    // (false, true, true) changes between -5 and 0, so it settles at +5 with above true. Patterns
    // that change twice fail with Other at -5.
    const Case cases[] = {
        {false, false, false, Ret::Ok, 0, false},  {false, false, true, Ret::Ok, -5, false},
        {false, true, false, Ret::Other, -5, false}, {false, true, true, Ret::Ok, 5, true},
        {true, false, false, Ret::Ok, 5, false},   {true, false, true, Ret::Other, -5, false},
        {true, true, false, Ret::Ok, -5, true},    {true, true, true, Ret::Ok, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minus5 << c.at0 << c.plus5);
        HomeRig rig;
        rig.axis->indexSensor = [&](AXISID, double pos) -> Nullable<AxisIndexReading> {
            AxisIndexReading r;
            // Positions below -2.5 degrees read the -5 flag, positions above +2.5 read the +5
            // flag, and anything in between reads the flag at 0.
            r.atLargest = pos < -2.5 * kDeg ? c.minus5 : (pos > 2.5 * kDeg ? c.plus5 : c.at0);
            return r;
        };
        // Starts above at the opposite of the expected value, so the assertion shows that the call
        // wrote it.
        bool above = !c.above;
        EXPECT_EQ(rig.search(AXIS1)->findAndSlewToReliablePosition(above), c.result);
        EXPECT_NEAR(rig.axis->positionNow(AXIS1), c.settleDeg * kDeg, 1e-12);
        if (c.result == Ret::Ok) {
            EXPECT_EQ(above, c.above);
        }
    }
}

TEST(AxisAutoHomeTask, DualEncodersAreSwitchedOffOnBothAxesFirst)
{
    struct Case {
        bool onForThisAxis;
        std::vector<Ret> results;
        std::vector<std::pair<AXISID, bool>> expected;
    };
    // When the axis has dual encoders, both axes are switched off. If either axis refuses, the
    // pair is sent again after a 100 ms wait.
    const Case cases[] = {
        {false, {}, {}},
        {true, {}, {{AXIS1, false}, {AXIS2, false}}},
        // The second refuses: after 100 ms both again.
        {true, {Ret::Ok, Ret::Nak}, {{AXIS1, false}, {AXIS2, false}, {AXIS1, false}, {AXIS2, false}}},
    };
    for (const Case& c : cases) {
        HomeRig rig;
        rig.axis->setIndexPosition(AXIS2, -2.5 * kDeg);
        rig.mountCommand->setDualEncoder(AXIS2, c.onForThisAxis);
        rig.mountCommand->queueDualEncoderResults(c.results);
        EXPECT_EQ(rig.search(AXIS2)->run(), CmdRetType_::Ok);
        EXPECT_EQ(rig.mountCommand->dualEncoderSettings(), c.expected);
        if (!c.results.empty()) {
            EXPECT_EQ(rig.cancellable->sleeps().at(0).ms, 100u);
        }
    }
}

TEST(AxisAutoHomeTask, FailuresEndTheSearch)
{
    struct Case {
        const char* what;
        std::function<void(HomeRig&)> arrange;
        Ret expected;
    };
    const Case cases[] = {
        {"index latched when a side is sampled",
         [](HomeRig& r) {
             // Every reading carries a latched index, even during the side sampling, which the
             // search rejects with Other.
             r.axis->indexSensor = [](AXISID, double) -> Nullable<AxisIndexReading> {
                 AxisIndexReading reading;
                 reading.index = 0.0;
                 return reading;
             };
         },
         Ret::Other},
        // The three side samples read once each; then the search down reads.
        {"five failed index reads in the search are tolerated",
         [](HomeRig& r) {
             // The first three Ok results feed the side samples. The five failures that follow are
             // absorbed, and later reads fall back to the fake's default.
             r.axis->queueResults(FakeMountAxis::kReadIndex, AXIS1,
                                  {Ret::Ok, Ret::Ok, Ret::Ok, Ret::Timeout, Ret::Nak, Ret::Timeout, Ret::Timeout,
                                   Ret::Timeout});
         },
         Ret::Ok},
        {"the sixth ends the search with its result",
         [](HomeRig& r) {
             // Six failures in a row after the sampling: the sixth one, Nak, becomes the search's
             // result.
             r.axis->queueResults(FakeMountAxis::kReadIndex, AXIS1,
                                  {Ret::Ok, Ret::Ok, Ret::Ok, Ret::Timeout, Ret::Timeout, Ret::Timeout, Ret::Timeout,
                                   Ret::Timeout, Ret::Nak});
         },
         Ret::Nak},
        {"an index read answering Cancel", [](HomeRig& r) {
             r.axis->queueResults(FakeMountAxis::kReadIndex, AXIS1, {Ret::Ok, Ret::Cancel});
         },
         Ret::Cancel},
        {"cancelled while a move is under way", [](HomeRig& r) { r.cancellable->cancelAtSleep(3); },
         Ret::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HomeRig rig;
        rig.axis->setIndexPosition(AXIS1, -2.5 * kDeg);
        c.arrange(rig);
        EXPECT_EQ(rig.search(AXIS1)->run(), c.expected);
        // Only a successful search sets the axis position, on either axis.
        EXPECT_EQ(rig.axis->calls(FakeMountAxis::kSetPosition).empty(), c.expected != Ret::Ok);
    }
}

TEST(AutoHomeTask, HomesBothAxesAtOnceAndFailsIfEitherFails)
{
    HomeRig rig;
    rig.axis->setIndexPosition(AXIS1, 12 * kDeg);
    rig.axis->setIndexPosition(AXIS2, -30 * kDeg);
    // Two real searches run through AutoHomeTask, and the second axis has a 0.05 rad offset added
    // to its latch.
    EXPECT_EQ(AutoHomeTask(rig.cancellable, rig.cancellable, rig.search(AXIS1), rig.search(AXIS2, 0.05)).run(),
              CmdRetType_::Ok);
    EXPECT_DOUBLE_EQ(rig.axis->positionNow(AXIS1), -kPi / 2);
    EXPECT_DOUBLE_EQ(rig.axis->positionNow(AXIS2), kPi / 2);
    EXPECT_NEAR(rig.afterLastIndexRead(FakeMountAxis::kSlewTo, AXIS2).back().arg, -30 * kDeg + 0.05, 1e-12);

    // The second axis stands on its sensor: the first still homes, the task
    // does not report success.
    HomeRig failing;
    failing.axis->setIndexPosition(AXIS1, 12 * kDeg);
    // Axis 2 reads its index as latched at every position, so its side sampling fails, while axis
    // 1 sees no reading.
    failing.axis->indexSensor = [](AXISID a, double) -> Nullable<AxisIndexReading> {
        if (a != AXIS2)
            return {};
        AxisIndexReading r;
        r.index = 0.0;
        return r;
    };
    EXPECT_EQ(AutoHomeTask(failing.cancellable, failing.cancellable, failing.search(AXIS1), failing.search(AXIS2))
                  .run(),
              CmdRetType_::Other);
    // Axis 1 still completes its homing and sets its position once, even though the combined
    // result is Other.
    EXPECT_EQ(failing.axis->calls(FakeMountAxis::kSetPosition, AXIS1).size(), 1u);
    EXPECT_TRUE(failing.axis->calls(FakeMountAxis::kSetPosition, AXIS2).empty());
}
