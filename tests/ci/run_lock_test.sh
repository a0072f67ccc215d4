#!/usr/bin/env bash
# A CI run (.ci/lib.sh) ends only what it started. A second run, started
# while a first one holds the lock and stopped while it waits, leaves the
# first run's processes alone, those of its session and one that left it,
# and fails with the signal's code; the first run then completes, ends
# what of its user still runs, and passes.
#
#     run_lock_test.sh <path to .ci/lib.sh>
#
# The test user here is the processes whose command line starts under the
# test's folder, so that only this test's own processes are ever ended.

# One run, as .ci/run makes it: its name is $2. Its work writes its id, starts
# a process that leaves the session, and ends once told through $T/go.
if [ "${1:-}" = --run ]; then
  set -euo pipefail
  lib="$3"
  . "$lib"
  ci_match=(-f "${T//./\\.}/user-")
  ci_uid="$(id -u)"
  ci_gid="$(id -g)"
  ci_watch=(--whole "$T/tree")
  ci_traps
  ci_state="$(mktemp -d "$T/state.XXXXXX")"
  ci_lock "$T/home"
  ci_begin
  ci_start bash -c 'echo $$ >"$T/$0.work.tmp" && mv "$T/$0.work.tmp" "$T/$0.work"
    setsid -f bash -c "echo \$\$ >\"\$T/\$0.left.tmp\" && mv \"\$T/\$0.left.tmp\" \"\$T/\$0.left\"
      exec -a \"\$T/user-left\" sleep 600" "$0"
    exec -a "$T/user-work" head -c 1 "$T/go" >/dev/null' "$2"
  wait "$ci_child"
  exit
fi

. "$(dirname "$0")/support.sh"
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
a="" b=""
cleanup() {
  # Only this test's own: the two runs and what their work started.
  set +e
  [ -n "$a" ] && kill "$a" 2>/dev/null
  [ -n "$b" ] && kill -- "-$b" 2>/dev/null
  pkill -KILL -f "${T//./\\.}/user-" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$T"
}
trap cleanup EXIT
mkdir "$T/home" "$T/tree"
mkfifo "$T/go"

# running PID: alive, and not a zombie left to a parent that is slow to
# reap it.
running() {
  local s
  s="$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" || return 1
  [ -n "$s" ] && [ "$s" != Z ]
}

bash "$self" --run A "$lib" 2>"$T/A.err" &
a=$!
await '[ -s "$T/A.left" ] && [ -s "$T/A.work" ]'
work="$(cat "$T/A.work")"
left="$(cat "$T/A.left")"

# Stopped as a terminal or a job runner stops a run, every process of its
# group, or through its shell alone.
for how in group shell; do
  setsid bash "$self" --run B "$lib" 2>"$T/B.err" &
  b=$!
  await 'grep -q "waiting for it to end" "$T/B.err"'
  if [ "$how" = group ]; then kill -TERM -- "-$b"; else kill -TERM "$b"; fi
  await '! running "$b"'
  rc=0
  wait "$b" || rc=$?
  kill -KILL -- "-$b" 2>/dev/null || true
  b=""
  [ "$rc" -eq 143 ] || fail "$how: the second run, stopped while waiting, exited with $rc, not 143"
  [ -e "$T/B.work" ] && fail "$how: the second run started its work though another run held the lock"
  running "$work" || fail "$how: the second run ended the first run's work"
  running "$left" || fail "$how: the second run ended the process the first run's work left behind"
  rm -f "$T/B.err"
done

# The first run's work ends by itself: the run passes, and ends the process
# that left its session, since it holds the lock.
printf x 1<>"$T/go"
await '! running "$a"'
rc=0
wait "$a" || rc=$?
a=""
[ "$rc" -eq 0 ] || fail "the first run exited with $rc, not 0: $(cat "$T/A.err")"
running "$left" && fail "the first run left its user's process running"

finish_test
