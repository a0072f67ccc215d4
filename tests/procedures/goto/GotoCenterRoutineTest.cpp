#include <QSignalSpy>
#include <gtest/gtest.h>

#include "procedures/fakes/ProceduresTestSupport.h"
#include "mount/fakes/MountObjectFakes.h"
#include "procedures/goto/CenteringUIStub.h"
#include "procedures/goto/GotoCenterRoutine.h"
#include "procedures/slew/SlewingControl.h"

namespace Telk {
namespace {

using namespace ProceduresTest;

MountTarget star(const char* name, double ra = 1.0, double dec = 0.5)
{
    MountTarget t;
    t.name = name;
    t.coord = {{ra, dec}, RDJNow};
    return t;
}

// The centring page as the stub's signals drive it, on the pages' thread.
struct CentringPage : QObject {
    explicit CentringPage(CenteringUIStub& stub)
    {
        connect(&stub, &CenteringUIStub::shouldShow, this, [this](QString name, QString coord) {
            shown.push_back(name.toStdString() + " " + coord.toStdString());
            open = true;
        });
        connect(&stub, &CenteringUIStub::shouldInclusivePop, this, [this] { open = false; });
    }
    std::vector<std::string> shown;
    bool open = false;
};

struct GotoCenterRoutineTest : ::testing::Test {
    GotoCenterRoutineTest() { rig.connect(); }

    // The Go-To thread has started what it was asked to, and the pages
    // have heard everything.
    void settled()
    {
        rig.mount->drain();
        pumpEvents();
    }

    std::string expectedPage(const MountTarget& t)
    {
        return t.name + " " + pair("azAlt_0", SteppedSky::as(t.coord.coord, RDJNow, AzAlt));
    }

