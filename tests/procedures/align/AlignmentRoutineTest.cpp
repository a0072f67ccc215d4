// The star alignment procedure over a recording mount: which pages open in
// which order, which Go-Tos start, and which samples reach the pointing
// model, the test playing the user on the pages' thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "procedures/align/AlignmentRig.h"
#include "procedures/align/AlignmentRoutine.h"

namespace Telk {
namespace {

using namespace ProceduresTest;
using Log = std::vector<std::string>;

const AlignStar kVega{"Vega", {1.0, 0.5}}, kDeneb{"Deneb", {2.0, 0.7}}, kAltair{"Altair", {3.0, 0.1}},
    kArcturus{"Arcturus", {4.0, 0.3}};

std::string centrePage(const AlignStar& s)
{
    return "centre: " + s.name + " " + pair("azAlt_0", SteppedSky::as(s.coord, RDJNow, AzAlt));
}

struct AlignmentRoutineTest : ::testing::Test, aligntest::AlignmentRig {
    AlignmentRoutineTest()
    {
        lists->stars[0] = {kVega, kDeneb};
        lists->stars[1] = {kAltair};
        lists->stars[2] = {kArcturus};
        sync->onAdd = [this] { pages.add("sample after " + std::to_string(rig.mount->calls().size()) + " calls"); };
    }

    std::vector<std::string> goTos() { return rig.mount->callsOf("slewToAsync"); }
    void setAxes(U_ASTRO_COORD axes)
    {
        rig.mount->with([&](MountTest::FakeMount::State& s) { s.lastMountAxis = axes; });
    }
    // The user picks row 0 of each list the run asks for, then begins.
    void pickAndBegin(AlignmentType_::E type)
    {
        routine->start(type);
        for (unsigned i = 0; i < AlignmentType_::starsNeeded(type); ++i)
            listStubs->select(static_cast<int>(i), 0);
        selectionStub->start();
        settled();
    }
    // The mount arrives; the user centres the star and presses Centre.
    void arriveAndCentre(std::size_t samplesAfter)
    {
        // The next Go-To is asked for on the routine's own thread after the
        // last Centre: it has to have started before it can arrive.
        ASSERT_TRUE(waitUntil([&] { return rig.mount->slewingTo(); }));
        rig.mount->finishGoTo(CmdRetType_::Ok);
        ASSERT_TRUE(waitUntil([&] { return pages.centringOpen; }));
        centring->center();
        ASSERT_TRUE(waitUntil([&] { return sync->added().size() >= samplesAfter; }));
        settled();
    }

