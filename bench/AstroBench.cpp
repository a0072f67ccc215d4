// Comet positions and the complete VSOP87 Earth: positions of 1,000 comets
// for one time (computation alone, and the comet list reading and computing
// a 1,000-line comet file), and one full evaluation of the Earth's VSOP87 D
// (L, B, R) and A (X, Y, Z) series.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "astro/algorithms/CAADate.h"
#include "astro/algorithms/CAAEarth.h"
#include "astro/algorithms/CAAVSOP87A_Earth.h"
#include "astro/algorithms/CAAVSOP87D_Earth.h"
#include "astro/comets/CalcCometDetail.h"
#include "astro/comets/CometCatalogList.h"
#include "astro/comets/ICometFile.h"
#include "astro/location/ILocation.h"
#include "core/time/IAstroClock.h"
#include "core/time/IClock.h"

namespace {

// The one Julian date used for every comet evaluation and as the starting point of the series
// loops below.
const double kJD = 2460463.0;  // 2024 June 1, 12h

// 1,000 comets spread over the orbit kinds of the real list: two in three
// elliptical (e < 0.98), the rest near-parabolic or hyperbolic.
std::vector<Telk::CometOrbitalElements> comets()
{
    std::vector<Telk::CometOrbitalElements> list;
    for (int k = 0; k < 1000; ++k) {
        Telk::CometOrbitalElements el;
        // Perihelion times step 1.6 days from 800 days before kJD, so k = 999 lands 798.4 days
        // after it. Perihelion distances run from 0.3 to 0.3 + 0.007 × 999 = 7.293.
        el.T = kJD - 800 + 1.6 * k;
        el.q = 0.3 + 0.007 * k;
        // Every third comet (k % 3 == 2) gets e from 0.98 to 0.9849, for example k = 2 gives
        // 0.9802. The others get 0.1 plus a value wrapped below 0.85, so e stays in [0.1, 0.95),
        // for example k = 1 gives 0.1012. The modulo steps on the angles spread the integer
        // degrees without any randomness, so every run sees the same set.
        el.e = k % 3 == 2 ? 0.98 + 0.0001 * (k % 50) : 0.1 + std::fmod(0.0012 * k, 0.85);
        el.w = (k * 37) % 360;
        el.omega = (k * 53) % 360;
        el.i = (k * 11) % 170;
        el.H = 8 + (k % 10);
        el.K = 4;
        el.name = "C/2024 X" + std::to_string(k);
        list.push_back(el);
    }
    return list;
}

void BM_CometPositions1000(benchmark::State& state)
{
    const std::vector<Telk::CometOrbitalElements> list = comets();
    for (auto _ : state) {
        for (const auto& el : list) {
            // The 0.2, 0.8 and 500 are the same longitude, latitude (radians) and altitude that
            // the Location fake below returns.
            Telk::AstroObj obj = Telk::calcCometDetail(kJD, el, 0.2, 0.8, 500);
            benchmark::DoNotOptimize(obj);
        }
    }
    // Each iteration covers 1,000 comets, so the reported rate is comets per second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CometPositions1000)->Unit(benchmark::kMillisecond);

// These fakes give fixed answers, so the comet list sees one constant moment and one place in
// every iteration.
struct Clock : Telk::IClock {
    long long unixMs() const override { return 1717243200000LL; }
};
struct AstroClock : Telk::IAstroClock {
    long long unixMs() const override { return 1717243200000LL; }
    double jd() const override { return kJD; }
    ::time_t time_t() const override { return 1717243200; }
};
struct Location : Telk::ILocation {
    Telk::CLocation location() const override
    {
        Telk::CLocation l;
        l.longitudeRad = 0.2;
        l.latitudeRad = 0.8;
        l.altitudeMeter = 500;
        return l;
    }
    void setLocation(const Telk::CLocation&) override {}
    double longitudeRad() const override { return 0.2; }
    double latitudeRad() const override { return 0.8; }
    bool mockLatitude() const override { return false; }
    double altitudeMeter() const override { return 500; }
    double temperatureCelsius() const override { return 10; }
};
// Opens the file written by the benchmark. The download methods do nothing and report no download
// in progress.
struct File : Telk::ICometFile {
    std::string path;
    std::FILE* open() override { return std::fopen(path.c_str(), "r"); }
    void downloadAsync() override {}
    bool downloading() override { return false; }
    long long downloadTimeUnixSec() const override { return 1717243200; }
};

void BM_CometListAll1000(benchmark::State& state)
{
    QTemporaryDir dir;
    auto file = std::make_shared<File>();
    // The file lives in a temporary directory that is removed when dir goes out of scope at the
    // end of the benchmark.
    file->path = dir.filePath("CometEls.txt").toStdString();
    std::FILE* f = std::fopen(file->path.c_str(), "w");
    for (const auto& el : comets()) {
        const Telk::CAADate date(el.T, true);
        std::int64_t y, m, d, h, mi;
        double s;
        date.Get(y, m, d, h, mi, s);
        // The time of day is folded into a fractional day of the month: day 5 at 12:00:00 gives
        // 5.5.
        const double day = static_cast<double>(d) + (static_cast<double>(h) + (static_cast<double>(mi) + s / 60) / 60) / 24;
        // The fields are fixed-width: a blank 14-character designation, then year, month and
        // fractional perihelion day, q, e, the two node and perihelion angles, i, a fixed epoch, H
        // and K, then the name padded to 56 characters.
        std::fprintf(f, "%-14s%4d %02d %7.4f %9.6f  %8.6f  %8.4f  %8.4f  %8.4f  20240101  %4.1f %4.1f  %-56s MPC 12345\n",
                     "", static_cast<int>(y), static_cast<int>(m), day, el.q, el.e, el.w, el.omega, el.i, el.H, el.K,
                     el.name.c_str());
    }
    // The file is closed before the list is built, so its whole contents are on disk when the list
    // reads it.
    std::fclose(f);
    Telk::CometCatalogList list(std::make_shared<AstroClock>(), std::make_shared<Location>(), file,
                                std::make_shared<Clock>());
    // If the file did not yield all 1,000 comets, the run is marked as an error instead of timing
    // a shorter list.
    if (list.all().size() != 1000)
        state.SkipWithError("fixture did not parse");
    for (auto _ : state) {
        std::vector<Telk::AstroObj> all = list.all();
        benchmark::DoNotOptimize(all);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CometListAll1000)->Unit(benchmark::kMillisecond);

void BM_Vsop87EarthFullLBR(benchmark::State& state)
{
    double jd = kJD;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Telk::CAAVSOP87D_Earth::L(jd));
        benchmark::DoNotOptimize(Telk::CAAVSOP87D_Earth::B(jd));
        benchmark::DoNotOptimize(Telk::CAAVSOP87D_Earth::R(jd));
        // The date moves 0.001 day each iteration, so successive calls get different arguments.
        // After one million iterations it has moved 1,000 days.
        jd += 0.001;
    }
}
BENCHMARK(BM_Vsop87EarthFullLBR)->Unit(benchmark::kMicrosecond);

void BM_Vsop87EarthFullXYZ(benchmark::State& state)
{
    double jd = kJD;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Telk::CAAVSOP87A_Earth::X(jd));
        benchmark::DoNotOptimize(Telk::CAAVSOP87A_Earth::Y(jd));
        benchmark::DoNotOptimize(Telk::CAAVSOP87A_Earth::Z(jd));
        jd += 0.001;
    }
}
BENCHMARK(BM_Vsop87EarthFullXYZ)->Unit(benchmark::kMicrosecond);

void BM_EarthAbridgedLBR(benchmark::State& state)
{
    double jd = kJD;
    for (auto _ : state) {
        // The abridged Earth series is timed over the same dates, next to the two full VSOP87 runs
        // above.
        benchmark::DoNotOptimize(Telk::CAAEarth::EclipticLongitude(jd, false));
        benchmark::DoNotOptimize(Telk::CAAEarth::EclipticLatitude(jd, false));
        benchmark::DoNotOptimize(Telk::CAAEarth::RadiusVector(jd, false));
        jd += 0.001;
    }
}
BENCHMARK(BM_EarthAbridgedLBR)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
