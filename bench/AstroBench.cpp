// The coordinate chain from a catalogue position (J2000) to the observed hour
// angle and declination the mount is driven to, through the calculator as
// the application calls it: one object, and a catalogue of 10,000. The way
// back (a mount position read as a J2000 position) for comparison.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cmath>
#include <random>
#include <vector>

#include "astro/AstroCalc.h"
#include "astro/Location2.h"
#include "core/AstroClock.h"
#include "core/CRealClock.h"

namespace {

std::shared_ptr<Telk::AstroCalc> makeCalc()
{
    auto location = std::make_shared<Telk::Location2>(nullptr);
    Telk::CLocation l;
    l.longitudeRad = -11.58 * M_PI / 180;
    l.latitudeRad = 48.14 * M_PI / 180;
    l.altitudeMeter = 520;
    location->setLocation(l);
    auto clock = std::make_shared<Telk::AstroClock>(std::make_shared<Telk::CRealClock>());
    return std::make_shared<Telk::AstroCalc>(location, clock);
}

// Positions spread evenly over the sphere, as a catalogue would be.
std::vector<Telk::U_ASTRO_COORD> catalogue(size_t n)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<Telk::U_ASTRO_COORD> out(n);
    for (auto& c : out)
        c = {2 * M_PI * u(gen), std::asin(2 * u(gen) - 1)};
    return out;
}

void perObject(benchmark::State& state, size_t objects)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * objects));
    // Seconds per object (shown with an SI prefix: "419n" is 0.419 us).
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

static void BM_J2000ToObservedHaDec_OneObject(benchmark::State& state)
{
    const auto calc = makeCalc();
    const Telk::U_ASTRO_COORD vega {4.8735709, 0.6769031};
    for (auto _ : state) {
        Telk::AstroCoords c = calc->calcCoordsFromRDJ2000(vega, Telk::HDObsv, 0, 0);
        benchmark::DoNotOptimize(c);
    }
    perObject(state, 1);
}
BENCHMARK(BM_J2000ToObservedHaDec_OneObject);

static void BM_J2000ToObservedHaDec_10000Objects(benchmark::State& state)
{
    const auto calc = makeCalc();
    const auto objects = catalogue(10000);
    for (auto _ : state) {
        double sum = 0;
        for (const auto& o : objects)
            sum += calc->calcCoordsFromRDJ2000(o, Telk::HDObsv, 0, 0).get(Telk::HDObsv).value().coord.coord1;
        benchmark::DoNotOptimize(sum);
    }
    perObject(state, objects.size());
}
BENCHMARK(BM_J2000ToObservedHaDec_10000Objects)->Unit(benchmark::kMillisecond);

static void BM_ObservedHaDecToJ2000_OneObject(benchmark::State& state)
{
    const auto calc = makeCalc();
    const Telk::AstroCoord observed = calc->calcCoordsFromRDJ2000({4.8735709, 0.6769031}, Telk::HDObsv, 0, 0)
                                          .get(Telk::HDObsv)
                                          .value();
    for (auto _ : state) {
        Telk::AstroCoord c = calc->calcCoord(observed, Telk::RDJ2000);
        benchmark::DoNotOptimize(c);
    }
    perObject(state, 1);
}
BENCHMARK(BM_ObservedHaDecToJ2000_OneObject);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
