// Star alignment end to end on the emulated mount. The mount has a known
// error: both axes' encoders are 1 degree off, and the tube has a cone error
// of 20 arc-minutes. The test plays the user through the alignment pages:
// it picks the stars the lists offer first, and at each centring step moves
// the axes to where that error puts the star, then presses Centre. Between
// the runs it sends the mount to ten other stars and measures how far each
// lands from where the error puts it.
//
// A 2-star alignment solves the mount's orientation and the second axis's
// index error but keeps the cone error it had (none at first), so on its
// own it cannot take out a cone error; a 3-star alignment solves the cone
// error as well, and a 2-star alignment after it keeps that.
#include <gtest/gtest.h>

#include <cstdio>
#include <future>

#include "catalog/CatalogSettings.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/MountWorld.h"
#include "pointing/alignment/AlignIterator.h"
#include "pointing/alignment/AlignStarRater.h"
#include "pointing/alignment/Aligner.h"
#include "pointing/alignment/MountModeContainer.h"
#include "pointing/alignment/PolarAligner.h"
#include "pointing/alignment/SyncManager.h"
#include "procedures/align/AlignStarCalculator.h"
#include "procedures/align/AlignTestSupport.h"
#include "procedures/align/AlignmentPages.h"
#include "procedures/align/AlignmentRoutine.h"
#include "procedures/align/ErrorMount.h"
#include "procedures/align/GoToPacedTime.h"
#include "procedures/fakes/ProceduresTestSupport.h"
#include "procedures/slew/SlewingControl.h"

namespace Telk {
namespace {

using aligntest::errorAxes;
using aligntest::pointingSeparation;

constexpr double kDeg = aligntest::kPi / 180.0;
constexpr double kArcmin = kDeg / 60.0;

const aligntest::MountError kError{1.0 * kDeg, 1.0 * kDeg, 20.0 * kArcmin};

// How far the Go-Tos to the check stars landed from the stars (radians).
struct Landing {
    double mean = 0.0;
    double worst = 0.0;
};

struct AlignmentEndToEnd : ::testing::Test {
    AlignmentEndToEnd()
    {
        paced->follow(*mount);
        connection->setMount(mount);
        // Candidates all round the sky at two altitudes, as bright as each
        // other, so the lists order them by rating.
        for (int az = 0; az < 360; az += 30) {
            for (int alt : {30, 55}) {
                AstroObj o;
                o.name = "Star " + std::to_string(az) + "/" + std::to_string(alt);
                o.vmag = 1.0f;
                o.rdjNow = world.rdJNowAt(az * kDeg, alt * kDeg);
                o.rdj2000 = o.rdjNow;
                stars->objects.push_back(o);
            }
        }
    }

    // The Go-To to a star has arrived.
    bool goTo(const U_ASTRO_COORD& rdJNow)
    {
        std::promise<CmdRet> ended;
        std::future<CmdRet> result = ended.get_future();
        auto once = std::make_shared<std::promise<CmdRet>>(std::move(ended));
        mount->slewToDoneListeners.append([once](CmdRet r) { once->set_value(r); });
        if (!mount->slewToAsync(MountTarget{"check", {rdJNow, RDJNow}, TrackingRate::Sidereal}))
            return false;
        return result.wait_for(std::chrono::seconds(20)) == std::future_status::ready && result.get().ok();
    }

    // Ten stars none of the alignments used, spread over the sky.
    Landing goToCheckStars()
    {
        Landing l;
        const double az[] = {15, 50, 85, 125, 160, 195, 230, 265, 300, 335};
        for (int i = 0; i < 10; ++i) {
            const U_ASTRO_COORD rd = world.rdJNowAt(az[i] * kDeg, (22 + 5 * i) * kDeg);
            if (!goTo(rd)) {
                ADD_FAILURE() << "Go-To to check star " << i;
                continue;
            }
            const U_ASTRO_COORD at = mount->readMountAxis().value();
            const double off = pointingSeparation(at, errorAxes(hdObsvNow(rd), kError, at));
            l.mean += off / 10;
            l.worst = std::max(l.worst, off);
        }
        return l;
    }

    U_ASTRO_COORD hdObsvNow(const U_ASTRO_COORD& rdJNow)
    {
        return world.astroCalc->calcCoord(AstroCoord{rdJNow, RDJNow}, HDObsv).coord;
    }

    // The user aligns: picks the first row of every list, begins, and at
    // every centring page moves the axes onto the star and presses Centre.
    void align(AlignmentType_::E type)
    {
        const unsigned n = AlignmentType_::starsNeeded(type);
        routine->start(type);
        std::vector<AlignStar> picked;
        for (unsigned i = 0; i < n; ++i) {
            ASSERT_FALSE(publishedList(i).empty()) << "list " << i;
            picked.push_back(calculator->listItem(static_cast<int>(i), 0));
            listStubs->select(static_cast<int>(i), 0);
        }
        const int popsBefore = pages.count("pop list 0");
        selectionStub->start();
        for (unsigned k = 0; k < n; ++k) {
            ASSERT_TRUE(ProceduresTest::settle([&] { return pages.centringOpen; })) << "star " << k;
            const U_ASTRO_COORD at = mount->readMountAxis().value();
            ASSERT_TRUE(mount->writeMountAxis(errorAxes(hdObsvNow(picked[k].coord), kError, at)).ok());
            centring->center();
        }
        ASSERT_TRUE(ProceduresTest::settle([&] { return pages.count("pop list 0") > popsBefore; }));
        ASSERT_EQ(world.alignmentStore->alignedStarCount(), static_cast<int>(n));
    }

