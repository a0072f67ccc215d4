// Search as you type on a catalogue's list page, as the user meets it: one
// key press in the page's search field over the real list view on the
// shipped database (and a file of 1,000 comets), until the page shows the
// new rows: the view filtered, the page's bindings and model updated and
// the visible rows made and laid out. Drawing is left out (the render
// thread's), so is the first opening of the page. The window is polished
// through a render control and never shown.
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
#include <memory>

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

    explicit Page(QObject* catalogList)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // By day.
        QQmlComponent nightManager(&engine);
        nightManager.setData("import QtQml\nQtObject { property bool isNight: false }\n", QUrl());
        night.reset(nightManager.create());
        engine.rootContext()->setContextProperty(QStringLiteral("inj_nightManager"), night.get());
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport \"qrc:/CommonUI\"\nCatalogAstroListPage { width: 428; height: 800 }\n",
                              QUrl(QStringLiteral("qrc:/bench/Page.qml")));
        page.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!page) {
            qWarning("%s", qPrintable(component.errorString()));
            return;
        }
        page->setParentItem(window.contentItem());
        window.resize(428, 800);
        page->setProperty("catalogList", QVariant::fromValue(catalogList));
        list = page->findChild<QQuickItem*>(QStringLiteral("listView"));
        field = page->findChild<QObject*>(QStringLiteral("searchField"));
        settle();
    }

    // What the event loop and the next frame's polish would do.
    void settle()
    {
        QCoreApplication::processEvents();
        control.polishItems();
    }

    void type(const std::string& text)
    {
        field->setProperty("text", QString::fromStdString(text));
        settle();
    }
};

void BM_PageSearchKeystroke(benchmark::State& state)
{
    Catalogues& c = catalogues();
    const int kind = static_cast<int>(state.range(0));
    auto view = c.view(c.raw(kind, false));
    view->setDisplayed(true);
    Page page(view.get());
    if (!page.list || !page.field) {
        state.SkipWithError("the page did not load");
        return;
    }
    const size_t rows = view->list().size();
    const std::vector<std::string> keys = typing(kind);
    size_t i = 0;
    for (auto _ : state) {
        page.type(keys[i++ % keys.size()]);
        benchmark::DoNotOptimize(page.list->property("count"));
    }
    page.type("");
    if (page.list->property("count").toInt() != static_cast<int>(rows))
        state.SkipWithError("the page does not show the whole list again");
    state.SetLabel(kKindNames[kind]);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PageSearchKeystroke)->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);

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
