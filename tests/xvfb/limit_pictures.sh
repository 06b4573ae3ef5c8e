#!/usr/bin/env bash
# A game whose empty cell is a picture at the limits, $1: rows, 4000 x 4000
# uncompressed (48 MB), or runs, 4000 x 4000 run-length coded in under
# 1 KB.  Each move reads it nine times, yet the Wuzzet keeps jumping at
# the pace.  LIMITS is the program that writes the picture.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# The Wuzzet is found by the game's own pictures, before they are swapped.
probe_init
folder=$SCRATCH/pictures
mkdir "$folder"
cp "$PICTURES/wuzzet.bmp" "$PICTURES/win.bmp" "$folder/"
"$LIMITS" "$1" "$folder/nowuzzet.bmp"
PICTURES=$folder

step "Go! with a $1 picture at the limits for the empty cell"
game_start
click 208 36
answer_box Return "Level 1"

step "the Wuzzet keeps jumping, a move every 1.4 s"
# 14 s hold ten moves; a move may draw the cell it left (one in nine), so
# five changes of cell are asked, which a move of 3 s would not reach.
end=$((SECONDS + 14)) last="" changes=0
while [ $SECONDS -lt $end ]; do
  n=$(probe_cell) || continue
  if [ -n "$last" ] && [ "$n" != "$last" ]; then changes=$((changes + 1)); fi
  last=$n
done
[ "$changes" -ge 5 ] || fail "the Wuzzet changed cells $changes times in 14 s"
game_running || fail "the game ended"
echo "limit_pictures $1: the Wuzzet changed cells $changes times in 14 s"