    const std::vector<AstroListUIItem>& publishedList(unsigned i)
    {
        return i == 0 ? calculator->list0() : i == 1 ? calculator->list1() : calculator->list2();
    }

    void report(const char* what, const Landing& l)
    {
        std::printf("%-24s mean %6.2f'  worst %6.2f'  (ID %.1f' CH %.1f' Mel %.1f' Maz %.1f')\n", what,
                    l.mean / kArcmin, l.worst / kArcmin, world.alignmentStore->idAmin(),
                    world.alignmentStore->chAmin(), world.alignmentStore->melAmin(), world.alignmentStore->mazAmin());
        RecordProperty(std::string(what) + " worst arcmin", std::to_string(l.worst / kArcmin));
    }

    MountTest::MountWorld world;
    std::shared_ptr<aligntest::GoToPacedTime> paced = std::make_shared<aligntest::GoToPacedTime>(world.clock);
    std::shared_ptr<Mount> mount = [this] {
        world.deps->cancellable = paced;
        world.deps->threadContext = paced;
        return world.makeEmulatedMount(MountMode_::EQ);
    }();
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::shared_ptr<AlignStarRater> rater =
        std::make_shared<AlignStarRater>(std::make_shared<MountModeContainer>(world.perMountData));
    std::shared_ptr<SyncManager> sync = std::make_shared<SyncManager>(
        world.paeSamples,
        std::make_shared<Aligner>(world.alignmentStore, world.perMountData, world.location, world.clock),
        world.alignment, world.alignmentStore, std::make_shared<AlignIterator>(rater), world.astroCalc);
    std::shared_ptr<catalogtest::ScriptedRawList> stars = std::make_shared<catalogtest::ScriptedRawList>();
    std::shared_ptr<AlignStarCalculator> calculator = std::make_shared<AlignStarCalculator>(
        stars, std::make_shared<aligntest::PlacedSolarSystem>(), rater, world.astroCalc,
        std::make_shared<CatalogSettings>(world.store, world.clock, world.altRange, world.astroCalc, world.sun),
        std::make_shared<catalogtest::PlainFormat>(),
        std::make_shared<PolarAligner>(world.altRange, world.location, world.astroCalc, world.alignmentStore, sync),
        world.altRange);
    std::shared_ptr<AlignStarListUIStubs> listStubs = std::make_shared<AlignStarListUIStubs>();
    std::shared_ptr<CenteringUIStub> centring = std::make_shared<CenteringUIStub>(
        std::make_shared<SlewingControl>(connection), world.astroCalc, std::make_shared<catalogtest::PlainFormat>());
    std::shared_ptr<AlignSelectionUIStub> selectionStub = std::make_shared<AlignSelectionUIStub>();
    std::shared_ptr<InstructionStepUIStub> instructionStub = std::make_shared<InstructionStepUIStub>();
    aligntest::AlignmentPages pages{*listStubs, *selectionStub, *centring, *instructionStub};
    std::unique_ptr<AlignmentRoutine> routine = std::make_unique<AlignmentRoutine>(
        calculator, connection, listStubs, centring, selectionStub, std::make_shared<catalogtest::PlainFormat>(),
        world.astroCalc, world.alignmentStore, sync);
};

TEST_F(AlignmentEndToEnd, ThreeStarsTakeOutIndexAndConeErrors)
{
    ASSERT_TRUE(mount);
    const Landing before = goToCheckStars();
    report("before alignment", before);
    EXPECT_GT(before.mean, 30 * kArcmin) << "the error shows before any alignment";

    align(AlignmentType_::Star2);
    const Landing twoStars = goToCheckStars();
    report("2-star", twoStars);

    align(AlignmentType_::Star3);
    const Landing threeStars = goToCheckStars();
    report("3-star", threeStars);
    EXPECT_LT(threeStars.worst, 1 * kArcmin);
    EXPECT_NEAR(world.alignmentStore->idAmin(), -60.0, 0.5);
    EXPECT_NEAR(std::fabs(world.alignmentStore->chAmin()), 20.0, 0.5);

    // The cone error is known now: a 2-star alignment keeps it.
    align(AlignmentType_::Star2);
    const Landing twoAfterThree = goToCheckStars();
    report("2-star after 3-star", twoAfterThree);
    EXPECT_LT(twoAfterThree.worst, 1 * kArcmin);
}

}  // namespace
}  // namespace Telk