    MountRig rig;
    std::shared_ptr<SlewingControl> slewing = std::make_shared<SlewingControl>(rig.connection);
    std::shared_ptr<CenteringUIStub> stub =
        std::make_shared<CenteringUIStub>(slewing, std::make_shared<SteppedSky>(), std::make_shared<EchoFormat>());
    std::shared_ptr<MountTest::RecordingMessageSink> messages = std::make_shared<MountTest::RecordingMessageSink>();
    std::unique_ptr<GotoCenterRoutine> routine =
        std::make_unique<GotoCenterRoutine>(rig.connection, stub, messages);
    CentringPage page{*stub};
};

TEST_F(GotoCenterRoutineTest, AnArrivalOpensTheCentringPageAndCentringSyncsAndClosesIt)
{
    const MountTarget vega = star("Vega");
    routine->start(vega);
    settled();
    EXPECT_EQ(rig.mount->callsOf("slewToAsync"), std::vector<std::string>({"slewToAsync(Vega)"}));
    EXPECT_TRUE(page.shown.empty()) << "not before the mount arrived";

    rig.mount->finishGoTo(CmdRetType_::Ok);
    ASSERT_TRUE(waitUntil([&] { return page.open; }));
    EXPECT_EQ(page.shown, std::vector<std::string>({expectedPage(vega)}));

    stub->center();
    ASSERT_TRUE(waitUntil([&] { return !page.open; }));
    EXPECT_EQ(rig.mount->callsOf("syncTo"), std::vector<std::string>({"syncTo(Vega,1,1.000000,0.500000)"}));
    EXPECT_TRUE(messages->texts().empty());
}

TEST_F(GotoCenterRoutineTest, AFailedSyncKeepsThePageOpenWithAMessageAndASecondPressMayCloseIt)
{
    routine->start(star("Vega"));
    settled();
    rig.mount->finishGoTo(CmdRetType_::Ok);
    ASSERT_TRUE(waitUntil([&] { return page.open; }));

    rig.mount->with([](MountTest::FakeMount::State& s) { s.syncRet = CmdRetType_::Timeout; });
    stub->center();
    ASSERT_TRUE(waitUntil([&] { return !messages->texts().empty(); }));
    EXPECT_EQ(messages->texts(), std::vector<std::string>({"Communication error"}));
    pumpEvents();
    EXPECT_TRUE(page.open);

    rig.mount->with([](MountTest::FakeMount::State& s) { s.syncRet = CmdRetType_::Ok; });
    stub->center();
    EXPECT_TRUE(waitUntil([&] { return !page.open; }));
    EXPECT_EQ(rig.mount->callsOf("syncTo").size(), 2u);
}

// A sync the pointing model refuses (at the pole, say) is the mount's to
// explain; the page stays open for another try, without a word of a
// communication error that did not happen.
TEST_F(GotoCenterRoutineTest, ARefusedSyncKeepsThePageOpenAndLeavesTheExplainingToTheMount)
{
    routine->start(star("Polaris", 0.7, 1.55));
    settled();
    rig.mount->finishGoTo(CmdRetType_::Ok);
    ASSERT_TRUE(waitUntil([&] { return page.open; }));

    rig.mount->with([](MountTest::FakeMount::State& s) { s.syncRefusal = AlignOutcome_::NearPole; });
    stub->center();
    ASSERT_TRUE(waitUntil([&] { return rig.mount->callsOf("syncTo").size() == 1; }));
    routine.reset();  // waits for the press's worker to end
    pumpEvents();
    EXPECT_TRUE(page.open);
    EXPECT_TRUE(messages->texts().empty());
}

TEST_F(GotoCenterRoutineTest, AGoToThatDoesNotArriveOpensNoPage)
{
    for (CmdRetType_::E result : {CmdRetType_::Nak, CmdRetType_::Timeout, CmdRetType_::Cancel, CmdRetType_::Other}) {
        routine->start(star("Vega"));
        settled();
        rig.mount->finishGoTo(result);
    }
    pumpEvents();
    EXPECT_TRUE(page.shown.empty());
    EXPECT_TRUE(rig.mount->slewToDoneListeners.empty()) << "nothing waits for a later Go-To";
}

TEST_F(GotoCenterRoutineTest, ARefusedGoToLeavesNothingBehindForALaterGoTo)
{
    rig.mount->with([](MountTest::FakeMount::State& s) { s.acceptGoTo = false; });
    routine->start(star("Vega"));
    settled();
    EXPECT_TRUE(rig.mount->slewToDoneListeners.empty());

    // A client program's Go-To to the same star arrives later: no page for
    // the refused one.
    rig.mount->with([](MountTest::FakeMount::State& s) { s.acceptGoTo = true; });
    rig.mount->slewToAsync(star("Vega"));
    settled();
    rig.mount->finishGoTo(CmdRetType_::Ok);
    pumpEvents();
    EXPECT_TRUE(page.shown.empty());
}

TEST_F(GotoCenterRoutineTest, OnlyTheGoToStartedLastOpensThePageAndOnlyOnce)
{
    const MountTarget deneb = star("Deneb", 2.0, 0.7);
    routine->start(star("Vega"));
    settled();
    // A second Go-To while the first runs: the first ends cancelled before
    // the second starts, and must not take the second's step with it.
    routine->start(deneb);
    settled();
    rig.mount->finishGoTo(CmdRetType_::Ok);
    ASSERT_TRUE(waitUntil([&] { return page.open; }));
    EXPECT_EQ(page.shown, std::vector<std::string>({expectedPage(deneb)}));

    // A later Go-To of someone else arrives: the routine's step ran already.
    rig.mount->slewToAsync(star("Altair"));
    settled();
    rig.mount->finishGoTo(CmdRetType_::Ok);
    pumpEvents();
    EXPECT_EQ(page.shown.size(), 1u);
}

TEST_F(GotoCenterRoutineTest, WithoutAMountNothingHappens)
{
    rig.disconnect();
    routine->start(star("Vega"));
    settled();
    EXPECT_TRUE(rig.mount->calls().empty());

    // The page was opened while connected; the mount is gone when the
    // user presses Centre.
    rig.connect();
    routine->start(star("Vega"));
    settled();
    rig.mount->finishGoTo(CmdRetType_::Ok);
    ASSERT_TRUE(waitUntil([&] { return page.open; }));
    rig.disconnect();
    stub->center();
    pumpEvents();
    EXPECT_TRUE(rig.mount->callsOf("syncTo").empty());
    EXPECT_TRUE(messages->texts().empty());
}

TEST_F(GotoCenterRoutineTest, ARoutineThatEndsWhileItsGoToRunsLeavesNoStep)
{
    routine->start(star("Vega"));
    settled();
    routine.reset();
    EXPECT_TRUE(rig.mount->slewToDoneListeners.empty());
    rig.mount->finishGoTo(CmdRetType_::Ok);
    pumpEvents();
    EXPECT_TRUE(page.shown.empty());
}

TEST_F(GotoCenterRoutineTest, TheCentreButtonWaitsForAFinalPositiveMoveOfEachAxis)
{
    QSignalSpy readyChanged(stub.get(), &CenteringUIStub::centerButtonReadyChanged);
    routine->start(star("Vega"));
    settled();
    rig.mount->finishGoTo(CmdRetType_::Ok);
    ASSERT_TRUE(waitUntil([&] { return page.open; }));
    EXPECT_TRUE(stub->centerButtonReady());
    EXPECT_GE(readyChanged.count(), 1) << "opening the page asks the pad to prompt";

    slewing->inputButtons({false, true});  // left: the first axis negative
    slewing->inputButtons({});
    EXPECT_FALSE(stub->centerButtonReady());
    slewing->inputButtons({true});  // right
    slewing->inputButtons({});
    EXPECT_TRUE(stub->centerButtonReady());
    slewing->inputButtons({false, false, false, true});  // down: the second axis negative
    slewing->inputButtons({});
    EXPECT_FALSE(stub->centerButtonReady());

    stub->onClose();
    EXPECT_TRUE(stub->centerButtonReady()) << "the pad stops prompting when the page leaves";
}

TEST_F(GotoCenterRoutineTest, CentreWithoutAnOwnerDoesNothing)
{
    stub->center();
    settled();
    EXPECT_TRUE(rig.mount->calls().empty());
}

}  // namespace
}  // namespace Telk
