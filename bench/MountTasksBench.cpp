// The Go-To and altazimuth tracking on the emulated mount, in virtual time
// (every wait moves a fake clock on at once), so the figures are the CPU
// the tasks themselves spend.
//
// BM_GoToOnEmulator/<mode>, mode 0 EQ, 1 AZ: one Go-To per iteration, to
//   100 random stars between 10 and 85 degrees altitude, each from where
//   the last one ended (the first from the park position). Besides the time
//   per Go-To: passes_median/max (passes the task made) and
//   sep_arcmin_median/max (how far the mount points from the star when the
//   task ends; the tolerance is 2' EQ, 5' AZ).
// BM_AZTrackingPeriod: one period of altazimuth tracking in rate mode
//   (sample both axes, the PID step, send both rates).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "mount/fakes/EmulatedMountRig.h"
#include "mount/tasks/SlewToTask.h"

using namespace Telk;
using namespace Telk::MountTest;

namespace {

constexpr double kDeg = SkyRig::kDeg;
constexpr int kTargets = 100;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_GoToOnEmulator(benchmark::State& state)
{
    const auto mode = static_cast<MountMode_::E>(state.range(0));
    EmulatedMountRig m(mode);
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> az(0.0, 360.0);
    std::uniform_real_distribution<double> alt(10.0, 85.0);
    std::vector<double> passes;
    std::vector<double> separations;
    for (auto _ : state) {
        state.PauseTiming();
        const U_ASTRO_COORD hd = m.sky.astroCalc->azAltToHADec({az(rng) * kDeg, alt(rng) * kDeg});
        const U_ASTRO_COORD rd = m.sky.rdNowAt(hd.coord1, hd.coord2);
        auto task = std::static_pointer_cast<SlewToTask>(m.factory.makeSlewToTask(AstroCoord{rd, RDJNow}));
        state.ResumeTiming();
        const CmdRet r = task->run();
        state.PauseTiming();
        if (!r.ok())
            state.SkipWithError("Go-To failed");
        passes.push_back(task->passCount());
        separations.push_back(m.sky.separationFromStar(m.axesNow(), rd) / kDeg * 60.0);
        state.ResumeTiming();
    }
    state.counters["passes_median"] = median(passes);
    state.counters["passes_max"] = *std::max_element(passes.begin(), passes.end());
    state.counters["sep_arcmin_median"] = median(separations);
    state.counters["sep_arcmin_max"] = *std::max_element(separations.begin(), separations.end());
}

void BM_AZTrackingPeriod(benchmark::State& state)
{
    EmulatedMountRig m(MountMode_::AZ);
    m.placeAt(m.sky.axesFor({-40 * kDeg, 30 * kDeg}, m.sky.alignment->homeMountAxis()));
    auto task = m.factory.makeAzTrackingTask().first;
    // Record the position and make the first period; the run ends at its
    // first wait.
    m.cancellable->onSleep = [&](const VirtualTCCancellable::Sleep& s, int) {
        if (s.ms >= 1000)
            m.cancellable->cancel();
    };
    if (task->run().type != CmdRetType_::Cancel)
        state.SkipWithError("tracking did not start");
    for (auto _ : state) {
        m.clock->advance(AZTrackingTask::kPeriodMs);
        benchmark::DoNotOptimize(task->updateAxisSpeed());
    }
}

}  // namespace

BENCHMARK(BM_GoToOnEmulator)->Arg(0)->Arg(1)->ArgName("mode")->Iterations(kTargets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AZTrackingPeriod)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
