# shellcheck shell=bash
# Sourced by the tests of the CI's own check: a private folder removed at the
# end, and the checks. Each test passes as any user and writes only there.

set -euo pipefail
lib="${1:?usage: $0 <path to .ci/lib.sh>}"
T="$(mktemp -d "${TMPDIR:-/tmp}/mz-ci-test.XXXXXXXX")"
export T
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# await CONDITION: waits until the command CONDITION holds. The limit only
# keeps a broken run from hanging; no check depends on it.
await() {
  local i
  for ((i = 0; i < 1200; i++)); do
    eval "$1" && return 0
    sleep 0.05
  done
  echo "FAIL: never came: $1" >&2
  exit 1
}

finish_test() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
