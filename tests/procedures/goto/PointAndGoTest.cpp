#include <gtest/gtest.h>

#include "mount/fakes/GoToGate.h"
#include "mount/fakes/MountObjectFakes.h"
#include "mount/fakes/MountWorld.h"
#include "mount/fakes/ScriptedOriSensor.h"
#include "mount/tasks/MountResource.h"
#include "mount/tasks/MountTaskTag.h"
#include "procedures/fakes/ProceduresTestSupport.h"
#include "procedures/goto/PointAndGo.h"

namespace Telk {
namespace {

using namespace ProceduresTest;
using Sensor = MountTest::ScriptedOriSensor;

// Where the device points: azimuth 2 rad, altitude 0.6 rad.
const U_ASTRO_COORD kPointing {2.0, 0.6};

struct PointAndGoTest : ::testing::Test {
    PointAndGoTest() { sensor->setPointing(kPointing); }

    // The Go-To thread has started what it was asked to.
    void settled()
    {
        rig.mount->drain();
        pumpEvents();
    }

    MountRig rig;
    std::shared_ptr<Sensor> sensor = std::make_shared<Sensor>();
    std::shared_ptr<ScriptedCatalogSettings> settings = std::make_shared<ScriptedCatalogSettings>();
    std::shared_ptr<MountTest::RecordingMessageSink> messages = std::make_shared<MountTest::RecordingMessageSink>();
    std::unique_ptr<PointAndGo> pointAndGo = std::make_unique<PointAndGo>(
        rig.connection, sensor, std::make_shared<SteppedSky>(), settings, messages);
};

// The reading, taken as observed azimuth/altitude, is asked about and
// sent as a position of date; nothing follows the Go-To.
TEST_F(PointAndGoTest, AnAllowedReadingStartsOneGoToNamedDeviceOrientation)
{
    rig.connect();
    pointAndGo->startGoTo();
    settled();

    const U_ASTRO_COORD raDecNow = SteppedSky::as(kPointing, AzAltObsv, RDJNow);
    EXPECT_EQ(settings->prohibitionQuestions, 1);
    EXPECT_EQ(settings->askedRaDecNow, raDecNow);
    ASSERT_TRUE(settings->askedAzAlt.hasValue());
    EXPECT_EQ(settings->askedAzAlt.value(), kPointing);

    EXPECT_EQ(rig.mount->callsOf("slewToAsync"), std::vector<std::string>({"slewToAsync(Device orientation)"}));
    const Nullable<MountTarget> running = rig.mount->slewToTarget();
    ASSERT_TRUE(running.hasValue());
    MountTarget expected;
    expected.name = "Device orientation";
    expected.coord = {raDecNow, RDJNow};
    expected.trackingRate = TrackingRate::Sidereal;
    EXPECT_EQ(running.value(), expected);
    EXPECT_TRUE(messages->texts().empty());

    // The Go-To's end is the mount's business: no centring page, no message.
    rig.mount->finishGoTo(CmdRetType_::Ok);
    settled();
    EXPECT_EQ(rig.mount->callsOf("slewToAsync").size(), 1u);
    EXPECT_TRUE(messages->texts().empty());
}

// Every way the reading leads to no Go-To: what the user is told, and
// whether the position was even asked about.
TEST_F(PointAndGoTest, RefusalsAndMissingReadingsStartNothing)
{
    using P = Nullable<SlewToProhibition_::E>;
    const struct Case {
        const char* name;
        bool connected;
        Sensor::Mode mode;
        P refusal;
        int questions;
        std::vector<std::string> messages;
    } cases[] = {
        {"too close to the Sun", true, Sensor::Mode::AnswerAtOnce, P(SlewToProhibition_::TooCloseToSun), 1,
         {"Too close to Sun"}},
        {"outside the altitude limits", true, Sensor::Mode::AnswerAtOnce, P(SlewToProhibition_::AltitudeOutOfRange),
         1, {"Altitude outside of limits"}},
        {"no sensor", true, Sensor::Mode::AnswerEmpty, P(), 0, {}},
        {"no mount", false, Sensor::Mode::AnswerAtOnce, P(), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.connected)
            rig.connect();
        else
            rig.disconnect();
        const std::size_t asked = sensor->requestThreads().size();
        sensor->setMode(c.mode);
        settings->prohibitionQuestions = 0;
        settings->prohibition = [&c](U_ASTRO_COORD) { return c.refusal; };
        messages->clear();
        rig.mount->clearCalls();

        pointAndGo->startGoTo();
        settled();
        // The sensor is asked whatever follows.
        EXPECT_EQ(sensor->requestThreads().size(), asked + 1);
        EXPECT_EQ(settings->prohibitionQuestions, c.questions);
        EXPECT_EQ(messages->texts(), c.messages);
        EXPECT_TRUE(rig.mount->callsOf("slewToAsync").empty());
    }
}

// The sensor answers when its readings come: startGoTo returns before
// that, and the Go-To is asked of the mount only then.
TEST_F(PointAndGoTest, TheGoToWaitsForTheReading)
{
    sensor->setMode(Sensor::Mode::Hold);
    rig.connect();
    pointAndGo->startGoTo();
    settled();
    EXPECT_TRUE(rig.mount->callsOf("slewToAsync").empty());

    sensor->answerHeld();
    settled();
    EXPECT_EQ(rig.mount->callsOf("slewToAsync"), std::vector<std::string>({"slewToAsync(Device orientation)"}));

    // A reading that comes after Point and Go is gone is dropped.
    pointAndGo->startGoTo();
    pointAndGo.reset();
    sensor->answerHeld();
    settled();
    EXPECT_EQ(rig.mount->callsOf("slewToAsync").size(), 1u);
}

// Point and Go over the real mount on the link's emulator, the sensor
// answering when the test says. The gate holds every Go-To the mount takes
// at its first step, so one that was taken stays the axes' latest task.
struct PointAndGoOnEmulatedMount {
    PointAndGoOnEmulatedMount()
    {
        sensor->setMode(Sensor::Mode::Hold);
        // Azimuth 200 degrees, altitude 50 degrees: a Go-To the mount allows.
        constexpr double kDegree = 0.017453292519943295;
        sensor->setPointing({200 * kDegree, 50 * kDegree});
        if (mount)
            gate->watch(mount.get());
        connection->setMount(mount);
    }
    ~PointAndGoOnEmulatedMount()
    {
        gate->release();
        connection->setMount(nullptr);
    }

