#pragma once

// The coordinate chain over a catalogue, as every benchmark process runs
// it: 10,000 catalogue positions (J2000) carried to the observed hour angle
// and declination the mount is driven to. The same loop runs in the
// application's kind of process (bench_coord_chain) and in one without Qt
// GUI (bench_coord_chain_plain), so their per-object figures compare.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "astro/coords/CoordConversions.h"
#include "common/VectorState.h"

namespace coordchain {

constexpr double kJd = 2460848.4166666665;  // 2025-06-21 22:00 UT

inline Telk::CLocation site()
{
    Telk::CLocation l;
    l.longitudeRad = -11.58 * M_PI / 180;
    l.latitudeRad = 48.14 * M_PI / 180;
    l.altitudeMeter = 520;
    return l;
}

// Positions spread evenly over the sphere, as a catalogue would be.
inline std::vector<Telk::U_ASTRO_COORD> catalogue(size_t n)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<Telk::U_ASTRO_COORD> out(n);
    for (auto& c : out)
        c = {2 * M_PI * u(gen), std::asin(2 * u(gen) - 1)};
    return out;
}

// Set by a process that draws: run at the start of each benchmark, so that
// the thread is in the state drawing leaves it in (the upper halves of the
// vector registers in use, see core/math/VectorUpperState.h).
inline void (*afterDrawing)() = nullptr;

inline int startAsAfterDrawing()
{
    if (afterDrawing)
        afterDrawing();
    return upperHalvesInUse();
}

inline void perObject(benchmark::State& state, size_t objects)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * objects));
    // Seconds per object (shown with an SI prefix: "419n" is 0.419 us).
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

inline void BM_Chain_10000Objects(benchmark::State& state)
{
    const auto objects = catalogue(10000);
    const Telk::CLocation loc = site();
    const int before = startAsAfterDrawing();
    for (auto _ : state) {
        double sum = 0;
        for (const auto& o : objects)
            sum += Telk::CalcCoords_FB({o, Telk::RDJ2000}, Telk::HDObsv, kJd, loc, 0, 0)
                       .get(Telk::HDObsv)
                       .value()
                       .coord.coord1;
        benchmark::DoNotOptimize(sum);
    }
    perObject(state, objects.size());
    // Whether the thread started with the upper halves of its vector
    // registers in use (1 yes, 0 no, -1 the processor cannot tell).
    state.counters["upper_in_use_at_start"] = before;
}

}  // namespace coordchain
