#!/usr/bin/env bash
# Drives the application's telescope protocol servers with clients written
# from the two protocols' message layouts: one-letter (reads the position,
# slews, aborts) and planetarium (reads positions, Go-To, a Go-To replaced by
# the next). The application runs in a private network namespace
# that has nothing but loopback, on the emulated mount or, with --udp,
# connected over its real UDP link (fixed address 127.0.0.1, the mounts' port
# 11880) to the simulated motor controller build/bin/fake_motor_controller
# running in the same namespace.
#
#   bash scripts/check-protocol-clients.sh [--udp]
#
# Not part of ctest: the emulated mount slews in real time, so a run takes
# about three minutes. Build first (bash scripts/build.sh).
#
# Exit status: 0 all checks passed, 1 a check failed, 77 cannot run here.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
APP=$ROOT/build/bin/mirazon
CONTROLLER=$ROOT/build/bin/fake_motor_controller
CLIENTS=$ROOT/scripts/protocol_clients.py

MOUNT=emulated
for arg in "$@"; do
  case $arg in
    --udp) MOUNT=udp ;;
    *) echo "usage: $0 [--udp]"; exit 1 ;;
  esac
done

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
  exec "${UNSHARE[@]}" env MZ_IN_PRIVATE_NET=1 bash "$0" "$@"
fi

# --- inside the private namespace ------------------------------------------
ip link set lo up
# The application broadcasts and probes for mounts: nothing but loopback may
# be reachable from here.
if ip -o link show | grep -v ': lo:' | grep -q .; then
  echo "FAIL: the namespace has interfaces other than loopback"; exit 1
fi

WORK=$(mktemp -d)
APP_PID=""
CONTROLLER_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill -TERM "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null
  [ -n "$CONTROLLER_PID" ] && kill -TERM "$CONTROLLER_PID" 2>/dev/null && wait "$CONTROLLER_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

FAILED=0
check() {  # check <description> <command...>
  local what=$1; shift
  if "$@"; then echo "  ok   $what"; else echo "  FAIL $what"; FAILED=1; fi
}
wait_port() {
  for _ in $(seq 1 150); do
    (echo >"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}

# A fresh user: connect to the mount at start, in equatorial mode.
# shellcheck source=prepare-mount.sh
. "$ROOT/scripts/prepare-mount.sh"
prepare_mount "$MOUNT"
WHAT=$MOUNT_TEXT
"$APP" "${APP_ARGS[@]}" >"$WORK/app.log" 2>&1 &
APP_PID=$!
if ! wait_port 11882 || ! wait_port 10001; then
  echo "FAIL: the servers did not start listening"; tail -20 "$WORK/app.log"; exit 1
fi
echo "application $WHAT; servers listening on 127.0.0.1:11882 and :10001"

# Clients of this protocol give up on a mount that does not report itself
# aligned: align on one star first, as its users would.
echo "== one-star alignment over the one-letter protocol"
python3 "$CLIENTS" align || exit 1
# Where it was aligned (on the meridian, 50 degrees up): every target below
# lies within a few hours and a few tens of degrees of it, above the horizon.
read -r A_RA A_DEC < <(python3 "$CLIENTS" position)
offset() {  # offset <hours> <degrees>: RA and Dec that far from the alignment
  awk -v r="$A_RA" -v d="$A_DEC" -v dr="$1" -v dd="$2" 'BEGIN {
    r = (r + dr) % 24; if (r < 0) r += 24; printf "%.5f %.4f\n", r, d + dd }'
}

echo "== a client of the one-letter protocol"
read -r TRA TDEC < <(offset 1 10)
read -r ARA ADEC < <(offset -1.5 -12)
echo "  slew to RA $TRA h, Dec $TDEC; then to RA $ARA h, Dec $ADEC, aborted after 3 s"
check "position, Go-To to the end, Go-To aborted" python3 "$CLIENTS" one-letter "$TRA" "$TDEC" "$ARA" "$ADEC"

echo "== a client of the planetarium protocol"
check "positions, Go-To and a replaced Go-To" python3 "$CLIENTS" planetarium "$A_RA" "$A_DEC"

if [ "$FAILED" -ne 0 ]; then
  echo "FAILED"; tail -20 "$WORK/app.log"; exit 1
fi
echo "all checks passed"
