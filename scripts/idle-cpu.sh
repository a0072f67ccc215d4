#!/usr/bin/env bash
# Idle CPU of the built application, as a laptop left at the telescope sees
# it: the application runs under Xvfb in a private network namespace (only
# loopback), with a fresh home, on the home page, once with no mount and
# once connected to the emulated mount at start-up with nothing moving.
# After a settling time the script reads the process's CPU time from
# /proc/<pid>/stat over a measuring window and prints the share of one
# core, with the busiest threads.
#
#   bash scripts/idle-cpu.sh [seconds, default 60] [settle seconds, default 20]
#
# Needs root (unshare -n), Xvfb and a built build/bin/mirazon.
set -euo pipefail
cd "$(dirname "$0")/.."

window=${1:-60}
settle=${2:-20}
app=$PWD/build/bin/mirazon
[ -x "$app" ] || { echo "build first: bash scripts/build.sh" >&2; exit 1; }

if [ "${MZ_IDLE_INSIDE:-}" != 1 ]; then
  exec unshare -n env MZ_IDLE_INSIDE=1 bash "$0" "$window" "$settle"
fi
ip link set lo up

hz=$(getconf CLK_TCK)
work=$(mktemp -d)
xpid=
apid=
cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null && wait "$apid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Ticks of user and system time of a process or thread (fields 14 and 15).
ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "$1" 2>/dev/null || echo 0; }
switches() { awk '/ctxt_switches/ { n += $2 } END { print n + 0 }' "$1" 2>/dev/null || echo 0; }

measure() {
  local label=$1 connect=$2
  local home=$work/$label display=:$((90 + RANDOM % 100))
  mkdir -p "$home/.local/share/MirazonPro"
  if [ "$connect" = 1 ]; then
    # Connect at launch, and answer the emulated mount's mode question
    # with the equatorial mode without asking. The Sun warning, which
    # scrolls while it shows in daylight, counts as closed a moment ago.
    printf '{\n    "connect_at_start": true,\n    "connect_multi_mountmode": 1,\n    "sunwarning.lastDismissedUnixSec": %d\n}\n' \
      "$(date +%s)" >"$home/.local/share/MirazonPro/Settings.txt"
  fi
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  sleep 1
  (export HOME=$home DISPLAY=$display MZ_LOG_QUIET=1 XDG_RUNTIME_DIR=$home/run
   mkdir -p -m 700 "$XDG_RUNTIME_DIR"
   exec "$app" --emulator --comet-source http://127.0.0.1:9/CometEls.txt) >"$work/$label.log" 2>&1 &
  apid=$!
  sleep "$settle"
  if [ "$connect" = 1 ] && ! grep -q '"connect_at_start": true' "$home/.local/share/MirazonPro/Settings.txt"; then
    echo "$label: the settings were not kept" >&2
  fi
  # Per thread: CPU ticks and context switches (each one a wake-up).
  declare -A before wakes
  local t
  for t in /proc/$apid/task/*; do
    before[$t]=$(ticks "$t/stat")
    wakes[$t]=$(switches "$t/status")
  done
  local start xstart
  start=$(ticks /proc/$apid/stat)
  xstart=$(ticks /proc/$xpid/stat)
  sleep "$window"
  local end xend
  end=$(ticks /proc/$apid/stat)
  xend=$(ticks /proc/$xpid/stat)
  awk -v l="$label" -v d=$((end - start)) -v x=$((xend - xstart)) -v hz="$hz" -v w="$window" \
    'BEGIN { printf "%-9s application %5.2f %% of a core   X server %5.2f %%   (%d s)\n", l, 100 * d / hz / w, 100 * x / hz / w, w }'
  for t in /proc/$apid/task/*; do
    local now was woke
    now=$(ticks "$t/stat")
    was=${before[$t]:-$now}
    woke=$(( $(switches "$t/status") - ${wakes[$t]:-0} ))
    if [ $((now - was)) -gt 0 ] || [ "$woke" -ge "$window" ]; then
      awk -v d=$((now - was)) -v k="$woke" -v hz="$hz" -v w="$window" -v n="$(cat "$t/comm")" \
        'BEGIN { printf "    %6.2f %%  %7.1f wake-ups/s  %s\n", 100 * d / hz / w, k / w, n }'
    fi
  done | sort -rn | head -8
  kill "$apid"; wait "$apid" 2>/dev/null || true; apid=
  kill "$xpid"; wait "$xpid" 2>/dev/null || true; xpid=
}

measure "no-mount" 0
measure "emulated" 1
