#!/usr/bin/env bash
# Installs what is missing, builds, runs every test, then builds the fuzz
# targets with clang and runs each for a few seconds (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 600
cd ..
bash scripts/fuzz.sh
