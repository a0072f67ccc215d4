// The alignment solver on synthetic skies: for 1,000 random truths (a
// transform tilted by up to 2 deg about each axis, |ID| <= 1 deg,
// |CH| <= 30', NP = 0) two or three stars chosen as the system chooses them
// (rated 4 or more), read without noise or with 30" Gaussian noise on both
// axis readings; each fitted model checked against 100 stars above 20 deg.
// Reported: the per-truth RMS residual (arcsec) as median, 95th percentile
// and maximum; the median of the same for the least-squares best fit of the
// model to the same readings ("what the noise alone allows") and the ratio
// of the medians; the share of refused solves; median and maximum
// iterations (three stars); time per solve.
// The two-star solve keeps the CH of the model in force, so the store holds
// the truth's CH there, as after an earlier three-star alignment.
//
// Wrong successes: models handed back as a success that put the sky more
// than 60" off (RMS over 100 check stars), beside the refusals, for
// - BM_AxisOneOffset: noise-free readings of mounts whose axis 1 stands
//   anywhere from -180 to +180 deg off the default (steps of 10 deg), 30
//   truths per step; one star: that offset and ID only (what one star can
//   fix); two and three stars: also the tilt, ID and CH as above;
// - BM_DegenerateTriple: three stars that cannot show the collimation error
//   or the index error, read with 1" noise: on the celestial equator (either
//   pier side), or at one declination on one pier side; beside them any
//   three stars 5 deg apart, as the rating would not always pick them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <Eigen/Dense>

#include "pointing/AlignmentRig.h"

using namespace Telk;
using namespace pointingtest;

