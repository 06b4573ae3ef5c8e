#!/usr/bin/env bash
# The program's command line, with no desktop at all: the help and the
# version answer and end with status 0 without touching a display; a wrong
# option or argument is one line on standard error and status 2.
#   command_line.sh <program> <version>
set -euo pipefail
game=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# arguments | status | what standard output holds | what standard error holds
cases=(
  "--help|0|^Usage: mrwuzzet \[--pictures FOLDER\]$|"
  "--version|0|^mrwuzzet $version$|"
  "--pictures=. --help|0|--version  *show the version|"
  "--bogus|2||^mrwuzzet: unknown option --bogus "
  "-h|2||^mrwuzzet: unknown option -h "
  "extra|2||^mrwuzzet: unexpected argument extra "
  "--pictures|2||^mrwuzzet: --pictures needs a folder "
  "--pictures=|2||^mrwuzzet: --pictures needs a folder "
  "--pictures $scratch/none|2||^mrwuzzet: cannot play in the folder $scratch/none: "
)
for case in "${cases[@]}"; do
  IFS='|' read -r args want out err <<<"$case"
  status=0
  # shellcheck disable=SC2086  # the arguments are split as a shell would
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" $args >"$scratch/out" 2>"$scratch/err" || status=$?
  [ "$status" -eq "$want" ] || fail "mrwuzzet $args: status $status, not $want"
  if [ -n "$out" ]; then
    grep -q -- "$out" "$scratch/out" || fail "mrwuzzet $args: standard output lacks /$out/: $(cat "$scratch/out")"
    [ ! -s "$scratch/err" ] || fail "mrwuzzet $args: standard error says $(cat "$scratch/err")"
  else
    [ ! -s "$scratch/out" ] || fail "mrwuzzet $args: it wrote to standard output"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "mrwuzzet $args: not one line on standard error: $(cat "$scratch/err")"
    grep -q -- "$err" "$scratch/err" || fail "mrwuzzet $args: standard error lacks /$err/: $(cat "$scratch/err")"
  fi
done
echo "command_line: ${#cases[@]} command lines answered"
