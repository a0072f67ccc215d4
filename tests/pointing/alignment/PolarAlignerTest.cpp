#include <gtest/gtest.h>

#include <functional>

#include "AlignmentRig.h"
#include "pointing/alignment/AlignIterator.h"
#include "pointing/alignment/PolarAligner.h"
#include "pointing/alignment/SyncManager.h"

using namespace Telk;
using namespace pointingtest;

namespace {

// Records the edit it is given and answers as told.
class EditRecorder : public ISyncManager {
public:
    bool answer = true;
    SyncSamples edited;
    bool addSyncTo(const AlignSamplePair&) override { return false; }
    bool addAlign(const AlignSamplePair&, unsigned) override { return false; }
    void removeSample(std::size_t) override {}
    void removeLastSample() override {}
    void clearSamples() override {}
    void changeAlign() override {}
    bool updateSamples(std::function<void(SyncSamples&)> edit) override
    {
        edit(edited);
        return answer;
    }
    std::vector<std::size_t> findSamplesIndexs(const std::string&) override { return {}; }
};

struct PolarRig : AlignerRig {
    std::shared_ptr<PaeSampleList> pae = std::make_shared<PaeSampleList>();
    std::shared_ptr<SyncManager> sync;
    std::shared_ptr<PolarAligner> polar;

    explicit PolarRig(const CLocation& here = at(40)) : AlignerRig(MountMode_::EQ, here)
    {
        sync = std::make_shared<SyncManager>(pae, aligner, alignment, container,
                                             std::make_shared<AlignIterator>(rater), astroCalc);
        polar = std::make_shared<PolarAligner>(std::make_shared<AltRange>(store), location, astroCalc, container, sync);
    }
};

const double k4 = arcmin(4), k2 = arcmin(2);

}  // namespace

TEST(PolarAligner, NeedsATwoStarModel)
{
    PolarRig r;
    // A polar axis 30' too high: worth correcting, but one star cannot show it.
    const SyntheticSky sky(MountMode_::EQ, at(40), rotation(1, arcmin(-30)), 0, 0, 0);
    ASSERT_TRUE(r.sync->addAlign(sky.sample({deg(-40), deg(30)}), 1));
    EXPECT_EQ(r.polar->quality({deg(0), deg(10)}), 0);
    ASSERT_TRUE(r.sync->addAlign(sky.sample({deg(-90), deg(60)}), 2));
    const std::pair<double, double> mazMel = r.container->calculateMelMaz();
    EXPECT_NEAR(mazMel.second, arcmin(30), 1e-9);
    // A star on the meridian moves in declination by the full Mel.
    EXPECT_EQ(r.polar->quality({deg(0), deg(10)}), 5);
    // At 6h it does not move in declination, and barely in hour angle near
    // the equator.
    EXPECT_EQ(r.polar->quality({deg(90), deg(1)}), 0);
}

