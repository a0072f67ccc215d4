#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <string>

#include "AlignmentRig.h"
#include "common/LogCapture.h"
#include "common/OnThreads.h"
#include "pointing/alignment/AlignIterator.h"
#include "pointing/alignment/SyncManager.h"
#include "pointing/corrections/PAE.h"

using namespace Telk;
using namespace pointingtest;

namespace {

struct SyncRig : AlignerRig {
    std::shared_ptr<PaeSampleList> pae = std::make_shared<PaeSampleList>();
    std::shared_ptr<AlignIterator> iterator = std::make_shared<AlignIterator>(rater);
    std::shared_ptr<SyncManager> sync;
    // A tilted mount with an index error (no CH or NP: the one- and
    // two-star fits are exact).
    SyntheticSky sky;

    explicit SyncRig(MountMode_::E mode = MountMode_::EQ)
        : AlignerRig(mode, at(40)), sky(mode, at(40), rotation(1, deg(1.5)), deg(0.4), 0, 0)
    {
        sync = std::make_shared<SyncManager>(pae, aligner, alignment, container, iterator, astroCalc);
    }

    AlignSamplePair star(double haDeg, double decDeg, const char* name = "")
    {
        AlignSamplePair s = sky.sample({deg(haDeg), deg(decDeg)});
        s.name = name;
        return s;
    }
    SyncSamples samples() { return container->syncSamples(); }
    bool zeroAt(std::size_t i) { return pae->samples().at(i).d1 == 0 && pae->samples().at(i).d2 == 0; }
};

}  // namespace

