#!/usr/bin/env bash
# The keyboard on a real window, by real X key events: Enter on the
# focused Go! plays and stops a game, the focus back on Go! after each
# box; the arrows choose round the option group alone; the focus shows on
# a button and on an option.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# A part of the client area of a screenshot, to a file of its own.
crop() { convert "$1" -crop "$4x$5+$((ORIGIN_X + $2))+$((ORIGIN_Y + $3))" +repage "$6"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
press() { xdotool windowfocus --sync "$MAIN"; xdotool key "$@"; }
# Each option's mark, a game's beginer chosen at the opening.
marks() {
  shot "$SCRATCH/marks.png"
  for top in 80 104 128; do crop "$SCRATCH/marks.png" 168 $((top + 2)) 12 12 "$SCRATCH/$1-$top.png"; done
}

step "the focus opens on Go!, and shows there"
game_start
xdotool windowfocus --sync "$MAIN"
shot "$SCRATCH/on-go.png"
crop "$SCRATCH/on-go.png" 168 8 81 57 "$SCRATCH/go-focused.png"

step "Enter on Go! starts a game; after the box the focus is back on Go!, whose Enter stops it"
press Return
answer_box Return "Level 1"
xdotool windowfocus --sync "$MAIN"
press Return
answer_box space "game over"
answer_box space "the score"

step "Tab on to the options; the focus leaves Go!, which shows it no more"
xdotool windowfocus --sync "$MAIN"
marks before
press Tab Tab Tab Tab  # txt_level, txt_score, Help, beginer
shot "$SCRATCH/off-go.png"
crop "$SCRATCH/off-go.png" 168 8 81 57 "$SCRATCH/go-unfocused.png"
same "$SCRATCH/go-focused.png" "$SCRATCH/go-unfocused.png" && fail "a focused Go! looks as an unfocused one"
crop "$SCRATCH/off-go.png" 168 80 17 17 "$SCRATCH/beginer-focused.png"

step "Up from beginer chooses master, round the group; Tab then goes on from master, to exit"
press Up
sleep 0.5  # what the key changed, painted
marks up
same "$SCRATCH/before-128.png" "$SCRATCH/up-128.png" && fail "Up from beginer did not choose master"
same "$SCRATCH/before-80.png" "$SCRATCH/up-80.png" && fail "Up from beginer left beginer chosen"
shot "$SCRATCH/on-master.png"
crop "$SCRATCH/on-master.png" 168 80 17 17 "$SCRATCH/beginer-unfocused.png"
same "$SCRATCH/beginer-focused.png" "$SCRATCH/beginer-unfocused.png" && fail "a focused option looks as an unfocused one"
press Down Up  # beginer and back to master: never out of the group
press Tab Return
answer_box n "Leave Mr. Wuzzet Alone !? (exit, by Tab and Enter from master)"
game_running || fail "No ended the game"
echo "keys: Enter, the arrows and the focus as the middle's table has them"
