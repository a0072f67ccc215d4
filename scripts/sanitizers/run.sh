#!/usr/bin/env bash
# Builds the tests with a sanitizer and runs them:
#   bash scripts/sanitizers/run.sh address [ctest options]  # AddressSanitizer + UBSan, into build-asan/
#   bash scripts/sanitizers/run.sh thread                   # ThreadSanitizer, into build-tsan/
#
# address builds everything the build defines but the benchmarks, and runs
# every test CTest lists there, so a test program added to the build is run
# without a change here: each GoogleTest case in a process of its own, as
# the suite runs them; the Qt Quick tests (qml_tests, every tst_*.qml); the
# catalogue generator's test, which runs Python alone and so is checked by
# nothing here. The start-up tests run the whole application, so the program
# itself is checked too. A memory error, a leak or undefined behaviour fails
# its test, with the report in the test's output. Options after `address` go
# to ctest (`-R qml_tests`: the Qt Quick tests alone). MZ_JOBS sets the
# build's parallel jobs (all cores unless given), MZ_TEST_JOBS the tests run
# at once (4). Here, on an 8-core machine others were using too, with three
# build jobs: the first build took 72 minutes (ccache cold; after an edit it
# rebuilds in a minute or two) and the 1,089 tests nine, the longest the
# window soak (3.5 minutes) and the Qt Quick tests (under 3).
#
# thread runs the start-up and shutdown tests and the tests of the parts
# that several threads reach at once: the link's device and conversers, the
# pointing model and its
# corrections, the mount and its tasks, the procedures, the network
# servers and the Wi-Fi page's worker (a write that moves the link lets go
# of the mount from there).
set -euo pipefail
cd "$(dirname "$0")/../.."
kind="${1:-address}"
shift || true
args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DMZ_BUILD_BENCH=OFF)
case "$kind" in
  address)
    dir=build-asan
    flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
    # The instrumented debug build runs the tests two to four times slower.
    args+=(-DMZ_TEST_TIMEOUT_FACTOR=3)
    ;;
  thread)
    dir=build-tsan
    flags="-fsanitize=thread"
    tests=(app_run_tests app_tests procedures_tests link_tests pointing_tests mount_tests net_tests wifi_tests)
    ;;
  *) echo "usage: $0 address [ctest options] | thread" >&2; exit 2 ;;
esac
args+=("-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags")
command -v ccache >/dev/null && args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" "${args[@]}" >/dev/null
if [ "$kind" = address ]; then
  cmake --build "$dir" -j "${MZ_JOBS:-$(nproc)}"
else
  cmake --build "$dir" -j "${MZ_JOBS:-$(nproc)}" --target "${tests[@]}"
fi
export QT_QPA_PLATFORM=offscreen MZ_LOG_QUIET=1
here="$PWD/scripts/sanitizers"
# Qt and the desktop libraries are not built for the thread sanitizer: what
# they do inside is not reported (ignore_noninstrumented_modules), and the
# order their invisible locks give a hand-over through Qt's event queue is
# marked in our code where the hand-over is made; tsan.supp names only
# functions of those libraries. The start-up tests run the application in forked
# children, which start threads of their own: die_after_fork=0 lets them.
export TSAN_OPTIONS="suppressions=$here/tsan.supp report_signal_unsafe=0 ignore_noninstrumented_modules=1 die_after_fork=0 second_deadlock_stack=1"
# Undefined behaviour ends its test as a memory error does (left alone, the
# sanitizer only prints it and carries on).
export UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1"
# Leaks of Qt's own, each named and explained in lsan.supp.
export LSAN_OPTIONS="suppressions=$here/lsan.supp print_suppressions=0"

if [ "$kind" = address ]; then
  cd "$dir"
  exec ctest -j "${MZ_TEST_JOBS:-4}" --output-on-failure "$@"
fi
failed=()
for t in "${tests[@]}"; do
  echo "== $t"
  "$dir/bin/$t" || failed+=("$t")
done
if ((${#failed[@]})); then
  echo "failed under $kind sanitizer: ${failed[*]}" >&2
  exit 1
fi