TEST(PolarAligner, Thresholds)
{
    PolarRig r;
    struct Case { const char* what; double haDeg, decDeg, maz, mel; int want; };
    const Case cases[] = {
        {"both errors below 4'", 90, 1, arcmin(3.9), arcmin(3.9), 5},
        {"Mel 4', star on the meridian moves 4'", 0, 20, 0, k4, 5},
        {"Mel 4', star at 6h near the equator stays", 90, 1, 0, k4, 0},
        {"Mel -4' counts as well", 90, 1, 0, -k4, 0},
        {"Mel 4', star at 6h at Dec 60 moves 4' tan 60 cos 60", 90, 60, 0, k4, 5},
        {"Mel 3', star that stays", 90, 1, 0, arcmin(3), 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.polar->quality({deg(c.haDeg), deg(c.decDeg)}, c.maz, c.mel), c.want) << c.what;
    EXPECT_EQ(PolarAligner::kWorthCorrectingRad, 2 * PolarAligner::kVisibleMotionRad);
    EXPECT_NEAR(k2, PolarAligner::kVisibleMotionRad, 1e-18);
}

TEST(PolarAligner, StarShifts)
{
    PolarRig north(at(40));
    PolarRig south(at(-40));
    const U_ASTRO_COORD star{deg(90), deg(45)};
    const double mel = arcmin(10);
    const U_ASTRO_COORD n = north.polar->removeFactor_Mel(star, mel);
    const U_ASTRO_COORD s = south.polar->removeFactor_Mel(star, mel);
    EXPECT_NEAR(n.coord2, star.coord2, 1e-15);  // cos 90 = 0
    EXPECT_NEAR(n.coord1, star.coord1 - mel * std::tan(star.coord2), 1e-15);
    EXPECT_NEAR(s.coord1 - star.coord1, -(n.coord1 - star.coord1), 1e-15);
    // No azimuth error: only the conversion there and back.
    const U_ASTRO_COORD m = north.polar->removeFactor_Maz({deg(-30), deg(20)}, 0);
    EXPECT_NEAR(m.coord1, deg(-30), 1e-12);
    EXPECT_NEAR(m.coord2, deg(20), 1e-12);
}

TEST(PolarAligner, RedoRewritesEverySampleAndRefits)
{
    PolarRig r;
    // The model in force must have measured the polar axis (two stars).
    const SyntheticSky sky(MountMode_::EQ, at(40), rotation(1, arcmin(-20)), 0, 0, 0);
    ASSERT_TRUE(r.sync->addAlign(sky.sample({deg(-40), deg(30)}), 1));
    ASSERT_TRUE(r.sync->addAlign(sky.sample({deg(-90), deg(60)}), 2));
    auto recorder = std::make_shared<EditRecorder>();
    PolarAligner byHand(std::make_shared<AltRange>(r.store), r.location, r.astroCalc, r.container, recorder);
    recorder->edited.samples = {{{deg(10), deg(20)}, {}, "a"}, {{deg(-50), deg(60)}, {}, "b"}};
    const SyncSamples before = recorder->edited;
    EXPECT_TRUE(byHand.redoAlignment(true, arcmin(8), 0));
    for (std::size_t i = 0; i < 2; ++i) {
        const U_ASTRO_COORD want = byHand.removeFactor_Mel(before.samples[i].observed, -arcmin(8));
        EXPECT_EQ(recorder->edited.samples[i].observed, want);
    }
    recorder->answer = false;  // the solver refused the rewritten samples
    EXPECT_FALSE(byHand.redoAlignment(false, 0, arcmin(8)));

    // Through the real sync manager: a polar axis 20' too high, then the
    // samples rewritten as if it had been lowered: the refit shows (almost)
    // no Mel.
    const double mel = r.container->calculateMelMaz().second;
    ASSERT_NEAR(mel, arcmin(20), 1e-9);
    ASSERT_TRUE(r.polar->redoAlignment(true, mel, 0));
    EXPECT_LT(std::fabs(r.container->calculateMelMaz().second), arcmin(0.5));
}

// A model of fewer than two stars never measured the polar axis: a redo
// refuses and changes nothing (it used to refit a one-star model, or store
// the default model, and report success).
TEST(PolarAligner, RedoRefusesWithoutAMeasuredPolarAxis)
{
    const SyntheticSky sky(MountMode_::EQ, at(40), rotation(1, arcmin(-20)), 0, 0, 0);
    for (int stars = 0; stars < 2; ++stars) {
        SCOPED_TRACE(stars);
        PolarRig r;
        if (stars == 1) {
            ASSERT_TRUE(r.sync->addAlign(sky.sample({deg(-40), deg(30)}), 1));
        } else {
            // The default model: nothing measured.
            r.container->reset();
        }
        const bool hadModel = r.container->hasAlignmentData();
        const Nullable<ALIGNMENT_DATA> before =
            hadModel ? Nullable<ALIGNMENT_DATA>(r.container->alignmentData()) : Nullable<ALIGNMENT_DATA>();
        const SyncSamples samplesBefore = r.container->syncSamples();
        EXPECT_FALSE(r.polar->redoAlignment(true, arcmin(20), 0));
        EXPECT_FALSE(r.polar->redoAlignment(false, 0, arcmin(20)));
        EXPECT_EQ(r.container->hasAlignmentData(), hadModel);
        if (hadModel) {
            EXPECT_EQ(r.container->alignmentData(), before.value());
        }
        EXPECT_EQ(r.container->syncSamples().samples, samplesBefore.samples);
    }
}
