#pragma once
// The one moment the catalogue and alignment-star benchmarks are run at.

namespace benchtime {

// 2025 March 20, 21:00 UTC.
constexpr long long kUnixMs = 1742504400000LL;

}  // namespace benchtime