namespace {

constexpr int kTruths = 1000;
constexpr int kCheckStars = 100;
const double kArcsec = arcmin(1.0 / 60.0);

struct Case {
    SyntheticSky sky;
    std::vector<AlignSamplePair> stars;
    std::vector<U_ASTRO_COORD> checks;
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

double rmsResidual(const Case& c, const ALIGNMENT_DATA& model)
{
    double sum = 0;
    for (const U_ASTRO_COORD& s : c.checks) {
        const double e = c.sky.skyError(model, s);
        sum += e * e;
    }
    return std::sqrt(sum / c.checks.size()) / kArcsec;
}

// The best fit of the same model to the same readings: least squares over
// every reading of the fit stars, for a small rotation of the transform,
// ID and (three stars) CH; NP and, for two stars, CH as the solver keeps
// them. What the noise alone allows this model and these stars.
ALIGNMENT_DATA bestFit(const Case& c, int starCount)
{
    const ALIGNMENT_DATA& truth = c.sky.truth();
    const int params = starCount == 3 ? 5 : 4;
    auto modelOf = [&](const Eigen::VectorXd& p) {
        ALIGNMENT_DATA ad = truth;
        CMatrix t = rotation(2, p[2]);
        t* rotation(1, p[1]);
        t* rotation(0, p[0]);
        t* truth.T;
        ad.T = t;
        ad.Tinv = t;
        ad.Tinv.Inverse();
        ad.ID = truth.ID + p[3];
        if (params == 5)
            ad.CH = truth.CH + p[4];
        return ad;
    };
    auto residuals = [&](const Eigen::VectorXd& p) {
        const ALIGNMENT_DATA ad = modelOf(p);
        Alignment a(holderOf(ad), nullptr);
        Eigen::VectorXd r(2 * c.stars.size());
        for (std::size_t k = 0; k < c.stars.size(); ++k) {
            const AlignSamplePair& s = c.stars[k];
            const U_ASTRO_COORD f = ad.mountMode.value() == MountMode_::AZ ? a.HADecToMountCoord_Base(s.observed, true)
                                                                          : a.HADecToMountCoord(s.observed, true);
            r[2 * k] = NormalizedRadPI_PI(f.coord1 - s.axis.coord1) * std::cos(s.axis.coord2);
            r[2 * k + 1] = NormalizedRadPI_PI(f.coord2 - s.axis.coord2);
        }
        return r;
    };
    Eigen::VectorXd p = Eigen::VectorXd::Zero(params);
    for (int it = 0; it < 10; ++it) {
        const Eigen::VectorXd r = residuals(p);
        Eigen::MatrixXd j(r.size(), params);
        for (int q = 0; q < params; ++q) {
            Eigen::VectorXd d = Eigen::VectorXd::Zero(params);
            d[q] = 1e-7;
            j.col(q) = (residuals(p + d) - residuals(p - d)) / 2e-7;
        }
        p -= (j.transpose() * j).ldlt().solve(j.transpose() * r);
    }
    return modelOf(p);
}

Nullable<ALIGNMENT_DATA> solve(Aligner& a, const std::vector<AlignSamplePair>& s)
{
    return s.size() == 2 ? a.align2(s[0], s[1]) : a.align3(s[0], s[1], s[2]);
}

void BM_Solve(benchmark::State& state)
{
    const int starCount = static_cast<int>(state.range(0));
    const double noise = state.range(1) * kArcsec;
    const MountMode_::E mode = state.range(2) ? MountMode_::AZ : MountMode_::EQ;
    const CLocation place = at(40);
    AlignerRig rig(mode, place);

    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> id(-deg(1), deg(1)), ch(-arcmin(30), arcmin(30));
    std::normal_distribution<double> gauss(0.0, 1.0);
    std::vector<Case> cases;
    cases.reserve(kTruths);
    for (int t = 0; t < kTruths; ++t) {
        Case c{SyntheticSky::random(rng, mode, place, id(rng), ch(rng), 0), {}, {}};
        for (const U_ASTRO_COORD& s : rig.chooseStars(rng, c.sky, starCount)) {
            AlignSamplePair p = c.sky.sample(s);
            p.axis.coord1 += noise * gauss(rng);
            p.axis.coord2 += noise * gauss(rng);
            c.stars.push_back(p);
        }
        // Check stars keep 0.2 deg from the axis-2 pole (index error
        // removed), where the way back leaves CH and NP out for any model,
        // the truth's included.
        while (static_cast<int>(c.checks.size()) < kCheckStars) {
            const U_ASTRO_COORD s = c.sky.randomStar(rng);
            const double a2 = c.sky.sample(s).axis.coord2 + c.sky.truth().ID;
            if (std::fabs(std::asin(std::sin(a2))) < deg(89.8))
                c.checks.push_back(s);
        }
        cases.push_back(std::move(c));
    }

    std::vector<double> rms, refRms, iterations;
    int failures = 0;
    for (const Case& c : cases) {
        if (starCount == 2)
            rig.setCurrentTerms(c.sky.truth().CH, 0);
        const Nullable<ALIGNMENT_DATA> model = solve(*rig.aligner, c.stars);
        refRms.push_back(rmsResidual(c, bestFit(c, starCount)));
        if (!model) {
            ++failures;
            continue;
        }
        rms.push_back(rmsResidual(c, model.value()));
        iterations.push_back(rig.aligner->lastIterations());
    }

    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solve(*rig.aligner, cases[i].stars));
        if (++i == cases.size())
            i = 0;
    }
    state.counters["rms_med_as"] = percentile(rms, 0.5);
    state.counters["rms_p95_as"] = percentile(rms, 0.95);
    state.counters["rms_max_as"] = percentile(rms, 1.0);
    state.counters["ref_med_as"] = percentile(refRms, 0.5);
    state.counters["ratio_med"] = percentile(rms, 0.5) / percentile(refRms, 0.5);
    state.counters["fail_share"] = double(failures) / kTruths;
    if (starCount == 3) {
        state.counters["iter_med"] = percentile(iterations, 0.5);
        state.counters["iter_max"] = percentile(iterations, 1.0);
    }
}
// (stars, noise in arcsec, 0 EQ / 1 AZ)
BENCHMARK(BM_Solve)
    ->ArgNames({"stars", "noise_as", "az"})
    ->Args({2, 0, 0})
    ->Args({2, 30, 0})
    ->Args({3, 0, 0})
    ->Args({3, 30, 0})
    ->Args({2, 0, 1})
    ->Args({2, 30, 1})
    ->Args({3, 0, 1})
    ->Args({3, 30, 1})
    ->Unit(benchmark::kMicrosecond);

// --- wrong successes ---

constexpr double kWrongAs = 60;

struct Tally {
    int solves = 0;
    int wrong = 0;
    int refused = 0;
    double worstWrongAs = 0;

    void add(const SyntheticSky& sky, const std::vector<U_ASTRO_COORD>& checks, const Nullable<ALIGNMENT_DATA>& model)
    {
        ++solves;
        if (!model) {
            ++refused;
            return;
        }
        Case c{sky, {}, checks};
        const double rms = rmsResidual(c, model.value());
        if (!(rms <= kWrongAs)) {
            ++wrong;
            worstWrongAs = std::max(worstWrongAs, std::isfinite(rms) ? rms : 1e9);
        }
    }

    void report(benchmark::State& state) const
    {
        state.counters["solves"] = solves;
        state.counters["wrong"] = wrong;
        state.counters["refused"] = refused;
        state.counters["worst_wrong_as"] = worstWrongAs;
    }
};

std::vector<U_ASTRO_COORD> checkStars(std::mt19937& rng, const SyntheticSky& sky)
{
    std::vector<U_ASTRO_COORD> checks;
    while (static_cast<int>(checks.size()) < kCheckStars) {
        const U_ASTRO_COORD s = sky.randomStar(rng);
        const double a2 = sky.sample(s).axis.coord2 + sky.truth().ID;
        if (std::fabs(std::asin(std::sin(a2))) < deg(89.8))
            checks.push_back(s);
    }
    return checks;
}

