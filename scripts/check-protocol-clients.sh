#!/usr/bin/env bash
# Drives the application's telescope protocol servers with real clients:
# indi-bin's telescope driver for the one-letter protocol (connects over TCP,
# reads the position, slews, aborts) and a client of the planetarium
# protocol written from its message layout (reads positions, Go-To, a Go-To
# replaced by the next). The application runs in a private network namespace
# that has nothing but loopback, on the emulated mount or, with --udp,
# connected over its real UDP link (fixed address 127.0.0.1, the mounts' port
# 11880) to the simulated motor controller build/bin/fake_motor_controller
# running in the same namespace.
#
#   bash scripts/check-protocol-clients.sh [--udp]
#
# Not part of ctest: the emulated mount slews in real time, so a run takes
# about three minutes. Build first (bash scripts/build.sh). indi-bin is not
# among scripts/install-deps.sh's packages: `apt-get install indi-bin` to
# include the driver; without it that part is skipped.
#
# MZ_ONE_LETTER_DRIVER names the driver executable when the default choice
# does not fit.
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
INDI_PID=""
CONTROLLER_PID=""
cleanup() {
  [ -n "$INDI_PID" ] && kill "$INDI_PID" 2>/dev/null && wait "$INDI_PID" 2>/dev/null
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
# near <a> <b> <tolerance> [hours]: |a-b| within tolerance (hours wrap at 24)
near() {
  awk -v a="$1" -v b="$2" -v t="$3" -v h="${4:-}" 'BEGIN {
    d = a - b; if (h != "") { d = (d + 12) % 24; if (d < 0) d += 24; d -= 12 }
    if (d < 0) d = -d; exit !(d <= t) }'
}
wait_port() {
  for _ in $(seq 1 150); do
    (echo >"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}

# A fresh user: connect to the mount at start, in equatorial mode.
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/xdg QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME/.local/share/MirazonPro" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
if [ "$MOUNT" = udp ]; then
  # The controller listens where the application looks for mounts; the
  # application goes straight to that address, without a search.
  "$CONTROLLER" 11880 >"$WORK/controller.log" 2>&1 &
  CONTROLLER_PID=$!
  for _ in $(seq 1 50); do grep -q '^port ' "$WORK/controller.log" && break; sleep 0.1; done
  grep -q '^port 11880' "$WORK/controller.log" || { echo "FAIL: the controller did not start"; cat "$WORK/controller.log"; exit 1; }
  echo '{ "connect_at_start": true, "connect_multi_mountmode": 1, "cxn.commtype": 0, "cxn.dosearch": false,
          "cxn.ip": "127.0.0.1" }' >"$HOME/.local/share/MirazonPro/Settings.txt"
  APP_ARGS=()
  WHAT="connected over UDP to the simulated controller on 127.0.0.1:11880"
else
  echo '{ "connect_at_start": true, "connect_multi_mountmode": 1 }' >"$HOME/.local/share/MirazonPro/Settings.txt"
  APP_ARGS=(--emulator)
  WHAT="on the emulated mount"
fi
"$APP" "${APP_ARGS[@]}" >"$WORK/app.log" 2>&1 &
APP_PID=$!
if ! wait_port 11882 || ! wait_port 10001; then
  echo "FAIL: the servers did not start listening"; tail -20 "$WORK/app.log"; exit 1
fi
echo "application $WHAT; servers listening on 127.0.0.1:11882 and :10001"

# The driver below gives up on a mount that does not report itself aligned:
# align on one star first, as a planetarium user would over this protocol.
echo "== one-star alignment over the one-letter protocol"
python3 "$CLIENTS" align || exit 1
# Where it was aligned (on the meridian, 50 degrees up): every target below
# lies within a few hours and a few tens of degrees of it, above the horizon.
read -r A_RA A_DEC < <(python3 "$CLIENTS" position)
offset() {  # offset <hours> <degrees>: RA and Dec that far from the alignment
  awk -v r="$A_RA" -v d="$A_DEC" -v dr="$1" -v dd="$2" 'BEGIN {
    r = (r + dr) % 24; if (r < 0) r += 24; printf "%.5f %.4f\n", r, d + dd }'
}

echo "== indi-bin's driver for the one-letter protocol"
DRIVER=${MZ_ONE_LETTER_DRIVER:-}
if [ -z "$DRIVER" ]; then
  # The one telescope driver of indi-bin named *_gps that is not a simulator.
  for candidate in /usr/bin/indi_*_gps; do
    case $candidate in *simulator*) ;; *) [ -x "$candidate" ] && DRIVER=$candidate && break ;; esac
  done
fi
if [ -z "$DRIVER" ] || ! command -v indiserver >/dev/null || ! command -v indi_setprop >/dev/null; then
  echo "  skip indi-bin is not installed"
