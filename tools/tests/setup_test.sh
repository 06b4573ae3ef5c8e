#!/usr/bin/env bash
# tools/setup.sh against a stand-in package manager (stand_in.sh): two
# set-ups at once both finish, one after the other; another program's
# install is waited for; where nothing can be installed, or an install
# fails, it stops with one line that says what to do.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
setup=$here/../setup.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A machine of its own for each case: a PATH of the tools the set-up uses,
# the stand-ins among them unless named in $1 (e.g. "apt-get").
machine() {
  local without=${1:-} tool
  STATE=$(mktemp -d -p "$work") && export STATE
  mkdir "$STATE/installed" "$STATE/bin"
  for tool in bash env dirname grep sort flock cmp rm mkdir cp mv cat sleep date touch tr basename; do
    ln -s "$(command -v "$tool")" "$STATE/bin/$tool"
  done
  for tool in dpkg-query dpkg apt-get id sudo; do
    [[ " $without " == *" $tool "* ]] || ln -s "$here/stand_in.sh" "$STATE/bin/$tool"
  done
  export MRWUZZET_SETUP_LOCK=$STATE/setup.lock
}
run_setup() { PATH=$STATE/bin "$setup" "$@"; }

echo "-- two set-ups at once both finish, one after the other"
machine
HOLD=2 run_setup linux >"$STATE/first" 2>&1 & first=$!
sleep 0.5
status=0
HOLD=2 run_setup linux >"$STATE/second" 2>&1 || status=$?
wait "$first" || fail "the first set-up failed: $(cat "$STATE/first")"
[ "$status" -eq 0 ] || fail "the second set-up failed: $(cat "$STATE/second")"
grep -q 'waiting for another set-up' "$STATE/second" || fail "the second did not wait: $(cat "$STATE/second")"
[ "$(grep -c '^start' "$STATE/log")" -eq 1 ] || fail "installed $(grep -c '^start' "$STATE/log") times, not once"
[ -z "$(PATH=$STATE/bin bash -c ". '$here/../packages.sh'; missing_of linux")" ] || fail "packages are still missing"

echo "-- another program's install is waited for"
machine
(exec 7>"$STATE/dpkg.lock"; flock 7; sleep 3) & other=$!
sleep 0.5
run_setup linux >"$STATE/out" 2>&1 || fail "the set-up failed beside another install: $(cat "$STATE/out")"
wait "$other"

echo "-- where nothing can be installed, one line says what to run first"
# (case, the machine's missing tools, the user, the line's words)
while IFS='|' read -r what without user words; do
  machine "$without"
  status=0
  AS_USER=$user run_setup linux firefox >"$STATE/out" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "$what: the set-up succeeded"
  [ "$(wc -l <"$STATE/out")" -eq 1 ] || fail "$what: not one line: $(cat "$STATE/out")"
  for word in $words; do
    grep -qF -- "$word" "$STATE/out" || fail "$what: the line lacks '$word': $(cat "$STATE/out")"
  done
  [ ! -e "$STATE/log" ] || fail "$what: it installed"
done <<'CASES'
no apt-get|apt-get|0|apt-get qt6-base-dev firefox-esr SKIP="firefox"
no root, sudo asks for a password||1000|sudo apt-get install qt6-base-dev SKIP="firefox"
CASES

echo "-- a failed install stops the run, naming the packages"
machine
status=0
UNREACHABLE=1 run_setup linux >"$STATE/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "a failed install succeeded"
grep -q 'could not install: .*qt6-base-dev' "$STATE/out" || fail "the failure does not name the packages: $(cat "$STATE/out")"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "the set-up: all cases passed"
