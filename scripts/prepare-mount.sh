# Sourced by the scripts that run the built application inside their private
# network namespace, with WORK (a scratch folder) and CONTROLLER (the built
# fake_motor_controller) set. `prepare_mount MOUNT` makes a fresh user who
# connects to the mount at start, in equatorial mode: to the emulated mount
# (MOUNT=emulated) or, with MOUNT=udp, over the real UDP link to the
# simulated motor controller, which it starts on 127.0.0.1:11880 where the
# application looks for mounts (it goes straight to that address, without a
# search; MZ_CONTROLLER_ARGS, e.g. --extended, go to the controller). It
# sets APP_ARGS (the application's arguments), MOUNT_TEXT (what
# the application runs on) and CONTROLLER_PID (empty without a controller).
prepare_mount() {
  export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/xdg QT_QPA_PLATFORM=offscreen
  mkdir -p "$HOME/.local/share/MirazonPro" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  local settings=$HOME/.local/share/MirazonPro/Settings.txt
  if [ "$1" = udp ]; then
    # shellcheck disable=SC2086 # MZ_CONTROLLER_ARGS: options of the controller, word by word
    "$CONTROLLER" 11880 ${MZ_CONTROLLER_ARGS:-} >"$WORK/controller.log" 2>&1 &
    CONTROLLER_PID=$!
    for _ in $(seq 1 50); do grep -q '^port ' "$WORK/controller.log" && break; sleep 0.1; done
    grep -q '^port 11880' "$WORK/controller.log" \
      || { echo "FAIL: the controller did not start"; cat "$WORK/controller.log"; exit 1; }
    echo '{ "connect_at_start": true, "connect_multi_mountmode": 1, "cxn.commtype": 0, "cxn.dosearch": false,
            "cxn.ip": "127.0.0.1" }' >"$settings"
    APP_ARGS=()
    MOUNT_TEXT="connected over UDP to the simulated controller on 127.0.0.1:11880 (pid $CONTROLLER_PID)"
  else
    echo '{ "connect_at_start": true, "connect_multi_mountmode": 1 }' >"$settings"
    APP_ARGS=(--emulator)
    MOUNT_TEXT="on the emulated mount"
  fi
}
