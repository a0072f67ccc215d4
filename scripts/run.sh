#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application on the
# emulated mount.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/bin/mirazon --emulator "$@"
