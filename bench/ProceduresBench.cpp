// The information lists rebuild every row twice a second, and the general
// list again on every position report, while their page shows: one
// rebuild over the real calculator and formatter, with a connected mount.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "astro/AstroTestSupport.h"
#include "astro/coords/AstroCalc.h"
#include "astro/format/QAstroFormat.h"
#include "astro/format/QAstroFormatSettings.h"
#include "astro/location/Location2.h"
#include "astro/settings/AltRange.h"
#include "astro/visibility/Visibility.h"
#include "procedures/fakes/ProceduresTestSupport.h"
#include "procedures/info/GeneralInfoList.h"
#include "procedures/info/ObjectInfoList.h"

using namespace Telk;

namespace {

// Fixture shared by both benchmarks; members are built in declaration order, so rig exists, after
// the calculator and formatter, before the constructor body connects it.
struct Pages {
    Pages()
    {
        rig.connect();
        // The mount reports a position before any refresh, so every timed rebuild runs against a
        // connected mount that already has a reading.
        rig.mount->reportPosition({1.2, 0.4}, {0.3, 0.7});
    }

    std::shared_ptr<astrotest::FakeLanguageManager> language = std::make_shared<astrotest::FakeLanguageManager>("en");
    std::shared_ptr<Location2> location = std::make_shared<Location2>(nullptr);
    // The fake clock starts at one fixed instant, and the calculator and visibility are built over
    // this same clock and location.
    std::shared_ptr<astrotest::FakeAstroClock> clock = std::make_shared<astrotest::FakeAstroClock>(1700000000000LL);
    std::shared_ptr<AstroCalc> calc = std::make_shared<AstroCalc>(location, clock);
    std::shared_ptr<QAstroFormat> format =
        std::make_shared<QAstroFormat>(language, std::make_shared<QAstroFormatSettings>(nullptr));
    ProceduresTest::MountRig rig;
};

void BM_GeneralInfoRefresh(benchmark::State& state)
{
    // A fresh fixture per run keeps connecting the rig outside the timed loop.
    Pages pages;
    GeneralInfoList list(pages.calc, pages.format, pages.rig.connection,
                         std::make_shared<ProceduresTest::FakeAlignmentTerms>(), pages.clock);
    for (auto _ : state)
        list.refresh();
    // Rows are counted after the loop, showing how many rows each timed refresh rebuilt.
    state.counters["rows"] = list.listModel()->rowCount();
}
BENCHMARK(BM_GeneralInfoRefresh)->Unit(benchmark::kMicrosecond);

void BM_ObjectInfoRefresh(benchmark::State& state)
{
    Pages pages;
    auto visibility = std::make_shared<Visibility>(pages.location, pages.calc, pages.clock);
    ObjectInfoList list(pages.calc, pages.format, std::make_shared<AltRange>(nullptr), pages.rig.connection,
                        visibility, std::make_shared<ProceduresTest::RecordingGotoCenter>(),
                        std::make_shared<ProceduresTest::ScriptedCatalogSettings>());
    AstroObj vega;
    vega.name = "Vega";
    vega.rdjNow = {4.87, 0.677};
    vega.rdj2000 = {4.87, 0.677};
    vega.setValueLoc(AstroObjKey::Constellation, "Lyra");
    // The object is shown once before the loop, so each timed refresh rebuilds the rows of an
    // object already on the page.
    list.astroObjShow(vega);
    for (auto _ : state)
        list.refresh();
    state.counters["rows"] = list.listModel()->rowCount();
}
BENCHMARK(BM_ObjectInfoRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The application object is made before any benchmark and lives until main returns, so every
    // fixture and list is built under it.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
