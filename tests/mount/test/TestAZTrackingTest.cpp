/*
 * Tests that the azimuth tracking test object reads and writes the process-wide PID constants and
 * streams controller steps from a shared tracking logger. Each test holds a KeepTrackingGlobals,
 * so its gains and installed logger are restored when the test ends. When no logger is installed,
 * the first object installs one and later objects reuse it.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "mount/tasks/AZTrackingControl.h"
#include "mount/test/TestAZTracking.h"

using namespace Telk;

namespace {

// Puts the process-wide constants and logger back as they were.
struct KeepTrackingGlobals {
    // Runs on every exit from a test, including an early return from a failed ASSERT, so changed
    // gains or a replaced logger do not reach later tests.
    ~KeepTrackingGlobals()
    {
        AZT_Kp = kp;
        AZT_Ki = ki;
        AZT_Kd = kd;
        setAzTrackingLogger(logger);
    }
    double kp = AZT_Kp.load();
    double ki = AZT_Ki.load();
    double kd = AZT_Kd.load();
    std::shared_ptr<IAZTrackingLogger> logger = azTrackingLogger();
};

// Gives the five fields the values base+1 to base+5, so a read value shows which field and step it
// came from; for example, step(90) gives 91 to 95.
AZTrackingAxisStep step(double base)
{
    return AZTrackingAxisStep{base + 1, base + 2, base + 3, base + 4, base + 5};
}

}  // namespace

TEST(TestAZTracking, ConstantsAreTheControllersOwn)
{
    KeepTrackingGlobals keep;
    EXPECT_EQ(AZT_Kp.load(), 0.05);
    EXPECT_EQ(AZT_Ki.load(), 0.05);
    EXPECT_EQ(AZT_Kd.load(), 0.0);
    TestAZTracking t;
    QSignalSpy p(&t, &TestAZTracking::pChanged);
    t.setP(0.2);
    t.setI(0.01);
    t.setD(0.5);
    EXPECT_EQ(AZT_Kp.load(), 0.2);
    EXPECT_EQ(AZT_Ki.load(), 0.01);
    EXPECT_EQ(AZT_Kd.load(), 0.5);
    EXPECT_EQ(t.property("d").toDouble(), 0.5);
    // Only setP changes p, so the spy counts one signal.
    EXPECT_EQ(p.count(), 1);
    EXPECT_EQ(t.streamChannels(), (QStringList{"err P", "err I", "err D", "pidOut"}));
    EXPECT_EQ(t.streamLength(), 4);
}

TEST(TestAZTracking, StreamsTheNewestStepsOfTheFirstLogger)
{
    KeepTrackingGlobals keep;
    setAzTrackingLogger(nullptr);
    TestAZTracking first;
    auto logger = azTrackingLogger();
    ASSERT_TRUE(logger);
    auto second = std::make_unique<TestAZTracking>();
    EXPECT_EQ(azTrackingLogger(), logger);

    QSignalSpy changed(second.get(), &TestAZTracking::streamChanged);
    for (int k = 0; k < 10; ++k)
        logger->step(5.0 * k, step(10.0 * k), step(100.0 + 10.0 * k));
    EXPECT_EQ(changed.count(), 10);

    struct Case {
        int channel, index, axis;
        double expected;
    };
    // The last step, k=9, gives step(90) on the first axis and step(190) on the second. Channel c
    // reads base+c+1 of the step `index` steps back, so channel 3 on the second axis reads 194. A
    // channel, axis or index out of range reads 0.
    const Case cases[] = {
        {0, 0, 0, 91.0},   // newest error, first axis
        {3, 0, 1, 194.0},  // newest correction, second axis
        {1, 1, 0, 82.0},   // integral one step back
        {2, 7, 0, 23.0},   // the oldest kept
        {2, 8, 0, 0.0},    // older than the ring holds
        {4, 0, 0, 0.0},    // no such channel
        {-1, 0, 0, 0.0},
        {0, 0, 2, 0.0},    // no such axis
        {0, -1, 0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(second->streamValue(c.channel, c.index, c.axis), c.expected)
            << c.channel << " " << c.index << " " << c.axis;

    // Once the object that listens goes, steps reach nobody (and no freed
    // object); the first object does not take the callback back.
    QSignalSpy firstChanged(&first, &TestAZTracking::streamChanged);
    // The shared logger outlives its listener. The step below has base 0, so the newest error read
    // through the first object is 1.
    second.reset();
    logger->step(50.0, step(0), step(0));
    EXPECT_EQ(firstChanged.count(), 0);
    EXPECT_EQ(first.streamValue(0, 0, 0), 1.0);
}

TEST(TestAZTracking, AnotherKindOfLoggerIsLeftInPlace)
{
    KeepTrackingGlobals keep;
    class Other : public IAZTrackingLogger {
        void start(double, double, double, double) override {}
        void step(double, const AZTrackingAxisStep&, const AZTrackingAxisStep&) override {}
    };
    auto other = std::make_shared<Other>();
    setAzTrackingLogger(other);
    TestAZTracking t;
    EXPECT_EQ(azTrackingLogger(), other);
    // A logger of another type has no stream behind it, so reads give 0.
    EXPECT_EQ(t.streamValue(0, 0, 0), 0.0);
}
