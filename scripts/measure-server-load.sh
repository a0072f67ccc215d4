#!/usr/bin/env bash
# Measures what one client can do to the application through its protocol
# servers (scripts/server_load.py): resident memory before and after one
# client floods each port, a client that never reads its answers, datagrams
# to the text port, the time 200 clients take to connect, a trail-point
# upload sent slowly and one declared far too large, and a new client after
# idle ones filled each server. The application runs in a private network
# namespace that has nothing but loopback, on the emulated mount or, with
# --udp, connected over its real UDP link to the simulated motor controller
# build/bin/fake_motor_controller (127.0.0.1:11880) in the same namespace;
# there it also measures what the clients see while the controller pauses
# for 3 s, what a client polling the position through a 7.5 s pause gets,
# what eight uploads completed during a 6 s pause hold, and what clients
# see while it is silent until the application finds it lost. It also
# counts the answers one datagram of thousands of glued requests brings
# back, times another client's stop during a flood of junk datagrams, and
# counts the answers to requests written back to back on one connection
# (40 SlewingGet and a stop while an axis runs; 100 TargetDeclinationSet; a
# motion, 50, 450, 900 or 5,000 polls and a stop during a pause, and whether
# the motion reached the controller; a request and a trail-point upload;
# during a pause, another client's motion and 450 polls with a motion cut
# where its rate begins, and the rate the axis turns at after it; a motion,
# 450 polls, an upload and a stop, and whether the axes moved),
# and, with --extended, what a hand slew sent right behind a trail's upload
# during a Go-To, and a guide pulse while such a trail waits behind a Go-To
# that a controller pause holds, do to the trail and to tracking.
#
#   bash scripts/measure-server-load.sh [--udp [--extended]] [MB] [CLIENTS] [APP] [WHAT]
#
# --extended gives the simulated controller the extended command set (the
# firmware that follows trails); only then do trail-stop, trail-hand-slew
# and trail-pulse run.
# MB (default 200) is what the flooding client sends to each port, CLIENTS
# (default 200) the connections opened at once, APP the executable
# (default build/bin/mirazon), WHAT a choice of flood,no-read,udp,accept,
# slow-upload,large-upload,idle and, with --udp, pause,pause-order,pause-poll,
# pause-uploads,pause-stop,parked-stop,parked-goto-stop,trail-stop,trail-hand-slew,trail-pulse,glued-stop,
# goto-hand-slew,pulse-twice,glued-datagrams,pipelined,silence (default all).
# MZ_KEEP_APP_LOG=FILE keeps the application's log in FILE. Not part of
# ctest. Exit status 77: cannot run here.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
MOUNT=emulated
ARGS=()
for arg in "$@"; do
  case $arg in
    --udp) MOUNT=udp ;;
    --extended) export MZ_CONTROLLER_ARGS=--extended ;;
    *) ARGS+=("$arg") ;;
  esac
done
MBYTES=${ARGS[0]:-200}
CLIENTS=${ARGS[1]:-200}
APP=${ARGS[2]:-$ROOT/build/bin/mirazon}
CONTROLLER=$ROOT/build/bin/fake_motor_controller
DEFAULT_WHAT=flood,no-read,udp,accept,slow-upload,large-upload,idle
[ "$MOUNT" = udp ] && DEFAULT_WHAT=$DEFAULT_WHAT,pause,pause-order,pause-poll,pause-uploads,pause-stop,parked-stop
[ "$MOUNT" = udp ] && DEFAULT_WHAT=$DEFAULT_WHAT,parked-goto-stop
[ "$MOUNT" = udp ] && [ -n "${MZ_CONTROLLER_ARGS:-}" ] && DEFAULT_WHAT=$DEFAULT_WHAT,trail-stop,trail-hand-slew,trail-pulse
[ "$MOUNT" = udp ] && DEFAULT_WHAT=$DEFAULT_WHAT,glued-stop,goto-hand-slew,pulse-twice
[ "$MOUNT" = udp ] && DEFAULT_WHAT=$DEFAULT_WHAT,glued-datagrams,pipelined
[ "$MOUNT" = udp ] && DEFAULT_WHAT=$DEFAULT_WHAT,silence
WHAT=${ARGS[3]:-$DEFAULT_WHAT}

if [ -z "${MZ_IN_PRIVATE_NET:-}" ]; then
  [ -x "$APP" ] || { echo "FAIL: $APP not built (bash scripts/build.sh)"; exit 1; }
  if [ "$MOUNT" = udp ] && [ ! -x "$CONTROLLER" ]; then
    echo "FAIL: $CONTROLLER not built (bash scripts/build.sh)"; exit 1
  fi
  for tool in unshare ip python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool not available"; exit 77; }
  done
  UNSHARE=(unshare -n)
  [ "$(id -u)" -ne 0 ] && UNSHARE=(unshare -r -n)
  "${UNSHARE[@]}" true 2>/dev/null || { echo "SKIP: cannot create a network namespace"; exit 77; }
  FLAGS=()
  [ "$MOUNT" = udp ] && FLAGS=(--udp)
  exec "${UNSHARE[@]}" env MZ_IN_PRIVATE_NET=1 MZ_CONTROLLER_ARGS="${MZ_CONTROLLER_ARGS:-}" \
    bash "$0" "${FLAGS[@]}" "$MBYTES" "$CLIENTS" "$APP" "$WHAT"
fi

# --- inside the private namespace ------------------------------------------
ip link set lo up
if ip -o link show | grep -v ': lo:' | grep -q .; then
  echo "FAIL: the namespace has interfaces other than loopback"; exit 1
fi

WORK=$(mktemp -d)
APP_PID=""
CONTROLLER_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill -TERM "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null
  [ -n "$CONTROLLER_PID" ] && kill -TERM "$CONTROLLER_PID" 2>/dev/null && wait "$CONTROLLER_PID" 2>/dev/null
  [ -n "${MZ_KEEP_APP_LOG:-}" ] && cp "$WORK/app.log" "$MZ_KEEP_APP_LOG"
  rm -rf "$WORK"
}
trap cleanup EXIT
wait_port() {
  for _ in $(seq 1 150); do
    (echo >"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}

# A fresh user who connects to the mount at start.
# shellcheck source=prepare-mount.sh
. "$ROOT/scripts/prepare-mount.sh"
prepare_mount "$MOUNT"
"$APP" "${APP_ARGS[@]}" >"$WORK/app.log" 2>&1 &
APP_PID=$!
for port in 11881 11882 10001; do
  wait_port "$port" || { echo "FAIL: port $port does not listen"; tail -20 "$WORK/app.log"; exit 1; }
done
sleep 2  # let start-up settle before the first memory reading
echo "application (pid $APP_PID) $MOUNT_TEXT; $MBYTES MB per flood, $CLIENTS clients"
MZ_CONTROLLER_LOG=$WORK/controller.log \
  python3 "$ROOT/scripts/server_load.py" "$APP_PID" "$MBYTES" "$CLIENTS" "$WHAT" "${CONTROLLER_PID:-0}"
echo "the application's log about clients, uploads and the controller:"
grep -iE 'client|dropp|refus|upload|trail|controller|does not answer' "$WORK/app.log" | sort | uniq -c | sort -rn \
  | head -24 || true
