#!/usr/bin/env bash
# The window on desktops of other dpi than the design's, in a Wine of its
# own.  The text boxes' face is the same whether the desktop has the bitmap
# MS Sans Serif of 96 and 120 dpi or not, so it is the same at every dpi.
# At 192 dpi, twice the design's pixels, the option buttons show their mark
# alone, nothing of their captions beside it, idle and with the buttons
# disabled in a game.  Run as: tests/wine/run.sh dense_desktop
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xvfb/lib.sh"
. "$here/release/lib.sh"
fresh_prefix "$SCRATCH/wine"
trap 'timeout 30 wineserver -k 2>/dev/null || true; rm -rf "$SCRATCH"' EXIT
GAME="wine $build/mrwuzzet.exe" PICTURES=$release_root/assets

# The score box's inside, as the game shows it at 96 dpi.
score_box() {
  game_start
  shot "$SCRATCH/screen.png"
  convert "$SCRATCH/screen.png" -crop "85x15+$((ORIGIN_X + 162))+$((ORIGIN_Y + 194))" +repage "$1"
  kill "$GAME_PID"
  timeout 30 wineserver -k || true
  timeout 30 wineserver -w || true
}

step "at 96 dpi the score shows in the same face with the desktop's bitmap MS Sans Serif as without"
FRAMED=1 score_box "$SCRATCH/without.png"
ln -s /usr/share/wine/fonts/sserife.fon "$WINEPREFIX/drive_c/windows/Fonts/"
FRAMED=1 score_box "$SCRATCH/with.png"
[ "$(compare -metric AE "$SCRATCH/without.png" "$SCRATCH/with.png" null: 2>&1)" = 0 ] ||
  fail "the score's face changes with the desktop's bitmap MS Sans Serif, which has no size at 192 dpi"

wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null
timeout 60 wineserver -w

step "at 192 dpi the window opens at twice the design's size"
game_launch
within window_named '^   Mr\. Wuzzet$' || fail "the window did not open"
eval "$(xdotool getwindowgeometry --shell "$(window_named '^   Mr\. Wuzzet$')")"
# Wine draws the frame: as wide at the left, the right and the bottom.
border=$(((WIDTH - 508) / 2))
[ "$border" -ge 0 ] && [ $((HEIGHT - 552 - border)) -gt 0 ] || fail "the window is ${WIDTH}x$HEIGHT, not 508x552 inside its frame"
ORIGIN_X=$((X + border)) ORIGIN_Y=$((Y + HEIGHT - border - 552))
sleep 0.5

# Right of each option button's mark (the box's left 25 pixels at 192 dpi)
# to the box's right edge, where its caption would begin: Button Face alone.
marks_alone() {
  local top
  for top in 160 208 256; do
    area_is 361 "$top" 9 34 "#C0C0C0" || fail "$1: something stands between the option mark at $top and its label"
  done
}
marks_alone "idle"

step "with the buttons disabled while the Level 1 box waits, and in the game"
click 417 73
within window_named '^MrWuzzet$' || fail "no Level 1 box"
marks_alone "the box open"
answer_box Return "Level 1"
marks_alone "in a game"
echo "dense desktop: the option marks alone"
