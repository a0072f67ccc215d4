#!/usr/bin/env bash
# The CI's snapshot (.ci/lib.sh) finds a mode, owner or ACL entry changed
# where it reads: inside a stand-in root's home, bounded in depth, the tree
# and the compiler cache whole, the folders above the tree alone. It leaves
# alone what other work adds or removes, unless the test user's.
#
#     snapshot_test.sh <path to .ci/lib.sh>
. "$(dirname "$0")/support.sh"
trap 'rm -rf "$T"' EXIT
. "$lib"

me="$(id -u):$(id -g)"
# Ids that are not ours, for a test user whose files we cannot make.
other="$(($(id -u) + 1)):$(($(id -g) + 1))"

# A small world: root's home with settings three levels down, a deep folder
# past the bound, the compiler cache and the test user's home inside it; the
# tree two levels under a folder above it.
make_world() {
  w="$T/$1"
  mkdir -p "$w/home/.config/app" "$w/home/deep/1/2/3/4" "$w/home/.cache/ccache/a/b/c/d" \
    "$w/home/ci-user" "$w/above/tree/src/.git/objects"
  touch "$w/home/.config/app/settings.conf" "$w/home/deep/1/2/3/4/past" \
    "$w/home/.cache/ccache/a/b/c/d/entry" "$w/home/ci-user/file" \
    "$w/above/tree/src/main.cpp" "$w/above/tree/src/.git/objects/obj"
  chmod 0755 "$w" "$w/above"
  args=(--whole "$w/above/tree" --skip "$w/above/tree" --top "$w/above" --top "$w"
    --bounded "$w/home" --skip "$w/home/ci-user" --skip "$w/home/.cache/ccache"
    --whole "$w/home/.cache/ccache")
}

acls=""
if command -v setfacl >/dev/null && command -v getfacl >/dev/null &&
  touch "$T/probe" && setfacl -m "u:$(($(id -u) + 1)):r" "$T/probe" 2>/dev/null; then
  acls=1
fi

# name | test user's ids | what changes (in $w) | reported line, or - for none
cases=(
  "mode inside root's home|$other|chmod 0600 \$w/home/.config/app/settings.conf|+ S 600 .* $T/mode-inside-home/home/.config/app/settings.conf"
  "mode of root's home itself|$other|chmod 0711 \$w/home|+ S 711 .* $T/mode-of-home/home\$"
  "mode of a folder above the tree|$other|chmod 0777 \$w/above|+ S 777 .* $T/mode-above/above\$"
  "mode deep in the tree's git data|$other|chmod 0666 \$w/above/tree/src/.git/objects/obj|+ S 666 .* $T/mode-in-git/above/tree/src/.git/objects/obj"
  "mode deep in root's compiler cache|$other|chmod 0600 \$w/home/.cache/ccache/a/b/c/d/entry|+ S 600 .* $T/mode-in-cache/home/.cache/ccache/a/b/c/d/entry"
  "a file of the test user's appears in root's home|$me|touch \$w/home/.config/left|+ S 644 $me $T/user-file/home/.config/left"
  "a file of other work appears in root's home|$other|touch \$w/home/.config/new|-"
  "a file of other work goes from root's home|$other|rm \$w/home/.config/app/settings.conf|-"
  "the test user's home is not read|$me|chmod 0700 \$w/home/ci-user/file|-"
  "past the depth bound is not read|$other|chmod 0600 \$w/home/deep/1/2/3/4/past|-"
  "content alone is no change|$other|echo x >\$w/home/.config/app/settings.conf|-"
)
[ -n "$acls" ] && cases+=(
  "ACL entry inside root's home|$other|setfacl -m u:$(($(id -u) + 2)):rw \$w/home/.config/app/settings.conf|+ A user:$(($(id -u) + 2)):rw- $T/acl-inside-home/home/.config/app/settings.conf"
)
[ -z "$acls" ] && echo "no ACLs on this file system or no setfacl: the ACL case is left out"

dirs=(mode-inside-home mode-of-home mode-above mode-in-git mode-in-cache user-file other-file-new
  other-file-gone user-home past-depth content acl-inside-home)
umask 022
for i in "${!cases[@]}"; do
  IFS='|' read -r name ids change want <<<"${cases[$i]}"
  make_world "${dirs[$i]}"
  ci_snapshot "${args[@]}" >"$w.before"
  eval "$change"
  ci_snapshot "${args[@]}" >"$w.after"
  rc=0
  ci_compare "$w.before" "$w.after" "${ids%%:*}" "${ids##*:}" >"$w.diff" || rc=$?
  if [ "$want" = - ]; then
    [ "$rc" -eq 0 ] || fail "$name: reported $(cat "$w.diff")"
  elif [ "$rc" -ne 1 ]; then
    fail "$name: not reported"
  elif ! grep -q -- "^$want" "$w.diff"; then
    fail "$name: reported as $(cat "$w.diff"), not as $want"
  fi
done

finish_test
