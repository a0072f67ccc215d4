#include <gtest/gtest.h>

#include <cmath>

#include "common/LogCapture.h"
#include "common/TestAngles.h"
#include "mount/fakes/MountTestRig.h"
#include "mount/fakes/SkyRig.h"
#include "mount/tasks/MountTarget.h"
#include "mount/tasks/SlewToTask.h"

using namespace Telk;
using namespace Telk::MountTest;
using namespace Telk::Test::Angles;

namespace {

using Ret = CmdRetType_::E;

// A Go-To over the fake axes in virtual time.
struct GoToRig : MountTestRig {
    explicit GoToRig(MountMode_::E mode = MountMode_::EQ, std::shared_ptr<IPaeAlgorithm> correction = nullptr)
        : sky(mode, 40.0, clock, std::move(correction))
    {
        slewTarget->changed.append([this] { published.push_back(slewTarget->get().value()); });
    }

    std::shared_ptr<SlewToTask> task(AstroCoord target)
    {
        return std::make_shared<SlewToTask>(cancellable, clock, axis, util, sky.astroCalc, sky.alignment, settings,
                                            slewTarget, sky.pae, sky.mode, target);
    }
    void placeAt(const U_ASTRO_COORD& axes)
    {
        axis->place(AXIS1, axes.coord1);
        axis->place(AXIS2, axes.coord2);
    }
    U_ASTRO_COORD axesNow() { return {axis->positionNow(AXIS1), axis->positionNow(AXIS2)}; }

    SkyRig sky;
    std::shared_ptr<SlewToSettings> settings = std::make_shared<SlewToSettings>();
    std::shared_ptr<SlewToTargetMAContainer> slewTarget = std::make_shared<SlewToTargetMAContainer>();
    std::vector<U_ASTRO_COORD> published;
};

AstroCoord axisTarget(double a1, double a2) { return AstroCoord{{a1, a2}, CoordType_MountAxis}; }

}  // namespace

TEST(SlewToTask, TagAndResources)
{
    GoToRig rig;
    auto task = rig.task(axisTarget(0, 0));
    EXPECT_EQ(task->tag(), 0x736C746Fu);
    EXPECT_EQ(task->requiredResources(), (std::set<MountResource>{MountResource::Axis1, MountResource::Axis2}));
}