else
  INDI_PORT=7624
  indiserver -p "$INDI_PORT" "$DRIVER" >"$WORK/indiserver.log" 2>&1 &
  INDI_PID=$!
  wait_port "$INDI_PORT" || { echo "FAIL: indiserver did not start"; exit 1; }
  DEV=""
  for _ in $(seq 1 20); do
    DEV=$(indi_getprop -p "$INDI_PORT" -t 1 '*.DRIVER_INFO.DRIVER_NAME' 2>/dev/null | head -1 | cut -d. -f1)
    [ -n "$DEV" ] && break
    sleep 0.5
  done
  [ -n "$DEV" ] || { echo "FAIL: the driver announced no device"; exit 1; }
  get() { indi_getprop -p "$INDI_PORT" -t 2 -1 "$DEV.$1" 2>/dev/null; }
  put() { indi_setprop -p "$INDI_PORT" "$DEV.$1"; }
  position() { echo "RA $(get EQUATORIAL_EOD_COORD.RA) h, Dec $(get EQUATORIAL_EOD_COORD.DEC)"; }

  put "CONNECTION_MODE.CONNECTION_TCP=On"
  sleep 0.5
  put "DEVICE_ADDRESS.ADDRESS;PORT=127.0.0.1;11882"
  put "CONNECTION.CONNECT=On"
  for _ in $(seq 1 40); do [ "$(get CONNECTION.CONNECT)" = On ] && break; sleep 0.5; done
  check "driver connects over TCP to 127.0.0.1:11882" test "$(get CONNECTION.CONNECT)" = On
  [ "$(get CONNECTION.CONNECT)" = On ] || { tail -20 "$WORK/indiserver.log"; exit 1; }
  sleep 2

  read -r OWN_RA OWN_DEC < <(python3 "$CLIENTS" position)
  RA=$(get EQUATORIAL_EOD_COORD.RA); DEC=$(get EQUATORIAL_EOD_COORD.DEC)
  echo "  driver reads RA $RA h, Dec $DEC; the server's \"e\" gives RA $OWN_RA h, Dec $OWN_DEC"
  check "driver reads the mount's position" eval 'near "$RA" "$OWN_RA" 0.01 h && near "$DEC" "$OWN_DEC" 0.05'

  read -r TRA TDEC < <(offset 1 10)
  echo "  slew to RA $TRA h, Dec $TDEC"
  put "ON_COORD_SET.TRACK=On"
  put "EQUATORIAL_EOD_COORD.RA;DEC=$TRA;$TDEC"
  sleep 1
  check "slew under way" test "$(get EQUATORIAL_EOD_COORD._STATE)" = Busy
  for second in $(seq 1 150); do
    [ "$(get EQUATORIAL_EOD_COORD._STATE)" != Busy ] && break
    sleep 1
  done
  RA=$(get EQUATORIAL_EOD_COORD.RA); DEC=$(get EQUATORIAL_EOD_COORD.DEC)
  echo "  slew ended after about ${second} s: RA $RA h, Dec $DEC, state $(get EQUATORIAL_EOD_COORD._STATE)"
  check "slew ends Ok" test "$(get EQUATORIAL_EOD_COORD._STATE)" = Ok
  check "slew arrives at the target" eval 'near "$RA" "$TRA" 0.01 h && near "$DEC" "$TDEC" 0.05'

  read -r ARA ADEC < <(offset -1.5 -12)
  echo "  slew to RA $ARA h, Dec $ADEC, aborted after 3 s"
  put "EQUATORIAL_EOD_COORD.RA;DEC=$ARA;$ADEC"
  sleep 3
  check "the mount runs the Go-To" test "$(python3 "$CLIENTS" goto-running)" = 1
  put "TELESCOPE_ABORT_MOTION.ABORT=On"
  sleep 1.5
  check "the mount's Go-To is over after the abort" test "$(python3 "$CLIENTS" goto-running)" = 0
  R1=$(get EQUATORIAL_EOD_COORD.RA); D1=$(get EQUATORIAL_EOD_COORD.DEC)
  sleep 2
  R2=$(get EQUATORIAL_EOD_COORD.RA); D2=$(get EQUATORIAL_EOD_COORD.DEC)
  echo "  after the abort: RA $R1 h, Dec $D1; 2 s later RA $R2 h, Dec $D2; abort $(get TELESCOPE_ABORT_MOTION._STATE)"
  check "abort acknowledged" test "$(get TELESCOPE_ABORT_MOTION._STATE)" = Ok
  check "the mount stands still after the abort" eval 'near "$R1" "$R2" 0.002 h && near "$D1" "$D2" 0.01'
  check "the aborted slew did not reach its target" eval '! near "$D1" "$ADEC" 1'

  put "CONNECTION.DISCONNECT=On"
  sleep 0.5
  kill "$INDI_PID"; wait "$INDI_PID" 2>/dev/null || true; INDI_PID=""
fi

echo "== a client of the planetarium protocol"
check "positions, Go-To and a replaced Go-To" python3 "$CLIENTS" planetarium "$A_RA" "$A_DEC"

if [ "$FAILED" -ne 0 ]; then
  echo "FAILED"; tail -20 "$WORK/app.log"; exit 1
fi
echo "all checks passed"
