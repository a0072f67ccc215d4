#include <gtest/gtest.h>

#include "mount/fakes/MountObjectFakes.h"
#include "mount/fakes/ScriptedOriSensor.h"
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
// that, and the mount is looked for only then.
TEST_F(PointAndGoTest, TheGoToWaitsForTheReading)
{
    sensor->setMode(Sensor::Mode::Hold);
    pointAndGo->startGoTo();
    rig.connect();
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

}  // namespace
}  // namespace Telk