TEST(SlewToTask, ArrivalNeedsTheSeparationAndTheFirstAxisWithinTolerance)
{
    struct Case {
        const char* what;
        double tolerance;
        U_ASTRO_COORD from;
        U_ASTRO_COORD offset;  // target minus current
        bool slews;
    };
    const double eq = SlewToSettings::kEqToleranceRad;
    const double coarse = SlewToSettings::kCoarseToleranceRad;
    const Case cases[] = {
        {"1.9' on axis 2", eq, {0.3, 0.2}, {0, 1.9 * kArcmin}, false},
        {"1.4' on both axes", eq, {0.3, 0.2}, {1.4 * kArcmin, 1.4 * kArcmin}, false},
        {"2.1' on axis 2", eq, {0.3, 0.2}, {0, 2.1 * kArcmin}, true},
        {"2.1' on axis 1 at the equator", eq, {0.3, 0.0}, {2.1 * kArcmin, 0}, true},
        // Near the pole a degree of axis 1 is a fraction of an arc-minute.
        {"1 degree of axis 1 near the pole", eq, {0.3, 89.9 * kDeg}, {1.0 * kDeg, 0}, true},
        {"5' with the coarse tolerance", coarse, {0.3, 0.2}, {0, 5.0 * kArcmin}, false},
        {"7' with the coarse tolerance", coarse, {0.3, 0.2}, {0, 7.0 * kArcmin}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoToRig rig;
        rig.settings->setArrivalToleranceRad(c.tolerance);
        rig.placeAt(c.from);
        const U_ASTRO_COORD target{c.from.coord1 + c.offset.coord1, c.from.coord2 + c.offset.coord2};
        auto task = rig.task(axisTarget(target.coord1, target.coord2));
        EXPECT_EQ(task->run(), CmdRetType_::Ok);
        EXPECT_EQ(rig.axis->calls(FakeMountAxis::kSlewTo).empty(), !c.slews);
        if (!c.slews) {
            EXPECT_EQ(task->passCount(), 1);
            EXPECT_EQ(rig.axis->calls(FakeMountAxis::kUpdatePosition).size(), 2u);
            EXPECT_TRUE(rig.published.empty());
        } else {
            EXPECT_NEAR(rig.axesNow().coord1, target.coord1, 1e-12);
            EXPECT_NEAR(rig.axesNow().coord2, target.coord2, 1e-12);
        }
    }
}

// A reading within the tolerance is an arrival only while the axes stand:
// a Go-To that replaced one on its way, passing over the target, or a hand
// slew still turning, is driven to the target and stopped there; an axis
// that only tracks the sky counts as standing. A hand slew keeps the
// tracking speed recorded (a stop records 0), so only the speed last sent
// tells it from tracking.
TEST(SlewToTask, AnArrivalNeedsTheAxesStanding)
{
    enum class Motion {
        GoToOnItsWay,
        HandSlew,
        HandSlewAfterStop,
        HandSlewWhileTracking,
        StopStillBraking,
        Tracking,
        TrackingAgain
    };
    struct Case {
        const char* what;
        Motion motion;
        bool slews;
    };
    const Case cases[] = {
        {"the replaced Go-To passing over the target", Motion::GoToOnItsWay, true},
        {"a hand slew passing over the target", Motion::HandSlew, true},
        {"a hand slew after a stop", Motion::HandSlewAfterStop, true},
        {"a hand slew added to tracking", Motion::HandSlewWhileTracking, true},
        {"a stop recorded while the axis still brakes", Motion::StopStillBraking, true},
        {"tracking on the first axis", Motion::Tracking, false},
        {"tracking again after a hand slew", Motion::TrackingAgain, false},
    };
    const double sidereal = 7.292115e-5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoToRig rig;
        const U_ASTRO_COORD target{0.3, 0.4};
        rig.placeAt({target.coord1, target.coord2 - kArcmin});
        // As the hand slew and stop tasks command the axes.
        switch (c.motion) {
        case Motion::GoToOnItsWay: rig.axis->axisSlewTo(AXIS2, target.coord2 + 10 * kDeg); break;
        case Motion::HandSlew: rig.axis->axisSlew(AXIS2, 0.05); break;
        case Motion::HandSlewAfterStop:
            rig.axis->axisStop(AXIS2);
            rig.axis->setLastTrackingSpeedRps(AXIS2, 0.0);
            rig.axis->axisSlew(AXIS2, 0.05);
            break;
        case Motion::HandSlewWhileTracking:
            rig.axis->axisSlew(AXIS1, sidereal);
            rig.axis->setLastTrackingSpeedRps(AXIS1, sidereal);
            rig.axis->axisSlew(AXIS1, sidereal + 0.05);
            break;
        case Motion::StopStillBraking:
            // The stop task records 0 once the stop is accepted; the fake
            // stands at once, so the braking axis is one still turning.
            rig.axis->axisSlew(AXIS2, 0.05);
            rig.axis->setLastTrackingSpeedRps(AXIS2, 0.0);
            break;
        case Motion::Tracking:
            rig.axis->axisSlew(AXIS1, sidereal);
            rig.axis->setLastTrackingSpeedRps(AXIS1, sidereal);
            break;
        case Motion::TrackingAgain:
            rig.axis->axisSlew(AXIS1, sidereal);
            rig.axis->setLastTrackingSpeedRps(AXIS1, sidereal);
            rig.axis->axisSlew(AXIS1, sidereal + 0.05);
            rig.axis->axisSlew(AXIS1, sidereal + 0.0);
            break;
        }
        const size_t slewsBefore = rig.axis->calls(FakeMountAxis::kSlewTo).size();
        auto task = rig.task(axisTarget(target.coord1, target.coord2));
        EXPECT_EQ(task->run(), CmdRetType_::Ok);
        EXPECT_EQ(rig.axis->calls(FakeMountAxis::kSlewTo).size() > slewsBefore, c.slews);
        if (c.slews) {
            EXPECT_NEAR(rig.axesNow().coord1, target.coord1, 1e-12);
            EXPECT_NEAR(rig.axesNow().coord2, target.coord2, 1e-12);
            for (AXISID a : {AXIS1, AXIS2})
                EXPECT_EQ(rig.axis->speedNow(a), 0.0) << "arrived while axis " << a + 1 << " still turns";
        } else {
            EXPECT_EQ(task->passCount(), 1);
        }
    }
}

