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
// error as well, and a 2-star alignment after it keeps that. Polar
// alignment runs the same way, the test turning the mount's screws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <mutex>
#include <vector>

#include "catalog/CatalogSettings.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/MountWorld.h"
#include "mount/tasks/SlewToSettings.h"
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
#include "procedures/align/PolarAlignmentRoutine.h"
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
// A Go-To stops once within its arrival tolerance (2' on an equatorial
// mount) of where the model puts the star, so where it lands depends a
// little on how its passes fall in virtual time, more so on a busy machine:
// the median stands for the landings. How far the model itself is off at
// the landing place does not depend on that.
struct Landing {
    double mean = 0.0;
    double median = 0.0;
    double worst = 0.0;
    double modelWorst = 0.0;
};

struct AlignmentEndToEnd : ::testing::Test {
    AlignmentEndToEnd()
    {
        paced->follow(*mount);
        mount->slewToStateListeners.append([this] {
            const Nullable<MountTarget> target = mount->slewToTarget();
            std::lock_guard<std::mutex> lock(targetMutex);
            if (target)
                latestTarget = target;
        });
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

    // Where a Go-To ended: the axes, and where the star and the model's
    // idea of the axes were, all taken at its end on its own thread.
    struct Arrival {
        U_ASTRO_COORD axes;
        U_ASTRO_COORD star;
        U_ASTRO_COORD seen;
    };

    // The Go-To to a star has arrived.
    Nullable<Arrival> goTo(const U_ASTRO_COORD& rdJNow)
    {
        auto ended = std::make_shared<std::promise<Nullable<Arrival>>>();
        std::future<Nullable<Arrival>> result = ended->get_future();
        mount->slewToDoneListeners.append([this, ended, rdJNow](CmdRet r) {
            if (!r.ok())
                return ended->set_value({});
            ended->set_value(Arrival{mount->lastMountAxis(), hdObsvNow(rdJNow), mount->lastHDObsv()});
        });
        if (!mount->slewToAsync(MountTarget{"check", {rdJNow, RDJNow}, TrackingRate::Sidereal}))
            return {};
        if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
            return {};
        return result.get();
    }

    // Ten stars none of the alignments used, spread over the sky.
    Landing goToCheckStars()
    {
        Landing l;
        std::vector<double> offs;
        const double az[] = {15, 50, 85, 125, 160, 195, 230, 265, 300, 335};
        for (int i = 0; i < 10; ++i) {
            const U_ASTRO_COORD rd = world.rdJNowAt(az[i] * kDeg, (22 + 5 * i) * kDeg);
            const Nullable<Arrival> arrival = goTo(rd);
            if (!arrival) {
                ADD_FAILURE() << "Go-To to check star " << i;
                continue;
            }
            const U_ASTRO_COORD at = arrival.value().axes;
            const double off = pointingSeparation(at, errorAxes(arrival.value().star, error, at));
            offs.push_back(off);
            l.mean += off / 10;
            l.worst = std::max(l.worst, off);
            // Where the model says the mount points, against where it does.
            l.modelWorst = std::max(l.modelWorst, pointingSeparation(at, errorAxes(arrival.value().seen, error, at)));
        }
        if (!offs.empty()) {
            std::sort(offs.begin(), offs.end());
            l.median = offs[offs.size() / 2];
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
            ASSERT_TRUE(ProceduresTest::waitUntil([&] { return pages.centringOpen; })) << "star " << k;
            const U_ASTRO_COORD at = mount->readMountAxis().value();
            centreOn(picked[k].coord);
            centring->center();
        }
        ASSERT_TRUE(ProceduresTest::waitUntil([&] { return pages.count("pop list 0") > popsBefore; }));
        ASSERT_EQ(world.alignmentStore->alignedStarCount(), static_cast<int>(n));
    }

    // The user moves the axes until the star is in the eyepiece's centre.
    void centreOn(const U_ASTRO_COORD& rdJNow)
    {
        const U_ASTRO_COORD at = mount->readMountAxis().value();
        ASSERT_TRUE(mount->writeMountAxis(errorAxes(hdObsvNow(rdJNow), error, at)).ok());
    }

    // How far from the eyepiece's centre the star is where the mount stands.
    double offCentre(const U_ASTRO_COORD& rdJNow)
    {
        const U_ASTRO_COORD at = mount->readMountAxis().value();
        return pointingSeparation(at, errorAxes(hdObsvNow(rdJNow), error, at));
    }

    const std::vector<AstroListUIItem>& publishedList(unsigned i)
    {
        return i == 0 ? calculator->list0() : i == 1 ? calculator->list1() : calculator->list2();
    }

    // The goal: the model within 1' everywhere, and the Go-Tos landing
    // within 1'.
    static void expectOnTarget(const Landing& l)
    {
        EXPECT_LT(l.modelWorst, 1 * kArcmin);
        EXPECT_LT(l.median, 1 * kArcmin);
    }

    void report(const char* what, const Landing& l)
    {
        std::printf("%-24s median %6.2f'  mean %6.2f'  worst %6.2f'  model worst %6.2f'  (ID %.1f' CH %.1f' Mel %.1f' "
                    "Maz %.1f')\n",
                    what, l.median / kArcmin, l.mean / kArcmin, l.worst / kArcmin, l.modelWorst / kArcmin,
                    world.alignmentStore->idAmin(),
                    world.alignmentStore->chAmin(), world.alignmentStore->melAmin(), world.alignmentStore->mazAmin());
        RecordProperty(std::string(what) + " worst arcmin", std::to_string(l.worst / kArcmin));
    }

    // Where the mount really points; the user's screws change it.
    aligntest::MountError error = kError;
    // The target of the latest Go-To, as the mount took it.
    std::mutex targetMutex;
    Nullable<MountTarget> latestTarget;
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
    std::shared_ptr<PolarAligner> polarAligner =
        std::make_shared<PolarAligner>(world.altRange, world.location, world.astroCalc, world.alignmentStore, sync);
    std::shared_ptr<AlignStarCalculator> calculator = std::make_shared<AlignStarCalculator>(
        stars, std::make_shared<aligntest::PlacedSolarSystem>(), rater, world.astroCalc,
        std::make_shared<CatalogSettings>(world.store, world.clock, world.altRange, world.astroCalc, world.sun),
        std::make_shared<catalogtest::PlainFormat>(), polarAligner, world.altRange);
    std::shared_ptr<AlignStarListUIStubs> listStubs = std::make_shared<AlignStarListUIStubs>();
    std::shared_ptr<CenteringUIStub> centring = std::make_shared<CenteringUIStub>(
        std::make_shared<SlewingControl>(connection), world.astroCalc, std::make_shared<catalogtest::PlainFormat>());
    std::shared_ptr<AlignSelectionUIStub> selectionStub = std::make_shared<AlignSelectionUIStub>();
    std::shared_ptr<InstructionStepUIStub> instructionStub = std::make_shared<InstructionStepUIStub>();
    aligntest::AlignmentPages pages{*listStubs, *selectionStub, *centring, *instructionStub};
    std::unique_ptr<AlignmentRoutine> routine = std::make_unique<AlignmentRoutine>(
        calculator, connection, listStubs, centring, selectionStub, std::make_shared<catalogtest::PlainFormat>(),
        world.astroCalc, world.alignmentStore, sync, world.messages);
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
    expectOnTarget(threeStars);
    EXPECT_NEAR(world.alignmentStore->idAmin(), -60.0, 0.5);
    EXPECT_NEAR(std::fabs(world.alignmentStore->chAmin()), 20.0, 0.5);

    // The cone error is known now: a 2-star alignment keeps it.
    align(AlignmentType_::Star2);
    const Landing twoAfterThree = goToCheckStars();
    report("2-star after 3-star", twoAfterThree);
    expectOnTarget(twoAfterThree);
}

// The user centres something else at the third step, 10 deg from the star
// asked for. The model refuses that reading and says why; the 2-star model
// of the first two stays, and the third star's list stays for another pick.
TEST_F(AlignmentEndToEnd, AThirdStarCentredWrongIsRefusedWithTheReason)
{
    ASSERT_TRUE(mount);
    routine->start(AlignmentType_::Star3);
    std::vector<AlignStar> picked;
    for (unsigned i = 0; i < 3; ++i) {
        ASSERT_FALSE(publishedList(i).empty()) << "list " << i;
        picked.push_back(calculator->listItem(static_cast<int>(i), 0));
        listStubs->select(static_cast<int>(i), 0);
    }
    selectionStub->start();
    for (unsigned k = 0; k < 3; ++k) {
        ASSERT_TRUE(ProceduresTest::waitUntil([&] { return pages.centringOpen; })) << "star " << k;
        U_ASTRO_COORD where = picked[k].coord;
        if (k == 2)
            where.coord2 += 10 * kDeg;
        centreOn(where);
        centring->center();
        if (k < 2)
            ASSERT_TRUE(ProceduresTest::waitUntil([&] { return world.alignmentStore->alignedStarCount() == int(k) + 1; }));
    }
    ASSERT_TRUE(ProceduresTest::waitUntil([&] { return !world.messages->texts().empty(); }));
    EXPECT_EQ(world.messages->texts(),
              (std::vector<std::string>{
                  "Alignment failed: the readings do not fit these stars. Check that each star was centred"}));
    EXPECT_EQ(world.alignmentStore->alignedStarCount(), 2);
    EXPECT_EQ(pages.count("pop list 0"), 0);
}

// The polar axis is off as well (30' up from the pole and 20' east of it).
// A 3-star alignment measures that; polar alignment then sends the mount to
// where the star would be without each error in turn, and the user turns the
// latitude and then the azimuth screws until the star is back in the
// centre. Each time the star must be there once the axis is right, and in
// the end the rewritten model must point as well as before.
TEST_F(AlignmentEndToEnd, PolarAlignmentLeadsTheScrewsToTheTrueAxis)
{
    error.polarElevation = 30 * kArcmin;
    error.polarAzimuth = 20 * kArcmin;
    error.latitude = 0.9;
    align(AlignmentType_::Star3);
    const Landing aligned = goToCheckStars();
    report("3-star, polar axis off", aligned);
    expectOnTarget(aligned);
    EXPECT_NEAR(std::hypot(world.alignmentStore->melAmin(), world.alignmentStore->mazAmin()), std::hypot(30.0, 20.0),
                2.0);

    PolarAlignmentRoutine polar(calculator, connection, listStubs, centring, instructionStub, world.astroCalc,
                                polarAligner, world.alignmentStore, world.messages);
    polar.start();
    ASSERT_FALSE(calculator->list0().empty());
    const AlignStar star = calculator->listItem(0, 0);
    const int centringsBefore = pages.count("centre: ");
    listStubs->select(0, 0);
    ASSERT_TRUE(ProceduresTest::waitUntil([&] { return pages.count("centre: ") > centringsBefore && pages.centringOpen; }));
    centreOn(star.coord);
    centring->center();

    // The mount has gone where the star would be without one error; the
    // user turns that error's screws until the star is centred, and presses
    // Next. Where the routine sent the mount is where the model puts the
    // target of its Go-To: the star must be there, within 1', once the axis
    // is right. Where the Go-To stopped lies within its arrival tolerance
    // (2') of that, by however its passes fell in time (more so on a busy
    // machine), so the star seen from there may be off by as much again.
    const auto adjust = [&](const char* screws, double& term) {
        SCOPED_TRACE(screws);
        ASSERT_TRUE(ProceduresTest::waitUntil(
            [&] { return pages.count(std::string("instruction: Adjust ") + screws) == 1; }));
        term = 0.0;
        Nullable<MountTarget> target;
        {
            std::lock_guard<std::mutex> lock(targetMutex);
            target = latestTarget;
        }
        ASSERT_TRUE(target && target.value().coord.type == RDJNow);
        const U_ASTRO_COORD at = mount->readMountAxis().value();
        const U_ASTRO_COORD aim =
            world.pae->getMountAxis(world.alignment->toMAAligned_SlewTo(hdObsvNow(target.value().coord.coord), at));
        const double aimOff = pointingSeparation(aim, errorAxes(hdObsvNow(star.coord), error, aim));
        const double landed = pointingSeparation(at, aim);
        std::printf("once the %s screws are right: the star %.2f' from where the mount was sent, %.2f' from where "
                    "it stopped (%.2f' from there)\n",
                    screws, aimOff / kArcmin, offCentre(star.coord) / kArcmin, landed / kArcmin);
        EXPECT_LT(aimOff, 1 * kArcmin);
        EXPECT_LE(landed, SlewToSettings::kEqToleranceRad * (1 + 1e-9));
        instructionStub->pressNext();
    };
    adjust("Latitude", error.polarElevation);
    adjust("Azimuth", error.polarAzimuth);
    ASSERT_TRUE(ProceduresTest::waitUntil([&] {
        const std::vector<std::string> texts = world.messages->texts();
        return std::find(texts.begin(), texts.end(), "Polar alignment finished") != texts.end();
    }));

    const Landing corrected = goToCheckStars();
    report("after polar alignment", corrected);
    // The rewritten model keeps a little of the azimuth error (about 0.6'),
    // which the landings add to how the Go-Tos' passes fall.
    EXPECT_LT(corrected.modelWorst, 1 * kArcmin);
    EXPECT_LT(corrected.median, 2 * kArcmin);
    EXPECT_LT(std::hypot(world.alignmentStore->melAmin(), world.alignmentStore->mazAmin()), 1.0);
}

}  // namespace
}  // namespace Telk
