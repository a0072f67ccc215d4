#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application on the
# emulated mount.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -x build/bin/mirazon ]; then
  exec build/bin/mirazon --emulator "$@"
else
  echo "Built. The application window arrives with the entry point; nothing to start yet."
fi
