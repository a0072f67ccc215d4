// One command's round trip to a fake motor controller on loopback UDP:
// through the whole converser stack (protocol converser, logging wrapper,
// UDP converser, socket), and as a bare sendto/recvfrom on one socket, to
// the same fake in the same run. The difference is what the stack costs.
// Loopback round trips swing with the machine's load, so the repetitions
// of the two are interleaved: a change in load weighs on both alike.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "core/threads/NullCancellable.h"
#include "link/fakes/FakeController.h"
#include "link/fakes/LinkTestUtil.h"

namespace {

Telk::Test::FakeUdpController& fake()
{
    static auto* f = [] {
        auto* p = new Telk::Test::FakeUdpController;
        p->setRecordFrames(false);
        return p;
    }();
    return *f;
}

}  // namespace

static void BM_RawSocketRoundTrip(benchmark::State& state)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(fake().port());
    timeval tv{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    const char frame[] = ":e1\r";
    char buf[1500];
    for (auto _ : state) {
        ::sendto(fd, frame, sizeof frame - 1, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n <= 0)
            state.SkipWithError("no reply");
        benchmark::DoNotOptimize(buf);
    }
    ::close(fd);
}
BENCHMARK(BM_RawSocketRoundTrip)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();

static void BM_ConverserStackRoundTrip(benchmark::State& state)
{
    auto settings = Telk::Test::makeSettings(1000, 2);
    Telk::Test::LinkStack s = Telk::Test::makeUdpStack(fake(), settings);
    const Telk::TelkCmd cmd(Telk::AXIS1, 'e');
    for (auto _ : state) {
        const Telk::CmdResp<Telk::CBytes> r = s.telk->converse(cmd);
        if (!r.isOk())
            state.SkipWithError("no reply");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ConverserStackRoundTrip)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);  // a later argument may still turn it off
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
