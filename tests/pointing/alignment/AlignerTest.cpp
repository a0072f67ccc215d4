#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "AlignmentRig.h"

using namespace Telk;
using namespace pointingtest;

namespace {

const double k10Arcsec = arcmin(10.0 / 60.0);

double maxCheckError(std::mt19937& rng, const SyntheticSky& sky, const ALIGNMENT_DATA& model, int count = 100)
{
    double worst = 0;
    for (int i = 0; i < count; ++i)
        worst = std::max(worst, sky.skyError(model, sky.randomStar(rng, deg(5), deg(85))));
    return worst;
}

struct Place { MountMode_::E mode; double lat; };
const Place kPlaces[] = {{MountMode_::EQ, 40}, {MountMode_::EQ, -33}, {MountMode_::AZ, 50}};

}  // namespace

TEST(Aligner, TwoStarsRecoverTheIndexErrorAndPredictTheSky)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> id(-deg(1), deg(1));
    for (const Place& p : kPlaces) {
        AlignerRig rig(p.mode, at(p.lat));
        for (int trial = 0; trial < 20; ++trial) {
            const SyntheticSky sky = SyntheticSky::random(rng, p.mode, at(p.lat), id(rng), 0, 0);
            const std::vector<U_ASTRO_COORD> stars = rig.chooseStars(rng, sky, 2);
            const Nullable<ALIGNMENT_DATA> model = rig.aligner->align2(sky.sample(stars[0]), sky.sample(stars[1]));
            ASSERT_TRUE(model.hasValue()) << alignOutcomeText(rig.aligner->lastOutcome());
            EXPECT_NEAR(model.value().ID, sky.truth().ID, 1e-10);
            EXPECT_LT(maxCheckError(rng, sky, model.value()), 1e-9);
            EXPECT_EQ(model.value().alignMethod.value(), 2);
            EXPECT_EQ(model.value().alignTime.value(), 1700000000000LL);
            EXPECT_EQ(model.value().quality, 0);
        }
    }
}

TEST(Aligner, ThreeStarsRecoverIndexAndCollimation)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> id(-deg(1), deg(1)), ch(-arcmin(30), arcmin(30));
    for (const Place& p : kPlaces) {
        AlignerRig rig(p.mode, at(p.lat));
        const double np = arcmin(3);
        rig.setCurrentTerms(0, np);  // NP is kept from the model in force
        for (int trial = 0; trial < 20; ++trial) {
            const SyntheticSky sky = SyntheticSky::random(rng, p.mode, at(p.lat), id(rng), ch(rng), np);
            const std::vector<U_ASTRO_COORD> st = rig.chooseStars(rng, sky, 3);
            const Nullable<ALIGNMENT_DATA> model =
                rig.aligner->align3(sky.sample(st[0]), sky.sample(st[1]), sky.sample(st[2]));
            ASSERT_TRUE(model.hasValue()) << alignOutcomeText(rig.aligner->lastOutcome());
            EXPECT_NEAR(model.value().ID, sky.truth().ID, k10Arcsec);
            EXPECT_NEAR(model.value().CH, sky.truth().CH, k10Arcsec);
            EXPECT_NEAR(model.value().NP, np, 1e-15);
            EXPECT_LE(rig.aligner->lastIterations(), Aligner::kMaxIterations + 50);
            EXPECT_EQ(model.value().alignMethod.value(), 3);
        }
    }
}

