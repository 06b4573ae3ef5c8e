# A game whose empty cell is a picture at the limits, $1: rows, 4000 x 4000
# uncompressed (48 MB), or runs, 4000 x 4000 run-length coded in under
# 1 KB.  Each move reads it nine times, yet the Wuzzet keeps jumping.
# LIMITS is the program that writes the picture.  How fast it jumps is
# make bench's to measure.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

folder=$SCRATCH/pictures
mkdir "$folder"
cp "$PICTURES/wuzzet.bmp" "$PICTURES/win.bmp" "$folder/"
"$LIMITS" "$1" "$folder/nowuzzet.bmp"
PICTURES=$folder

# Every move opens the Wuzzet's picture once: the moves are counted as the
# program makes them, however few of them a screenshot on a busy machine
# would catch.
inotifywait -m -e open --format %f "$folder" >"$SCRATCH/opens" 2>"$SCRATCH/watching" &
watch=$!
within grep -q 'Watches established' "$SCRATCH/watching" || fail "the picture folder could not be watched"
moves() { grep -cx wuzzet.bmp "$SCRATCH/opens" || true; }

step "Go! with a $1 picture at the limits for the empty cell"
game_start
click 208 36
answer_box Return "Level 1"
before=$(moves)

step "the Wuzzet keeps jumping"
five_more() { [ $(($(moves) - before)) -ge 5 ]; }
WAIT=60 within five_more || fail "the Wuzzet moved $(($(moves) - before)) times in 60 s"
game_running || fail "the game ended"
echo "limit_pictures $1: the Wuzzet moved $(($(moves) - before)) times"
kill "$watch"
