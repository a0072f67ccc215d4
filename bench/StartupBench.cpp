// Start-up: the cold start of the whole application to its first frame
// (offscreen), and the composition of the object graph alone.
//
// Each cold start runs in a child process of its own, as a real start
// does; the time is taken from the fork to the child's first frame. The
// composition runs in this process, under one application object made
// after the cold starts (a process can hold only one).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "app/DependencyInjectToQml.h"
#include "app/RunApplication.h"
#include "common/IsolatedHome.h"

namespace {

using Clock = std::chrono::steady_clock;

// The application object of the in-process benchmarks. Ended in main(),
// before static destruction: Qt SQL's post routine run by the destructor
// needs Qt's own globals, which are gone by then.
std::unique_ptr<QGuiApplication> g_app;

// In the child: the application as the entry point runs it, ending as soon
// as the window has drawn its first frame.
[[noreturn]] void startAndReportFirstFrame(int fd)
{
    const Telk::ComposeFunction compose = [fd](QQmlApplicationEngine* engine, Telk::KeepAliveList& keepAlive,
                                               Telk::PDepContainer& holder, const Telk::StartupOptions& options) {
        Telk::dependencyInjectToQml(engine, keepAlive, holder, options);
        QObject::connect(engine, &QQmlApplicationEngine::objectCreated, engine, [fd](QObject* root, const QUrl&) {
            auto* window = qobject_cast<QQuickWindow*>(root);
            if (!window)
                _exit(2);
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [fd] {
                const char done = 1;
                _exit(write(fd, &done, 1) == 1 ? 0 : 3);
            });
        });
    };
    char name[] = "mirazon";
    char emulator[] = "--emulator";
    // A closed loopback port for the comet file: a benchmark reaches nothing past this machine.
    char cometOption[] = "--comet-source";
    char cometSource[] = "http://127.0.0.1:9/CometEls.txt";
    char* argv[] = {name, emulator, cometOption, cometSource, nullptr};
    int argc = 4;
    Telk::runApplication(argc, argv, QUrl(QStringLiteral("qrc:/main.qml")), compose);
    _exit(4);
}

void BM_ColdStartToFirstFrame(benchmark::State& state)
{
    if (QCoreApplication::instance()) {
        state.SkipWithError("runs only before the in-process benchmarks");
        return;
    }
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const auto start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            startAndReportFirstFrame(fds[1]);
        }
        close(fds[1]);
        char done = 0;
        const bool framed = read(fds[0], &done, 1) == 1;
        const auto end = Clock::now();
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!framed) {
            state.SkipWithError("the application drew no frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Composition(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "mirazon";
    static char* argv[] = {name, nullptr};
    if (!g_app)
        g_app = std::make_unique<QGuiApplication>(argc, argv);
    for (auto _ : state) {
        Telk::KeepAliveList keepAlive;
        Telk::PDepContainer holder;
        QQmlApplicationEngine engine;
        const auto start = Clock::now();
        auto injections = Telk::composeObjectGraph(&engine, holder, Telk::StartupOptions{});
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        Telk::injectToQml(engine.rootContext(), injections, keepAlive);
    }
}
BENCHMARK(BM_Composition)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    // The user's own settings are never touched; no display is needed.
    isolateHome();
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_app.reset();
    return 0;
}