TEST(Aligner, ThreeNoisyStarsStillGiveAModel)
{
    // 30" of reading error: three stars then over-determine ID and CH and
    // the third cannot be met exactly; the solve must not refuse for that.
    std::mt19937 rng(17);
    std::normal_distribution<double> noise(0.0, arcmin(0.5));
    std::uniform_real_distribution<double> id(-deg(1), deg(1)), ch(-arcmin(30), arcmin(30));
    AlignerRig rig(MountMode_::EQ, at(40));
    for (int trial = 0; trial < 20; ++trial) {
        const SyntheticSky sky = SyntheticSky::random(rng, MountMode_::EQ, at(40), id(rng), ch(rng), 0);
        std::vector<AlignSamplePair> s;
        for (const U_ASTRO_COORD& star : rig.chooseStars(rng, sky, 3)) {
            s.push_back(sky.sample(star));
            s.back().axis.coord1 += noise(rng);
            s.back().axis.coord2 += noise(rng);
        }
        const Nullable<ALIGNMENT_DATA> model = rig.aligner->align3(s[0], s[1], s[2]);
        ASSERT_TRUE(model.hasValue()) << alignOutcomeText(rig.aligner->lastOutcome());
        EXPECT_LT(maxCheckError(rng, sky, model.value()), deg(1));
    }
}

TEST(Aligner, ThirdStarMayStandCloseToAnotherAcrossThePierFlip)
{
    // Stars as the procedure may offer them: the third, east of the
    // meridian, 4.3 deg from the second, read on the other pier side. Its
    // readings differ by half a turn in axis 1, which is what shows CH.
    AlignerRig rig(MountMode_::EQ, at(40));
    const CMatrix tilt = rotation(1, deg(1));
    const SyntheticSky sky(MountMode_::EQ, at(40), tilt, deg(0.4), arcmin(12), 0);
    const Nullable<ALIGNMENT_DATA> model = rig.aligner->align3(sky.sample({deg(75.08), deg(62.70)}),
                                                               sky.sample({deg(1.83), deg(60.77)}),
                                                               sky.sample({deg(-6.94), deg(60.72)}));
    ASSERT_TRUE(model.hasValue()) << alignOutcomeText(rig.aligner->lastOutcome());
    EXPECT_NEAR(model.value().ID, deg(0.4), 1e-9);
    EXPECT_NEAR(model.value().CH, arcmin(12), 1e-9);
    std::mt19937 rng(4);
    EXPECT_LT(maxCheckError(rng, sky, model.value()), 1e-9);
}

TEST(Aligner, ThreeStarsWhereTheAlternationSwings)
{
    // Stars for which alternating ID and CH swings instead of settling.
    AlignerRig rig(MountMode_::EQ, at(40));
    const SyntheticSky sky(MountMode_::EQ, at(40), CMatrix::DiagMatrix(1.0), deg(0.5), deg(0.2), 0);
    const Nullable<ALIGNMENT_DATA> model = rig.aligner->align3(
        sky.sample({deg(-60), deg(60)}), sky.sample({deg(-20), deg(-10)}), sky.sample({deg(-100), deg(20)}));
    ASSERT_TRUE(model.hasValue()) << alignOutcomeText(rig.aligner->lastOutcome());
    EXPECT_NEAR(model.value().ID, deg(0.5), 1e-9);
    EXPECT_NEAR(model.value().CH, deg(0.2), 1e-9);
}

TEST(Aligner, OneStarTurnsAboutAxisOneAndKeepsTheTerms)
{
    for (const Place& p : kPlaces) {
        AlignerRig rig(p.mode, at(p.lat));
        rig.setCurrentTerms(arcmin(4), arcmin(-2));
        // A mount whose only errors are its axis-1 zero and the index error:
        // what one star can fix.
        const SyntheticSky sky(p.mode, at(p.lat), rotation(2, deg(7)), deg(0.3), arcmin(4), arcmin(-2));
        const Nullable<ALIGNMENT_DATA> model = rig.aligner->align1(sky.sample({deg(-30), deg(25)}));
        ASSERT_TRUE(model.hasValue()) << alignOutcomeText(rig.aligner->lastOutcome());
        EXPECT_NEAR(model.value().ID, deg(0.3), 1e-12);
        EXPECT_NEAR(model.value().CH, arcmin(4), 1e-15);
        EXPECT_NEAR(model.value().NP, arcmin(-2), 1e-15);
        std::mt19937 rng(3);
        EXPECT_LT(maxCheckError(rng, sky, model.value()), 1e-9);
        EXPECT_EQ(model.value().alignMethod.value(), 1);
    }
}