TEST(SlewToTask, ToleranceByModeAndControllerFirmware)
{
    // The 24-bit version: major in the low byte, minor next, model code on
    // top.
    auto version = [](int major, int minor, int model) { return major | (minor << 8) | (model << 16); };
    struct Case {
        MountMode_::E mode;
        int model;
        int major;
        int minor;
        double expected;
    };
    const double eq = SlewToSettings::kEqToleranceRad;
    const double az = SlewToSettings::kAzToleranceRad;
    const double coarse = 0.0017453292519943296;
    const Case cases[] = {
        {MountMode_::EQ, 0x00, 3, 39, eq},       {MountMode_::AZ, 0x00, 3, 39, az},
        {MountMode_::EQ, 0x81, 1, 9, coarse},    {MountMode_::AZ, 0x81, 1, 9, coarse},
        {MountMode_::AZ, 0x80, 0, 255, coarse},  {MountMode_::AZ, 0x82, 1, 0, coarse},
        {MountMode_::EQ, 0x81, 1, 10, eq},       {MountMode_::AZ, 0x81, 1, 10, az},
        {MountMode_::AZ, 0x82, 2, 0, az},        {MountMode_::AZ, 0x83, 1, 0, az},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " model " << c.model << " firmware " << c.major << "."
                                        << c.minor);
        EXPECT_EQ(SlewToSettings::arrivalToleranceFor(c.mode, static_cast<unsigned char>(c.model),
                                                       version(c.major, c.minor, c.model)),
                  c.expected);
    }
    EXPECT_DOUBLE_EQ(coarse, 0.1 * kDeg);
    EXPECT_EQ(SlewToSettings().arrivalToleranceRad(), eq);
}

TEST(SlewToTask, NegativeMoveOvershootsOnceThenSettlesOutTheWindow)
{
    struct Case {
        MountMode_::E mode;
        double overshoot;
    };
    const Case cases[] = {{MountMode_::EQ, 0.005817764173314431}, {MountMode_::AZ, 0.01308996938995747}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        GoToRig rig(c.mode);
        rig.placeAt({0.10, 0.50});
        const U_ASTRO_COORD target{0.12, 0.40};
        auto task = rig.task(axisTarget(target.coord1, target.coord2));
        ASSERT_EQ(task->run(), CmdRetType_::Ok);

        const auto slews = rig.axis->calls(FakeMountAxis::kSlewTo);
        ASSERT_EQ(slews.size(), 4u);
        // First pass: the second axis goes past the target, the first straight.
        EXPECT_EQ(slews[0].axis, AXIS2);
        EXPECT_DOUBLE_EQ(slews[0].arg, target.coord2 - c.overshoot);
        EXPECT_EQ(slews[1].axis, AXIS1);
        EXPECT_DOUBLE_EQ(slews[1].arg, target.coord1);
        // Second pass: both straight, the second axis now upwards.
        EXPECT_EQ(slews[2].axis, AXIS2);
        EXPECT_DOUBLE_EQ(slews[2].arg, target.coord2);
        EXPECT_EQ(slews[3].axis, AXIS1);
        EXPECT_DOUBLE_EQ(slews[3].arg, target.coord1);
        EXPECT_EQ(task->passCount(), 2);
        // The short second slew is waited out to the end of the window.
        EXPECT_EQ(rig.now(), slews[2].atMs + SlewToTask::kSettleWindowMs);
        EXPECT_NEAR(rig.axesNow().coord2, target.coord2, 1e-12);
        ASSERT_EQ(rig.published.size(), 2u);
        EXPECT_EQ(rig.published[0], target);
    }
}

