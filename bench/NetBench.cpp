// The text-protocol server over loopback TCP: requests per second
// (items_per_second) and the round-trip time of one request as a client sees
// it (latency_us), from 1 and 8 clients at once. "ServerVersion" is answered
// on the network server thread; so is a position read while the mount has a
// recent reading (the first read of each half second goes to a request
// worker, which asks the controller and hands the answer back).
//
// BM_BackToBack: 100 "ServerVersion" written at once on one connection, as
// a script writes requests without waiting, until all 100 answers are in:
// requests per second; one read is taken 32 requests at most at a time,
// the rest at the connection's next turns.
//
// BM_OneDatagram: what the server thread spends taking one datagram apart
// and dispatching what it holds (the answers' work not run), for datagrams
// of many requests glued together and of a long junk argument; answers is
// how many requests it was taken as, examined the bytes the scan looked at.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <string>

#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/MountWorld.h"
#include "net/MzaTestRig.h"

namespace {

// The emulated mount, connected as the connect session connects it.
struct EmulatedMount {
    Telk::MountTest::MountWorld world;
    std::shared_ptr<Telk::Mount> mount = world.makeEmulatedMount(Telk::MountMode_::EQ);
    std::shared_ptr<Telk::WritableMountConnection> connection = std::make_shared<Telk::WritableMountConnection>();
    EmulatedMount() { connection->setMount(mount); }
};

std::unique_ptr<EmulatedMount> g_mount;
std::unique_ptr<Telk::Test::MzaRig> g_rig;

void roundTrips(benchmark::State& state, const std::string& request, const std::string& expected)
{
    Telk::Test::TcpClient client(g_rig->port);
    if (!client.connected()) {
        state.SkipWithError("cannot connect");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        client.send(request);
        const std::string reply = client.receiveOnce();
        if (reply.compare(0, expected.size(), expected) != 0) {
            state.SkipWithError(("unexpected reply: " + reply).c_str());
            break;
        }
    }
    const double elapsedUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.SetItemsProcessed(state.iterations());
    // One client's wait for its reply, averaged over the clients.
    state.counters["latency_us"] = benchmark::Counter(
        state.iterations() ? elapsedUs / double(state.iterations()) : 0.0, benchmark::Counter::kAvgThreads);
}

void BM_ServerVersion(benchmark::State& state) { roundTrips(state, "ServerVersion", "Ok,ServerVersion,2,4,18"); }
BENCHMARK(BM_ServerVersion)->Threads(1)->Threads(8)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RightAscensionDeclinationGet(benchmark::State& state)
{
    roundTrips(state, "RightAscensionDeclinationGet", "Ok,RightAscensionDeclinationGet,");
}
BENCHMARK(BM_RightAscensionDeclinationGet)->Threads(1)->Threads(8)->UseRealTime()->Unit(benchmark::kMicrosecond);

std::string repeated(const std::string& request, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += request;
    return out;
}

void BM_BackToBack(benchmark::State& state)
{
    constexpr std::size_t kRequests = 100;
    const std::string written = repeated("ServerVersion", kRequests);
    const std::size_t answersBytes = kRequests * std::string("Ok,ServerVersion,2,4,18").size();
    Telk::Test::TcpClient client(g_rig->port);
    if (!client.connected()) {
        state.SkipWithError("cannot connect");
        return;
    }
    for (auto _ : state) {
        client.send(written);
        std::size_t got = 0;
        while (got < answersBytes) {
            const std::string piece = client.receiveOnce();
            if (piece.empty()) {
                state.SkipWithError("an answer did not come");
                return;
            }
            got += piece.size();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(kRequests));
}
BENCHMARK(BM_BackToBack)->UseRealTime()->Unit(benchmark::kMicrosecond);

void oneDatagram(benchmark::State& state, const std::string& datagram)
{
    const Telk::CBytes bytes(datagram);
    std::size_t answers = 0;
    for (auto _ : state) {
        const Telk::INetServer::Answer answer = g_rig->server->handleUdp(bytes);
        answers = 1 + answer.more.size();
        benchmark::DoNotOptimize(answers);
    }
    state.counters["answers"] = static_cast<double>(answers);
    state.counters["examined"] = static_cast<double>(
        g_rig->server->requestsBackToBack(datagram.data(), datagram.size()).bytesExamined);
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(datagram.size()));
}

BENCHMARK_CAPTURE(oneDatagram, 32_ServerVersion, repeated("ServerVersion", 32))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneDatagram, 5000_ServerVersion, repeated("ServerVersion", 5000))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneDatagram, 7000_AbortSlew, repeated("AbortSlew", 7000))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneDatagram, junk_argument_32000, "TargetDeclinationSet," + std::string(32000, 'T'))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneDatagram, junk_argument_65000, "TargetDeclinationSet," + std::string(65000, 'T'))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_mount = std::make_unique<EmulatedMount>();
    if (!g_mount->mount)
        return 1;
    Telk::Test::MzaRigOptions options;
    options.mountConnection = g_mount->connection;
    g_rig = std::make_unique<Telk::Test::MzaRig>(options);
    g_rig->settle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_rig.reset();
    g_mount->connection->setMount(nullptr);
    g_mount.reset();
    return 0;
}
