// Hot paths of the core: one motor-controller frame encoded and its reply
// decoded, and a settings save of 200 keys.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "common/TempDirFileUtil.h"
#include "core/settings/QtKVStore.h"
#include "link/protocol/TelkCmd.h"
#include "link/protocol/TelkCmdCoder.h"

static void BM_FrameEncodeDecode(benchmark::State& state)
{
    const Telk::CBytes reply("=563412\r");
    int v = 0x123456;
    for (auto _ : state) {
        // The command and its encoded value are built inside the loop, so each timed pass includes
        // constructing the command, not just encoding it.
        const Telk::TelkCmd cmd(Telk::AXIS1, 'H', Telk::TelkCmdCoder::encodeInt(v));
        Telk::CBytes frame = cmd.encode();
        // DoNotOptimize keeps the compiler from dropping the unused frame and decoded value, which
        // would leave nothing to time.
        benchmark::DoNotOptimize(frame);
        const Telk::Nullable<int> d = Telk::TelkCmdCoder::decodeInt(reply);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_FrameEncodeDecode);

static void BM_SettingsSave200Keys(benchmark::State& state)
{
    auto fu = std::make_shared<TempDirFileUtil>();
    Telk::QtKVStore store("Settings.txt", fu);
    QJsonObject root;
    for (int i = 0; i < 200; ++i)
        root.insert(QString("bench.key%1").arg(i), i * 0.5);
    // The 200 keys are set once before the loop, so each pass times only the save of the same
    // unchanged root to file.
    store.setRootObject(root);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.saveToFile());
}
BENCHMARK(BM_SettingsSave200Keys)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The application object lives for the whole run, so every benchmark's Qt objects are created
    // with an application instance present.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
