#!/usr/bin/env bash
# Builds the start-up and shutdown tests with a sanitizer and runs them:
#   bash scripts/sanitizers/run.sh address   # AddressSanitizer + UBSan, into build-asan/
#   bash scripts/sanitizers/run.sh thread    # ThreadSanitizer, into build-tsan/
# The whole program runs in them (first start, end with no thread left,
# URLs handed to a running copy), so the program itself is checked too.
set -euo pipefail
cd "$(dirname "$0")/../.."
kind="${1:-address}"
case "$kind" in
  address) dir=build-asan; flags="-fsanitize=address,undefined -fno-omit-frame-pointer" ;;
  thread) dir=build-tsan; flags="-fsanitize=thread" ;;
  *) echo "usage: $0 address|thread" >&2; exit 2 ;;
esac
args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DMZ_BUILD_BENCH=OFF "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags")
command -v ccache >/dev/null && args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" "${args[@]}" >/dev/null
cmake --build "$dir" -j "${MZ_JOBS:-$(nproc)}" --target app_run_tests app_tests procedures_tests
export QT_QPA_PLATFORM=offscreen MZ_LOG_QUIET=1
# Qt and the desktop libraries are not built for the thread sanitizer.
export TSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers/tsan.supp report_signal_unsafe=0"
for t in app_run_tests app_tests procedures_tests; do
  "$dir/bin/$t"
done
