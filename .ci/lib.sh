# shellcheck shell=bash
# Sourced by .ci/run (and its tests): the snapshot of modes, owners and ACL
# entries a run compares before and after, the lock that lets one run at a
# time, and the ending of what a run started.
#
# The caller sets:
#   ci_watch  arguments for ci_snapshot: what is read before and after
#   ci_uid, ci_gid  the test user's ids: an entry of theirs that appears
#             where a snapshot reads is reported
#   ci_match  pgrep/pkill selection of the test user's processes, ended by a
#             run that holds the lock (.ci/run: -u mirazon-ci)
#   ci_state  a private folder for the snapshots, removed at the end
# and then calls ci_traps, ci_lock, ci_begin, ci_start and waits for
# $ci_child.

# The bounded walk reads its folder and this many levels below it, and no
# more than ci_limit entries of them: a home may hold millions of files.
ci_depth=4
ci_limit=200000

ci_watch=()
ci_match=()
ci_uid=""
ci_gid=""
ci_state=""
ci_locked=""
ci_lock_pid=""
ci_child=""

# ci_snapshot [--whole DIR]... [--bounded DIR]... [--skip DIR]... [--top PATH]...
# prints one line per entry read, "S <mode> <uid>:<gid> <path>", and one per
# extended ACL entry, "A <entry> <path>", sorted. --whole reads a folder and
# everything in it; --bounded reads a folder ci_depth levels deep on its own
# file system, first ci_limit entries only, leaving out the --skip folders
# (read whole elsewhere); --top reads the entry alone.
ci_snapshot() {
  local whole=() bounded=() skip=() top=() prune=() p
  while [ $# -gt 0 ]; do
    case "$1" in
      --whole) whole+=("$2") ;;
      --bounded) bounded+=("$2") ;;
      --skip) skip+=("$2") ;;
      --top) top+=("$2") ;;
      *)
        echo "ci_snapshot: unknown option $1" >&2
        return 2
        ;;
    esac
    shift 2
  done
  for p in "${skip[@]}"; do
    [ -e "$p" ] && prune+=(-samefile "$p" -o)
  done
  {
    for p in "${whole[@]}"; do
      find "$p" -printf 'S %m %U:%G %p\n' 2>/dev/null || true
      find "$p" ! -type l -print0 2>/dev/null | xargs -0 -r getfacl -p -s -n -- 2>/dev/null || true
    done
    for p in "${bounded[@]}"; do
      find "$p" -xdev -maxdepth "$ci_depth" \( "${prune[@]}" -false \) -prune -o -printf 'S %m %U:%G %p\n' 2>/dev/null |
        awk -v n="$ci_limit" -v d="$p" 'NR > n { print "ci: more than " n " entries within " d "; the first " n " are read" >"/dev/stderr"; exit } { print }' || true
      find "$p" -xdev -maxdepth "$ci_depth" \( "${prune[@]}" -false \) -prune -o ! -type l -print0 2>/dev/null |
        head -z -n "$ci_limit" | xargs -0 -r getfacl -p -s -n -- 2>/dev/null || true
    done
    for p in "${top[@]}"; do
      stat -c 'S %a %u:%g %n' -- "$p" 2>/dev/null || true
      getfacl -p -s -n -- "$p" 2>/dev/null || true
    done
  } | awk '/^S /{print; next} /^# file: /{f=substr($0, 9); next} /^#/ || !NF {next} f != "" {print "A " $1 " " f}' |
    LC_ALL=C sort -u
}

