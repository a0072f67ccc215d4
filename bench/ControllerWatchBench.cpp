// What the restart guard costs a stream of motion commands: one speed
// update on the extended command set (the axis object's slew, as tracking
// sends it) through the link as the mount uses it, to the simulated
// controller on loopback UDP. guarded:0 is the link with the controller
// watch not started (nothing checked); guarded:1 with it started, where the
// controller's axis status is read before every motion command, so that a
// controller that restarted is never driven from its zero. Loopback round
// trips swing with the machine's load, so the two are interleaved.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/threads/NullCancellable.h"
#include "core/threads/TCCancellable.h"
#include "core/time/CRealClock.h"
#include "link/device/CmdXUtil.h"
#include "link/device/MountAxisTimeContainer.h"
#include "link/device/TelkMountAxis.h"
#include "link/fakes/FakeController.h"
#include "link/fakes/FakePerMountDataBasic.h"
#include "link/fakes/LinkTestUtil.h"
#include "mount/connect/ControllerWatch.h"
#include "mount/connect/WatchedTelkConverser.h"
#include "mount/fakes/SimulatedController.h"

namespace {

using namespace Telk;

constexpr double kSiderealRps = 7.292115845221407e-5;

void BM_SpeedUpdate(benchmark::State& state)
{
    const bool guarded = state.range(0) != 0;
    Test::FakeUdpController fake;
    fake.setRecordFrames(false);
    MountTest::SimulatedController::Features features;
    features.extendedCommands = true;
    MountTest::SimulatedController simulated(fake, features);
    for (int axis : {0, 1})
        simulated.setInitialized(axis, true);

    Test::LinkStack s = Test::makeUdpStack(fake, Test::makeSettings(1000, 2));
    auto watch = std::make_shared<ControllerWatch>(s.device);
    auto link = std::make_shared<WatchedTelkConverser>(s.telk, watch);
    auto cmdX = std::make_shared<CmdXUtil>(link, s.device);
    auto axis = std::make_shared<TelkMountAxis>(link, s.device, cmdX, std::make_shared<TCCancellable>(std::make_shared<NullCancellable>()),
                                                std::make_shared<CRealClock>(), std::make_shared<MountAxisTimeContainer>(),
                                                [] { return 0.8; }, std::make_shared<FakePerMountDataBasic>(1.0));
    if (!s.device->initRead(false, MountMode_::EQ).ok() || !cmdX->initRead().ok() || !axis->initRead(false).ok()) {
        state.SkipWithError("the controller did not answer the set-up");
        return;
    }
    axis->beforeMotion.append([watch] { watch->beforeMotion(); });
    if (guarded)
        watch->start();

    int i = 0;
    for (auto _ : state) {
        // Rates a tracker sends, a little different each time.
        const CmdRet r = axis->axisSlew(AXIS1, kSiderealRps * (1.0 + 1e-4 * (++i % 7)));
        if (!r.ok())
            state.SkipWithError("a speed update failed");
    }
    watch->stop();
}

}  // namespace

BENCHMARK(BM_SpeedUpdate)->ArgName("guarded")->Arg(0)->Arg(1)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
