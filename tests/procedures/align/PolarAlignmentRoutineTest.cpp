// The polar alignment procedure over a recording mount: the star, the
// centring, then the elevation and the azimuth correction, each a Go-To to
// where the star would be without that error and a page that asks the user
// to turn the mount's screws.
#include <gtest/gtest.h>

#include "procedures/align/AlignmentRig.h"
#include "procedures/align/PolarAlignmentRoutine.h"

namespace Telk {
namespace {

using namespace ProceduresTest;
using Log = std::vector<std::string>;

const AlignStar kVega{"Vega", {1.0, 0.5}};
constexpr double kMaz = 0.02, kMel = 0.01;

struct PolarAlignmentRoutineTest : ::testing::Test, aligntest::AlignmentRig {
    PolarAlignmentRoutineTest()
    {
        lists->stars[0] = {kVega};
        model->starCount = 2;
        model->mazMel = {kMaz, kMel};
        rig.mount->with([](MountTest::FakeMount::State& s) { s.lastHDObsv = {0.3, 0.4}; });
    }

    // The running Go-To's target, as right ascension and declination.
    U_ASTRO_COORD goToTarget()
    {
        const Nullable<MountTarget> t = rig.mount->slewToTarget();
        EXPECT_TRUE(t.hasValue());
        if (!t)
            return {};
        EXPECT_EQ(t.value().name, "Vega");
        EXPECT_EQ(t.value().coord.type, RDJNow);
        return t.value().coord.coord;
    }
    void arrive()
    {
        rig.mount->finishGoTo(CmdRetType_::Ok);
        settled();
    }
    // The Go-To ends and the page it leads to opens. The routine may start
    // the Go-To on a thread of its own and be handing it its end listener
    // still: the end then reaches the page from that thread.
    void arriveShowing(const std::string& page)
    {
        arrive();
        EXPECT_TRUE(waitUntil([&] {
            const Log log = pages.log();
            return !log.empty() && log.back() == page;
        })) << "waiting for " << page << "; last: " << (pages.log().empty() ? "" : pages.log().back());
    }
    // Up to the centred star: chosen, slewed to, centred.
    void chooseAndCentre()
    {
        routine->start();
        listStubs->select(0, 0);
        settled();
        arrive();
        ASSERT_TRUE(waitUntil([&] { return pages.centringOpen; }));
        centring->center();
        // Asked for on the routine's own thread: wait until it runs.
        ASSERT_TRUE(waitUntil([&] { return rig.mount->callsOf("slewToAsync").size() == 2 && rig.mount->slewingTo(); }));
        settled();
    }

