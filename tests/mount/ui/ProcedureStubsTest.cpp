/*
 * Exercises the UI-side stubs and switches. MountModePopupStub hands each result it is given to
 * every listener in `resultListeners`, and an empty or unknown variant reaches them as no mode.
 * TrailPointsTestOption and DevSetting write process-wide globals, so any instance reads what
 * another wrote, and each write emits `valueChanged`. DevSetting's precision text comes from
 * whatever device its shared holder currently has.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <stdexcept>
#include <vector>

#include "mount/ui/DevSetting.h"
#include "mount/ui/MountModePopupStub.h"
#include "mount/ui/TrailPointsTestOption.h"
#include "link/fakes/FakeTelkDevice.h"

using namespace Telk;

TEST(MountModePopupStub, AnswersReachEveryListener)
{
    MountModePopupStub stub;
    std::vector<Nullable<MountMode_::E>> first, second;
    stub.resultListeners.append([&](Nullable<MountMode_::E> m) { first.push_back(m); });
    stub.resultListeners.append([&](Nullable<MountMode_::E> m) { second.push_back(m); });
    // Modes travel as ints in the QVariant; 7 names no mode, so it reaches the listeners as an
    // empty Nullable, like the dismissal.
    stub.setResult(QVariant(static_cast<int>(MountMode_::AZ)));
    stub.setResult(QVariant(static_cast<int>(MountMode_::EQ)));
    stub.setResult(QVariant());  // the pop-up was dismissed
    stub.setResult(QVariant(7));  // no mode at all
    const std::vector<Nullable<MountMode_::E>> want{MountMode_::AZ, MountMode_::EQ, {}, {}};
    EXPECT_EQ(first, want);
    EXPECT_EQ(second, want);
}

// Every write is kept and announced, also of the current value, so that a
// page showing another value is set back.
TEST(ProcessWideSwitches, StartValuesAndChanges)
{
    TrailPointsTestOption trail;
    DevSetting dev;
    EXPECT_FALSE(trail.property("useAbsSpeed").toBool());
    EXPECT_EQ(dev.property("autoAlign_trackingStableMs").toULongLong(), 15000u);

    QSignalSpy trailChanged(&trail, &TrailPointsTestOption::valueChanged);
    QSignalSpy devChanged(&dev, &DevSetting::valueChanged);
    // invokeMethod returns true only when Qt finds the setter by name, so these calls prove the
    // page can reach both setters.
    ASSERT_TRUE(QMetaObject::invokeMethod(&trail, "setUseAbsSpeed", Q_ARG(bool, true)));
    ASSERT_TRUE(QMetaObject::invokeMethod(&dev, "setAutoAlign_trackingStableMs", Q_ARG(unsigned long, 4000)));
    // The direct calls repeat values already written, yet each spy counts 2, so a write of the
    // current value is still announced.
    dev.setAutoAlign_trackingStableMs(4000);
    trail.setUseAbsSpeed(true);
    EXPECT_TRUE(Global_TelkTrailPointsTrackerUseAbsSpeed.load());
    EXPECT_EQ(Global_autoAlign_trackingStableMs.load(), 4000u);
    EXPECT_EQ(trailChanged.count(), 2);
    EXPECT_EQ(devChanged.count(), 2);
    // Another object sees the same process-wide value.
    EXPECT_TRUE(TrailPointsTestOption().useAbsSpeed());
    EXPECT_EQ(DevSetting().autoAlign_trackingStableMs(), 4000u);
    // The globals outlive this test; restoring the start values keeps later tests from seeing
    // these writes.
    trail.setUseAbsSpeed(false);
    dev.setAutoAlign_trackingStableMs(15000);
}

namespace {
class PreciseDevice : public MotionTest::FakeTelkDevice {
public:
    PreciseDevice() : FakeTelkDevice(nullptr, 0x030210) {}
    // DevSetting must turn these UTF-8 bytes into the same QString through `fromUtf8`.
    std::string speedFineAdjustmentPrecision_debugString() override { return "\xc2\xb1 0.0119 ppm"; }
};
// A device that has not read its step counts.
class UnreadDevice : public MotionTest::FakeTelkDevice {
public:
    UnreadDevice() : FakeTelkDevice(nullptr, 0x030210) {}
    // Throws the same `logic_error` as reading an empty Nullable.
    std::string speedFineAdjustmentPrecision_debugString() override { throw std::logic_error("Read null Nullable"); }
};
}  // namespace

TEST(DevSetting, SpeedCompensationTextOfTheConnectedDevice)
{
    // The holder starts empty, so no device is connected until `set`.
    auto holder = std::make_shared<ConnectedObjContainer<ITelkDevice>>();
    DevSetting dev(holder);
    EXPECT_EQ(dev.speedFineAdjustmentPrecision_debugString(), QString()) << "no device connected";
    holder->set(std::make_shared<PreciseDevice>());
    EXPECT_EQ(dev.speedFineAdjustmentPrecision_debugString(), QString::fromUtf8("\xc2\xb1 0.0119 ppm"));
    holder->clear();
    EXPECT_EQ(dev.speedFineAdjustmentPrecision_debugString(), QString());
    EXPECT_EQ(DevSetting().speedFineAdjustmentPrecision_debugString(), QString()) << "no holder at all";
    // The page calls it: a device that cannot tell gives no text, never an exception.
    holder->set(std::make_shared<UnreadDevice>());
    EXPECT_EQ(dev.speedFineAdjustmentPrecision_debugString(), QString());
}
