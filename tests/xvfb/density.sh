#!/usr/bin/env bash
# The game on a screen of DPI dots per inch (96, 144, 192), set as a
# desktop sets it: the window at the design's twips at that density, a
# cell picture scaled with the window (one picture pixel to a pixel at
# 96 dpi), and above 96 dpi the start-up picture drawn for dense screens.
#   density.sh DPI
# The Windows program runs as tests/wine/run.sh density DPI.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
set_density "$1"
px() { echo $(($1 * DPI / 1440)); }
# Whether a pixel is within half a pixel of twips at the density: a place
# that falls half-way, as 2385 twips do at 144 dpi, rounds either way.
at_twips() { local d=$(($1 * 1440 - $2 * DPI)); [ "${d#-}" -le 720 ]; }

step "the window opens at the design's place and size at $DPI dpi"
game_start
want="$(px 3810)x$(px 4140)"
[ "${CLIENT_W}x$CLIENT_H" = "$want" ] || fail "client area ${CLIENT_W}x$CLIENT_H, not $want"
at_twips "$ORIGIN_X" 3720 && at_twips "$ORIGIN_Y" 2385 ||
  fail "client area at $ORIGIN_X,$ORIGIN_Y, not $(px 3720),$(px 2385)"

# How far apart two pictures are, 0 for the same, 1 for opposites.
distance() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'; }
closer() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

step "the start-up picture is the one drawn for the density"
side=$(px 1815)
art=$(dirname "$0")/../../assets/art
for file in startup@1x.png startup@2x.png; do
  convert "$art/$file" -sample "${side}x$side!" "$SCRATCH/$file"
done
# The picture drawn for the density is the closer of the two.
startup_for_density() {
  convert "$SCRATCH/idle.png" -crop "${side}x$side+$((ORIGIN_X + $(px 360)))+$((ORIGIN_Y + $(px 240)))" +repage \
    "$SCRATCH/startup.png"
  plain=$(distance "$SCRATCH/startup.png" "$SCRATCH/startup@1x.png")
  dense=$(distance "$SCRATCH/startup.png" "$SCRATCH/startup@2x.png")
  if [ "$DPI" -gt 96 ]; then closer "$dense" "$plain"; else closer "$plain" "$dense"; fi
}
if ! shot_until "$SCRATCH/idle.png" startup_for_density; then
  [ "$DPI" -gt 96 ] && fail "the start-up picture is the plain one blown up ($plain, against $dense)"
  fail "the start-up picture is not the plain one ($plain, against $dense)"
fi

step "the cheat puts the finish picture in every cell, scaled with the window"
dblclick $(px 180) $(px 3990)
answer_box y "Active Cheat?"
answer_box Return "You finished the game!!!"
answer_box Return "you made 400,000 points"
# Each cell's own part, a design pixel in from its edges, which no
# neighbour overlaps, against the picture scaled to the density: at whole
# scales exactly, pixel for pixel; between them near it, and smoothed:
# much of the cell in colours the picture does not have.
whole=$((DPI % 96 == 0))
inner=$(px 585) in=$(px 15)
if [ $whole = 1 ]; then
  convert "$PICTURES/win.bmp" -sample "$((DPI * 100 / 96))%" "$SCRATCH/win.png"
else
  convert "$PICTURES/win.bmp" -resize "$((DPI * 100 / 96))%" "$SCRATCH/win.png"
fi
convert "$SCRATCH/win.png" -crop "${inner}x$inner+$in+$in" +repage "$SCRATCH/win-inner.png"
colours() { convert "$1" -depth 8 txt:- | tail -n +2 | awk '{print $3}'; }
colours "$PICTURES/win.bmp" | sort -u >"$SCRATCH/win-colours"
finish_shown() {
  for n in 1 2 3 4 5 6 7 8 9; do
    x=$((ORIGIN_X + $(px $((360 + 600 * ((n - 1) % 3)))) + in))
    y=$((ORIGIN_Y + $(px $((240 + 600 * ((n - 1) / 3)))) + in))
    convert "$SCRATCH/finished.png" -crop "${inner}x$inner+$x+$y" +repage "$SCRATCH/cell.png"
    off=$(distance "$SCRATCH/cell.png" "$SCRATCH/win-inner.png")
    if [ $whole = 1 ]; then
      [ "$off" = 0 ] || { why="cell $n is not the finish picture at $((DPI / 96))x ($off)"; return 1; }
      continue
    fi
    closer "$off" 0.15 || { why="cell $n is not the finish picture at $DPI dpi ($off)"; return 1; }
    new=$(colours "$SCRATCH/cell.png" | grep -cvxFf "$SCRATCH/win-colours" || true)
    [ $((new * 4)) -gt $((inner * inner)) ] || { why="cell $n is not smoothed at $DPI dpi: $new pixels of new colours"; return 1; }
  done
}
shot_until "$SCRATCH/finished.png" finish_shown || fail "$why"
echo "density: $DPI dpi, client area at $ORIGIN_X,$ORIGIN_Y size $want"
