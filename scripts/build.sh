#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, ccache when present).
# MZ_JOBS sets the build's parallelism (all cores unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
args=(-G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}")
if command -v ccache >/dev/null; then
  args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# MZ_UNITY_TESTS=ON|OFF: compile each test executable's files in batches
# (fast clean builds, as the CI does); kept in build/ until set again.
if [ -n "${MZ_UNITY_TESTS:-}" ]; then
  args+=(-DMZ_UNITY_TESTS="$MZ_UNITY_TESTS")
fi
cmake -S . -B build "${args[@]}" "$@" >/dev/null
cmake --build build -j "${MZ_JOBS:-$(nproc)}"
