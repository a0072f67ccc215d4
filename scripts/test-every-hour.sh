#!/usr/bin/env bash
# Runs the whole test suite of the built tree (build/) with the clock set to
# other times of day: eight hours spread over today (UTC) and 16:40, and
# noon on a day in June. Every test process starts at that moment and its
# clock runs on from there; the monotonic clock, which timers and waits go
# by, stays real. Prints which tests failed at which time; each run's output
# is kept in build/every-hour/<when it was started>/. Exits 1 when a test
# failed at any of the times.
#
#   scripts/test-every-hour.sh [ctest arguments...]   e.g. -R Composition
#
# MZ_DATE (YYYY-MM-DD, default today) and MZ_TIMES (a list of "YYYY-MM-DD
# HH:MM" in UTC, one a line) choose other moments; MZ_JOBS sets ctest's -j.
# Needs faketime (Debian package faketime).
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if ! command -v faketime >/dev/null; then
  echo "faketime is missing: apt-get install faketime (or scripts/install-deps.sh)" >&2
  exit 2
fi
if [ ! -f build/CTestTestfile.cmake ]; then
  echo "No built tree in build/: run scripts/build.sh first" >&2
  exit 2
fi

day=${MZ_DATE:-$(date -u +%Y-%m-%d)}
year=${day%%-*}
default_times="$day 00:00
$day 03:00
$day 06:00
$day 09:00
$day 12:00
$day 15:00
$day 16:40
$day 18:00
$day 21:00
$year-06-21 12:00"
times=${MZ_TIMES:-$default_times}

logs="$root/build/every-hour/$(date -u +%Y%m%dT%H%M%SZ)"
mkdir -p "$logs"
summary=()
failed_any=0

while IFS= read -r when; do
  [ -z "$when" ] && continue
  # faketime reads its start in the local zone; the moments are UTC.
  local_start=$(date -d "$when UTC" '+%Y-%m-%d %H:%M:%S')
  tag=$(echo "$when" | tr ' :' '_-')
  log="$logs/$tag.log"
  echo "== $when UTC: running the suite (log: $log)"
  rm -f build/Testing/Temporary/LastTestsFailed*.log
  # -m: the multithreaded library (the tests run many threads).
  # FAKETIME_DONT_FAKE_MONOTONIC: Qt's timers, the waits of threads and
  # ctest's own time-outs go by the real monotonic clock.
  (cd build && FAKETIME_DONT_FAKE_MONOTONIC=1 QT_QPA_PLATFORM=offscreen \
      faketime -m -f "@$local_start" \
      ctest -j "${MZ_JOBS:-6}" --timeout 600 --output-on-failure "$@") </dev/null >"$log" 2>&1
  rc=$?
  failed=()
  if [ -f build/Testing/Temporary/LastTestsFailed.log ]; then
    # "1182:Name  # GetParam() = ...": the name alone.
    mapfile -t failed < <(sed -e 's/^[0-9]*://' -e 's/ *#.*$//' build/Testing/Temporary/LastTestsFailed.log)
  fi
  if [ $rc -ne 0 ] && [ ${#failed[@]} -eq 0 ]; then
    failed=("(ctest ended with $rc; see the log)")
  fi
  if [ ${#failed[@]} -eq 0 ]; then
    summary+=("$when UTC: all passed")
  else
    failed_any=1
    summary+=("$when UTC: ${#failed[@]} failed")
    for t in "${failed[@]}"; do
      summary+=("    $t")
    done
  fi
  grep -E '^(100% tests passed|[0-9]+% tests passed)' "$log" | sed "s/^/   /"
done <<<"$times"

echo
echo "== Every hour:"
printf '%s\n' "${summary[@]}"
exit $failed_any
