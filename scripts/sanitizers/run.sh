#!/usr/bin/env bash
# Builds tests with a sanitizer and runs them:
#   bash scripts/sanitizers/run.sh address   # AddressSanitizer + UBSan, into build-asan/
#   bash scripts/sanitizers/run.sh thread    # ThreadSanitizer, into build-tsan/
# Both run the start-up and shutdown tests: the whole program runs in them
# (first start, end with no thread left, URLs handed to a running copy), so
# the program itself is checked too. The thread sanitizer also runs the
# tests of the parts that several threads reach at once: the link's device
# and conversers, the pointing model and its corrections, the mount and its
# tasks, the procedures and the network servers.
set -euo pipefail
cd "$(dirname "$0")/../.."
kind="${1:-address}"
tests=(app_run_tests app_tests procedures_tests)
case "$kind" in
  address) dir=build-asan; flags="-fsanitize=address,undefined -fno-omit-frame-pointer" ;;
  thread) dir=build-tsan; flags="-fsanitize=thread"; tests+=(link_tests pointing_tests mount_tests net_tests) ;;
  *) echo "usage: $0 address|thread" >&2; exit 2 ;;
esac
args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DMZ_BUILD_BENCH=OFF "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags")
command -v ccache >/dev/null && args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" "${args[@]}" >/dev/null
cmake --build "$dir" -j "${MZ_JOBS:-$(nproc)}" --target "${tests[@]}"
export QT_QPA_PLATFORM=offscreen MZ_LOG_QUIET=1
# Qt and the desktop libraries are not built for the thread sanitizer: what
# they do inside is not reported (ignore_noninstrumented_modules), and the
# few reports their invisible locks cause in our code are suppressed one by
# one in tsan.supp. The start-up tests run the application in forked
# children, which start threads of their own: die_after_fork=0 lets them.
export TSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers/tsan.supp report_signal_unsafe=0 ignore_noninstrumented_modules=1 die_after_fork=0 second_deadlock_stack=1"
# The start-up tests emit from worker threads to objects the QML engine
# watches: what Qt's engine keeps of that past its end is suppressed.
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers/lsan.supp print_suppressions=0"
failed=()
for t in "${tests[@]}"; do
  echo "== $t"
  "$dir/bin/$t" || failed+=("$t")
done
if ((${#failed[@]})); then
  echo "failed under $kind sanitizer: ${failed[*]}" >&2
  exit 1
fi
