#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for
# a few seconds, starting from its seed corpus in fuzz/corpus/<name>/.
#
#   scripts/fuzz.sh [name...]     all targets, or the named ones
#
# FUZZ_SECONDS  run time per target (default 5)
# FUZZ_JOBS     targets run at once (default 2)
# MZ_JOBS       build parallelism
#
# New inputs a run finds go to build-fuzz/corpus/<name>/, crashes and their
# inputs to build-fuzz/artifacts/; the seed corpus in the repository is only
# read. Any finding fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

CXX_CLANG="${FUZZ_CXX:-$(command -v clang++-14 || command -v clang++)}"
args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$CXX_CLANG"
      -DMZ_BUILD_FUZZ=ON -DMZ_BUILD_TESTS=OFF -DMZ_BUILD_BENCH=OFF)
if command -v ccache >/dev/null; then
  args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-fuzz "${args[@]}" >/dev/null
cmake --build build-fuzz --target mz_fuzz -j "${MZ_JOBS:-$(nproc)}"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

seconds="${FUZZ_SECONDS:-5}"
mkdir -p build-fuzz/artifacts build-fuzz/logs
export MZ_LOG_QUIET=1 QT_QPA_PLATFORM=offscreen
# The settings and database targets write a file per input: keep those in
# memory where the machine allows.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# Leaks of objects Qt keeps for the process are not findings.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

run_one() {
  local name="$1"
  local work="build-fuzz/corpus/$name"
  local seeds=()
  mkdir -p "$work"
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  if build-fuzz/bin/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="build-fuzz/artifacts/$name-" "$work" "${seeds[@]}" \
       >"build-fuzz/logs/$name.log" 2>&1; then
    echo "fuzz $name: $(grep -Eo 'Done [0-9]+ runs' "build-fuzz/logs/$name.log" | tail -1)"
  else
    echo "fuzz $name: FAILED, see build-fuzz/logs/$name.log"
    tail -40 "build-fuzz/logs/$name.log"
    return 1
  fi
}

failed=0
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "${FUZZ_JOBS:-2}" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_one "$t" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
