#!/usr/bin/env bash
# Started with no desktop at all, as over ssh, or pointed at an X display
# that is not there, the game says so in one plain line on standard error
# and ends with status 1: no plugin talk, no abort, no core dump.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# run_without NAME [VARIABLE=VALUE...]: no desktop but what is given.
run_without() {
  local name=$1 status=0 lines
  shift
  (cd "$PICTURES" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" $GAME) \
    >"$SCRATCH/stdout" 2>"$SCRATCH/stderr" || status=$?
  [ "$status" -eq 1 ] || fail "$name: the game ended with status $status, not 1"
  lines=$(wc -l <"$SCRATCH/stderr")
  [ "$lines" -eq 1 ] || { cat "$SCRATCH/stderr" >&2; fail "$name: $lines lines on standard error, not one"; }
  grep -q "^mrwuzzet: the game needs a graphical desktop" "$SCRATCH/stderr" ||
    fail "$name: standard error says: $(cat "$SCRATCH/stderr")"
  [ ! -s "$SCRATCH/stdout" ] || fail "$name: it wrote to standard output"
  cat "$SCRATCH/stderr"
}

step "no X, no Wayland"
run_without "no desktop"
step "an X display that is not there"
run_without "a display not there" DISPLAY=:$((9000 + $$ % 900))
