// Search as you type on the list pages, as the user meets it: one key press
// in a catalogue page's search field over the real list view on the
// shipped database (and a file of 1,000 comets), and in the alignment's
// first-star list, until the page shows the new rows: the list filtered,
// the page's bindings and model updated and the visible rows made and laid
// out; the mean and the slowest key (thread CPU time; the slowest also
// catches the occasional pass of the JavaScript collector, which even the
// three-row solar-system list meets). Drawing is left out (the render
// thread's), so is the first opening of the page (the keys are typed once
// before the timing). The window is polished through a render control and
// never shown.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <ctime>
#include <memory>

#include "AlignStarsFixture.h"
#include "CatalogFixture.h"

Q_IMPORT_QML_PLUGIN(Telk_AstroBasePlugin)
Q_IMPORT_QML_PLUGIN(Telk_MirazonPlugin)

namespace {

using namespace catalogbench;

struct Page {
    QQmlEngine engine;
    std::unique_ptr<QObject> night;
    QQuickRenderControl control;
    QQuickWindow window {&control};
    std::unique_ptr<QQuickItem> page;
    QQuickItem* list = nullptr;
    QObject* field = nullptr;

    // `qml`: the page; `property`: where it takes `list`.
    Page(const char* qml, const char* property, QObject* list)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // By day.
        QQmlComponent nightManager(&engine);
        nightManager.setData("import QtQml\nQtObject { property bool isNight: false }\n", QUrl());
        night.reset(nightManager.create());
        engine.rootContext()->setContextProperty(QStringLiteral("inj_nightManager"), night.get());
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Page.qml")));
        page.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!page) {
            qWarning("%s", qPrintable(component.errorString()));
            return;
        }
        page->setParentItem(window.contentItem());
        window.resize(428, 800);
        page->setProperty(property, QVariant::fromValue(list));
        this->list = page->findChild<QQuickItem*>(QStringLiteral("listView"));
        field = page->findChild<QObject*>(QStringLiteral("searchField"));
        settle();
    }

    // What the event loop and the next frame's polish would do.
    void settle()
    {
        QCoreApplication::processEvents();
        control.polishItems();
    }

    // Types `text` over the field's; keeps the slowest key's time (ms of
    // this thread's CPU time: a busy machine's other work is not the key's).
    void type(const std::string& text)
    {
        const double start = threadCpuMs();
        field->setProperty("text", QString::fromStdString(text));
        settle();
        slowestMs = std::max(slowestMs, threadCpuMs() - start);
    }
    static double threadCpuMs()
    {
        timespec t {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    double slowestMs = 0;

    // The keys typed once, untimed: the rows a search makes the first time
    // are the page's opening, not a key's.
    void warmUp(const std::vector<std::string>& keys)
    {
        for (const std::string& key : keys)
            type(key);
        slowestMs = 0;
    }
};

void BM_PageSearchKeystroke(benchmark::State& state)
{
    Catalogues& c = catalogues();
    const int kind = static_cast<int>(state.range(0));
    auto view = c.view(c.raw(kind, false));
    view->setDisplayed(true);
    Page page("import QtQuick\nimport \"qrc:/CommonUI\"\nCatalogAstroListPage { width: 428; height: 800 }\n",
              "catalogList", view.get());
    if (!page.list || !page.field) {
        state.SkipWithError("the page did not load");
        return;
    }
    const size_t rows = view->list().size();
    const std::vector<std::string> keys = typing(kind);
    page.warmUp(keys);
    size_t i = 0;
    for (auto _ : state) {
        page.type(keys[i++ % keys.size()]);
        benchmark::DoNotOptimize(page.list->property("count"));
    }
    const double slowest = page.slowestMs;
    page.type("");
    if (page.list->property("count").toInt() != static_cast<int>(rows))
        state.SkipWithError("the page does not show the whole list again");
    state.SetLabel(kKindNames[kind]);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["slowest_key_ms"] = slowest;
}
BENCHMARK(BM_PageSearchKeystroke)->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);

// The 1-star alignment's first-star list (named stars, the Sun, Moon and
// planets), as its page binds it.
void BM_AlignListPageSearchKeystroke(benchmark::State& state)
{
    alignbench::PickLists& p = alignbench::pickLists();
    p.calc->calculate0(AlignmentType_::Star1);
    p.calc->setDisplayed(0, true);
    Page page("import QtQuick\nimport \"qrc:/CommonUI\"\nBaseAstroListPage {\n"
              "    width: 428; height: 800\n"
              "    property var calculator\n"
              "    listModel: !calculator ? [] : calculator.rows0 ? calculator.rows0 : calculator.list0\n"
              "    onSearchTextChanged: calculator.setSearchText(0, searchText)\n"
              "}\n",
              "calculator", p.calc.get());
    if (!page.list || !page.field) {
        state.SkipWithError("the page did not load");
        return;
    }
    const size_t rows = p.calc->list0().size();
    const std::vector<std::string> keys = {"a", "al", "alt", "alta", "altai", "altair",
                                           "altai", "alta", "alt", "al", "a", ""};
    page.warmUp(keys);
    size_t i = 0;
    for (auto _ : state) {
        page.type(keys[i++ % keys.size()]);
        benchmark::DoNotOptimize(page.list->property("count"));
    }
    const double slowest = page.slowestMs;
    page.type("");
    p.calc->setDisplayed(0, false);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["slowest_key_ms"] = slowest;
}
BENCHMARK(BM_AlignListPageSearchKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
