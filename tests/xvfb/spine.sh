#!/usr/bin/env bash
# A newcomer's first game in a real window: it opens idle, Go starts a
# game, the Wuzzet shows up after a tick, Stop brings back the idle window.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

step "the window opens idle, where the design puts it"
game_start
[ "$ORIGIN_X,$ORIGIN_Y,$CLIENT_W,$CLIENT_H" = "248,159,254,276" ] ||
  fail "client area at $ORIGIN_X,$ORIGIN_Y size ${CLIENT_W}x$CLIENT_H"
shot "$SCRATCH/idle.png"
[ -z "$(cells_showing "$SCRATCH/idle.png" nowuzzet.bmp)" ] || fail "cells are shown while idle"
no_box || fail "a box is open at start"

step "Go! asks Level 1, then the Wuzzet shows in one cell"
click 208 36
answer_box Return "Level 1"
n=$(wuzzet_cell) || fail "no Wuzzet after a tick"
shot "$SCRATCH/running.png"
[ "$(cells_showing "$SCRATCH/running.png" nowuzzet.bmp | wc -w)" -eq 8 ] || fail "the other cells are not empty"

step "Stop! tells game over and the score, then the window is idle again"
click 208 36
answer_box Return "game over"
answer_box Return "the score"
cells_hidden() { [ -z "$(cells_showing "$SCRATCH/stopped.png" nowuzzet.bmp)" ]; }
shot_until "$SCRATCH/stopped.png" cells_hidden || fail "cells still shown after Stop"
game_running || fail "the game ended"
echo "spine: the Wuzzet was in cell $n"
