// The pointing corrections as the mount uses them. The numerical inverse
// runs on every position read and every Go-To target; the spline is fitted
// once per sample set and then only evaluated, per trail point and every
// few seconds by the altazimuth tracker. Besides the time, each benchmark
// reports how good the result is:
//
// BM_PaeBackward/<alg>/<samples>, alg 0 "Ex", 1 "In", 2 "TPS":
//   max_err_rad      max |forward(backward(t)) - t| over 10,000 targets
//   max_err_seam_rad the same over the 1,000 of them within 1e-3 rad of
//                    axis 1 = +-pi
//   evals_mean/max   objective evaluations per call (3 forward calls each)
//   warn_share       share of calls ending in a logged minimiser code
//   noprogress_share share ending in the silent "no further progress" codes
//                    (rounding, minimum step) rather than convergence
//   seam_out_share   share of the seam targets whose answer lies outside
//                    [-pi, pi]: the answer stays on its target's turn (the
//                    mount's axis-1 range is not [-pi, pi])
//   stats_us_per_call the accuracy pass's own time per call
// BM_TpsForward/<samples>, BM_TpsBackward/<samples>: one corrected position
//   from the spline fitted already (what every call after the first pays);
//   cond_K the kernel matrix's condition number; roundtrip_*_arcsec
//   |backward(forward(p)) - p| at the samples and at random sky positions.
//   The spline's backward is a second spline, fitted to the samples seen
//   from the corrected side, not a numerical inverse: it is exact at the
//   samples and off between them by about |correction| * |correction
//   gradient|, which grows with the scatter of the corrections and with the
//   square of their size. roundtrip_numeric_sky_max_arcsec the same sky
//   positions taken back by paeBackward through the same forward: what an
//   exact inverse would give.
// BM_TpsRefit/<samples>: the first call after the samples changed: both
//   components of one side fitted (one factorisation) and evaluated once.
// BM_TpsFitOneComponent/<samples>: one spline fit and one evaluation on the
//   calling thread, for comparison.
#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "pointing/corrections/PaeAlgorithmEx.h"
#include "pointing/corrections/PaeAlgorithmIn.h"
#include "pointing/corrections/PaeAlgorithmTPS.h"
#include "pointing/corrections/PaeBackward.h"
#include "pointing/corrections/PaeSampleFixtures.h"
#include "pointing/corrections/TpsInterpolator.h"

using namespace Telk;