TEST(Aligner, PierSideComesFromTheReading)
{
    // Just west of the meridian, read on the east side: Auto would take the
    // other side and make an index error of about 120 deg.
    AlignerRig rig(MountMode_::EQ, at(40));
    const SyntheticSky sky(MountMode_::EQ, at(40), rotation(2, deg(3)), deg(0.2), 0, 0);
    const AlignSamplePair nearMeridian = sky.sample({deg(0.5), deg(30)}, FlippingMode_::No);
    Nullable<ALIGNMENT_DATA> model = rig.aligner->align1(nearMeridian);
    ASSERT_TRUE(model.hasValue()) << alignOutcomeText(rig.aligner->lastOutcome());
    EXPECT_NEAR(model.value().ID, deg(0.2), 1e-12);

    model = rig.aligner->align2(nearMeridian, sky.sample({deg(-40), deg(70)}, FlippingMode_::Yes));
    ASSERT_TRUE(model.hasValue()) << alignOutcomeText(rig.aligner->lastOutcome());
    EXPECT_NEAR(model.value().ID, deg(0.2), 1e-10);
    std::mt19937 rng(9);
    EXPECT_LT(maxCheckError(rng, sky, model.value()), 1e-9);
}

TEST(Aligner, AnyAxisOneZeroGivesTheExactModel)
{
    // Before the fit the mount's axis-1 zero is unknown: it may stand up to
    // half a turn off the default either way. Nothing of the solve, the
    // pier side of a reading included, may hang on it.
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> id(-deg(1), deg(1)), ch(-arcmin(30), arcmin(30)), tilt(-deg(2), deg(2));
    for (const Place& p : kPlaces) {
        AlignerRig rig(p.mode, at(p.lat));
        for (int offset = -180; offset <= 180; offset += 15) {
            for (int count = 1; count <= 3; ++count) {
                // One star fixes only the axis-1 zero and ID; more stars
                // also a tilted polar axis and (three) CH.
                CMatrix t = rotation(2, deg(offset));
                if (count > 1) {
                    t* rotation(1, tilt(rng));
                    t* rotation(0, tilt(rng));
                }
                const double truthCh = ch(rng);
                const SyntheticSky sky(p.mode, at(p.lat), t, id(rng), truthCh, 0);
                rig.setCurrentTerms(count < 3 ? truthCh : 0, 0);
                std::vector<AlignSamplePair> s;
                for (const U_ASTRO_COORD& star : rig.chooseStars(rng, sky, count))
                    s.push_back(sky.sample(star));
                const Nullable<ALIGNMENT_DATA> model = count == 1 ? rig.aligner->align1(s[0])
                    : count == 2                                 ? rig.aligner->align2(s[0], s[1])
                                                                 : rig.aligner->align3(s[0], s[1], s[2]);
                const std::string what = "lat " + std::to_string(p.lat) + ", offset " + std::to_string(offset)
                    + " deg, " + std::to_string(count) + " star(s)";
                ASSERT_TRUE(model.hasValue()) << what << ": " << alignOutcomeText(rig.aligner->lastOutcome());
                EXPECT_NEAR(model.value().ID, sky.truth().ID, 1e-9) << what;
                EXPECT_LT(maxCheckError(rng, sky, model.value(), 20), 1e-8) << what;
            }
        }
    }
}

