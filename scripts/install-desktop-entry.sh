#!/usr/bin/env bash
# Registers the built application with the desktop for this user: its
# desktop entry goes to ~/.local/share/applications and claims the
# application's URL scheme, so that opening such a URL (a browser link,
# `xdg-open com-quorvantis-mirazon:/connect`) reaches the running window,
# or starts the application with it. Build first (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
entry=build/share/applications/mirazon.desktop
if [ ! -f "$entry" ]; then
  echo "No $entry: build first (bash scripts/build.sh)." >&2
  exit 1
fi
apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$apps"
cp "$entry" "$apps/mirazon.desktop"
if command -v update-desktop-database >/dev/null; then
  update-desktop-database "$apps" || true
fi
if command -v xdg-mime >/dev/null; then
  xdg-mime default mirazon.desktop x-scheme-handler/com-quorvantis-mirazon
else
  echo "xdg-mime is missing (Debian package xdg-utils): the scheme is not registered." >&2
fi
echo "Installed $apps/mirazon.desktop"
