// The catalogues on the shipped database "skyobj.sqlite", for a fixed place
// and time: opening each list (the table read and the view built), the
// view rebuilt from the cached catalogue (a settings change), typing into
// each list's search field key by key, one step of typing a number into the
// deep-sky search, identifying the objects around one position, and
// building the three tonight's-best views. bench_catalog_page times the
// same typing through the list page the user sees.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "astro/settings/AltRange.h"
#include "astro/coords/AstroCalc.h"
#include "astro/location/Location2.h"
#include "astro/format/QAstroFormat.h"
#include "astro/format/QAstroFormatSettings.h"
#include "astro/solar/SolarSystem.h"
#include "astro/visibility/SunVisibility.h"
#include "catalog/CatalogSettings.h"
#include "catalog/CatalogTestSupport.h"
#include "catalog/database/AstroDatabase.h"
#include "catalog/raw/DoubleStarCatalogList.h"
#include "catalog/raw/NamedDsoCatalogList.h"
#include "catalog/raw/NamedStarCatalogList.h"
#include "catalog/raw/SolarSystemCatalogList.h"
#include "catalog/search/IdentifyCatalogList.h"
#include "catalog/search/SearchDSO.h"
#include "catalog/view/CatalogList.h"
#include "core/time/IAstroClock.h"
#include "core/time/JulianDate.h"
#include "CatalogFixture.h"

using namespace Telk;

namespace {

using namespace catalogbench;

// Opening a list's page the first time (or after a language change): the
// table is read, every position converted, the view filtered and sorted.
void BM_OpenList(benchmark::State& state)
{
    Catalogues& c = catalogues();
    const int kind = static_cast<int>(state.range(0));
    auto view = c.view(c.raw(kind, false));
    for (auto _ : state) {
        c.language->switchTo("en");  // the cached objects are dropped
        view->setDisplayed(true);
        benchmark::DoNotOptimize(view->list().size());
        view->setDisplayed(false);
    }
    state.SetLabel(kKindNames[kind]);
    state.counters["rows"] = static_cast<double>(view->list().size());
}
BENCHMARK(BM_OpenList)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A settings change while the page is shown: the view alone is rebuilt.
// The loops below read the rows as the page does, through the view's item
// model: a row's texts are written when the page shows the row.
void BM_RebuildList(benchmark::State& state)
{
    Catalogues& c = catalogues();
    const int kind = static_cast<int>(state.range(0));
    auto view = c.view(c.raw(kind, false));
    view->setDisplayed(true);
    for (auto _ : state) {
        view->refresh();
        benchmark::DoNotOptimize(view->rowModel()->rowCount());
    }
    state.SetLabel(kKindNames[kind]);
    state.counters["rows"] = static_cast<double>(view->list().size());
}
BENCHMARK(BM_RebuildList)->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);

// Search as you type: one key press in a shown list's search field (a
// rebuild), the keys of typing(kind) in turn (a word typed, then deleted
// back to the empty field).
void BM_SearchKeystroke(benchmark::State& state)
{
    Catalogues& c = catalogues();
    const int kind = static_cast<int>(state.range(0));
    auto view = c.view(c.raw(kind, false));
    view->setDisplayed(true);
    const size_t rows = view->list().size();
    const std::vector<std::string> keys = typing(kind);
    size_t i = 0;
    for (auto _ : state) {
        view->setSearchText_(keys[i++ % keys.size()]);
        benchmark::DoNotOptimize(view->rowModel()->rowCount());
    }
    view->setSearchText_("");
    state.SetLabel(kKindNames[kind]);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);

// Typing "7000" into the NGC field: each key press looks the number up.
void BM_SearchDsoKeystroke(benchmark::State& state)
{
    Catalogues& c = catalogues();
    SearchDSO search(c.db, c.clock, c.format, c.calc, nullptr, c.settings);
    search.setDsoType(DeepSkyCatalog_::IdNgc);
    const int typed[] = {7, 70, 700, 7000};
    size_t i = 0;
    for (auto _ : state) {
        search.setNumberID(typed[i++ % 4]);
        benchmark::DoNotOptimize(search.searchSuccess());
    }
}
BENCHMARK(BM_SearchDsoKeystroke)->Unit(benchmark::kMicrosecond);

// The objects within 20 degrees of M 31, the catalogues already read.
void BM_IdentifyAround(benchmark::State& state)
{
    Catalogues& c = catalogues();
    IdentifyCatalogList identify(c.raw(0, false), c.raw(3, false), c.raw(2, false), c.calc, c.format, nullptr, nullptr);
    const U_ASTRO_COORD m31 {0.18648, 0.72028};
    size_t found = identify.receivedUpdatedTarget(m31).rows.size();
    for (auto _ : state) {
        found = identify.receivedUpdatedTarget(m31).rows.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(BM_IdentifyAround)->Unit(benchmark::kMillisecond);

// Opening the tonight's-best page and visiting its three tabs.
void BM_TonightsBest(benchmark::State& state)
{
    Catalogues& c = catalogues();
    auto dso = c.view(c.raw(2, true));
    auto planets = c.view(c.raw(3, true));
    auto doubles = c.view(c.raw(1, true));
    size_t rows = 0;
    for (auto _ : state) {
        c.language->switchTo("en");
        rows = 0;
        for (const auto& view : {dso, planets, doubles}) {
            view->setDisplayed(true);
            rows += view->list().size();
            view->setDisplayed(false);
        }
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_TonightsBest)->Unit(benchmark::kMillisecond);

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
