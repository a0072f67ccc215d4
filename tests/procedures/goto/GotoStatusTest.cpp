#include <QSignalSpy>
#include <gtest/gtest.h>

#include "procedures/fakes/ProceduresTestSupport.h"
#include "procedures/goto/GotoStatus.h"

namespace Telk {
namespace {

using namespace ProceduresTest;

MountTarget target(const char* name, U_ASTRO_COORD c, CoordType type)
{
    MountTarget t;
    t.name = name;
    t.coord = {c, type};
    return t;
}

struct GotoStatusTest : ::testing::Test {
    GotoStatusTest() { rig.connect(); }

    void goTo(const MountTarget& t)
    {
        rig.mount->slewToAsync(t);
        rig.mount->drain();
        pumpEvents();
    }

    MountRig rig;
    GotoStatus status{rig.connection, std::make_shared<EchoFormat>(), std::make_shared<SteppedSky>()};
};

TEST_F(GotoStatusTest, ShowsTheRunningTargetByTheKindOfItsPosition)
{
    EXPECT_TRUE(status.done());
    EXPECT_FALSE(status.goToRunning());

    const U_ASTRO_COORD c{1.0, 0.5};
    const struct {
        CoordType type;
        std::string position1;
        std::string position2;
    } cases[] = {
        {RDJ2000, pair("haDec_000", c), pair("azAlt_000", SteppedSky::as(c, RDJ2000, AzAltObsv))},
        {RDJNow, pair("haDec_000", c), pair("azAlt_000", SteppedSky::as(c, RDJNow, AzAltObsv))},
        {HDObsv, pair("haDec_000", c), pair("azAlt_000", SteppedSky::as(c, HDObsv, AzAltObsv))},
        {AzAltObsv, pair("azAlt_000", c), ""},
        {CoordType_MountAxis, pair("axis_000", c), ""},
        {HD, "", ""},
        {AzAlt, "", ""},
    };
    for (const auto& k : cases) {
        goTo(target("Deneb", c, k.type));
        EXPECT_FALSE(status.done());
        EXPECT_TRUE(status.goToRunning());
        EXPECT_EQ(status.targetName(), "Deneb");
        EXPECT_EQ(status.targetPosition1().toStdString(), k.position1) << k.type;
        EXPECT_EQ(status.targetPosition2().toStdString(), k.position2) << k.type;
    }
}

TEST_F(GotoStatusTest, TheRemainingAngleReadsInDegreesWithOneDecimal)
{
    EXPECT_EQ(status.remainingAngle(), "") << "no Go-To";
    goTo(target("Vega", {0.1, 0.2}, RDJNow));
    EXPECT_EQ(status.remainingAngle(), "") << "no angle known yet";
    const struct {
        double rad;
        const char* text;
    } cases[] = {{0.5, "28.6"}, {0.0004, "0.0"}, {3.14159265358979, "180.0"}};
    for (const auto& c : cases) {
        rig.mount->with([&](MountTest::FakeMount::State& s) { s.remainingAngle = c.rad; });
        EXPECT_EQ(status.remainingAngle(), c.text);
    }
}

TEST_F(GotoStatusTest, AnEndedGoToOrALostMountEmptiesEveryText)
{
    QSignalSpy changed(&status, &IGotoStatus::valueChanged);
    goTo(target("Vega", {0.1, 0.2}, RDJNow));
    EXPECT_GE(changed.count(), 1) << "the start is announced";
    rig.mount->with([](MountTest::FakeMount::State& s) { s.remainingAngle = 0.5; });

    const int before = changed.count();
    rig.disconnect();
    EXPECT_GT(changed.count(), before) << "the loss is announced";
    EXPECT_TRUE(status.done());
    EXPECT_FALSE(status.goToRunning());
    for (const QString& text : {status.targetName(), status.targetPosition1(), status.targetPosition2(),
                                status.remainingAngle()})
        EXPECT_EQ(text, "");

    rig.connect();
    const int reconnected = changed.count();
    rig.mount->finishGoTo(CmdRetType_::Ok);
    EXPECT_TRUE(waitUntil([&] { return changed.count() > reconnected; })) << "the end is announced";
    EXPECT_TRUE(status.done());
}

TEST_F(GotoStatusTest, TellsThePopUpWhetherAGoToArrived)
{
    std::vector<bool> ended;
    QObject::connect(&status, &IGotoStatus::goToEnded, [&](bool arrived) { ended.push_back(arrived); });

    goTo(target("Vega", {0.1, 0.2}, RDJNow));
    rig.mount->finishGoTo(CmdRetType_::Ok);
    goTo(target("Deneb", {0.1, 0.2}, RDJNow));
    rig.mount->finishGoTo(CmdRetType_::Timeout);
    goTo(target("Altair", {0.1, 0.2}, RDJNow));
    goTo(target("Mizar", {0.1, 0.2}, RDJNow));  // Altair ends cancelled
    rig.mount->finishGoTo(CmdRetType_::Ok);

    EXPECT_TRUE(waitUntil([&] { return ended.size() == 4; }));
    EXPECT_EQ(ended, std::vector<bool>({true, false, false, true}));
}

}  // namespace
}  // namespace Telk
