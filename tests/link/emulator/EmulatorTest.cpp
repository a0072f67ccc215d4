/*
 * Exercises the emulated mount axis and emulated device against a fake clock, so motion is checked
 * by setting or advancing time rather than waiting. Each axis test builds a fresh EmuRig, commands
 * a slew, Go-To, stop or sync, moves the clock, then reads position and status back. Reads go
 * through updateAxisPosition or updateBothAxisPosition, which also write the position store; the
 * last* getters return values kept from earlier commands and reads. Status values seen here are 0
 * when stopped, 1 during a speed slew and 2 during a Go-To.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "common/TestAngles.h"
#include "link/fakes/FakeTime.h"
#include "link/emulator/EmulatorMountAxis.h"
#include "link/emulator/EmulatorTelkDevice.h"
#include "link/fakes/FakePerMountDataBasic.h"

using namespace Telk;
using namespace Telk::MotionTest;
using namespace Telk::Test::Angles;

namespace {

// Upper limit of a speed slew in radians per second; the table below expects this many radians per
// second of travel whenever a requested speed is clamped.
constexpr double kMaxSlew = 0.059341194567807204;

// Wires one emulated axis to a fake clock, a shared position store, per-mount data with the given
// speed factor, and default emulator settings; initRead must succeed before any command is issued.
struct EmuRig {
    explicit EmuRig(double factor = 1.0)
    {
        clock = std::make_shared<FakeClock>(1000000);
        store = std::make_shared<MountAxisTimeContainer>();
        perMount = std::make_shared<FakePerMountDataBasic>(factor);
        settings = std::make_shared<EmulatorSettings>(nullptr);
        axis = std::make_shared<EmulatorMountAxis>(std::make_shared<FakeCancellable>(), clock, store, perMount,
                                                   settings);
        EXPECT_TRUE(axis->initRead(false).ok());
    }
    // Reading the position advances the emulation to the clock's current time and records it in
    // the store.
    double pos(AXISID a) { return axis->updateAxisPosition(a).value().position; }
    int status(AXISID a) { return axis->updateAxisStatus(a).value(); }

    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<MountAxisTimeContainer> store;
    std::shared_ptr<FakePerMountDataBasic> perMount;
    std::shared_ptr<EmulatorSettings> settings;
    std::shared_ptr<EmulatorMountAxis> axis;
};

}  // namespace

TEST(EmulatorMountAxis, GoToMovesInTimeAndArrives)
{
    EmuRig rig;
    ASSERT_TRUE(rig.axis->axisSlewTo(AXIS2, 1.0).ok());
    EXPECT_EQ(rig.axis->lastAxisStatus(AXIS2), 2);
    EXPECT_EQ(rig.axis->lastDirectionPositive(AXIS2).value(), true);

    // 10 degrees per second: 1 rad takes 5729.58 ms.
    const double rate = 10 * kPi / 180;
    struct Point {
        long long atMs;
        double position;
        int status;
    };
    // At 10 degrees per second, 1 rad needs about 5729.58 ms: at 5729 ms the axis is still short
    // of 1.0 and still in Go-To, and at 5730 ms it has passed, so it is held at the target and
    // stopped.
    const Point points[] = {
        {0, 0.0, 2},
        {1000, rate, 2},
        {2865, 2.865 * rate, 2},
        {5729, 5.729 * rate, 2},
        {5730, 1.0, 0},
        {9000, 1.0, 0},
    };
    const long long start = rig.clock->unixMs();
    for (const auto& p : points) {
        rig.clock->set(start + p.atMs);
        EXPECT_NEAR(rig.pos(AXIS2), p.position, 1e-12) << p.atMs;
        EXPECT_EQ(rig.axis->lastAxisStatus(AXIS2), p.status) << p.atMs;
        // Every read stamps the store with the clock time, including reads after arrival.
        EXPECT_EQ(rig.store->load(AXIS2).timeMs, start + p.atMs);
    }
    // The other axis never moved.
    EXPECT_EQ(rig.pos(AXIS1), 0.0);
}

TEST(EmulatorMountAxis, StopHaltsAndGoToBack)
{
    EmuRig rig;
    ASSERT_TRUE(rig.axis->axisSlewTo(AXIS1, 1.0).ok());
    rig.clock->advance(1000);
    // Stopping after 1000 ms freezes the axis at one second's travel, and later clock advances
    // leave it there.
    ASSERT_TRUE(rig.axis->axisStop(AXIS1).ok());
    const double rate = 10 * kPi / 180;
    EXPECT_NEAR(rig.pos(AXIS1), rate, 1e-12);
    EXPECT_EQ(rig.status(AXIS1), 0);
    rig.clock->advance(5000);
    EXPECT_NEAR(rig.pos(AXIS1), rate, 1e-12);
    // Stopping a stopped axis keeps its place.
    ASSERT_TRUE(rig.axis->axisStop(AXIS1).ok());
    EXPECT_NEAR(rig.pos(AXIS1), rate, 1e-12);

    // Back down: negative speed, arrival below.
    ASSERT_TRUE(rig.axis->axisSlewTo(AXIS1, -0.5).ok());
    EXPECT_EQ(rig.axis->lastDirectionPositive(AXIS1).value(), false);
    rig.clock->advance(1000);
    // Starting from rate and moving down at the same 10 degrees per second, one second brings the
    // axis back to 0; ten more seconds reach -0.5 exactly, where it stops.
    EXPECT_NEAR(rig.pos(AXIS1), 0.0, 1e-12);
    rig.clock->advance(10000);
    EXPECT_EQ(rig.pos(AXIS1), -0.5);
    EXPECT_EQ(rig.axis->lastAxisStatus(AXIS1), 0);
}

TEST(EmulatorMountAxis, GoToSpeedComesFromTheSettings)
{
    EmuRig rig;
    rig.settings->setSlewToSpeedDps(20.0);
    ASSERT_TRUE(rig.axis->axisSlewTo(AXIS1, 1.0).ok());
    rig.clock->advance(1000);
    // At 20 degrees per second, one second covers twice the default distance.
    EXPECT_NEAR(rig.pos(AXIS1), 20 * kPi / 180, 1e-12);

    // A speed that would never arrive is replaced by the default.
    EmuRig zero;
    zero.settings->setSlewToSpeedDps(0.0);
    ASSERT_TRUE(zero.axis->axisSlewTo(AXIS1, 1.0).ok());
    zero.clock->advance(1000);
    // The zero setting falls back to the default 10 degrees per second.
    EXPECT_NEAR(zero.pos(AXIS1), 10 * kPi / 180, 1e-12);
}

TEST(EmulatorMountAxis, GoToCurrentPositionStaysStopped)
{
    EmuRig rig;
    ASSERT_TRUE(rig.axis->setAxisPosition(AXIS1, 0.3).ok());
    int motions = 0;
    rig.axis->beforeMotion.append([&] { ++motions; });
    // A Go-To onto the current position still runs the beforeMotion hooks once but never enters
    // status 2 or moves.
    ASSERT_TRUE(rig.axis->axisSlewTo(AXIS1, 0.3).ok());
    EXPECT_EQ(rig.axis->lastAxisStatus(AXIS1), 0);
    rig.clock->advance(1000);
    EXPECT_EQ(rig.pos(AXIS1), 0.3);
    EXPECT_EQ(motions, 1);
}

TEST(EmulatorMountAxis, SlewSpeedsTable)
{
    struct Case {
        double factor;
        double rps;
        long long ms;
        double moved;
        int status;
    };
    // Each case starts at 0.25 rad so that the moved distance is measured from a known point. The
    // speed is multiplied by the factor held between 0.5 and 1.5 and then capped: 3.0 becomes 1.5
    // and 0.01 times 1.5 gives 0.015; 1.5 times 0.05 gives 0.075, above the cap, so kMaxSlew is
    // moved.
    const Case cases[] = {
        {1.0, 1.0, 2000, 2 * kMaxSlew, 1},   // clamped to 3.4 deg/s: about 0.1187 rad
        {1.0, -1.0, 2000, -2 * kMaxSlew, 1},
        {1.0, 5e-8, 2000, 0.0, 0},           // below the stop threshold
        {3.0, 0.01, 1000, 0.015, 1},         // factor clamped to 1.5
        {0.1, 0.01, 1000, 0.005, 1},         // factor clamped to 0.5
        {1.5, 0.05, 1000, kMaxSlew, 1},      // scaled, then clamped
        {std::nan(""), 0.01, 1000, 0.01, 1}, // a factor that is not a number is none
    };
    for (const auto& c : cases) {
        EmuRig rig(c.factor);
        ASSERT_TRUE(rig.axis->setAxisPosition(AXIS1, 0.25).ok());
        ASSERT_TRUE(rig.axis->axisSlew(AXIS1, c.rps).ok());
        rig.clock->advance(c.ms);
        EXPECT_NEAR(rig.pos(AXIS1) - 0.25, c.moved, 1e-12) << c.factor << " " << c.rps;
        EXPECT_EQ(rig.status(AXIS1), c.status) << c.factor << " " << c.rps;
    }
    EmuRig rig;
    ASSERT_TRUE(rig.axis->axisSlew(AXIS2, 0.01).ok());
    rig.clock->advance(1000);
    // One second at +0.01 reaches 0.01, then half a second at -0.01 returns to 0.005; the reversal
    // does not reset the position.
    ASSERT_TRUE(rig.axis->axisSlew(AXIS2, -0.01).ok());  // continues from where it was
    rig.clock->advance(500);
    EXPECT_NEAR(rig.pos(AXIS2), 0.005, 1e-12);
    EXPECT_EQ(rig.axis->lastDirectionPositive(AXIS2).value(), false);
    // A speed of zero stops the axis in place with status 0.
    ASSERT_TRUE(rig.axis->axisSlew(AXIS2, 0.0).ok());
    rig.clock->advance(500);
    EXPECT_NEAR(rig.pos(AXIS2), 0.005, 1e-12);
    EXPECT_EQ(rig.status(AXIS2), 0);
}

// The emulated axis refuses what the real one refuses: a target, position
// or speed that is not a number leaves it where it is, still stopped.
TEST(EmulatorMountAxis, ValuesThatAreNotNumbersAreRefused)
{
    EmuRig rig;
    const double nan = std::nan("");
    EXPECT_EQ(rig.axis->axisSlewTo(AXIS1, nan).type, CmdRetType_::Other);
    // An infinite target is refused just like one that is not a number.
    EXPECT_EQ(rig.axis->axisSlewTo(AXIS2, HUGE_VAL).type, CmdRetType_::Other);
    EXPECT_EQ(rig.axis->axisSlew(AXIS1, nan).type, CmdRetType_::Other);
    EXPECT_EQ(rig.axis->setAxisPosition(AXIS2, nan).type, CmdRetType_::Other);
    rig.clock->advance(5000);
    for (AXISID a : {AXIS1, AXIS2}) {
        EXPECT_EQ(rig.pos(a), 0.0);
        EXPECT_EQ(rig.status(a), 0);
    }
}

TEST(EmulatorMountAxis, PositionStoreAndNotifications)
{
    EmuRig rig;
    int changed = 0;
    rig.store->changed.append([&] { ++changed; });
    ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 0.01).ok());
    rig.clock->advance(1000);
    // Reading both axes together raises the store's changed notification once, not once per axis.
    const auto both = rig.axis->updateBothAxisPosition();
    ASSERT_TRUE(both.isOk());
    EXPECT_NEAR(both.value().coord1, 0.01, 1e-12);
    EXPECT_EQ(both.value().coord2, 0.0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(rig.axis->lastAxisPosition(AXIS1).timeMs, rig.clock->unixMs());
    // Setting a position writes the store directly and raises a second notification without a
    // clock advance.
    ASSERT_TRUE(rig.axis->setAxisPosition(AXIS2, -0.2).ok());
    EXPECT_EQ(rig.axis->lastAxisPosition(AXIS2).position, -0.2);
    EXPECT_EQ(changed, 2);

    // A negative tracking speed alone makes the reported direction negative, and starting a Go-To
    // clears the stored tracking speed to null.
    rig.axis->setLastTrackingSpeedRps(AXIS2, -1e-5);
    EXPECT_EQ(rig.axis->lastTrackingSpeedRps(AXIS2).value(), -1e-5);
    EXPECT_EQ(rig.axis->lastDirectionPositive(AXIS2).value(), false);
    ASSERT_TRUE(rig.axis->axisSlewTo(AXIS2, 0.0).ok());
    EXPECT_TRUE(rig.axis->lastTrackingSpeedRps(AXIS2).isNull());
}

// The last speed is the one asked for (before the fine adjustment), so a
// Go-To can tell an axis turning at its tracking speed from a hand slew.
TEST(EmulatorMountAxis, KeepsTheSpeedLastCommanded)
{
    // With factor 1.5 the axis actually turns at 0.015, but lastSpeedRps still reports the 0.01
    // that was requested.
    EmuRig rig(1.5);
    EXPECT_TRUE(rig.axis->lastSpeedRps(AXIS1).isNull());
    ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 0.01).ok());
    EXPECT_EQ(rig.axis->lastSpeedRps(AXIS1).value(), 0.01);
    rig.axis->setLastTrackingSpeedRps(AXIS1, 7e-5);
    EXPECT_EQ(rig.axis->lastSpeedRps(AXIS1).value(), 7e-5);
    // A stop records zero rather than null, whereas a Go-To has no single speed and clears it.
    ASSERT_TRUE(rig.axis->axisStop(AXIS1).ok());
    EXPECT_EQ(rig.axis->lastSpeedRps(AXIS1).value(), 0.0);
    ASSERT_TRUE(rig.axis->axisSlew(AXIS1, 0.0).ok());
    EXPECT_EQ(rig.axis->lastSpeedRps(AXIS1).value(), 0.0);
    ASSERT_TRUE(rig.axis->axisSlewTo(AXIS1, 1.0).ok());
    EXPECT_TRUE(rig.axis->lastSpeedRps(AXIS1).isNull());
    EXPECT_TRUE(rig.axis->lastSpeedRps(AXIS2).isNull()) << "each axis its own";
}

TEST(EmulatorMountAxis, SettingThePositionOfAMovingAxisKeepsItMoving)
{
    EmuRig rig;
    ASSERT_TRUE(rig.axis->axisSlewTo(AXIS1, 1.0).ok());
    rig.clock->advance(1000);
    const double rate = 10 * kPi / 180;
    // The sync moves the axis to 2.0 but leaves the Go-To running with its remaining 1 - rate
    // still to travel.
    ASSERT_TRUE(rig.axis->setAxisPosition(AXIS1, 2.0).ok());  // a sync while moving
    EXPECT_EQ(rig.status(AXIS1), 2);
    EXPECT_NEAR(rig.pos(AXIS1), 2.0, 1e-12);
    rig.clock->advance(1000);
    EXPECT_NEAR(rig.pos(AXIS1), 2.0 + rate, 1e-12);
    // The distance still to go is kept, so the Go-To still ends.
    rig.clock->advance(10000);
    // After ten more seconds the remaining distance is covered, so the axis ends at 2.0 + (1 -
    // rate), not at the original target of 1.0.
    EXPECT_NEAR(rig.pos(AXIS1), 2.0 + (1.0 - rate), 1e-12);
    EXPECT_EQ(rig.axis->lastAxisStatus(AXIS1), 0);
}

TEST(EmulatorMountAxis, FixedAnswers)
{
    EmuRig rig;
    EXPECT_FALSE(rig.axis->supportsSlewToSlew());
    // Slew-then-slew is refused, and reading the axis index reports a cancel with no valid value.
    EXPECT_EQ(rig.axis->axisSlewToSlew(AXIS1, 1.0, 0.0).type, CmdRetType_::Other);
    EXPECT_FALSE(rig.axis->hasAxisIndex());
    const auto idx = rig.axis->readAxisIndex(AXIS1);
    EXPECT_EQ(idx.ret.type, CmdRetType_::Cancel);
    EXPECT_FALSE(idx.valid);
    EXPECT_TRUE(rig.axis->resetAxisIndex(AXIS1).ok());
    EXPECT_EQ(rig.axis->axisPositionMinMax(AXIS2).min, -DBL_MAX);
    EXPECT_EQ(rig.axis->axisPositionMinMax(AXIS2).max, DBL_MAX);
    // Setting motion mode 1 on the second axis makes its last status report 2.
    rig.axis->setMotionMode(AXIS2, 1);
    EXPECT_EQ(rig.axis->lastAxisStatus(AXIS2), 2);
}

// Mount tasks move the axes while the user interface reads them.
TEST(EmulatorMountAxis, ReadersAndWritersOnSeveralThreads)
{
    EmuRig rig;
    std::atomic<bool> go{false};
    // The writer spins until go is set so that both threads start their loops together; each
    // iteration cycles one axis through slew, Go-To, tracking speed and stop.
    std::thread writer([&] {
        while (!go) {
        }
        for (int i = 0; i < 2000; ++i) {
            const AXISID a = i % 2 ? AXIS1 : AXIS2;
            // Speeds run from -0.02 to 0.02 and Go-To targets from 0 to 0.6, so positions stay
            // finite.
            rig.axis->axisSlew(a, (i % 5 - 2) * 0.01);
            rig.axis->axisSlewTo(a, (i % 7) * 0.1);
            rig.axis->setLastTrackingSpeedRps(a, 1e-5);
            rig.axis->axisStop(a);
        }
    });
    go = true;
    for (int i = 0; i < 2000; ++i) {
        // The reader advances the clock 3 ms per step while reading, so motion is evaluated
        // against a changing time during the writer's commands.
        rig.clock->advance(3);
        const auto r = rig.axis->updateBothAxisPosition();
        EXPECT_TRUE(r.isOk() && std::isfinite(r.value().coord1) && std::isfinite(r.value().coord2));
        const int s = rig.axis->lastAxisStatus(AXIS1);
        EXPECT_TRUE(s >= 0 && s <= 2);
        // The result is ignored; the call only adds another concurrent reader.
        rig.axis->lastDirectionPositive(AXIS2);
    }
    writer.join();
    // Every writer iteration ends with axisStop, so both axes are stopped once the writer has
    // joined.
    EXPECT_EQ(rig.status(AXIS1), 0);
    EXPECT_EQ(rig.status(AXIS2), 0);
}

TEST(EmulatorTelkDevice, FixedFactsAndAxisOffsets)
{
    EmulatorTelkDevice eq;
    // Before initRead the model code and first-axis conversion throw, since the mount mode is not
    // yet known.
    EXPECT_THROW(eq.mountModelCode(), std::logic_error);
    EXPECT_THROW(eq.axisPos_LogicalToRaw(AXIS1, 0.0), std::logic_error);
    EXPECT_EQ(eq.axisPos_LogicalToRaw(AXIS2, 0.3), 0.3);  // the second axis needs no mode
    ASSERT_TRUE(eq.initRead(true, MountMode_::EQ).ok());
    EXPECT_TRUE(eq.initialized());
    EXPECT_EQ(eq.mountModelCode(), 255);
    EXPECT_EQ(eq.mcVersion(AXIS1), 0xFFFFFF);
    // In this EQ instance the second axis version throws until initReadMCVersion has read it.
    EXPECT_THROW(eq.mcVersion(AXIS2), std::logic_error);
    EXPECT_EQ(eq.initReadMCVersion(AXIS2).value(), 0xFFFFFF);
    // In EQ mode the first axis is offset by pi/2 between logical and raw positions.
    EXPECT_EQ(eq.axisPos_LogicalToRaw(AXIS1, 0.0), kPi / 2);
    EXPECT_EQ(eq.axisPos_RawToLogical(AXIS1, kPi / 2), 0.0);
    // A second initRead keeps the first mode.
    ASSERT_TRUE(eq.initRead(false, MountMode_::AZ).ok());
    EXPECT_EQ(eq.axisPos_LogicalToRaw(AXIS1, 0.0), kPi / 2);

    EmulatorTelkDevice az;
    ASSERT_TRUE(az.initRead(false, MountMode_::AZ).ok());
    // In AZ mode the first axis has no offset in either direction.
    EXPECT_EQ(az.axisPos_LogicalToRaw(AXIS1, 0.7), 0.7);
    EXPECT_EQ(az.axisPos_RawToLogical(AXIS1, 0.7), 0.7);
    EXPECT_EQ(az.mcVersion(AXIS2), 0xFFFFFF);
    EXPECT_TRUE(az.supportsCmdX());

    // Static attributes throw until initReadMountStaticAttr has filled them.
    EXPECT_THROW(az.mountStaticAttr(), std::logic_error);
    const auto attr = az.initReadMountStaticAttr();
    ASSERT_TRUE(attr.isOk());
    EXPECT_EQ(attr.value(), (MountAttributes{true, false, false, true, true, false, false}));
    EXPECT_FALSE(az.mountStaticAttr()[ATTR_PPEC]);
    EXPECT_FALSE(az.mountStaticAttr()[ATTR_AXIS_INDEX]);

    EXPECT_EQ(az.updateAxisStatus(AXIS1).value(), AxisStatus{});
    AxisStatus last;
    last.c3Bit0Clear = true;
    // The last status differs from a fresh update: it has c3Bit0Clear set.
    EXPECT_EQ(az.lastAxisStatus(AXIS2), last);
    // Step and stride conversions all return zero in the emulator.
    EXPECT_EQ(az.radToStep(AXIS1, 1.0), 0);
    EXPECT_EQ(az.stepToRad(AXIS1, 100), 0.0);
    EXPECT_EQ(az.rpsToStride(AXIS1, 1.0), 0u);
    EXPECT_EQ(az.speedFineAdjustmentPrecision(), 1e-6);
    EXPECT_TRUE(az.setShutterOpen(true).ok());
}