    std::shared_ptr<aligntest::RecordingSyncManager> sync = std::make_shared<aligntest::RecordingSyncManager>();
    std::shared_ptr<MountTest::RecordingMessageSink> messages = std::make_shared<MountTest::RecordingMessageSink>();
    std::unique_ptr<AlignmentRoutine> routine =
        std::make_unique<AlignmentRoutine>(lists, rig.connection, listStubs, centring, selectionStub,
                                           std::make_shared<EchoFormat>(), sky, model, sync, messages);
};

// Each kind asks for as many stars as it needs, each list built for the
// stars picked before it, then shows the chosen stars where they stand now.
TEST_F(AlignmentRoutineTest, PicksLeadToTheSelection)
{
    const std::string vegaRow = "Vega " + pair("azAlt_0", SteppedSky::as(kVega.coord, RDJNow, AzAlt)) + " |";
    const std::string altairRow = "Altair " + pair("azAlt_0", SteppedSky::as(kAltair.coord, RDJNow, AzAlt)) + " |";
    struct Case {
        AlignmentType_::E type;
        Log pages;
        Log calculations;
    };
    const Case cases[] = {
        {AlignmentType_::Star1,
         {"list 0: Choose 1st Star", "selection: 1-Star Alignment | " + vegaRow},
         {"calculate0 type 1"}},
        {AlignmentType_::NorthLevel,
         {"list 0: Choose 1st Star", "list 1: Vega.  Choose 2nd Star",
          "selection: North-Level Alignment | " + vegaRow + " " + altairRow},
         {"calculate0 type 5", "calculate1 Vega type 5"}},
        {AlignmentType_::Star3,
         {"list 0: Choose 1st Star", "list 1: Vega.  Choose 2nd Star", "list 2: Vega, Altair.  Choose 3rd Star",
          "selection: 3-Star Alignment | " + vegaRow + " " + altairRow + " Arcturus "
              + pair("azAlt_0", SteppedSky::as(kArcturus.coord, RDJNow, AzAlt)) + " |"},
         {"calculate0 type 3", "calculate1 Vega type 3", "calculate2 Vega Altair type 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::size_t pagesBefore = pages.log().size(), calculationsBefore = lists->calculations.size();
        routine->start(c.type);
        for (unsigned i = 0; i < AlignmentType_::starsNeeded(c.type); ++i)
            listStubs->select(static_cast<int>(i), 0);
        const Log log = pages.log();
        EXPECT_EQ(Log(log.begin() + static_cast<std::ptrdiff_t>(pagesBefore), log.end()), c.pages);
        EXPECT_EQ(Log(lists->calculations.begin() + static_cast<std::ptrdiff_t>(calculationsBefore),
                      lists->calculations.end()),
                  c.calculations);
    }
}

// After a change of language the pages the run opened get their texts anew,
// in the new language, for the same stars and positions; none is opened
// again.
TEST_F(AlignmentRoutineTest, ItsPagesFollowALanguageChange)
{
    pickAndBegin(AlignmentType_::NorthLevel);
    ASSERT_TRUE(waitUntil([&] { return pages.centringOpen; }));
    const std::size_t opened = pages.log().size();
    {
        aligntest::OtherLanguage other;
        listStubs->retranslate();
        selectionStub->retranslate();
        centring->retranslate();
        settled();
    }
    const Log log = pages.log();
    EXPECT_EQ(Log(log.begin() + static_cast<std::ptrdiff_t>(opened), log.end()),
              (Log{"again list 0: [Choose 1st Star Choose 1st Star]",
                   "again list 1: Vega.  [Choose 2nd Star Choose 2nd Star]",
                   "again selection: [North-Level Alignment North-Level Alignment] | Vega "
                       + pair("azAlt_0", SteppedSky::as(kVega.coord, RDJNow, AzAlt)) + " | Altair "
                       + pair("azAlt_0", SteppedSky::as(kAltair.coord, RDJNow, AzAlt)) + " |",
                   "again centre: [Level your telescope and point it to north. Level your telescope and point it to "
                   "north.] "
                       + pair("azAlt_0", SteppedSky::as({0.0, 0.0}, AzAlt, AzAlt))}));
    EXPECT_TRUE(goTos().empty());
}

// A new pick in an earlier list drops the later picks; a row the list does
// not have picks nothing.
TEST_F(AlignmentRoutineTest, PickingAgainInTheFirstListStartsTheSecondAnew)
{
    routine->start(AlignmentType_::Star2);
    listStubs->select(0, 0);
    listStubs->select(0, 1);
    listStubs->select(1, 5);
    listStubs->select(1, 0);
    EXPECT_EQ(pages.log(), (Log{"list 0: Choose 1st Star", "list 1: Vega.  Choose 2nd Star",
                                "list 1: Deneb.  Choose 2nd Star",
                                "selection: 2-Star Alignment | Deneb "
                                    + pair("azAlt_0", SteppedSky::as(kDeneb.coord, RDJNow, AzAlt)) + " | Altair "
                                    + pair("azAlt_0", SteppedSky::as(kAltair.coord, RDJNow, AzAlt)) + " |"}));
    EXPECT_EQ(lists->calculations.back(), "calculate1 Deneb type 2");
}

// Go-To, centre, sample 1, Go-To, centre, sample 2, every page closed.
TEST_F(AlignmentRoutineTest, TwoStarRun)
{
    pickAndBegin(AlignmentType_::Star2);
    EXPECT_EQ(goTos(), (Log{"slewToAsync(Vega)"}));
    EXPECT_EQ(pages.count("centre"), 0) << "not before the mount arrived";

    setAxes({0.25, 0.75});
    arriveAndCentre(1);
    EXPECT_EQ(pages.count(centrePage(kVega)), 1);
    ASSERT_TRUE(waitUntil([&] { return goTos().size() == 2; }));
    EXPECT_EQ(goTos(), (Log{"slewToAsync(Vega)", "slewToAsync(Altair)"}));

    setAxes({1.25, 1.5});
    arriveAndCentre(2);
    ASSERT_TRUE(waitUntil([&] { return pages.count("pop list 0") == 1; }));

    const std::vector<aligntest::RecordingSyncManager::Added> added = sync->added();
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].step, 1u);
    EXPECT_EQ(added[0].pair.name, "Vega");
    EXPECT_EQ(added[0].pair.axis, (U_ASTRO_COORD{0.25, 0.75}));
    EXPECT_EQ(added[0].pair.observed, SteppedSky::as(kVega.coord, RDJNow, HDObsv));
    EXPECT_EQ(added[1].step, 2u);
    EXPECT_EQ(added[1].pair.name, "Altair");
    EXPECT_EQ(added[1].pair.axis, (U_ASTRO_COORD{1.25, 1.5}));

    const Log log = pages.log();
    const Log tail(log.end() - 7, log.end());
    EXPECT_EQ(tail, (Log{centrePage(kVega), "pop centre", "sample after 1 calls", centrePage(kAltair), "pop centre",
                         "sample after 2 calls", "pop list 0"}));
    EXPECT_EQ(goTos().size(), 2u) << "no Go-To after the last star";
    EXPECT_EQ(model->resetsKeepingChNp, 0) << "a star alignment keeps the model it refits";
}

// A Go-To that ends otherwise than Ok opens nothing, and its step is gone:
// the end of a later Go-To does not open the page for it. Begin Alignment
// starts over with the same stars.
TEST_F(AlignmentRoutineTest, ACancelledGoToOpensNothingAndItsStepNeverRunsLater)
{
    pickAndBegin(AlignmentType_::Star2);
    rig.mount->finishGoTo(CmdRetType_::Cancel);
    settled();
    EXPECT_EQ(pages.count("centre"), 0);

    // Someone else's Go-To arrives.
    rig.mount->slewToAsync(MountTarget{"Other", {{0.0, 0.0}, RDJNow}, TrackingRate::Sidereal});
    settled();
    rig.mount->finishGoTo(CmdRetType_::Ok);
    settled();
    EXPECT_EQ(pages.count("centre"), 0);

    selectionStub->start();
    settled();
    EXPECT_EQ(goTos().back(), "slewToAsync(Vega)");
    rig.mount->finishGoTo(CmdRetType_::Ok);
    ASSERT_TRUE(waitUntil([&] { return pages.centringOpen; }));
    EXPECT_EQ(pages.count("centre"), 1);

    // A new start works as well.
    routine->start(AlignmentType_::Star1);
    listStubs->select(0, 1);
    selectionStub->start();
    settled();
    EXPECT_EQ(goTos().back(), "slewToAsync(Deneb)");
}

// The first star is pointed at by hand: no Go-To; after Centre the mount's
// position is synced on the star, with tracking off meanwhile, before the
// sample is taken. The second star follows by Go-To.
TEST_F(AlignmentRoutineTest, BrightestStarSyncsBeforeItsSample)
{
    pickAndBegin(AlignmentType_::BrightestStar);
    EXPECT_TRUE(goTos().empty());
    ASSERT_TRUE(waitUntil([&] { return pages.centringOpen; }));
    EXPECT_EQ(pages.count(centrePage(kVega)), 1);
    EXPECT_EQ(rig.mount->callsOf("setTrackingEnabled"), (Log{"setTrackingEnabled(true)"}));

    rig.mount->clearCalls();
    centring->center();
    ASSERT_TRUE(waitUntil([&] { return goTos().size() == 1; }));
    settled();
    EXPECT_EQ(rig.mount->calls(), (Log{"setTrackingEnabled(false)", "writeHDObsv()", "setTrackingEnabled(true)",
                                       "slewToAsync(Altair)"}));
    EXPECT_EQ(pages.count("sample after 3 calls"), 1) << "the sample comes after the sync";
    EXPECT_EQ(model->resetsKeepingChNp, 1);

    arriveAndCentre(2);
    EXPECT_EQ(sync->added()[1].step, 2u);
    EXPECT_EQ(rig.mount->callsOf("writeHDObsv").size(), 1u);
}

// The levelled tube pointing north sets both axes to 0 and resets the model
// (keeping CH and NP) without a sample; two stars follow as in a 2-star
// alignment, and only they give samples.
TEST_F(AlignmentRoutineTest, NorthLevelWritesTheAxesWithoutASample)
{
    pickAndBegin(AlignmentType_::NorthLevel);
    ASSERT_TRUE(waitUntil([&] { return pages.centringOpen; }));
    EXPECT_EQ(pages.log().back(), "centre: Level your telescope and point it to north. "
                                      + pair("azAlt_0", SteppedSky::as({0.0, 0.0}, AzAlt, AzAlt)));
    EXPECT_TRUE(goTos().empty());

    centring->center();
    ASSERT_TRUE(waitUntil([&] { return goTos().size() == 1; }));
    EXPECT_EQ(rig.mount->callsOf("writeMountAxis"), (Log{"writeMountAxis()"}));
    EXPECT_EQ(model->resetsKeepingChNp, 1);
    EXPECT_TRUE(sync->added().empty());
    EXPECT_EQ(goTos(), (Log{"slewToAsync(Vega)"}));

    arriveAndCentre(1);
    arriveAndCentre(2);
    ASSERT_TRUE(waitUntil([&] { return pages.count("pop list 0") == 1; }));
    EXPECT_EQ(sync->added()[0].pair.name, "Vega");
    EXPECT_EQ(sync->added()[0].step, 1u);
    EXPECT_EQ(sync->added()[1].step, 2u);
    EXPECT_EQ(rig.mount->callsOf("writeMountAxis").size(), 1u);
}

// A sample the model refuses ends the run there: no further Go-To, the
// pages stay for another try, and the user is told why.
TEST_F(AlignmentRoutineTest, ARefusedSampleEndsTheRun)
{
    sync->answer = false;
    sync->outcome = AlignOutcome_::Undetermined;
    pickAndBegin(AlignmentType_::Star2);
    arriveAndCentre(1);
    // The user is told on the routine's own thread once the model has
    // answered, the last the run does.
    ASSERT_TRUE(waitUntil([&] { return !messages->texts().empty(); }));
    settled();
    EXPECT_EQ(goTos(), (Log{"slewToAsync(Vega)"}));
    EXPECT_EQ(pages.count("pop list 0"), 0);
    EXPECT_EQ(messages->texts(), (Log{"Alignment failed: these stars cannot show the collimation error. Choose stars "
                                      "at other declinations"}));
}

// The centring page is shared: when another procedure opened it meanwhile,
// this run's Centre still takes this run's sample.
TEST_F(AlignmentRoutineTest, CentreActsForTheRunThatOpenedThePage)
{
    routine->start(AlignmentType_::Star1);
    listStubs->select(0, 0);
    bool otherRan = false;
    centring->showTarget("Other", AstroCoord{{0.1, 0.2}, RDJNow}, [&] { otherRan = true; });
    pages.centringOpen = false;  // from here on, only this run's opening
    selectionStub->start();
    settled();
    arriveAndCentre(1);
    EXPECT_FALSE(otherRan);
    EXPECT_EQ(sync->added()[0].pair.name, "Vega");
}

// The work after Centre may wait long (the mount's position read, the
// model's refit). A page's call into the routine meanwhile, here a pick in a
// list page left open, must not wait for it: the pages' thread would hang.
TEST_F(AlignmentRoutineTest, APageIsNotHeldUpWhileTheWorkAfterCentreWaits)
{
    std::promise<void> gate;
    const std::shared_future<void> gated = gate.get_future().share();
    std::atomic<bool> waiting{false};
    sync->onAdd = [&] {
        waiting = true;
        gated.wait();
    };
    pickAndBegin(AlignmentType_::Star2);
    ASSERT_TRUE(waitUntil([&] { return rig.mount->slewingTo(); }));
    rig.mount->finishGoTo(CmdRetType_::Ok);
    ASSERT_TRUE(waitUntil([&] { return pages.centringOpen; }));
    centring->center();
    ASSERT_TRUE(waitUntil([&] { return waiting.load(); }));

    std::future<void> pick = std::async(std::launch::async, [&] { listStubs->select(0, 1); });
    const bool returned = pick.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    gate.set_value();
    pick.get();
    EXPECT_TRUE(returned) << "the page's call waited for the work after Centre";
    EXPECT_TRUE(waitUntil([&] { return sync->added().size() == 1; }));
    settled();
}

// Centre asks for the next star's Go-To, which reaches the mount only after
// the work after Centre (the position read, the refit) on the routine's own
// thread: a Stop pressed meanwhile wins over it; one pressed before Centre,
// while the user centres the star, does not.
struct StopAroundStarCentre {
    const char* name;
    bool stopBeforeCentre;
    bool stopWhileRefitting;
    Log goTos;
};

void PrintTo(const StopAroundStarCentre& c, std::ostream* os)
{
    *os << c.name;
}

struct AlignmentRoutineStopTest : AlignmentRoutineTest, ::testing::WithParamInterface<StopAroundStarCentre> {};

TEST_P(AlignmentRoutineStopTest, AStopAfterCentreWinsOverTheNextGoTo)
{
    const StopAroundStarCentre& c = GetParam();
    sync->onAdd = [this, &c] {
        if (c.stopWhileRefitting)
            rig.mount->abortSlewAsync();
    };
    pickAndBegin(AlignmentType_::Star2);
    ASSERT_TRUE(waitUntil([&] { return rig.mount->slewingTo(); }));
    rig.mount->finishGoTo(CmdRetType_::Ok);
    ASSERT_TRUE(waitUntil([&] { return pages.centringOpen; }));
    if (c.stopBeforeCentre)
        rig.mount->abortSlewAsync();
    centring->center();
    ASSERT_TRUE(waitUntil([&] { return sync->added().size() == 1; }));
    // Gone, the routine has let its work after Centre end.
    routine.reset();
    EXPECT_EQ(goTos(), c.goTos);
    EXPECT_EQ(rig.mount->callsOf("abortSlewAsync").size(), c.stopBeforeCentre || c.stopWhileRefitting ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, AlignmentRoutineStopTest,
    ::testing::Values(StopAroundStarCentre{"NoStop", false, false, {"slewToAsync(Vega)", "slewToAsync(Altair)"}},
                      StopAroundStarCentre{"StopWhileRefitting", false, true, {"slewToAsync(Vega)"}},
                      StopAroundStarCentre{"StopBeforeCentre", true, false, {"slewToAsync(Vega)", "slewToAsync(Altair)"}}),
    [](const ::testing::TestParamInfo<StopAroundStarCentre>& info) { return std::string(info.param.name); });

// Without a mount, or on the selection page of an earlier run after a new
// start emptied the picks, Begin does nothing.
TEST_F(AlignmentRoutineTest, BeginWithoutMountOrStarsDoesNothing)
{
    routine->start(AlignmentType_::Star1);
    listStubs->select(0, 0);
    rig.disconnect();
    selectionStub->start();
    rig.connect();
    routine->start(AlignmentType_::Star2);
    selectionStub->start();
    settled();
    EXPECT_TRUE(goTos().empty());
    EXPECT_TRUE(rig.mount->callsOf("setTrackingEnabled").empty());
}

}  // namespace
}  // namespace Telk
