// Go-Tos through the whole application over its real UDP link: the object
// graph composed as at start-up, connected (UDP, fixed address 127.0.0.1,
// mount mode asked and answered) to the simulated motor controller of the
// tests on loopback, which moves its axes in real time. Each mode runs a
// series of Go-Tos to targets spread over the sky, stars of date (tracked
// after the arrival) and fixed places alternately, one after the other
// from wherever the last one ended. For each arrival the mount's position
// is read from the controller at once and compared with the target.
//
// The link loses a fifth of the controller's replies and duplicates some
// others; the controller speaks the letter commands (extended:0) or the
// extended ones (extended:1).
//
// Reported per mode: Go-Tos arrived, refused by the mount (altitude limits,
// the Sun), failed; the worst and the mean final separation in arcseconds;
// the replies the link lost.
// The time is the mean time of one Go-To.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "app/DependencyInjectToQml.h"
#include "app/MountUnderTest.h"
#include "astro/coords/AstroCalc.h"
#include "astro/location/ILocation.h"
#include "common/IsolatedHome.h"
#include "core/math/Angles.h"
#include "core/time/AstroClock.h"
#include "mount/connect/IConnectable.h"
#include "mount/connect/IMountConnection.h"
#include "mount/ui/MountModePopupStub.h"
#include "net/fakes/LoopbackClient.h"

namespace {

using namespace Telk;
using Clock = std::chrono::steady_clock;

constexpr double kDeg = M_PI / 180.0;
constexpr double kArcsec = kDeg / 3600.0;
// The controller's Go-To speed, degrees per second.
constexpr double kGoToDegPerSec = 30;

// Ended in main(), before static destruction, which Qt's own globals do
// not outlive.
std::unique_ptr<QCoreApplication> g_app;

// Runs the event loop until pred holds or boundMs passes.
bool waitFor(const std::function<bool()>& pred, int boundMs = 60000)
{
    const auto end = Clock::now() + std::chrono::milliseconds(boundMs);
    while (!pred()) {
        if (Clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

QObject* contextObject(QQmlApplicationEngine& engine, const char* name)
{
    return engine.rootContext()->contextProperty(name).value<QObject*>();
}

// The i-th target of the series: azimuth by the golden angle, altitude
// between 20 and 74 degrees (the Go-To limit is 75); stars and fixed
// places alternately.
MountTarget targetAt(int i, IAstroCalc& calc)
{
    const double az = std::fmod(i * 137.508, 360.0) * kDeg;
    const double alt = (20.0 + std::fmod(i * 23.7, 54.0)) * kDeg;
    if (i % 2 == 0)
        return MountTarget{"star", calc.calcCoord({{az, alt}, AzAltObsv}, RDJNow), TrackingRate::Sidereal};
    return MountTarget{"place", {{az, alt}, AzAltObsv}, TrackingRate::Sidereal};
}

void goToSeries(benchmark::State& state, MountMode_::E mode)
{
    const int count = static_cast<int>(state.range(0));

    for (auto _ : state) {
        Test::MountUnderTest mountUnderTest(Test::MountKind::Udp, kGoToDegPerSec,
                                            Test::MountUnderTest::lossyLink(state.range(1) != 0));
        KeepAliveList keepAlive;
        PDepContainer holder;
        QQmlApplicationEngine engine;
        StartupOptions options;
        // The servers on free ports: nothing else on this host is reached.
        mountUnderTest.prepare(options, QJsonObject{{"server.mza.port", int(Test::freePort())},
                                                    {"server.mcp.port", int(Test::freePort())},
                                                    {"server.stellarium.port", int(Test::freePort())}});
        dependencyInjectToQml(&engine, keepAlive, holder, options);

        auto* session = qobject_cast<IConnectable*>(contextObject(engine, "inj_iConnectable"));
        auto* question = qobject_cast<MountModePopupStub*>(contextObject(engine, "inj_mountModePopupStub"));
        auto* connection = qobject_cast<IMountConnection*>(contextObject(engine, "inj_mountConnection"));
        QObject* locationObject = contextObject(engine, "inj_location");
        std::shared_ptr<ILocation> location;
        for (const std::shared_ptr<QObject>& o : keepAlive)
            if (o.get() == locationObject)
                location = std::dynamic_pointer_cast<ILocation>(o);
        if (!session || !question || !connection || !location) {
            state.SkipWithError("the composition lacks an object");
            return;
        }
        QObject::connect(question, &MountModePopupStub::shouldShow, question,
                         [question, mode] { question->setResult(int(mode)); });
        session->startNextAction();
        if (!waitFor([&] { return connection->connected() && session->statusText() == "Connected"; })) {
            state.SkipWithError("no connection");
            return;
        }
        const std::shared_ptr<IMount> mount = connection->mountShared();
        // The application's own clock (the tests' fixed moment, running on):
        // targets and arrivals are reckoned at the time the mount goes by.
        AstroCalc calc(location, std::make_shared<AstroClock>(mountUnderTest.clock()));

        int arrived = 0, refused = 0, failed = 0;
        double worst = 0, sum = 0;
        double seconds = 0;
        for (int i = 0; i < count; ++i) {
            const MountTarget target = targetAt(i, calc);
            const auto start = Clock::now();
            const std::shared_ptr<GoToHandle> goTo = mount->startGoTo(target);
            if (!goTo) {
                ++refused;
                continue;
            }
            if (!waitFor([&] { return goTo->ended(); }) || !goTo->result().value().ok()) {
                ++failed;
                continue;
            }
            seconds += std::chrono::duration<double>(Clock::now() - start).count();
            const CmdResp<U_ASTRO_COORD> hd = mount->readHDObsv();
            if (!hd.isOk()) {
                ++failed;
                continue;
            }
            const CoordType kind = target.coord.type;
            const U_ASTRO_COORD at = calc.calcCoord({hd.value(), HDObsv}, kind).coord;
            const double separation = angularSeparation(at, target.coord.coord);
            ++arrived;
            worst = std::max(worst, separation);
            sum += separation;
        }
        state.SetIterationTime(arrived > 0 ? seconds / arrived : 0.0);
        state.counters["arrived"] = arrived;
        state.counters["refused"] = refused;
        state.counters["failed"] = failed;
        state.counters["worstArcsec"] = worst / kArcsec;
        state.counters["meanArcsec"] = arrived > 0 ? sum / arrived / kArcsec : 0.0;
        state.counters["lostReplies"] = mountUnderTest.fake()->lostReplies();

        session->startNextAction();
        waitFor([&] { return !connection->connected(); });
    }
}

void BM_GoTosOverUdp_EQ(benchmark::State& state) { goToSeries(state, MountMode_::EQ); }
void BM_GoTosOverUdp_AZ(benchmark::State& state) { goToSeries(state, MountMode_::AZ); }

// 25 Go-Tos, on the letter commands and on the extended ones.
void series(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"count", "extended"})
        ->Args({25, 0})
        ->Args({25, 1})
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GoTosOverUdp_EQ)->Apply(series);
BENCHMARK(BM_GoTosOverUdp_AZ)->Apply(series);

}  // namespace

int main(int argc, char** argv)
{
    // The user's own settings are never touched.
    isolateHome();
    QStandardPaths::setTestModeEnabled(true);
    g_app = std::make_unique<QCoreApplication>(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_app.reset();
    return 0;
}