TEST(SlewToTask, EachAxisOvershootsAtMostOncePerGoTo)
{
    GoToRig rig;
    rig.placeAt({0.5, 0.5});
    // Once the first axis stands past the target after its overshoot, it is
    // pushed 0.01 rad above the target: it must go back down straight, not
    // overshoot a second time.
    bool pushed = false;
    rig.axis->onCall = [&](const FakeMountAxis::Call& c) {
        if (c.op == FakeMountAxis::kStatus && c.axis == AXIS1 && !pushed && rig.axis->speedNow(AXIS1) == 0 &&
            rig.axis->calls(FakeMountAxis::kSlewTo, AXIS1).size() == 1) {
            pushed = true;
            rig.axis->place(AXIS1, 0.41);
        }
    };
    ASSERT_EQ(rig.task(axisTarget(0.4, 0.6))->run(), CmdRetType_::Ok);
    std::vector<double> firstAxis;
    for (const auto& c : rig.axis->calls(FakeMountAxis::kSlewTo, AXIS1))
        firstAxis.push_back(c.arg);
    EXPECT_EQ(firstAxis, (std::vector<double>{0.4 - SlewToTask::kOvershootEqRad, 0.4}));
    EXPECT_NEAR(rig.axesNow().coord1, 0.4, 1e-12);
}

TEST(SlewToTask, SixLongPassesEndOkOnlyWhenTheMountIsOnTarget)
{
    // Every slew of the first axis takes over 4 s (a degree at 0.004 rad/s)
    // and, while slips are left, the axis stops a degree short of where it
    // was sent.
    struct Case {
        int slips;
        CmdRetType_::E expected;
    };
    const Case cases[] = {{6, CmdRetType_::Other}, {5, CmdRetType_::Ok}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slips << " slips");
        Telk::Test::LogCapture log;
        GoToRig rig;
        rig.axis->slewToRps = 0.004;
        const U_ASTRO_COORD target{0.3, 0.0};
        rig.placeAt({target.coord1 - kDeg, target.coord2});
        int slips = c.slips;
        bool moved = false;
        rig.axis->onCall = [&](const FakeMountAxis::Call& call) {
            if (call.op == FakeMountAxis::kSlewTo && call.axis == AXIS1)
                moved = true;
            if (call.op == FakeMountAxis::kStatus && call.axis == AXIS1 && moved && slips > 0 &&
                rig.axis->speedNow(AXIS1) == 0) {
                moved = false;
                --slips;
                rig.axis->place(AXIS1, rig.axis->positionNow(AXIS1) - kDeg);
            }
        };
        auto task = rig.task(axisTarget(target.coord1, target.coord2));
        EXPECT_EQ(task->run(), c.expected);
        EXPECT_EQ(rig.axis->calls(FakeMountAxis::kSlewTo, AXIS1).size(), 6u);
        EXPECT_EQ(task->passCount(), 6);
        EXPECT_EQ(log.contains("still 60.00 arcmin from the target"), c.expected == CmdRetType_::Other);
    }
}