    // The pages' Stop, once the mount has handed its stop to the axes.
    void stop()
    {
        mount->abortSlewAsync();
        mount->drainWorker();
    }
    bool goToTaken() { return mount->lastTask(MountResource::Axis1) == MountTaskTag::SlewTo; }

    MountTest::MountWorld world;
    std::shared_ptr<MountTest::GoToGate> gate = MountTest::GoToGate::install(*world.cancellable);
    std::shared_ptr<Mount> mount = world.makeEmulatedMount(MountMode_::EQ);
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::shared_ptr<Sensor> sensor = std::make_shared<Sensor>();
    PointAndGo pointAndGo{connection, sensor, world.astroCalc, std::make_shared<ScriptedCatalogSettings>(),
                          std::make_shared<MountTest::RecordingMessageSink>()};
};

// The Go-To is asked when the user presses Point and Go, though it reaches
// the mount only when the sensor answers: a Stop pressed in between wins
// over it, one pressed before the press does not. A press while no mount
// was connected starts nothing on the mount connected before the answer.
TEST(PointAndGoOnEmulatedMountTest, AStopBeforeTheSensorAnswersWinsOverThePress)
{
    const struct Case {
        const char* name;
        bool stopBeforePress;
        bool connectedAtPress;
        bool stopBeforeAnswer;
        bool starts;
    } cases[] = {
        {"no stop", false, true, false, true},
        {"Stop before the sensor answers", false, true, true, false},
        {"Stop before the press", true, true, false, true},
        {"pressed with no mount connected", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointAndGoOnEmulatedMount m;
        ASSERT_NE(m.mount, nullptr);
        if (c.stopBeforePress)
            m.stop();
        if (!c.connectedAtPress)
            m.connection->setMount(nullptr);
        m.pointAndGo.startGoTo();
        m.connection->setMount(m.mount);
        if (c.stopBeforeAnswer)
            m.stop();
        ASSERT_FALSE(m.goToTaken()) << "nothing before the answer";

        m.sensor->answerHeld();
        // The mount takes a Go-To, or refuses it, before slewToAsync returns.
        EXPECT_EQ(m.goToTaken(), c.starts);
        if (c.starts) {
            EXPECT_TRUE(waitUntil([&] {
                const Nullable<MountTarget> running = m.mount->slewToTarget();
                return m.mount->slewingTo() && running && running.value().name == "Device orientation";
            }));
        } else {
            EXPECT_FALSE(m.mount->slewingTo());
        }
    }
}

}  // namespace
}  // namespace Telk
