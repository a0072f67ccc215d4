#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "common/TestAngles.h"
#include "mount/fakes/ScriptedOriSensor.h"
#include "mount/sensor/BlockingAzAltSensor.h"

using namespace Telk;
using namespace Telk::MountTest;
using Mode = ScriptedOriSensor::Mode;
using namespace std::chrono_literals;
using namespace Telk::Test::Angles;

namespace {

// Runs the read on a worker while this (the UI) thread serves its event
// loop, as the auto-alignment task's thread and the UI thread do.
template <typename Read>
auto readOnWorker(Read read) -> decltype(read())
{
    decltype(read()) result;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        result = read();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker.join();
    return result;
}

}  // namespace

// The request runs on the UI thread; the read gives the camera axis (not
// the pointing the sensor answered with), in degrees.
TEST(BlockingAzAltSensor, WorkerReadsTheCameraAxisThroughTheUIThread)
{
    auto ori = std::make_shared<ScriptedOriSensor>();
    ori->setPointing({0.1, 0.2});
    ori->setCameraAxis(U_ASTRO_COORD{kPi / 2, kPi / 6});
    // A minute to wait: a read that returns has not waited the time out.
    BlockingAzAltSensor sensor(ori, std::chrono::minutes(1));

    EXPECT_EQ(readOnWorker([&] { return sensor.readAzDeg(); }), Nullable<double>(90.0));
    EXPECT_NEAR(readOnWorker([&] { return sensor.readAltDeg(); }).value(), 30.0, 1e-12);
    ASSERT_EQ(ori->requestThreads().size(), 2u);
    EXPECT_EQ(ori->requestThreads()[0], QThread::currentThread());

    // On the UI thread itself the request runs at once, so a sensor that
    // answers within it still gives a reading.
    EXPECT_EQ(sensor.readAzDeg(), Nullable<double>(90.0));
}

TEST(BlockingAzAltSensor, NoReadingGivesNothing)
{
    auto ori = std::make_shared<ScriptedOriSensor>();
    ori->setCameraAxis(U_ASTRO_COORD{1.0, 0.5});

    // Answered without a value: nothing, at once (not after the minute).
    ori->setMode(Mode::AnswerEmpty);
    BlockingAzAltSensor patient(ori, std::chrono::minutes(1));
    EXPECT_FALSE(readOnWorker([&] { return patient.readAzDeg(); }));
    EXPECT_FALSE(patient.readAltDeg());

    // Not answered in time: nothing. The late answer then goes to the next
    // read, and that read's own answer is dropped.
    auto slow = std::make_shared<ScriptedOriSensor>();
    slow->setCameraAxis(U_ASTRO_COORD{1.0, 0.5});
    slow->setMode(Mode::Hold);
    BlockingAzAltSensor sensor(slow, 300ms);
    EXPECT_FALSE(readOnWorker([&] { return sensor.readAltDeg(); }));
    ASSERT_EQ(slow->requestThreads().size(), 1u);
    Nullable<U_ASTRO_COORD> next;
    std::thread worker([&] { next = sensor.blockingRead(); });
    while (slow->requestThreads().size() < 2)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    slow->answerHeld();  // the first read's answer, then the second's
    worker.join();
    EXPECT_EQ(next, Nullable<U_ASTRO_COORD>(U_ASTRO_COORD{1.0, 0.5}));
}

// Requests still queued, and answers still owed, when the reader goes
// away do nothing.
TEST(BlockingAzAltSensor, GoneReaderIgnoresQueuedRequestsAndLateAnswers)
{
    auto ori = std::make_shared<ScriptedOriSensor>();
    ori->setCameraAxis(U_ASTRO_COORD{1.0, 0.5});
    {
        BlockingAzAltSensor sensor(ori, 10ms);
        // The worker times out before the UI thread serves its request.
        std::thread worker([&] { EXPECT_FALSE(sensor.readAzDeg()); });
        worker.join();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(ori->requestThreads().empty());

    ori->setMode(Mode::Hold);
    {
        BlockingAzAltSensor sensor(ori, 10ms);
        EXPECT_FALSE(sensor.readAzDeg());
    }
    EXPECT_EQ(ori->requestThreads().size(), 1u);
    ori->answerHeld();  // to a reader that is gone: nothing happens
}
