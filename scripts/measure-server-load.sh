#!/usr/bin/env bash
# Measures what one client can do to the application through its protocol
# servers (scripts/server_load.py): resident memory before and after one
# client floods each port, a client that never reads its answers, datagrams
# to the text port, and the time 200 clients take to connect. The
# application runs on the emulated mount in a private network namespace that
# has nothing but loopback.
#
#   bash scripts/measure-server-load.sh [MB] [CLIENTS] [APP] [WHAT]
#
# MB (default 200) is what the flooding client sends to each port, CLIENTS
# (default 200) the connections opened at once, APP the executable
# (default build/bin/mirazon), WHAT a choice of flood,no-read,udp,accept
# (default all). Not part of ctest. Exit status 77: cannot run here.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
MBYTES=${1:-200}
CLIENTS=${2:-200}
APP=${3:-$ROOT/build/bin/mirazon}
WHAT=${4:-flood,no-read,udp,accept}

if [ -z "${MZ_IN_PRIVATE_NET:-}" ]; then
  [ -x "$APP" ] || { echo "FAIL: $APP not built (bash scripts/build.sh)"; exit 1; }
  for tool in unshare ip python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool not available"; exit 77; }
  done
  UNSHARE=(unshare -n)
  [ "$(id -u)" -ne 0 ] && UNSHARE=(unshare -r -n)
  "${UNSHARE[@]}" true 2>/dev/null || { echo "SKIP: cannot create a network namespace"; exit 77; }
  exec "${UNSHARE[@]}" env MZ_IN_PRIVATE_NET=1 bash "$0" "$MBYTES" "$CLIENTS" "$APP" "$WHAT"
fi

# --- inside the private namespace ------------------------------------------
ip link set lo up
if ip -o link show | grep -v ': lo:' | grep -q .; then
  echo "FAIL: the namespace has interfaces other than loopback"; exit 1
fi

WORK=$(mktemp -d)
APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill -TERM "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null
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
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/xdg QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME/.local/share/MirazonPro" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
echo '{ "connect_at_start": true, "connect_multi_mountmode": 1 }' >"$HOME/.local/share/MirazonPro/Settings.txt"
"$APP" --emulator >"$WORK/app.log" 2>&1 &
APP_PID=$!
for port in 11881 11882 10001; do
  wait_port "$port" || { echo "FAIL: port $port does not listen"; tail -20 "$WORK/app.log"; exit 1; }
done
sleep 2  # let start-up settle before the first memory reading
echo "application on the emulated mount (pid $APP_PID); $MBYTES MB per flood, $CLIENTS clients"
python3 "$ROOT/scripts/server_load.py" "$APP_PID" "$MBYTES" "$CLIENTS" "$WHAT"
echo "the application's log about clients:"
grep -iE 'client|dropp|refus' "$WORK/app.log" | sort | uniq -c | sort -rn | head -20 || true