# ci_compare BEFORE AFTER UID GID prints what differs, "- " before and "+ "
# after, and fails when anything does. An entry that was there both times
# must keep its mode, owner and ACL entries. One that went, or one that came
# and is not the test user's (UID, GID), is left alone: what else runs as
# root adds and removes files in a home or a cache, which no run of ours
# can; an entry of the test user's outside its home is the run's doing.
ci_compare() {
  local out
  out="$(awk -v uid="$3" -v gid="$4" '
    function path(l,   p) {
      p = l
      if (p ~ /^S /) sub(/^S [^ ]+ [^ ]+ /, "", p); else sub(/^A [^ ]+ /, "", p)
      return p
    }
    function users(l,   f, o) {
      split(l, f, " ")
      if (f[1] == "S") { split(f[3], o, ":"); return o[1] == uid || o[2] == gid }
      return f[2] ~ ("^(default:)?user:" uid ":") || f[2] ~ ("^(default:)?group:" gid ":")
    }
    FILENAME == ARGV[1] { was[$0] = 1; if ($0 ~ /^S /) had[path($0)] = 1; next }
    { now[$0] = 1; if ($0 ~ /^S /) has[path($0)] = 1 }
    END {
      for (l in was) if (!(l in now)) {
        p = path(l)
        if ((p in had) && !(p in has)) continue
        print "- " l
      }
      for (l in now) if (!(l in was)) {
        p = path(l)
        if ((p in has) && !(p in had) && !users(l)) continue
        print "+ " l
      }
    }' "$1" "$2" | LC_ALL=C sort -k 2)"
  [ -z "$out" ] && return 0
  printf '%s\n' "$out"
  return 1
}

# One run at a time: ci_lock FILE waits for the lock on FILE (fd 9). The wait
# runs in the background, so that a signal stops it at once; a run stopped
# while it waits started nothing and ends nothing.
ci_lock() {
  exec 9<"$1"
  if ! flock -n 9; then
    echo "ci: another run holds $1; waiting for it to end" >&2
    flock 9 &
    ci_lock_pid=$!
    if ! wait "$ci_lock_pid"; then
      ci_lock_pid=""
      echo "ci: could not lock $1" >&2
      return 1
    fi
    ci_lock_pid=""
  fi
  ci_locked=1
}

# The snapshot a holder of the lock compares at its end: taken once the run
# before has ended what it started, so that only this run is answered for.
ci_begin() {
  ci_snapshot "${ci_watch[@]}" >"$ci_state/before"
}

# ci_start CMD... runs CMD in the background in a session of its own, whose
# id is $ci_child; the lock's descriptor stays with the run.
ci_start() {
  set +m
  setsid "$@" 9<&- &
  ci_child=$!
}

ci_running() {
  { [ -n "$ci_child" ] && kill -0 -- "-$ci_child" 2>/dev/null; } ||
    { [ -n "$ci_locked" ] && pgrep "${ci_match[@]}" >/dev/null 2>&1; }
}

# Ends what this run started: the session of its child and, while it holds
# the lock (no other run's processes can exist then), whatever of the test
# user still runs, such as a process that left the session: a process left
# behind would still run when the next run, or root, uses what it can
# write. A run that never got the lock ends only its wait for it.
ci_end() {
  local sig i p
  # The wait for the lock, even one stopped before its id was kept: before
  # the lock, that is the only background job of this shell.
  if [ -z "$ci_locked" ]; then
    for p in $ci_lock_pid $(jobs -p); do
      kill "$p" 2>/dev/null || true
      wait "$p" 2>/dev/null || true
    done
    ci_lock_pid=""
  fi
  for sig in TERM KILL; do
    [ -n "$ci_child" ] && { kill -"$sig" -- "-$ci_child" 2>/dev/null || true; }
    [ -n "$ci_locked" ] && { pkill -"$sig" "${ci_match[@]}" 2>/dev/null || true; }
    [ "$sig" = KILL ] && break
    for ((i = 0; i < 10; i++)); do
      ci_running || break
      sleep 0.5
    done
  done
}

# The EXIT trap: ends what the run started, then, for a run that held the
# lock, compares the snapshots; any difference fails the run.
ci_finish() {
  local rc=$?
  set +e
  trap - EXIT INT TERM HUP
  ci_end
  if [ -z "$ci_locked" ]; then
    echo "ci: ended before it got the lock; nothing was started, nothing ended" >&2
  elif [ -f "$ci_state/before" ]; then
    ci_snapshot "${ci_watch[@]}" >"$ci_state/after"
    if ! ci_compare "$ci_state/before" "$ci_state/after" "$ci_uid" "$ci_gid" >"$ci_state/diff"; then
      echo "ci: the run left modes, owners or ACL entries changed outside the test user's home:" >&2
      head -n 100 "$ci_state/diff" >&2
      [ "$rc" -eq 0 ] && rc=1
    fi
  fi
  [ -n "$ci_state" ] && rm -rf "$ci_state"
  exit "$rc"
}

ci_traps() {
  trap ci_finish EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
}