Nullable<ALIGNMENT_DATA> solveAny(Aligner& a, const std::vector<AlignSamplePair>& s)
{
    return s.size() == 1 ? a.align1(s[0]) : solve(a, s);
}

struct Place {
    MountMode_::E mode;
    double latDeg;
};
const Place kOffsetPlaces[] = {{MountMode_::EQ, 40}, {MountMode_::EQ, -33}, {MountMode_::AZ, 50}};

void BM_AxisOneOffset(benchmark::State& state)
{
    const int starCount = static_cast<int>(state.range(0));
    const Place place = kOffsetPlaces[state.range(1)];
    const CLocation here = at(place.latDeg);
    AlignerRig rig(place.mode, here);
    std::mt19937 rng(77);
    std::uniform_real_distribution<double> id(-deg(1), deg(1)), ch(-arcmin(30), arcmin(30)),
        tilt(-deg(2), deg(2));

    struct Solve {
        SyntheticSky sky;
        std::vector<AlignSamplePair> stars;
        double ch;
    };
    std::vector<Solve> solves;
    Tally tally;
    for (int offsetDeg = -180; offsetDeg <= 180; offsetDeg += 10) {
        for (int t = 0; t < 30; ++t) {
            CMatrix m = rotation(2, deg(offsetDeg));
            if (starCount > 1) {
                m* rotation(2, tilt(rng));
                m* rotation(1, tilt(rng));
                m* rotation(0, tilt(rng));
            }
            const double truthCh = ch(rng);
            const SyntheticSky sky(place.mode, here, m, id(rng), truthCh, 0);
            std::vector<AlignSamplePair> stars;
            for (const U_ASTRO_COORD& s : rig.chooseStars(rng, sky, starCount))
                stars.push_back(sky.sample(s));
            // One and two stars keep the CH in force: the truth's.
            rig.setCurrentTerms(starCount < 3 ? truthCh : 0, 0);
            tally.add(sky, checkStars(rng, sky), solveAny(*rig.aligner, stars));
            solves.push_back({sky, std::move(stars), truthCh});
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solveAny(*rig.aligner, solves[i].stars));
        if (++i == solves.size())
            i = 0;
    }
    tally.report(state);
}
// (stars, place: 0 EQ at +40 deg, 1 EQ at -33 deg, 2 AZ at +50 deg)
BENCHMARK(BM_AxisOneOffset)
    ->ArgNames({"stars", "place"})
    ->ArgsProduct({{1, 2, 3}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

void BM_DegenerateTriple(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const bool equator = kind == 0;
    const CLocation here = at(40);
    AlignerRig rig(MountMode_::EQ, here);
    std::mt19937 rng(91);
    std::uniform_real_distribution<double> id(-deg(1), deg(1)), ch(-arcmin(30), arcmin(30)), dec(deg(10), deg(60));
    std::uniform_real_distribution<double> haAny(-deg(70), deg(70)), haEast(-deg(80), -deg(5));
    std::normal_distribution<double> noise(0.0, kArcsec);
    std::vector<std::vector<AlignSamplePair>> triples;
    Tally tally;
    while (tally.solves < 300) {
        const SyntheticSky sky = SyntheticSky::random(rng, MountMode_::EQ, here, id(rng), ch(rng), 0);
        const double d = equator ? 0.0 : dec(rng);
        std::vector<U_ASTRO_COORD> sky3;
        for (int k = 0; k < 3; ++k)
            sky3.push_back(kind == 2 ? sky.randomStar(rng) : U_ASTRO_COORD{equator ? haAny(rng) : haEast(rng), d});
        // Only what the solver would take as input at all: 5 deg apart.
        bool apart = true;
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b)
                apart = apart && SyntheticSky::chordAngle(sky3[a], sky3[b]) > deg(5);
        if (!apart)
            continue;
        std::vector<AlignSamplePair> stars;
        for (const U_ASTRO_COORD& s : sky3) {
            AlignSamplePair p = sky.sample(s);
            p.axis.coord1 += noise(rng);
            p.axis.coord2 += noise(rng);
            stars.push_back(p);
        }
        tally.add(sky, checkStars(rng, sky), solve(*rig.aligner, stars));
        triples.push_back(std::move(stars));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solve(*rig.aligner, triples[i]));
        if (++i == triples.size())
            i = 0;
    }
    tally.report(state);
}
// (0: on the celestial equator, 1: one declination, one pier side; for
// comparison 2: any three stars above 20 deg, unrated)
BENCHMARK(BM_DegenerateTriple)->ArgNames({"kind"})->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
