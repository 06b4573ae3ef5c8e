#!/usr/bin/env bash
# A move's picture reads as a tracer outside the program sees them: from the
# first to the end of the last read of a move's ten files, for the Windows
# program under Wine beside a bare Win32 program that reads the same ten
# files (bench/wine/bare_reader.cpp) under the same Wine and tracer, and for
# the Linux program traced the same way.  Each game is played as a player
# plays it: Go!, its box, some moves, then exit.  Run on the bench's display,
# with its Wine prefix and server:
#   traced_moves.sh LINUX_GAME WIN32_BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/tests/xvfb/lib.sh"
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
PICTURES=$root/assets
WAIT=60  # a traced Wine starts slowly

# Only reads stop the traced program, each with its file's name.
tracer() { echo "strace -f --seccomp-bpf -ttt -T -y -e trace=read,pread64 -o $1"; }

# The median span of the moves in the trace $1, in milliseconds: reads of
# the pictures less than 100 ms apart are one move's, and a move reads
# both the empty cell's picture and the Wuzzet's.
median_move() {
  awk '
    function close_move() { if (now && wuzzet) spans[m++] = (end - start) * 1000; n = now = wuzzet = 0 }
    /\/(no)?wuzzet\.bmp>/ {
      t = $2; d = 0
      if (match($0, /<[0-9.]+>$/)) d = substr($0, RSTART + 1, RLENGTH - 2)
      if (n && t - end > 0.1) close_move()
      if (!n++) start = t
      end = t + d
      if ($0 ~ /\/nowuzzet\.bmp>/) now = 1; else wuzzet = 1
    }
    END { close_move(); if (!m) exit 1
          for (i = 0; i < m; i++) for (j = i + 1; j < m; j++) if (spans[j] < spans[i]) { x = spans[i]; spans[i] = spans[j]; spans[j] = x }
          printf "%.2f\n", (m % 2 ? spans[(m - 1) / 2] : (spans[m / 2 - 1] + spans[m / 2]) / 2) }
' "$1"
}

# The game of command $2 played under the tracer into $1.
played() {
  GAME="$(tracer "$1") $2"
  game_start
  click 208 36
  answer_box Return "Level 1"
  # Five moves or so at the first level's pace.
  sleep 7
  click 204 260
  answer_box y "Leave Mr. Wuzzet Alone !? (Yes)"
  # The tracer of a Windows program may outlive it: the window's end is
  # the game's.
  gone() { ! window_named '^   Mr\. Wuzzet$'; }
  within gone || fail "the game did not end"
  sleep 1
  ! game_running || kill -9 "$GAME_PID"
  wait "$GAME_PID" || true
}

row() { printf 'row\t%s\t%s\t%s\t%s\t%s\t%s\n' "$@"; }

win32=$2
# The prefix's own programs started before, so that the tracer follows the
# game alone and ends with it.
timeout 120 wine wineboot </dev/null >/dev/null 2>&1
(
  FRAMED=1
  played "$SCRATCH/wine-game" "wine $win32/mrwuzzet.exe"
) >&2
(cd "$PICTURES" && $(tracer "$SCRATCH/wine-bare") wine "$win32/bench/wine/bare_reader.exe") >&2
game=$(median_move "$SCRATCH/wine-game") || fail "no move in the trace of the game under Wine"
bare=$(median_move "$SCRATCH/wine-bare") || fail "no move in the trace of the bare reader"
ratio=$(awk -v g="$game" -v b="$bare" 'BEGIN { printf "%.2f", g / b }')
met=$(awk -v r="$ratio" 'BEGIN { print (r <= 1.5 ? "yes" : "NO") }')
row "move under Wine, first to last picture read, traced" "$game ms" \
  "a bare Win32 program reading the ten files, traced: $bare ms" "$ratio" "<= 1.5" "$met"

played "$SCRATCH/linux-game" "$1" >&2
linux=$(median_move "$SCRATCH/linux-game") || fail "no move in the trace of the Linux program"
row "move on Linux, first to last picture read, traced" "$linux ms" "-" "-" "-" "-"