TEST(Aligner, DegenerateInputGivesNoModel)
{
    AlignerRig rig(MountMode_::EQ, at(40));
    const SyntheticSky sky(MountMode_::EQ, at(40), rotation(1, deg(1)), deg(0.4), arcmin(10), 0);
    const AlignSamplePair a = sky.sample({deg(-40), deg(30)});
    const AlignSamplePair b = sky.sample({deg(-100), deg(60)});
    const AlignSamplePair c = sky.sample({deg(50), deg(10)});
    AlignSamplePair nanReading = b;
    nanReading.axis.coord1 = std::nan("");
    AlignSamplePair infSky = b;
    infSky.observed.coord2 = INFINITY;
    AlignSamplePair sameAxisOne = c;  // another star read at a's axis 1
    sameAxisOne.axis.coord1 = a.axis.coord1;

    struct Case { const char* what; std::vector<AlignSamplePair> stars; AlignOutcome_::E why; };
    const Case cases[] = {
        {"one star, NaN reading", {nanReading}, AlignOutcome_::NonFiniteReading},
        {"two stars, infinite declination", {a, infSky}, AlignOutcome_::NonFiniteReading},
        {"one star at the pole", {sky.sample({deg(10), deg(89.999999)})}, AlignOutcome_::NearPole},
        {"same star twice", {a, a}, AlignOutcome_::StarsTooClose},
        {"two stars 3 deg apart", {a, sky.sample({deg(-43), deg(31)})}, AlignOutcome_::StarsTooClose},
        {"two stars nearly opposite", {sky.sample({deg(-89), deg(1)}), sky.sample({deg(90), deg(-1)})},
         AlignOutcome_::StarsOpposite},
        {"three stars, one repeated", {a, b, a}, AlignOutcome_::StarsTooClose},
        {"third star 2 deg from the second, same pier side", {a, b, sky.sample({deg(-104), deg(61)})},
         AlignOutcome_::StarsTooClose},
        {"equal axis-1 readings", {a, sameAxisOne}, AlignOutcome_::NoSolution},
    };
    for (const Case& cs : cases) {
        Nullable<ALIGNMENT_DATA> model;
        if (cs.stars.size() == 1)
            model = rig.aligner->align1(cs.stars[0]);
        else if (cs.stars.size() == 2)
            model = rig.aligner->align2(cs.stars[0], cs.stars[1]);
        else
            model = rig.aligner->align3(cs.stars[0], cs.stars[1], cs.stars[2]);
        EXPECT_FALSE(model.hasValue()) << cs.what;
        EXPECT_EQ(rig.aligner->lastOutcome(), cs.why) << cs.what << ": " << alignOutcomeText(rig.aligner->lastOutcome());
    }
}

TEST(Aligner, CollimationNeedsStarsOfDifferentAxisTwo)
{
    // All three on the celestial equator: CH shifts every axis 1 alike and
    // no separation shows it.
    AlignerRig rig(MountMode_::EQ, at(40));
    const SyntheticSky sky(MountMode_::EQ, at(40), CMatrix::DiagMatrix(1.0), deg(0.3), arcmin(10), 0);
    const Nullable<ALIGNMENT_DATA> model =
        rig.aligner->align3(sky.sample({deg(-70), 0}), sky.sample({deg(-20), 0}), sky.sample({deg(40), 0}));
    EXPECT_FALSE(model.hasValue());
    EXPECT_NE(rig.aligner->lastOutcome(), AlignOutcome_::Ok);
}

TEST(Aligner, ThreeStarsThatCannotShowTheTermsAreRefused)
{
    // Three stars at one declination on one pier side: CH turns all three
    // alike about axis 1, as the transform does. Three on the celestial
    // equator: ID leaves every separation as it is. A second of reading
    // error then moves the terms anywhere.
    std::mt19937 rng(31);
    std::normal_distribution<double> noise(0.0, arcmin(1.0 / 60));
    AlignerRig rig(MountMode_::EQ, at(40));
    const SyntheticSky sky(MountMode_::EQ, at(40), rotation(1, deg(0.2)), deg(0.4), arcmin(10), 0);
    struct Case { const char* what; U_ASTRO_COORD stars[3]; };
    const Case cases[] = {
        {"equator, either pier side", {{deg(-60), 0}, {deg(-15), 0}, {deg(35), 0}}},
        {"equator, one pier side", {{deg(-70), 0}, {deg(-40), 0}, {deg(-10), 0}}},
        {"declination 30, east", {{deg(-80), deg(30)}, {deg(-45), deg(30)}, {deg(-10), deg(30)}}},
        {"declination -10, west", {{deg(5), deg(-10)}, {deg(30), deg(-10)}, {deg(55), deg(-10)}}},
    };
    for (const Case& c : cases) {
        for (int draw = 0; draw < 10; ++draw) {
            std::vector<AlignSamplePair> s;
            for (const U_ASTRO_COORD& star : c.stars) {
                s.push_back(sky.sample(star));
                s.back().axis.coord1 += noise(rng);
                s.back().axis.coord2 += noise(rng);
            }
            const Nullable<ALIGNMENT_DATA> model = rig.aligner->align3(s[0], s[1], s[2]);
            EXPECT_FALSE(model.hasValue()) << c.what << ": CH " << toDeg(model.value().CH) << " deg";
            EXPECT_EQ(rig.aligner->lastOutcome(), AlignOutcome_::Undetermined)
                << c.what << ": " << alignOutcomeText(rig.aligner->lastOutcome());
        }
    }
}

