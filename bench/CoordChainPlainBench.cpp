// The coordinate chain in a process without Qt GUI: the figure the
// application's kind of process (bench_coord_chain) is compared with.
#include "CoordChainLoop.h"

BENCHMARK(coordchain::BM_Chain_10000Objects)->Unit(benchmark::kMillisecond)->Repetitions(5);

BENCHMARK_MAIN();
