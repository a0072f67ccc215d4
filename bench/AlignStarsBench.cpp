// The alignment-star pick lists over the shipped named stars, for a fixed
// place and time: the first-star list of each kind of alignment (the 3-star
// one searches for a usable triple behind every star), the second and third
// lists after a pick, and the polar-alignment list. Each is what the user
// waits for between a tap and the list on screen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "AlignStarsFixture.h"

using namespace Telk;

namespace {

using namespace alignbench;

const char* const kTypeNames[] = {"", "1-star", "2-star", "3-star", "brightest star", "north-level"};

void BM_FirstStarList(benchmark::State& state)
{
    PickLists& p = pickLists();
    const auto type = static_cast<AlignmentType_::E>(state.range(0));
    for (auto _ : state) {
        p.calc->calculate0(type);
        benchmark::DoNotOptimize(p.calc->list0().size());
    }
    state.SetLabel(kTypeNames[type]);
    state.counters["rows"] = static_cast<double>(p.calc->list0().size());
}
BENCHMARK(BM_FirstStarList)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The second list after picking the first row, the third after picking the
// first row of the second (3-star alignment).
void BM_LaterStarList(benchmark::State& state)
{
    PickLists& p = pickLists();
    const int list = static_cast<int>(state.range(0));
    p.calc->calculate0(AlignmentType_::Star3);
    const AlignStar first = p.calc->listItem(0, 0);
    p.calc->calculate1(AlignmentType_::Star3, first);
    const AlignStar second = p.calc->listItem(1, 0);
    for (auto _ : state) {
        if (list == 1)
            p.calc->calculate1(AlignmentType_::Star3, first);
        else
            p.calc->calculate2(AlignmentType_::Star3, first, second);
        benchmark::DoNotOptimize(p.calc->list1().size() + p.calc->list2().size());
    }
    state.SetLabel(list == 1 ? "second star" : "third star");
    state.counters["rows"] = static_cast<double>(list == 1 ? p.calc->list1().size() : p.calc->list2().size());
}
BENCHMARK(BM_LaterStarList)->DenseRange(1, 2)->Unit(benchmark::kMillisecond);

void BM_PolarAlignmentList(benchmark::State& state)
{
    PickLists& p = pickLists();
    for (auto _ : state) {
        p.calc->calculatePolarAlignment();
        benchmark::DoNotOptimize(p.calc->list0().size());
    }
    state.counters["rows"] = static_cast<double>(p.calc->list0().size());
}
BENCHMARK(BM_PolarAlignmentList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The database driver is a plugin, loaded through the application.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
