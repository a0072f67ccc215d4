#include <gtest/gtest.h>

#include <QSignalSpy>
#include <vector>

#include "mount/ui/DevSetting.h"
#include "mount/ui/MountModePopupStub.h"
#include "mount/ui/TrailPointsTestOption.h"

using namespace Telk;

TEST(MountModePopupStub, AnswersReachEveryListener)
{
    MountModePopupStub stub;
    std::vector<Nullable<MountMode_::E>> first, second;
    stub.resultListeners.append([&](Nullable<MountMode_::E> m) { first.push_back(m); });
    stub.resultListeners.append([&](Nullable<MountMode_::E> m) { second.push_back(m); });
    stub.setResult(QVariant(static_cast<int>(MountMode_::AZ)));
    stub.setResult(QVariant(static_cast<int>(MountMode_::EQ)));
    stub.setResult(QVariant());  // the pop-up was dismissed
    stub.setResult(QVariant(7));  // no mode at all
    const std::vector<Nullable<MountMode_::E>> want{MountMode_::AZ, MountMode_::EQ, {}, {}};
    EXPECT_EQ(first, want);
    EXPECT_EQ(second, want);
}

TEST(ProcessWideSwitches, StartValuesAndChanges)
{
    TrailPointsTestOption trail;
    DevSetting dev;
    EXPECT_FALSE(trail.property("useAbsSpeed").toBool());
    EXPECT_EQ(dev.property("autoAlign_trackingStableMs").toInt(), 15000);

    QSignalSpy trailChanged(&trail, &TrailPointsTestOption::useAbsSpeedChanged);
    QSignalSpy devChanged(&dev, &DevSetting::autoAlign_trackingStableMsChanged);
    trail.setProperty("useAbsSpeed", true);
    dev.setProperty("autoAlign_trackingStableMs", 4000);
    dev.setProperty("autoAlign_trackingStableMs", 4000);
    EXPECT_TRUE(Global_TelkTrailPointsTrackerUseAbsSpeed.load());
    EXPECT_EQ(Global_autoAlign_trackingStableMs.load(), 4000);
    EXPECT_EQ(trailChanged.count(), 1);
    EXPECT_EQ(devChanged.count(), 1);
    // Another object sees the same process-wide value.
    EXPECT_TRUE(TrailPointsTestOption().useAbsSpeed());
    trail.setUseAbsSpeed(false);
    dev.setAutoAlign_trackingStableMs(15000);
}
