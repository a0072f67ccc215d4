// The alignment-star pick lists over the shipped named stars, for a fixed
// place and time: the first-star list of each kind of alignment (the 3-star
// one searches for a usable triple behind every star), the second and third
// lists after a pick, and the polar-alignment list. Each is what the user
// waits for between a tap and the list on screen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "astro/AltRange.h"
#include "astro/AstroCalc.h"
#include "astro/Location2.h"
#include "astro/QAstroFormat.h"
#include "astro/QAstroFormatSettings.h"
#include "astro/SolarSystem.h"
#include "astro/SunVisibility.h"
#include "catalog/CatalogSettings.h"
#include "catalog/CatalogTestSupport.h"
#include "catalog/database/AstroDatabase.h"
#include "catalog/raw/NamedStarCatalogList.h"
#include "common/MemoryKVStore.h"
#include "core/IAstroClock.h"
#include "core/JulianDate.h"
#include "pointing/alignment/AlignStarRater.h"
#include "pointing/alignment/MountModeContainer.h"
#include "pointing/format/MountIdentity.h"
#include "pointing/store/PerMountData.h"
#include "procedures/align/AlignStarCalculator.h"
#include "procedures/align/AlignTestSupport.h"

using namespace Telk;

namespace {

// 2025 March 20, 21:00 UTC.
constexpr long long kUnixMs = 1742504400000LL;

class FixedAstroClock : public IAstroClock {
public:
    long long unixMs() const override { return kUnixMs; }
    double jd() const override { return UnixMsToJD(kUnixMs); }
    ::time_t time_t() const override { return static_cast<::time_t>(kUnixMs / 1000); }
};

// What start-up builds for the pick lists, at 48 degrees north, on an
// equatorial mount.
struct PickLists {
    PickLists()
    {
        CLocation here;
        here.latitudeRad = 48.0 * catalogtest::kDeg;
        here.longitudeRad = -11.0 * catalogtest::kDeg;
        location->setLocation(here);
        perMount->initWithMount(MountIdentity{{0x03, 0x10, 0x21}, MountMode_::EQ, 3});
        stars->loadAsync();
        calc = std::make_shared<AlignStarCalculator>(
            stars, solarSystem, std::make_shared<AlignStarRater>(std::make_shared<MountModeContainer>(perMount)),
            astroCalc, settings, format, std::make_shared<aligntest::ScriptedPolarAligner>(), altRange);
    }

    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<catalogtest::SwitchableLanguage> language = std::make_shared<catalogtest::SwitchableLanguage>("en");
    std::shared_ptr<Location2> location = std::make_shared<Location2>(store);
    std::shared_ptr<FixedAstroClock> astroClock = std::make_shared<FixedAstroClock>();
    std::shared_ptr<AstroCalc> astroCalc = std::make_shared<AstroCalc>(location, astroClock);
    std::shared_ptr<QAstroFormat> format =
        std::make_shared<QAstroFormat>(language, std::make_shared<QAstroFormatSettings>(nullptr));
    std::shared_ptr<SolarSystem> solarSystem = std::make_shared<SolarSystem>(astroClock, astroCalc, language);
    std::shared_ptr<AltRange> altRange = std::make_shared<AltRange>(store);
    std::shared_ptr<CatalogSettings> settings = std::make_shared<CatalogSettings>(
        store, std::make_shared<catalogtest::FakeClock>(kUnixMs), altRange, astroCalc,
        std::make_shared<SunVisibility>(astroCalc, solarSystem, astroClock));
    std::shared_ptr<AstroDatabase> db =
        std::make_shared<AstroDatabase>(language, std::make_shared<catalogtest::AssetFileUtil>(MZ_SHIPPED_SKYOBJ));
    std::shared_ptr<NamedStarCatalogList> stars = std::make_shared<NamedStarCatalogList>(astroCalc, db);
    std::shared_ptr<PerMountData> perMount = std::make_shared<PerMountData>(store);
    std::shared_ptr<AlignStarCalculator> calc;
};

PickLists& pickLists()
{
    static PickLists p;
    return p;
}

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