// A short straight slew that stops off target (the controller ran a
// relative move twice after a lost reply) is no arrival: the Go-To reads
// the axes once they stopped and corrects; one that stops off on every
// short pass ends failed after six of them, never Ok.
TEST(SlewToTask, AShortPassIsAnArrivalOnlyWhenAReadingAfterTheStopShowsIt)
{
    struct Case {
        const char* what;
        int offPasses;  // short passes whose slew of the second axis stops 10' too far
        CmdRetType_::E expected;
        int passes;
    };
    const Case cases[] = {
        {"lands on target", 0, CmdRetType_::Ok, 1},
        // Off, then down past the target and straight up again.
        {"lands off once", 1, CmdRetType_::Ok, 3},
        // Six counted short passes, the overshoot between the first two.
        {"lands off every time", 100, CmdRetType_::Other, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoToRig rig;
        const U_ASTRO_COORD target{0.3, 0.4};
        rig.placeAt({0.3, 0.4 - kDeg / 4});
        int off = c.offPasses;
        bool moved = false;
        rig.axis->onCall = [&](const FakeMountAxis::Call& call) {
            if (call.op == FakeMountAxis::kSlewTo && call.axis == AXIS2)
                moved = true;
            if (call.op == FakeMountAxis::kStatus && moved && off > 0 && rig.axis->speedNow(AXIS2) == 0) {
                moved = false;
                --off;
                rig.axis->place(AXIS2, rig.axis->positionNow(AXIS2) + 10 * kArcmin);
            }
        };
        auto task = rig.task(axisTarget(target.coord1, target.coord2));
        EXPECT_EQ(task->run(), c.expected);
        EXPECT_EQ(task->passCount(), c.passes);
        if (c.expected == CmdRetType_::Ok) {
            EXPECT_NEAR(rig.axesNow().coord2, target.coord2, 1e-12);
            // The reading that showed the arrival came after the last stop.
            const auto reads = rig.axis->calls(FakeMountAxis::kUpdatePosition);
            const auto slews = rig.axis->calls(FakeMountAxis::kSlewTo);
            ASSERT_FALSE(reads.empty());
            ASSERT_FALSE(slews.empty());
            EXPECT_GE(reads.back().atMs, slews.back().atMs + SlewToTask::kSettleWindowMs);
        }
    }
}

TEST(SlewToTask, FailedPassIsRetriedEvery200msUntilCancelled)
{
    GoToRig rig;
    rig.placeAt({0.0, 0.0});
    rig.axis->queueResults(FakeMountAxis::kSlewTo, AXIS2, {Ret::Timeout, Ret::Nak, Ret::Timeout});
    ASSERT_EQ(rig.task(axisTarget(0.05, 0.05))->run(), CmdRetType_::Ok);
    const auto tries = rig.axis->calls(FakeMountAxis::kSlewTo, AXIS2);
    ASSERT_EQ(tries.size(), 4u);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(tries[i].atMs - tries[i - 1].atMs, 200) << i;
    // The first axis is not moved while the second is refused.
    EXPECT_EQ(rig.axis->calls(FakeMountAxis::kSlewTo, AXIS1).size(), 1u);

    GoToRig refusing;
    refusing.axis->queueResults(FakeMountAxis::kSlewTo, AXIS2, std::vector<Ret>(50, Ret::Timeout));
    refusing.cancellable->cancelAtSleep(10);
    EXPECT_EQ(refusing.task(axisTarget(0.05, 0.05))->run(), CmdRetType_::Cancel);
    EXPECT_EQ(refusing.axis->calls(FakeMountAxis::kSlewTo, AXIS2).size(), 10u);
    for (const auto& s : refusing.cancellable->sleeps())
        EXPECT_EQ(s.ms, 200u);
}

// A controller that keeps refusing (or never answers) does not keep the
// Go-To, and whoever waits for it, going for ever: once every pass has
// failed for ten seconds it ends with the last failure. A pass that works
// in between (here one that goes past the target, to come back up) starts
// the count again.
TEST(SlewToTask, PassesFailingForTenSecondsEndTheGoToWithTheLastFailure)
{
    const unsigned kTries = SlewToTask::kGiveUpAfterFailingMs / SlewToTask::kRetryPauseMs + 1;
    struct Case {
        const char* what;
        double target;
        std::vector<Ret> results;
        Ret expected;
        std::size_t tries;
    };
    std::vector<Ret> refusing(kTries + 20, Ret::Nak);
    refusing[kTries - 1] = Ret::Timeout;
    std::vector<Ret> recovering(kTries - 1, Ret::Timeout);
    recovering.push_back(Ret::Ok);
    recovering.insert(recovering.end(), kTries + 20, Ret::Nak);
    const Case cases[] = {
        {"refused throughout", 0.05, refusing, Ret::Timeout, kTries},
        {"one pass works on the way", -0.05, recovering, Ret::Nak, 2 * kTries},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoToRig rig;
        rig.placeAt({0.0, 0.0});
        rig.axis->queueResults(FakeMountAxis::kSlewTo, AXIS2, c.results);
        // Only guards a run that would not end by itself.
        rig.cancellable->cancelAtSleep(static_cast<int>(4 * kTries));
        EXPECT_EQ(rig.task(axisTarget(c.target, c.target))->run(), c.expected);
        EXPECT_EQ(rig.axis->calls(FakeMountAxis::kSlewTo, AXIS2).size(), c.tries);
    }
}

TEST(SlewToTask, CancelDuringTheSettleEndsWithCancel)
{
    GoToRig rig;
    rig.placeAt({0.0, 0.0});
    rig.cancellable->onSleep = [&](const VirtualTCCancellable::Sleep& s, int) {
        if (s.ms > SlewToTask::kSettleWindowMs / 2)
            rig.cancellable->cancel();
    };
    EXPECT_EQ(rig.task(axisTarget(0.01, 0.01))->run(), CmdRetType_::Cancel);
}

TEST(SlewToTask, ObservedTargetIsConvertedOnceAndCorrected)
{
    // The correction sends the mount 0.01 rad short of the modelled axes on
    // both; the Go-To must drive to the corrected position.
    const U_ASTRO_COORD shift{0.01, 0.01};
    struct Case {
        const char* what;
        MountMode_::E mode;
        CoordType kind;
    };
    const Case cases[] = {{"hour angle/declination, EQ", MountMode_::EQ, HDObsv},
                          {"azimuth/altitude, AZ", MountMode_::AZ, AzAltObsv}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoToRig rig(c.mode, std::make_shared<ShiftCorrection>(shift));
        const U_ASTRO_COORD start = rig.sky.alignment->homeMountAxis();
        rig.placeAt(start);
        const U_ASTRO_COORD hd{-0.6, 0.5};
        const AstroCoord target =
            c.kind == HDObsv ? AstroCoord{hd, HDObsv} : rig.sky.astroCalc->calcCoord(AstroCoord{hd, HDObsv}, c.kind);
        const U_ASTRO_COORD modelled = rig.sky.alignment->toMAAligned_SlewTo(hd, start);
        ASSERT_EQ(rig.task(target)->run(), CmdRetType_::Ok);
        EXPECT_NEAR(rig.axesNow().coord1, modelled.coord1 - shift.coord1, 1e-9);
        EXPECT_NEAR(rig.axesNow().coord2, modelled.coord2 - shift.coord2, 1e-9);
        // A fixed target is not led: every pass aims at the same place.
        for (const U_ASTRO_COORD& p : rig.published)
            EXPECT_EQ(p, rig.published.front());
    }
}

TEST(SlewToTask, MovingTargetIsLedByTwoSecondsOnEveryPass)
{
    GoToRig rig;
    rig.placeAt(rig.sky.alignment->homeMountAxis());
    // East of the meridian the default model's first axis is the hour angle.
    const U_ASTRO_COORD rd = rig.sky.rdNowAt(-1.0, 0.4);
    std::vector<long long> passStarts;
    rig.slewTarget->changed.append([&] { passStarts.push_back(rig.now()); });
    ASSERT_EQ(rig.task(AstroCoord{rd, RDJNow})->run(), CmdRetType_::Ok);
    ASSERT_GE(rig.published.size(), 2u);
    for (size_t i = 0; i < rig.published.size(); ++i) {
        SCOPED_TRACE(i);
        // Where the star stands 2 s after the pass began.
        const long long now = rig.now();
        rig.clock->set(passStarts[i] + SlewToTask::kLookAheadMs);
        const U_ASTRO_COORD then = rig.sky.astroCalc->calcCoord(AstroCoord{rd, RDJNow}, HDObsv).coord;
        rig.clock->set(now);
        EXPECT_NEAR(rig.published[i].coord1, then.coord1, 1e-9);
        EXPECT_NEAR(rig.published[i].coord2, then.coord2, 1e-9);
    }
    EXPECT_LE(rig.sky.separationFromStar(rig.axesNow(), rd), rig.settings->arrivalToleranceRad());
}

TEST(SlewToTask, TrueCoordinateKindsAreRefusedWithoutMotion)
{
    for (CoordType kind : {HD, AzAlt}) {
        SCOPED_TRACE(kind);
        Telk::Test::LogCapture log;
        GoToRig rig;
        EXPECT_EQ(rig.task(AstroCoord{{0.1, 0.2}, kind})->run(), CmdRetType_::Other);
        EXPECT_TRUE(rig.axis->calls().empty());
        EXPECT_TRUE(log.contains("cannot be driven to"));
    }
}