TEST(Aligner, ThreeStarModelMustBePossibleAndGiveBackItsStars)
{
    // Well-placed stars (rated 5), read without noise.
    const U_ASTRO_COORD a{deg(-40), deg(20)}, b{deg(-75), deg(65)}, c{deg(40), deg(5)};
    AlignerRig rig(MountMode_::EQ, at(40));
    const SyntheticSky sky(MountMode_::EQ, at(40), rotation(0, deg(1)), deg(0.4), arcmin(20), 0);
    // The third star's reading is that of a star some way off: taken for
    // another, or the mount moved before the reading.
    auto misread = [&](double dHa, double dDec) {
        AlignSamplePair s = sky.sample({c.coord1 + dHa, c.coord2 + dDec});
        s.observed = c;
        return s;
    };
    // A mount whose tube sits 8 deg off square on the declination axis.
    const SyntheticSky skewed(MountMode_::EQ, at(40), rotation(0, deg(1)), deg(0.4), deg(8), 0);

    struct Case { const char* what; AlignSamplePair third; const SyntheticSky* sky; AlignOutcome_::E why; };
    const Case cases[] = {
        {"third star 20 deg off in hour angle", misread(deg(20), 0), &sky, AlignOutcome_::DoesNotReproduce},
        {"third star 10 deg off in declination", misread(0, deg(10)), &sky, AlignOutcome_::DoesNotReproduce},
        {"CH of 8 deg", skewed.sample(c), &skewed, AlignOutcome_::NoSolution},
    };
    for (const Case& cs : cases) {
        const Nullable<ALIGNMENT_DATA> model =
            rig.aligner->align3(cs.sky->sample(a), cs.sky->sample(b), cs.third);
        EXPECT_FALSE(model.hasValue()) << cs.what << ": CH " << toDeg(model.value().CH) << " deg";
        EXPECT_EQ(rig.aligner->lastOutcome(), cs.why) << cs.what << ": " << alignOutcomeText(rig.aligner->lastOutcome());
    }
    // The same stars read right give the model.
    const Nullable<ALIGNMENT_DATA> model = rig.aligner->align3(sky.sample(a), sky.sample(b), sky.sample(c));
    ASSERT_TRUE(model.hasValue()) << alignOutcomeText(rig.aligner->lastOutcome());
    EXPECT_NEAR(model.value().CH, arcmin(20), 1e-9);
}

TEST(Aligner, WorkingModelStartsFromTheMountsDefault)
{
    AlignerRig rig(MountMode_::AZ, at(40));
    ALIGNMENT_DATA start;
    rig.aligner->_InitializeMountForAlignment(start, 0.1, 0.2, 0.3);
    EXPECT_EQ(start.T, DefaultAlignmentData::makeDefault(MountMode_::AZ, at(40)).T);
    EXPECT_EQ(start.mountMode.value(), MountMode_::AZ);
    EXPECT_EQ(start.ID, 0.1);
    EXPECT_EQ(start.CH, 0.2);
    EXPECT_EQ(start.NP, 0.3);
}
