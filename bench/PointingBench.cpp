// The pointing model: sky -> mount -> sky through a tilted model with
// ID = CH = NP = 10 arcmin on a 1-degree grid of hour angle and declination,
// kept where axis 2 is more than 0.1 deg from its pole (the inverse leaves
// CH and NP out within 6 arcmin of it). Reports the largest round-trip error
// (radians) and the time per transform pair; and the transport form of a
// model with 50 samples, encoded and read back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "pointing/PointingTestSupport.h"
#include "pointing/format/TransportAlignmentData.h"
#include "pointing/model/Alignment.h"
#include "pointing/model/DefaultAlignmentData.h"

using namespace Telk;
using pointingtest::rotation;

namespace {

// The keys every copy of the application starts with.
const TransportCipherKeys kBuiltInKeys;

constexpr double kDeg = M_PI / 180.0;
constexpr double kTerm = 10.0 / 60.0 * kDeg;

std::shared_ptr<Nullable<ALIGNMENT_DATA>> tiltedModel(MountMode_::E mode)
{
    CLocation loc;
    loc.latitudeRad = 48 * kDeg;
    ALIGNMENT_DATA ad = DefaultAlignmentData::makeDefault(mode, loc);
    CMatrix t = rotation(0, 0.4 * kDeg);
    t* rotation(1, -0.7 * kDeg);
    t* ad.T;
    ad.T = t;
    ad.Tinv = t;
    ad.Tinv.Inverse();
    ad.ID = ad.CH = ad.NP = kTerm;
    return std::make_shared<Nullable<ALIGNMENT_DATA>>(ad);
}

// The grid points whose axis 2 stays 0.1 deg clear of its pole.
std::vector<U_ASTRO_COORD> grid(const Alignment& a)
{
    std::vector<U_ASTRO_COORD> pts;
    for (int h = -180; h < 180; ++h) {
        for (int d = -89; d <= 89; ++d) {
            const U_ASTRO_COORD sky{h * kDeg, d * kDeg};
            const U_ASTRO_COORD m = a.HADecToMountCoord(sky, true);
            if (std::fabs(std::asin(std::sin(m.coord2))) < 89.9 * kDeg)
                pts.push_back(sky);
        }
    }
    return pts;
}

double separation(const U_ASTRO_COORD& p, const U_ASTRO_COORD& q)
{
    // Chord length: exact for tiny angles, unlike acos of a dot product.
    const double dx = std::cos(p.coord2) * std::cos(p.coord1) - std::cos(q.coord2) * std::cos(q.coord1);
    const double dy = std::cos(p.coord2) * std::sin(p.coord1) - std::cos(q.coord2) * std::sin(q.coord1);
    const double dz = std::sin(p.coord2) - std::sin(q.coord2);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void BM_RoundTrip(benchmark::State& state, MountMode_::E mode)
{
    Alignment a(tiltedModel(mode), nullptr);
    const std::vector<U_ASTRO_COORD> pts = grid(a);
    double maxErr = 0;
    for (const U_ASTRO_COORD& sky : pts)
        maxErr = std::max(maxErr, separation(sky, a.toHDObsv(a.HADecToMountCoord(sky, true))));

    std::size_t i = 0;
    for (auto _ : state) {
        const U_ASTRO_COORD m = a.HADecToMountCoord(pts[i], true);
        benchmark::DoNotOptimize(a.toHDObsv(m));
        if (++i == pts.size())
            i = 0;
    }
    state.counters["max_err_rad"] = maxErr;
    state.counters["grid_points"] = static_cast<double>(pts.size());
    state.SetLabel("one iteration = sky->mount + mount->sky");
}
BENCHMARK_CAPTURE(BM_RoundTrip, EQ, MountMode_::EQ);
BENCHMARK_CAPTURE(BM_RoundTrip, AZ, MountMode_::AZ);

void BM_SkyToMount(benchmark::State& state)
{
    Alignment a(tiltedModel(MountMode_::EQ), nullptr);
    const std::vector<U_ASTRO_COORD> pts = grid(a);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.toMAAligned_SlewTo(pts[i], {}));
        if (++i == pts.size())
            i = 0;
    }
}
BENCHMARK(BM_SkyToMount);

TransportAlignmentData modelWith50Samples()
{
    TransportAlignmentData tad;
    tad.identity = {{0x03, 0x10, 0x21}, MountMode_::EQ, 3};
    tad.alignmentData = tiltedModel(MountMode_::EQ)->value();
    tad.alignmentData.alignMethod = 3;
    tad.alignmentData.alignTime = 1700000000000LL;
    tad.location = tad.alignmentData.location.value();
    for (int k = 0; k < 50; ++k)
        tad.samples.samples.push_back(
            {{0.05 * k - 1.2, 0.02 * k - 0.5}, {0.05 * k - 1.19, 0.02 * k - 0.49}, "HIP " + std::to_string(1000 + k)});
    tad.samples.alignIndexes = {3, 17, 42};
    return tad;
}

void BM_TransportEncodeDecode50(benchmark::State& state)
{
    const TransportAlignmentData tad = modelWith50Samples();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const CBytes b = tad.toBytes(kBuiltInKeys);
        bytes = b.size();
        benchmark::DoNotOptimize(TransportAlignmentData::fromBytes(b, kBuiltInKeys));
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TransportEncodeDecode50)->Unit(benchmark::kMicrosecond);

void BM_TransportTextRoundTrip50(benchmark::State& state)
{
    const TransportAlignmentData tad = modelWith50Samples();
    for (auto _ : state)
        benchmark::DoNotOptimize(TransportAlignmentData::fromString(tad.toString(kBuiltInKeys), kBuiltInKeys));
}
BENCHMARK(BM_TransportTextRoundTrip50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