namespace {

constexpr unsigned kSeed = 2024;
constexpr double kArcsec = M_PI / 180 / 3600;

// 9,000 targets all over the sky and 1,000 hugging the first axis' seam.
const std::vector<U_ASTRO_COORD>& targets()
{
    static const std::vector<U_ASTRO_COORD> t = [] {
        std::mt19937 gen(kSeed + 1);
        std::uniform_real_distribution<double> ax1(-M_PI, M_PI), ax2(-1.3, 1.3), seam(0, 1e-3);
        std::vector<U_ASTRO_COORD> v;
        for (int i = 0; i < 9000; ++i)
            v.push_back({ax1(gen), ax2(gen)});
        v.push_back({-M_PI, 0.4});
        for (int i = 1; i < 1000; ++i)
            v.push_back({i % 2 ? M_PI - seam(gen) : -M_PI + seam(gen), ax2(gen)});
        return v;
    }();
    return t;
}

bool nearSeam(const U_ASTRO_COORD& t)
{
    return M_PI - std::abs(t.coord1) <= 1e-3;
}

struct Setup {
    std::shared_ptr<PaeSampleList> list;
    std::shared_ptr<IPaeAlgorithm> alg;
};

Setup makeSetup(int alg, int n)
{
    Setup s;
    s.list = Test::sampleList(Test::skySamples(n, kSeed));
    switch (alg) {
    case 0:
        s.alg = std::make_shared<PaeAlgorithmEx>(s.list);
        break;
    case 1:
        s.alg = std::make_shared<PaeAlgorithmIn>(s.list);
        break;
    default:
        s.alg = std::make_shared<PaeAlgorithmTPS>(s.list);
    }
    // Whatever is prepared once per sample set is ready before the timing.
    s.alg->forward(targets()[0]);
    return s;
}

bool warned(int code)
{
    return !(code == 0 || code == 2 || code == -1000 || code == -1001);
}

struct BackwardStats {
    double maxErr = 0, maxErrSeam = 0, evalsMean = 0, evalsMax = 0, warnShare = 0, noProgressShare = 0,
           seamOutShare = 0, usPerCall = 0;
};

BackwardStats backwardStats(const IPaeAlgorithm& alg)
{
    BackwardStats st;
    const auto& ts = targets();
    long evals = 0, warnings = 0, noProgress = 0, seam = 0, seamOut = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const U_ASTRO_COORD& t : ts) {
        const PaeBackwardResult r = paeBackwardDetailed(&alg, t);
        const U_ASTRO_COORD f = alg.forward(r.point);
        const double err = std::hypot(f.coord1 - t.coord1, f.coord2 - t.coord2);
        st.maxErr = std::max(st.maxErr, err);
        if (nearSeam(t)) {
            st.maxErrSeam = std::max(st.maxErrSeam, err);
            ++seam;
            seamOut += std::abs(r.point.coord1) > M_PI;
        }
        evals += r.evaluations;
        st.evalsMax = std::max(st.evalsMax, double(r.evaluations));
        warnings += warned(r.code);
        noProgress += r.code == -1000 || r.code == -1001;
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    st.evalsMean = double(evals) / ts.size();
    st.warnShare = double(warnings) / ts.size();
    st.noProgressShare = double(noProgress) / ts.size();
    st.seamOutShare = double(seamOut) / seam;
    st.usPerCall = us / ts.size();
    return st;
}

void BM_PaeBackward(benchmark::State& state)
{
    const int alg = static_cast<int>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    const Setup s = makeSetup(alg, n);
    const auto& ts = targets();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(paeBackward(s.alg.get(), ts[i++ % ts.size()]));

    // Google Benchmark runs this function more than once; measure once.
    static std::map<std::pair<int, int>, BackwardStats> cache;
    auto it = cache.find({alg, n});
    if (it == cache.end())
        it = cache.emplace(std::make_pair(alg, n), backwardStats(*s.alg)).first;
    const BackwardStats& st = it->second;
    state.counters["max_err_rad"] = st.maxErr;
    state.counters["max_err_seam_rad"] = st.maxErrSeam;
    state.counters["evals_mean"] = st.evalsMean;
    state.counters["evals_max"] = st.evalsMax;
    state.counters["warn_share"] = st.warnShare;
    state.counters["noprogress_share"] = st.noProgressShare;
    state.counters["seam_out_share"] = st.seamOutShare;
    state.counters["stats_us_per_call"] = st.usPerCall;
}
BENCHMARK(BM_PaeBackward)
    ->ArgsProduct({{0, 1, 2}, {20, 50, 200}})
    ->ArgNames({"alg", "samples"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

double kernelCondition(const std::vector<PaeSample>& samples)
{
    const auto ps = PaeAlgorithmTPS::pointSet(samples, false);
    const Eigen::Index n = static_cast<Eigen::Index>(ps.xs.size());
    Eigen::MatrixXd k(n, n);
    for (Eigen::Index i = 0; i < n; ++i)
        for (Eigen::Index j = 0; j < n; ++j)
            k(i, j) = TpsInterpolator::kernel(ps.xs[i] - ps.xs[j], ps.ys[i] - ps.ys[j]);
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(k);
    const auto& sv = svd.singularValues();
    return sv(0) / sv(sv.size() - 1);
}

struct RoundTrip {
    double atSamplesMax = 0, skyMax = 0, skyMean = 0, numericSkyMax = 0;
};

RoundTrip roundTrip(const PaeAlgorithmTPS& tps, const std::vector<PaeSample>& samples)
{
    RoundTrip rt;
    auto miss = [&](const U_ASTRO_COORD& p) {
        const U_ASTRO_COORD b = tps.backward(tps.forward(p));
        return std::hypot(b.coord1 - p.coord1, b.coord2 - p.coord2) / kArcsec;
    };
    for (const PaeSample& s : samples)
        rt.atSamplesMax = std::max(rt.atSamplesMax, miss({s.x, s.y}));
    const int sky = 200;
    for (int i = 0; i < sky; ++i) {
        const double m = miss(targets()[i]);
        rt.skyMax = std::max(rt.skyMax, m);
        rt.skyMean += m / sky;
        const U_ASTRO_COORD& p = targets()[i];
        const U_ASTRO_COORD q = paeBackward(&tps, tps.forward(p));
        rt.numericSkyMax = std::max(rt.numericSkyMax, std::hypot(q.coord1 - p.coord1, q.coord2 - p.coord2) / kArcsec);
    }
    return rt;
}

void tpsOneWay(benchmark::State& state, bool backward)
{
    const int n = static_cast<int>(state.range(0));
    const auto samples = Test::skySamples(n, kSeed);
    PaeAlgorithmTPS tps(Test::sampleList(samples));
    tps.forward(targets()[0]);
    tps.backward(targets()[0]);
    const auto& ts = targets();
    size_t i = 0;
    for (auto _ : state) {
        const U_ASTRO_COORD& t = ts[i++ % ts.size()];
        benchmark::DoNotOptimize(backward ? tps.backward(t) : tps.forward(t));
    }

    static std::map<int, std::pair<double, RoundTrip>> cache;
    auto it = cache.find(n);
    if (it == cache.end())
        it = cache.emplace(n, std::make_pair(kernelCondition(samples), roundTrip(tps, samples))).first;
    state.counters["cond_K"] = it->second.first;
    state.counters["roundtrip_samples_max_arcsec"] = it->second.second.atSamplesMax;
    state.counters["roundtrip_sky_max_arcsec"] = it->second.second.skyMax;
    state.counters["roundtrip_sky_mean_arcsec"] = it->second.second.skyMean;
    state.counters["roundtrip_numeric_sky_max_arcsec"] = it->second.second.numericSkyMax;
}
void BM_TpsForward(benchmark::State& state) { tpsOneWay(state, false); }
void BM_TpsBackward(benchmark::State& state) { tpsOneWay(state, true); }
BENCHMARK(BM_TpsForward)->Arg(10)->Arg(50)->Arg(200)->ArgName("samples")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TpsBackward)->Arg(10)->Arg(50)->Arg(200)->ArgName("samples")->Unit(benchmark::kMicrosecond);

void BM_TpsRefit(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto a = Test::skySamples(n, kSeed), b = Test::skySamples(n, kSeed + 7);
    const auto list = Test::sampleList(a);
    PaeAlgorithmTPS tps(list);
    size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list->write(std::vector<PaeSample>(i % 2 ? a : b));
        state.ResumeTiming();
        benchmark::DoNotOptimize(tps.forward(targets()[i++ % targets().size()]));
    }
}
BENCHMARK(BM_TpsRefit)->Arg(10)->Arg(50)->Arg(200)->ArgName("samples")->Unit(benchmark::kMicrosecond);

void BM_TpsFitOneComponent(benchmark::State& state)
{
    const auto ps = PaeAlgorithmTPS::pointSet(Test::skySamples(static_cast<int>(state.range(0)), kSeed), false);
    for (auto _ : state) {
        TpsInterpolator tps;
        tps.setData(ps.xs.begin(), ps.xs.end(), ps.ys.begin(), ps.ys.end(), ps.d1s.begin(), ps.d1s.end());
        benchmark::DoNotOptimize(tps.evaluate(0.3, 0.2));
    }
}
BENCHMARK(BM_TpsFitOneComponent)->Arg(10)->Arg(50)->Arg(200)->ArgName("samples")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
