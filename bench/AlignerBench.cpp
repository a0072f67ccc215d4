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

}  // namespace

BENCHMARK_MAIN();
