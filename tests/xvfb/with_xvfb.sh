#!/usr/bin/env bash
# Runs a command on a display of its own: a fresh Xvfb on a free number,
# SCREEN pixels large (1024x768 unless set), stopped when the command ends.  When the command fails, what became of
# the display is told too, since a lost display fails every test on it.
set -euo pipefail
fifo=$(mktemp -u)
# A runtime folder of the run's own, as a desktop session would have; the
# player's own is left alone.
runtime=$(mktemp -d)
mkfifo "$fifo"
# -noreset: a server that resets when its last client leaves drops a client
# that connects meanwhile ("could not connect to display"), and a scenario
# starts the next game just as the last one and its xdotool calls leave.
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$fifo" >"$runtime/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$fifo" "$runtime"' EXIT
read -r -t 20 display <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" XDG_RUNTIME_DIR=$runtime
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
  if kill -0 "$xvfb" 2>/dev/null; then
    state="still running"
    [ -S "/tmp/.X11-unix/X$display" ] || state="$state, but its socket is gone"
  else
    wait "$xvfb" && state="ended with status 0" || state="ended with status $?"
  fi
  echo "Xvfb on $DISPLAY: $state" >&2
  tail -n 20 "$runtime/xvfb.log" >&2
fi
exit "$status"