    std::shared_ptr<aligntest::ScriptedPolarAligner> polar = std::make_shared<aligntest::ScriptedPolarAligner>();
    std::shared_ptr<MountTest::RecordingMessageSink> messages = std::make_shared<MountTest::RecordingMessageSink>();
    std::unique_ptr<PolarAlignmentRoutine> routine = std::make_unique<PolarAlignmentRoutine>(
        lists, rig.connection, listStubs, centring, instructionStub, sky, polar, model, messages);
};

// Elevation first, then azimuth: the first corrected Go-To starts from the
// centred position, the second from that position converted again when
// Next is pressed; each adjustment rewrites the model.
TEST_F(PolarAlignmentRoutineTest, AsksForElevationThenAzimuth)
{
    chooseAndCentre();
    EXPECT_EQ(pages.log(), (Log{"list 0: Choose Polar Align Star",
                                "centre: Vega " + pair("azAlt_0", SteppedSky::as(kVega.coord, RDJNow, AzAlt)),
                                "pop centre"}));
    // The centred position (0.3, 0.4) without Mel, as right ascension.
    U_ASTRO_COORD t = goToTarget();
    EXPECT_NEAR(t.coord1, 0.3 - 0.4, 1e-12);
    EXPECT_NEAR(t.coord2, 0.4 + kMel - 0.4, 1e-12);

    arriveShowing("instruction: Adjust Latitude of mount to bring star to center of eyepiece");
    EXPECT_TRUE(polar->redos.empty());
    instructionStub->pressNext();
    settled();
    EXPECT_EQ(polar->redos, (Log{"Mel " + std::to_string(kMel) + " " + std::to_string(kMaz)}));
    t = goToTarget();
    EXPECT_NEAR(t.coord1, 0.3 + kMaz - 0.4, 1e-12);
    EXPECT_NEAR(t.coord2, 0.4 - 0.4, 1e-12);

    arriveShowing("instruction: Adjust Azimuth of mount to bring star to center of eyepiece");
    instructionStub->pressNext();
    settled();
    EXPECT_EQ(polar->redos.back(), "Maz " + std::to_string(kMel) + " " + std::to_string(kMaz));
    EXPECT_EQ(pages.log().back(), "pop list 0");
    EXPECT_EQ(messages->texts(), (Log{"Polar alignment finished"}));
    EXPECT_EQ(rig.mount->callsOf("slewToAsync").size(), 3u);
}

// After a one-star alignment the list says the polar axis was never
// measured, and a pick still runs the procedure with the pair the model
// gives: Go-To to the star, centring, the Go-To without that Mel.
TEST_F(PolarAlignmentRoutineTest, AfterOneStarTheListSaysSoAndAPickStillRuns)
{
    model->starCount = 1;
    model->mazMel = {0.004, -0.003};
    chooseAndCentre();
    EXPECT_EQ(pages.log().front(), "list 0: No measured Mel Maz. Please perform alignment with 2 or 3 stars.");
    EXPECT_TRUE(messages->texts().empty());
    EXPECT_EQ(lists->calculations, (Log{"polar type 1"}));
    const U_ASTRO_COORD t = goToTarget();
    EXPECT_NEAR(t.coord2, 0.4 - 0.003 - 0.4, 1e-12);
    arriveShowing("instruction: Adjust Latitude of mount to bring star to center of eyepiece");
    instructionStub->pressNext();
    settled();
    EXPECT_EQ(polar->redos, (Log{"Mel " + std::to_string(-0.003) + " " + std::to_string(0.004)}));
}

// A refused rewrite closes the procedure's pages with a message and goes no
// further.
TEST_F(PolarAlignmentRoutineTest, ARefusedRewriteEndsWithAMessage)
{
    polar->redoAnswer = false;
    chooseAndCentre();
    arriveShowing("instruction: Adjust Latitude of mount to bring star to center of eyepiece");
    instructionStub->pressNext();
    settled();
    EXPECT_EQ(pages.log().back(), "pop list 0");
    EXPECT_EQ(messages->texts(), (Log{"Failed to update alignment data"}));
    EXPECT_EQ(rig.mount->callsOf("slewToAsync").size(), 2u);
}

// Next while no mount is connected does nothing; a Go-To that does not end
// Ok leaves the procedure where it is.
TEST_F(PolarAlignmentRoutineTest, NextWithoutMountAndAFailedGoToDoNothing)
{
    chooseAndCentre();
    rig.mount->finishGoTo(CmdRetType_::Timeout);
    settled();
    EXPECT_EQ(pages.count("instruction"), 0);

    routine->slewToDone_NoMel(CmdRetType_::Ok);
    pumpEvents();
    rig.disconnect();
    instructionStub->pressNext();
    settled();
    EXPECT_TRUE(polar->redos.empty());
}

// After a change of language the procedure's pages get their texts anew:
// the list's title, the centred star, the screw to turn.
TEST_F(PolarAlignmentRoutineTest, ItsPagesFollowALanguageChange)
{
    chooseAndCentre();
    arriveShowing("instruction: Adjust Latitude of mount to bring star to center of eyepiece");
    const std::size_t opened = pages.log().size();
    {
        aligntest::OtherLanguage other;
        listStubs->retranslate();
        centring->retranslate();
        instructionStub->retranslate();
        settled();
    }
    const Log log = pages.log();
    EXPECT_EQ(Log(log.begin() + static_cast<std::ptrdiff_t>(opened), log.end()),
              (Log{"again list 0: [Choose Polar Align Star Choose Polar Align Star]",
                   "again centre: Vega " + pair("azAlt_0", SteppedSky::as(kVega.coord, RDJNow, AzAlt)),
                   "again instruction: [Adjust [Latitude Latitude] of mount to bring star to center of eyepiece "
                   "Adjust _s of mount to bring star to center of eyepiece]"}));
    // Back in the first language, and still at the first screw.
    instructionStub->retranslate();
    settled();
    EXPECT_EQ(pages.log().back(), "again instruction: Adjust Latitude of mount to bring star to center of eyepiece");
}

// Centre asks for the Go-To without the elevation error, which reaches the
// mount only after the position read on the routine's own thread: a Stop
// pressed meanwhile wins over it; one pressed before Centre, while the user
// centres the star, does not.
struct StopAroundPolarCentre {
    const char* name;
    bool stopBeforeCentre;
    bool stopAfterTheRead;
    std::size_t goTos;
};

void PrintTo(const StopAroundPolarCentre& c, std::ostream* os)
{
    *os << c.name;
}

struct PolarAlignmentRoutineStopTest : PolarAlignmentRoutineTest, ::testing::WithParamInterface<StopAroundPolarCentre> {};

TEST_P(PolarAlignmentRoutineStopTest, AStopAfterCentreWinsOverTheCorrectedGoTo)
{
    const StopAroundPolarCentre& c = GetParam();
    polar->onRemoveMel = [this, &c] {
        if (c.stopAfterTheRead)
            rig.mount->abortSlewAsync();
    };
    routine->start();
    listStubs->select(0, 0);
    settled();
    arrive();
    ASSERT_TRUE(waitUntil([&] { return pages.centringOpen; }));
    if (c.stopBeforeCentre)
        rig.mount->abortSlewAsync();
    const int reads = rig.mount->reads();
    centring->center();
    ASSERT_TRUE(waitUntil([&] { return rig.mount->reads() > reads; }));
    // Gone, the routine has let its work after Centre end.
    routine.reset();
    EXPECT_EQ(rig.mount->callsOf("slewToAsync").size(), c.goTos);
    EXPECT_EQ(rig.mount->callsOf("abortSlewAsync").size(), c.stopBeforeCentre || c.stopAfterTheRead ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Stops, PolarAlignmentRoutineStopTest,
                         ::testing::Values(StopAroundPolarCentre{"NoStop", false, false, 2},
                                           StopAroundPolarCentre{"StopAfterTheRead", false, true, 1},
                                           StopAroundPolarCentre{"StopBeforeCentre", true, false, 2}),
                         [](const ::testing::TestParamInfo<StopAroundPolarCentre>& info) {
                             return std::string(info.param.name);
                         });

TEST(PolarAlignmentInstruction, TextsNameTheScrews)
{
    EXPECT_EQ(PolarAlignmentRoutine::instructionTextLoc(false),
              "Adjust Latitude of mount to bring star to center of eyepiece");
    EXPECT_EQ(PolarAlignmentRoutine::instructionTextLoc(true),
              "Adjust Azimuth of mount to bring star to center of eyepiece");
}

}  // namespace
}  // namespace Telk
