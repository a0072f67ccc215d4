/*
 * Tests the status the pages read while a Go-To runs, over the real connection holder with the
 * recording fake mount, the stepped sky and the echo formatter, so every expected text can be
 * built with the same helpers. Each test starts Go-Tos on the fake mount as a client program
 * would, lets the mount's thread take them and delivers the queued signals, then reads the
 * status's texts, flags and signals. The last two tests drive the controller's silence and loss,
 * and check which message the blocking message keeps once a Go-To or session ends.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "procedures/fakes/ProceduresTestSupport.h"
#include "procedures/goto/GotoStatus.h"
#include "procedures/ui/UiBlockingMessage.h"

namespace Telk {
namespace {

using namespace ProceduresTest;

// One angle pair is tried under each kind of position by changing only the type.
MountTarget target(const char* name, U_ASTRO_COORD c, CoordType type)
{
    MountTarget t;
    t.name = name;
    t.coord = {c, type};
    return t;
}

// The members are built before the constructor's body runs, so the status exists before the mount
// is connected and hears the connection itself.
struct GotoStatusTest : ::testing::Test {
    GotoStatusTest() { rig.connect(); }

    void goTo(const MountTarget& t)
    {
        // Called on the mount directly, not through a routine; drain waits until the mount's
        // thread has started it, and the pump delivers the queued start to the status.
        rig.mount->slewToAsync(t);
        rig.mount->drain();
        pumpEvents();
    }

    MountRig rig;
    std::shared_ptr<UiBlockingMessage> blocking = std::make_shared<UiBlockingMessage>();
    GotoStatus status{rig.connection, std::make_shared<EchoFormat>(), std::make_shared<SteppedSky>(), blocking};
};

TEST_F(GotoStatusTest, ShowsTheRunningTargetByTheKindOfItsPosition)
{
    EXPECT_TRUE(status.done());
    EXPECT_FALSE(status.goToRunning());

    const U_ASTRO_COORD c{1.0, 0.5};
    // Positions of J2000, of date and observed HA/Dec show the target's own pair as HA/Dec and its
    // observed azimuth/altitude, which the stepped sky derives by a step of 0.1 per kind between
    // them; observed azimuth/altitude and mount axes show only their own pair; HD and AzAlt show
    // nothing.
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
    // No case's Go-To is finished, so each start must replace the running target's positions in
    // the texts.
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
    // Empty until the mount reports an angle, even with a Go-To running.
    EXPECT_EQ(status.remainingAngle(), "") << "no angle known yet";
    const struct {
        double rad;
        const char* text;
    } cases[] = {{0.5, "28.6"}, {0.0004, "0.0"}, {3.14159265358979, "180.0"}};
    for (const auto& c : cases) {
        // No events are pumped, so the status reads the mount's angle when asked.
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

    // Counted after the start, so only the loss can raise the count, and it is announced without
    // pumping.
    const int before = changed.count();
    rig.disconnect();
    EXPECT_GT(changed.count(), before) << "the loss is announced";
    EXPECT_TRUE(status.done());
    EXPECT_FALSE(status.goToRunning());
    for (const QString& text : {status.targetName(), status.targetPosition1(), status.targetPosition2(),
                                status.remainingAngle()})
        EXPECT_EQ(text, "");

    // The same fake mount comes back with its Go-To still running; its end arrives from the
    // mount's thread, hence the wait.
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

    // Vega arrives (true), Deneb times out (false), Altair is cancelled by Mizar's start (false),
    // Mizar arrives (true).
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

// The controller falls silent: the status says so as soon as the mount
// hears it (on the mount's thread), and says so no longer once it answers.
TEST_F(GotoStatusTest, TellsWhenTheControllerDoesNotAnswer)
{
    QSignalSpy changed(&status, &IGotoStatus::valueChanged);
    EXPECT_TRUE(status.answering());
    goTo(target("Vega", {0.1, 0.2}, RDJNow));
    for (const bool answering : {false, true}) {
        const int before = changed.count();
        // Each change is heard on the mount's thread and reaches the page queued, so the wait runs
        // the event loop.
        rig.mount->setAnswering(answering);
        EXPECT_TRUE(waitUntil([&] { return changed.count() > before; })) << "told, queued";
        EXPECT_EQ(status.answering(), answering);
    }
    // Left silent on purpose: dropping the mount alone must bring answering back to true.
    rig.mount->setAnswering(false);
    rig.disconnect();
    EXPECT_TRUE(status.answering()) << "no mount, nothing that fails to answer";
}

// Only a Go-To that ends, or whose mount goes, while its controller does
// not answer leaves the message up until the user closes it; a controller
// lost for good leaves the mount's message of the loss in its place, with
// a Go-To running or not.
TEST_F(GotoStatusTest, AGoToEndingWhileTheControllerIsSilentKeepsTheMessageUp)
{
    const char* const lost = "The mount restarted and lost its position: connect again. Tracking and any Go-To "
                             "have stopped.";
    enum class End { Fails, MountGoes, ControllerLost, LostMountGoesFirst };
    const struct {
        const char* what;
        bool goTo;
        bool silentInGoTo;
        bool answersAgain;
        End end;
        const char* kept;
    } cases[] = {
        {"silent, the Go-To fails", true, true, false, End::Fails, GotoStatus::kNotAnswering},
        {"silent, the session ends", true, true, false, End::MountGoes, GotoStatus::kNotAnswering},
        {"answering again before the end", true, true, true, End::Fails, ""},
        {"answering, the Go-To fails", true, false, false, End::Fails, ""},
        {"answering, the session ends", true, false, false, End::MountGoes, ""},
        {"silent, then lost during the Go-To", true, true, false, End::ControllerLost, lost},
        {"lost at once during the Go-To", true, false, false, End::ControllerLost, lost},
        {"lost without a Go-To", false, false, false, End::ControllerLost, lost},
        {"lost, the mount goes before the Go-To's end is heard", true, true, false, End::LostMountGoesFirst, lost},
    };
    // Each case clears the loss message, reconnects and makes the controller answer, so nothing
    // from the case before carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rig.mount->with([](MountTest::FakeMount::State& s) { s.lossMessage = nullptr; });
        rig.connect();
        rig.mount->setAnswering(true);
        if (c.goTo)
            goTo(target("Vega", {0.1, 0.2}, RDJNow));
        if (c.silentInGoTo)
            rig.mount->setAnswering(false);
        if (c.answersAgain)
            rig.mount->setAnswering(true);
        pumpEvents();
        switch (c.end) {
        case End::Fails: rig.mount->finishGoTo(CmdRetType_::Timeout); break;
        case End::MountGoes: rig.disconnect(); break;
        case End::ControllerLost:
            rig.mount->loseController(lost);
            pumpEvents();
            // The session ends on it, as the connect session does.
            rig.disconnect();
            break;
        case End::LostMountGoesFirst:
            // The loss is counted while the Go-To still runs, and the page
            // hears of the Go-To (here: the silence) before it ends; the
            // session lets the mount go before that end reaches the page.
            rig.mount->with([&](MountTest::FakeMount::State& s) {
                s.answering = false;
                s.lossMessage = lost;
            });
            emit rig.mount->controllerLost();
            rig.mount->setAnswering(false);
            pumpEvents();
            rig.disconnect();
            rig.mount->finishGoTo(CmdRetType_::Timeout);
            break;
        }
        // The end may come from the mount's thread; the pump delivers whatever the status posts
        // after it before the message is read.
        EXPECT_TRUE(waitUntil([&] { return status.done(); }));
        pumpEvents();
        EXPECT_EQ(blocking->messageText().toStdString(), c.kept);
        // A kept message of either kind carries the same context.
        if (*c.kept) {
            EXPECT_EQ(blocking->messageContext(), GotoStatus::kNotAnsweringContext);
        }
        // Closed as the user would, so the check below starts from no message.
        blocking->closeMessage();

        // The next connection's Go-Tos start afresh.
        rig.mount->with([](MountTest::FakeMount::State& s) { s.lossMessage = nullptr; });
        rig.connect();
        rig.mount->setAnswering(true);
        goTo(target("Deneb", {0.1, 0.2}, RDJNow));
        // A later Go-To that arrives must leave no message behind.
        rig.mount->finishGoTo(CmdRetType_::Ok);
        EXPECT_TRUE(waitUntil([&] { return status.done(); }));
        pumpEvents();
        EXPECT_EQ(blocking->messageText(), "") << "nothing left over";
    }
}

}  // namespace
}  // namespace Telk
