#!/usr/bin/env bash
# One played game in a real window: a hit, a miss that takes a heart, the
# cheat to the finish, the rules, and leaving.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

grey="#C0C0C0"
game_start
probe_init

step "Go!, then a hit on the Wuzzet: no box, its cell empties"
click 208 36
answer_box Return "Level 1"
# The score's box as the screen shows it, into $1.
score_shot() {
  shot "$SCRATCH/screen.png"
  convert "$SCRATCH/screen.png" -crop "85x15+$((ORIGIN_X + 162))+$((ORIGIN_Y + 194))" +repage "$1"
}
# A click has told: the score changed (a hit), or a box came (a miss).
told() {
  ! no_box && return 0
  score_shot "$SCRATCH/score-now.png"
  [ "$(compare -metric AE "$SCRATCH/score-before.png" "$SCRATCH/score-now.png" null: 2>&1)" != 0 ]
}
hit=""
for try in 1 2 3; do
  within probe_cell || fail "no Wuzzet after a tick"
  n=$(probe_cell) || continue
  score_shot "$SCRATCH/score-before.png"
  click_cell "$n"
  within told || fail "the click on cell $n neither scored nor missed"
  if no_box; then hit=$n; break; fi
  # The Wuzzet jumped between the look and the click: a miss, answered.
  answer_box Return "missed it!"
done
[ -n "$hit" ] || fail "three tries and no hit"
shot "$SCRATCH/hit.png"
cell_is "$SCRATCH/hit.png" "$hit" nowuzzet.bmp || fail "the hit cell still shows the Wuzzet"

step "a second click on the cell just hit misses, and a heart goes"
area_is 224 216 24 16 "$grey" && fail "the third heart is already gone"
missed=""
for try in 1 2 3; do
  # Apart from the click before by more than a double-click's time, which
  # would make one click of the two.
  sleep 0.6
  score_shot "$SCRATCH/score-before.png"
  click_cell "$hit"
  within told || fail "the click on cell $hit neither scored nor missed"
  if ! no_box; then missed=1; break; fi
  # A tick brought the Wuzzet back into the cell before the click: a hit.
done
[ -n "$missed" ] || fail "three clicks on the cell just hit and no miss"
answer_box Return "missed it!"
# A hit cell clears at once; the next tick may have brought the Wuzzet back.
within area_is 224 216 24 16 "$grey" || fail "the third heart still shows"

step "the cheat, answered Yes, finishes the game: win pictures in every cell"
dblclick 12 266
answer_box y "Active Cheat?"
answer_box Return "You finished the game!!!"
answer_box Return "you made 400,000 points"
all_win() { [ "$(cells_showing "$SCRATCH/finished.png" win.bmp)" = "1 2 3 4 5 6 7 8 9" ]; }
shot_until "$SCRATCH/finished.png" all_win || fail "not every cell shows the win picture"
hearts_back() { ! area_is 224 216 24 16 "$grey"; }
within hearts_back || fail "the hearts did not come back"

step "Help tells seven rules, one box each"
click 60 260
for rule in 1 2 3 4 5 6 7; do answer_box Return "rule $rule"; done
sleep 0.3
no_box || fail "an eighth box"

step "exit asks; No stays, Yes ends the program at once"
click 204 260
answer_box n "Leave Mr. Wuzzet Alone !? (No)"
sleep 0.3
game_running || fail "No ended the program"
click 204 260
answer_box y "Leave Mr. Wuzzet Alone !? (Yes)"
game_ends_with 0
echo "play: hit cell $hit"
