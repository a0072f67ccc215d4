// The coordinate chain from a catalogue position (J2000) to the observed hour
// angle and declination the mount is driven to, through the calculator as
// the application calls it: one object, and a catalogue of 10,000. The way
// back (a mount position read as a J2000 position) for comparison.
//
// The process starts as the application does: a GUI application whose QML
// window has drawn its first frame. Each benchmark then starts as the
// application's threads run after drawing (a frame, a painted item): just
// after Qt's raster fill. The bare chain loop runs here as well as in
// bench_coord_chain_plain (no Qt GUI), so the two figures compare.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "CoordChainLoop.h"
#include "astro/coords/AstroCalc.h"
#include "astro/location/Location2.h"
#include "core/time/AstroClock.h"
#include "core/time/CRealClock.h"

namespace {

std::shared_ptr<Telk::AstroCalc> makeCalc()
{
    auto location = std::make_shared<Telk::Location2>(nullptr);
    location->setLocation(coordchain::site());
    auto clock = std::make_shared<Telk::AstroClock>(std::make_shared<Telk::CRealClock>());
    return std::make_shared<Telk::AstroCalc>(location, clock);
}

using coordchain::catalogue;
using coordchain::perObject;
using coordchain::startAsAfterDrawing;

// What a painted item or a software-drawn frame does to its thread.
void fillAnImage()
{
    static QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
}

}  // namespace

static void BM_J2000ToObservedHaDec_OneObject(benchmark::State& state)
{
    const auto calc = makeCalc();
    const Telk::U_ASTRO_COORD vega {4.8735709, 0.6769031};
    startAsAfterDrawing();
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
    startAsAfterDrawing();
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
    startAsAfterDrawing();
    for (auto _ : state) {
        Telk::AstroCoord c = calc->calcCoord(observed, Telk::RDJ2000);
        benchmark::DoNotOptimize(c);
    }
    perObject(state, 1);
}
BENCHMARK(BM_ObservedHaDecToJ2000_OneObject);

BENCHMARK(coordchain::BM_Chain_10000Objects)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv)
{
    // Without a display unless one is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
Window {
    width: 480; height: 320; visible: true
    Rectangle { anchors.fill: parent; anchors.margins: 8; radius: 6; color: "#203040" }
    Text { anchors.centerIn: parent; text: "Mirazon"; color: "white" }
})");
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)))
        window->grabWindow();  // draws a frame
    coordchain::afterDrawing = &fillAnImage;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