TEST(SyncManager, AlignmentStepsFitOneTwoThreeStars)
{
    SyncRig r;
    ASSERT_TRUE(r.sync->addAlign(r.star(-60, 20, "Altair"), 1));
    EXPECT_EQ(r.samples().alignIndexes, (std::vector<std::size_t>{0}));
    EXPECT_EQ(r.container->alignedStarCount(), 1);
    ASSERT_EQ(r.pae->samples().size(), 1u);
    EXPECT_TRUE(r.zeroAt(0));

    ASSERT_TRUE(r.sync->addAlign(r.star(-20, 60, "Deneb"), 2));
    EXPECT_EQ(r.samples().alignIndexes, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(r.container->alignedStarCount(), 2);
    EXPECT_NEAR(r.container->alignmentData().ID, deg(0.4), 1e-10);

    ASSERT_TRUE(r.sync->addAlign(r.star(50, 30, "Vega"), 3));
    EXPECT_EQ(r.samples().alignIndexes, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(r.container->alignedStarCount(), 3);
    ASSERT_EQ(r.pae->samples().size(), 3u);
    EXPECT_TRUE(r.zeroAt(0) && r.zeroAt(1) && r.zeroAt(2));
    // The model and samples are stored for the mount.
    EXPECT_EQ(r.perMount->alignmentData().value().samples.samples.size(), 3u);
}

TEST(SyncManager, SyncWithoutAcceptableStarsKeepsTheModel)
{
    SyncRig r;
    // Low stars pass no rating: the sync cannot choose an alignment.
    ASSERT_TRUE(r.sync->addAlign(r.star(-70, -35, "Low 1"), 1));
    const ALIGNMENT_DATA before = r.container->alignmentData();
    const PaeSample first = r.pae->samples().at(0);
    ASSERT_TRUE(r.sync->addSyncTo(r.star(60, -38, "Low 2")));
    EXPECT_EQ(r.container->alignmentData(), before);
    EXPECT_EQ(r.samples().samples.size(), 2u);
    EXPECT_TRUE(r.samples().alignIndexes.empty());
    ASSERT_EQ(r.pae->samples().size(), 2u);
    EXPECT_EQ(r.pae->samples()[0].d1, first.d1);
    // The appended correction maps the reading to where the model puts it.
    const AlignSamplePair s = r.samples().samples[1];
    const U_ASTRO_COORD m = r.alignment->toMAAligned_Template(s.observed, s.axis);
    EXPECT_EQ(r.pae->samples()[1].d1, m.coord1 - s.axis.coord1);
    EXPECT_EQ(r.pae->samples()[1].d2, m.coord2 - s.axis.coord2);
    EXPECT_NE(r.pae->samples()[1].d1, 0.0);
}

TEST(SyncManager, SyncWithAcceptableStarsRefits)
{
    SyncRig r;
    ASSERT_TRUE(r.sync->addAlign(r.star(-60, 20), 1));
    ASSERT_TRUE(r.sync->addAlign(r.star(-20, 60), 1));
    ASSERT_TRUE(r.sync->addSyncTo(r.star(-90, 50)));
    const std::vector<std::size_t> chosen = r.samples().alignIndexes;
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(r.container->alignedStarCount(), int(chosen.size()));
    ASSERT_EQ(r.pae->samples().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(r.zeroAt(i), r.samples().isAlignIndex(i)) << i;
}

TEST(SyncManager, RemovingSamples)
{
    SyncRig r;
    r.sync->removeLastSample();  // nothing to remove
    EXPECT_TRUE(r.samples().samples.empty());
    ASSERT_TRUE(r.sync->addAlign(r.star(30, 10, "sync"), 1));
    ASSERT_TRUE(r.sync->addAlign(r.star(-60, 20, "a"), 1));
    ASSERT_TRUE(r.sync->addAlign(r.star(-20, 60, "b"), 2));
    ASSERT_EQ(r.samples().alignIndexes, (std::vector<std::size_t>{1, 2}));
    const double id = r.container->alignmentData().ID;

    QSignalSpy changed(r.container.get(), &IAlignmentDataContainer::valueChanged);
    r.sync->removeSample(7);  // out of range: ignored
    EXPECT_EQ(changed.count(), 0);
    r.sync->removeSample(0);
    EXPECT_EQ(r.samples().alignIndexes, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(r.samples().samples[0].name, "a");
    EXPECT_EQ(r.container->alignedStarCount(), 2);
    EXPECT_NEAR(r.container->alignmentData().ID, id, 1e-12);

    r.sync->removeLastSample();
    EXPECT_EQ(r.samples().samples.size(), 1u);
    r.sync->clearSamples();
    EXPECT_TRUE(r.samples().samples.empty());
    EXPECT_TRUE(r.pae->samples().empty());
    EXPECT_EQ(r.container->alignedStarCount(), 0);
}

TEST(SyncManager, NextChoiceAndMinimumQuality)
{
    // No model yet: changeAlign does nothing.
    PointingRig bare;
    auto pae = std::make_shared<PaeSampleList>();
    auto rater = std::make_shared<AlignStarRater>(std::make_shared<MountModeContainer>(bare.perMount));
    auto aligner = std::make_shared<Aligner>(bare.container, bare.perMount, bare.location, std::make_shared<FixedClock>());
    SyncManager idle(pae, aligner, bare.alignment, bare.container, std::make_shared<AlignIterator>(rater), bare.astroCalc);
    idle.changeAlign();
    EXPECT_FALSE(bare.container->hasAlignmentData());

    SyncRig r;
    ASSERT_TRUE(r.sync->addAlign(r.star(-60, 20), 1));
    ASSERT_TRUE(r.sync->addAlign(r.star(-20, 60), 1));
    ASSERT_TRUE(r.sync->addSyncTo(r.star(-90, 50)));
    const std::vector<std::size_t> first = r.samples().alignIndexes;
    r.sync->changeAlign();
    EXPECT_NE(r.samples().alignIndexes, first);

    QSignalSpy changed(r.sync.get(), &SyncManager::valueChanged);
    r.sync->setMinimumQuality(4);
    EXPECT_EQ(changed.count(), 0);
    r.sync->setProperty("minimumQuality", 3);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(r.iterator->minimumQuality(), 3);
}

TEST(SyncManager, RefusedFitStoresNothing)
{
    SyncRig r;
    ASSERT_TRUE(r.sync->addAlign(r.star(-60, 20), 1));
    AlignSamplePair broken = r.star(-20, 60);
    broken.axis.coord2 = std::nan("");
    Telk::Test::LogCapture log;
    QSignalSpy changed(r.container.get(), &IAlignmentDataContainer::valueChanged);
    EXPECT_FALSE(r.sync->addAlign(broken, 2));
    EXPECT_TRUE(log.contains("apply: passing to aligner failed"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(r.samples().samples.size(), 1u);
    EXPECT_EQ(r.container->alignedStarCount(), 1);
    EXPECT_THROW(r.sync->updateSamples(std::function<void(SyncSamples&)>()), std::bad_function_call);
}

TEST(SyncManager, FollowsChangesMadeElsewhere)
{
    SyncRig r;
    ASSERT_TRUE(r.sync->addAlign(r.star(-60, 20, "Vega"), 1));
    ASSERT_TRUE(r.sync->addSyncTo(r.star(-20, 60, "Vega")));
    EXPECT_EQ(r.sync->findSamplesIndexs("Vega"), (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(r.sync->findSamplesIndexs("vega").empty());
    // Another part of the system resets the model: the corrections follow.
    r.container->reset();
    EXPECT_TRUE(r.pae->samples().empty());
}

TEST(SyncManager, SyncsFromSeveralThreadsAreAllKept)
{
    // The text server, the one-letter server and the auto-alignment task
    // sync at once; the pages' list removes and renames meanwhile. Each
    // call copies the samples, edits the copy and writes it back: none may
    // write back over another's edit.
    SyncRig r;
    ASSERT_TRUE(r.sync->addAlign(r.star(-60, 20, "Altair"), 1));
    ASSERT_TRUE(r.sync->addAlign(r.star(-20, 60, "Deneb"), 2));
    constexpr int kPerThread = 12;
    Telk::Test::onThreads(3, [&](int k) {
        for (int i = 0; i < kPerThread; ++i) {
            if (k < 2) {
                const std::string name = "t" + std::to_string(k) + "-" + std::to_string(i);
                r.sync->addSyncTo(r.star(-80 + 13 * i + 5 * k, 10 + 4 * i + 3 * k, name.c_str()));
            } else {
                // A page's edit that keeps the count: a rename.
                r.sync->updateSamples([](SyncSamples& s) { s.samples[0].name += "'"; });
            }
        }
    });
    const SyncSamples s = r.samples();
    ASSERT_EQ(s.samples.size(), 2u + 2 * kPerThread);
    EXPECT_EQ(s.samples[0].name, "Altair" + std::string(kPerThread, '\''));
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < kPerThread; ++i) {
            const std::string name = "t" + std::to_string(k) + "-" + std::to_string(i);
            EXPECT_EQ(r.sync->findSamplesIndexs(name).size(), 1u) << name;
        }
    // The corrections follow the last write: one per sample.
    EXPECT_EQ(r.pae->samples().size(), s.samples.size());
}

namespace {

// Where the corrections send the mount for axis targets over the sky (the
// model's axes for a Go-To), under each algorithm: the corrections' map of
// the sky.
std::vector<U_ASTRO_COORD> goToAxes(PaeSampleList& list)
{
    std::vector<U_ASTRO_COORD> out;
    auto pae = makePAE(std::shared_ptr<PaeSampleList>(&list, [](PaeSampleList*) {}));
    for (int alg = 1; alg <= 3; ++alg) {
        pae->setAlgNumber(alg);
        for (double a1 = -165; a1 <= 165; a1 += 30)
            for (double a2 = -40; a2 <= 80; a2 += 20)
                out.push_back(pae->getMAAligned({deg(a1), deg(a2)}));
    }
    return out;
}

// The largest difference of two such maps, in arcminutes.
double worstArcmin(const std::vector<U_ASTRO_COORD>& a, const std::vector<U_ASTRO_COORD>& b)
{
    double worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::hypot(a[i].coord1 - b[i].coord1, a[i].coord2 - b[i].coord2));
    return toDeg(worst) * 60;
}

// The place the mount reports at these axes, through the model in force
// (no correction yet).
AlignSamplePair reportedAt(SyncRig& r, const U_ASTRO_COORD& axis)
{
    AlignSamplePair s;
    s.axis = axis;
    s.observed = r.alignment->toHDObsv(axis);
    return s;
}

}  // namespace

// Samples the corrections cannot use are refused whole, with the reason:
// near the pole of axis 1 (at home, where the mount stands after
// connecting; there a round trip of the reported place, or any reading
// error, gives an arbitrary axis-1 offset that the corrections would apply
// across the sky) and readings that are not numbers. Nothing is stored,
// the corrections and so every Go-To stay as they were.
TEST(SyncManager, SamplesTheCorrectionsCannotUseAreRefused)
{
    const double nan = std::nan("");
    struct Case {
        const char* what;
        std::function<AlignSamplePair(SyncRig&)> sample;
        AlignOutcome_::E why;
        MountMode_::E mode = MountMode_::EQ;
    };
    const Case cases[] = {
        {"at home, on the place the mount reports",
         [](SyncRig& r) { return reportedAt(r, r.alignment->homeMountAxis()); }, AlignOutcome_::NearPole},
        {"at home, read back a hair off the pole",
         [](SyncRig& r) {
             AlignSamplePair s = reportedAt(r, r.alignment->homeMountAxis());
             s.observed.coord2 = deg(89.9709);
             return s;
         },
         AlignOutcome_::NearPole},
        {"at the south pole", [](SyncRig& r) { return r.star(20, -89.5); }, AlignOutcome_::NearPole},
        {"10 deg from the pole", [](SyncRig& r) { return r.star(-40, 80); }, AlignOutcome_::NearPole},
        {"read at 76 deg on axis 2, the sky placed lower",
         [](SyncRig& r) {
             AlignSamplePair s = r.star(-40, 74);
             s.axis.coord2 = deg(76);
             return s;
         },
         AlignOutcome_::NearPole},
        {"on the other pier side, 5 deg from the pole",
         [](SyncRig& r) { return r.sky.sample({deg(30), deg(85)}, FlippingMode_::Yes); }, AlignOutcome_::NearPole},
        {"an altazimuth mount, 4 deg from the zenith", [](SyncRig& r) { return r.star(5, 44); },
         AlignOutcome_::NearPole, MountMode_::AZ},
        {"axis 2 not a number",
         [nan](SyncRig& r) {
             AlignSamplePair s = r.star(-30, 40);
             s.axis.coord2 = nan;
             return s;
         },
         AlignOutcome_::NonFiniteReading},
        {"sky position not a number",
         [nan](SyncRig& r) {
             AlignSamplePair s = r.star(-30, 40);
             s.observed.coord1 = nan;
             return s;
         },
         AlignOutcome_::NonFiniteReading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SyncRig r(c.mode);
        ASSERT_TRUE(r.sync->addAlign(r.star(-60, 20, "Altair"), 1));
        ASSERT_TRUE(r.sync->addSyncTo(r.star(70, 35, "low in the west")));
        const SyncSamples before = r.samples();
        const ALIGNMENT_DATA model = r.container->alignmentData();
        const std::vector<U_ASTRO_COORD> goTos = goToAxes(*r.pae);
        Telk::Test::LogCapture log;
        QSignalSpy changed(r.container.get(), &IAlignmentDataContainer::valueChanged);

        const AlignSamplePair s = c.sample(r);
        EXPECT_EQ(r.sync->tryAddSyncTo(s), c.why);
        EXPECT_FALSE(r.sync->addSyncTo(s));
        EXPECT_EQ(r.sync->lastAlignOutcome(), c.why);
        EXPECT_TRUE(log.contains("addSyncTo: sample refused"));
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(r.samples().samples, before.samples);
        EXPECT_EQ(r.container->alignmentData(), model);
        EXPECT_EQ(worstArcmin(goToAxes(*r.pae), goTos), 0.0);
    }
}

// The correction list takes no offset from a sample it cannot use, however
// the sample came into the store: a mount's data saved before, a model
// taken from another copy, an alignment star near the pole that a later
// alignment leaves out. Every Go-To goes where the model sends it.
TEST(SyncManager, NoStoredSampleNearThePoleBendsAGoTo)
{
    SyncRig r;
    const std::vector<U_ASTRO_COORD> straight = goToAxes(*r.pae);
    AlignSamplePair home = reportedAt(r, r.alignment->homeMountAxis());
    home.observed.coord2 = deg(89.9709);
    const AlignSamplePair south = r.star(20, -89.5);
    SyncSamples stored;
    stored.samples = {home, south};
    const ALIGNMENT_DATA model = r.container->alignmentData();
    r.container->setAlignmentData(&model, std::move(stored));
    EXPECT_EQ(r.samples().samples.size(), 2u);
    EXPECT_TRUE(r.pae->samples().empty());
    EXPECT_EQ(worstArcmin(goToAxes(*r.pae), straight), 0.0);

    // Aligned on a star 7 deg from the pole (the solver takes it), then on
    // another: the first becomes a plain sample, which corrects nothing.
    SyncRig again;
    ASSERT_TRUE(again.sync->addAlign(again.star(-50, 83, "near the pole"), 1));
    ASSERT_TRUE(again.sync->addAlign(again.star(-60, 20, "Altair"), 1));
    EXPECT_EQ(again.samples().alignIndexes, (std::vector<std::size_t>{1}));
    ASSERT_EQ(again.pae->samples().size(), 1u);
    EXPECT_TRUE(again.zeroAt(0));
}

// A sync on the place the mount already reports is taken (here it aligns
// the model on one star) and moves no Go-To anywhere.
TEST(SyncManager, ASyncOnTheReportedPlaceMovesNoGoTo)
{
    SyncRig r;
    const std::vector<U_ASTRO_COORD> straight = goToAxes(*r.pae);
    const ALIGNMENT_DATA before = r.container->alignmentData();
    const U_ASTRO_COORD at43 = r.sky.sample({deg(-35), deg(43)}).axis;
    EXPECT_EQ(r.sync->tryAddSyncTo(reportedAt(r, at43)), AlignOutcome_::Ok);
    EXPECT_EQ(r.samples().samples.size(), 1u);
    EXPECT_LT(worstArcmin(goToAxes(*r.pae), straight), 1e-9);
    Alignment now(r.model, nullptr);
    Alignment then(holderOf(before), nullptr);
    for (const U_ASTRO_COORD& hd : {U_ASTRO_COORD{deg(-80), deg(10)}, U_ASTRO_COORD{deg(50), deg(60)}})
        EXPECT_LT(SyntheticSky::chordAngle(now.toHDObsv(then.HADecToMountCoord_EQ(hd, FlippingMode_::No, true)), hd),
                  1e-12);
}

namespace {

// The pairs of correction samples that contradict each other: offsets that
// differ by more than the samples stand apart on the axes (with 1" to
// spare), so that between them the corrected axes fold back.
int foldBacks(const std::vector<PaeSample>& list)
{
    int pairs = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            const double apart = std::hypot(std::remainder(list[i].x - list[j].x, 2 * kPi), list[i].y - list[j].y);
            const double differ = std::hypot(list[i].d1 - list[j].d1, list[i].d2 - list[j].d2);
            pairs += differ > apart + arcmin(1.0 / 60);
        }
    return pairs;
}

// How far from the sample's reading a Go-To to its sky position ends, in
// arcseconds, under the worse of the two correction algorithms that pass
// through their samples (the grid one averages over its cells).
double goToMissArcsec(SyncRig& r, const AlignSamplePair& s)
{
    auto pae = makePAE(r.pae);
    double worst = 0;
    for (int alg : {1, 3}) {
        pae->setAlgNumber(alg);
        const U_ASTRO_COORD to = pae->getMountAxis(r.alignment->toMAAligned_Template(s.observed, s.axis));
        worst = std::max(worst, std::hypot(to.coord1 - s.axis.coord1, to.coord2 - s.axis.coord2));
    }
    return toDeg(worst) * 3600;
}

// A star's reading with the sky position the user centred it on, some
// arcminutes higher than the first time.
AlignSamplePair centredOff(const AlignSamplePair& star, double arcminHigher)
{
    AlignSamplePair s = star;
    s.observed.coord2 += arcmin(arcminHigher);
    s.name = "again";
    return s;
}

}  // namespace

// A star synced on (or aligned on) before, reached again and centred anew
// asks for another correction where the earlier sample stands: the newest
// centring is taken in place of every stored sample it contradicts, an
// alignment star among them is fitted anew, and the sync is taken. No two
// correction samples then contradict each other, and a Go-To to the star
// ends where the newest centring found it. A sync near an earlier one that
// asks for no other correction is kept beside it.
TEST(SyncManager, ASyncWhereStoredSamplesAskForAnotherCorrectionReplacesThem)
{
    const auto oneStar = [](SyncRig& r) { ASSERT_TRUE(r.sync->addAlign(r.star(-60, 20, "Altair"), 1)); };
    const auto synced = [oneStar](SyncRig& r) {
        oneStar(r);
        ASSERT_TRUE(r.sync->addSyncTo(r.star(70, 35, "west")));
    };
    struct Case {
        const char* what;
        std::function<void(SyncRig&)> stored;
        std::function<AlignSamplePair(SyncRig&)> sync;
        std::vector<std::string> kept;  // the names after it, in order
        std::size_t replaced;
        bool aligns;  // the new sample is a star of the refitted model
    };
    const Case cases[] = {
        {"a sync sample, synced on again 10' off", synced,
         [](SyncRig& r) { return centredOff(r.star(70, 35), 10); }, {"Altair", "again"}, 1, false},
        {"a sync sample, a minute of tracking later, 30' off", synced,
         [](SyncRig& r) { return centredOff(r.star(70.25, 35), 30); }, {"Altair", "again"}, 1, false},
        {"the star of a one-star alignment, 5' off", oneStar,
         [](SyncRig& r) { return centredOff(r.star(-60, 20), 5); }, {"again"}, 1, true},
        {"a star of a two-star alignment, 5' off",
         [](SyncRig& r) {
             ASSERT_TRUE(r.sync->addAlign(r.star(-60, 20, "Altair"), 1));
             ASSERT_TRUE(r.sync->addAlign(r.star(-20, 60, "Deneb"), 2));
         },
         [](SyncRig& r) { return centredOff(r.star(-20, 60), 5); }, {"Altair", "again"}, 1, true},
        {"a star of a three-star alignment, 5' off",
         [](SyncRig& r) {
             ASSERT_TRUE(r.sync->addAlign(r.star(-60, 20, "Altair"), 1));
             ASSERT_TRUE(r.sync->addAlign(r.star(-20, 60, "Deneb"), 2));
             ASSERT_TRUE(r.sync->addAlign(r.star(50, 30, "Vega"), 3));
         },
         [](SyncRig& r) { return centredOff(r.star(-60, 20), 5); }, {"Deneb", "Vega", "again"}, 1, true},
        {"two sync samples half a degree apart, 30' off between them",
         [synced](SyncRig& r) {
             synced(r);
             ASSERT_TRUE(r.sync->addSyncTo(r.star(70.5, 35, "west 2")));
         },
         [](SyncRig& r) { return centredOff(r.star(70.25, 35), 30); }, {"Altair", "again"}, 2, false},
        {"stars that pass no rating: the model stays, the sync sample is replaced",
         [](SyncRig& r) {
             ASSERT_TRUE(r.sync->addAlign(r.star(-70, -35, "Low 1"), 1));
             ASSERT_TRUE(r.sync->addSyncTo(r.star(60, -38, "Low 2")));
         },
         [](SyncRig& r) { return centredOff(r.star(60, -38), 10); }, {"Low 1", "again"}, 1, false},
        {"2 deg from a sync sample, 10' off: kept beside it", synced,
         [](SyncRig& r) { return centredOff(r.star(72, 35), 10); }, {"Altair", "west", "again"}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SyncRig r;
        c.stored(r);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        ASSERT_EQ(foldBacks(r.pae->samples()), 0);
        const AlignSamplePair again = c.sync(r);
        Telk::Test::LogCapture log;

        ASSERT_EQ(r.sync->tryAddSyncTo(again), AlignOutcome_::Ok);
        const SyncSamples after = r.samples();
        std::vector<std::string> names;
        for (const AlignSamplePair& s : after.samples)
            names.push_back(s.name);
        EXPECT_EQ(names, c.kept);
        EXPECT_EQ(log.contains("addSyncTo: replaces " + std::to_string(c.replaced) + " earlier sample(s)"),
                  c.replaced > 0);
        EXPECT_EQ(after.isAlignIndex(after.samples.size() - 1), c.aligns);
        EXPECT_EQ(r.pae->samples().size(), after.samples.size());
        EXPECT_EQ(foldBacks(r.pae->samples()), 0);
        EXPECT_LT(goToMissArcsec(r, again), 1.0);
        // The same star centred once more, where the newest sync found it:
        // nothing to replace.
        EXPECT_TRUE(r.sync->addSyncTo(again));
        EXPECT_EQ(foldBacks(r.pae->samples()), 0);
    }
}
