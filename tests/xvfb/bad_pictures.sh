#!/usr/bin/env bash
# One kind of bad picture file, for one of the three pictures, at start-up
# and in the middle of a game: each must end in the run-time error (a box
# naming the file and its folder, the same on standard error, a non-zero
# exit), never a crash, a hang or a swollen process.  Or, as the case
# "large", a good picture far larger than a cell.
#   bad_pictures.sh FILE CASE    with FILE nowuzzet.bmp, wuzzet.bmp or win.bmp
#                                and CASE one of bad_pictures.cmake's
# Each case is a test of its own, so that they run side by side: every bad
# file ends the game, so each needs games of its own anyway.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
file=$1 c=$2
good=$PICTURES

# Makes the bad file of a case in the folder.
spoil() {
  local f=$1/$file
  rm -rf "$f"
  case $2 in
    missing) ;;
    empty) : >"$f" ;;
    truncated) head -c 100 "$good/$file" >"$f" ;;
    random) head -c 5000 /dev/urandom >"$f" ;;
    png) convert "$good/$file" "PNG:$f" ;;
    huge)  # a header that claims 40000 x 40000 pixels
      cp "$good/$file" "$f"
      printf '\x40\x9c\x00\x00\x40\x9c\x00\x00' | dd of="$f" bs=1 seek=18 conv=notrunc status=none ;;
    folder) mkdir "$f" ;;
    fifo) mkfifo "$f" ;;
    zero) ln -s /dev/zero "$f" ;;
    urandom) ln -s /dev/urandom "$f" ;;
    loop) ln -s "$file" "$f" ;;
    unreadable) cp "$good/$file" "$f"; chmod 000 "$f" ;;
    *) fail "no bad picture of the kind $2" ;;
  esac
}

# Brings the game to the load of the file.
reach_load() {
  case $file in
    nowuzzet.bmp | wuzzet.bmp) ;;  # the next tick loads both
    win.bmp) dblclick 12 266; answer_box y "Active Cheat?"; answer_box Return "finished"; answer_box Return "made" ;;
  esac
}

start_game() {
  click 208 36
  answer_box Return "Level 1"
}

# The game's peak memory, in KiB.
peak() { awk '/^VmHWM/ {print $2}' "/proc/$GAME_PID/status"; }

expect_error() {
  local what=$1 folder box
  folder=$(folder_name "$2")
  within window_named '^MrWuzzet$' || fail "$what: no error box"
  grep -qF "\"$file\"" "$SCRATCH/stderr" || fail "$what: standard error does not name $file"
  grep -qF "$folder" "$SCRATCH/stderr" || fail "$what: standard error does not name $folder"
  [ "$(peak)" -le $((normal + 65536)) ] || fail "$what: $(peak) KiB at the error, $normal KiB in play"
  box=$(window_named '^MrWuzzet$')
  xdotool windowfocus --sync "$box" key Return
  within game_gone || fail "$what: the game did not end"
  local status=0
  wait "$GAME_PID" || status=$?
  [ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "$what: ended with status $status"
  echo "$what: $(head -n 1 "$SCRATCH/stderr")"
}

# A good picture far larger than a cell loads, shows clipped, and play goes on.
if [ "$c" = large ]; then
  dir=$SCRATCH/large
  mkdir -p "$dir"; cp "$good"/*.bmp "$dir"/
  convert -size 4000x4000 gradient:red-blue "BMP3:$dir/$file"
  PICTURES=$dir
  game_start
  start_game
  [ "$file" = wuzzet.bmp ] || reach_load
  end=$((SECONDS + WAIT))
  until shot "$SCRATCH/large.png"; [ -n "$(cells_showing "$SCRATCH/large.png" "$file")" ]; do
    [ $SECONDS -lt $end ] || fail "large: no cell shows the large picture clipped"
    sleep 0.2
  done
  no_box || fail "large: a box is open"
  game_running || fail "large: the game ended"
  echo "large: shown clipped in cells $(cells_showing "$SCRATCH/large.png" "$file")"
  exit 0
fi

if [ "$c" = unreadable ] && [ "$(id -u)" -eq 0 ]; then
  echo "SKIPPED: root reads every file"
  exit 77
fi

dir=$SCRATCH/$c
mkdir -p "$dir"; cp "$good"/*.bmp "$dir"/
PICTURES=$dir
probe_init

# Spoilt in the middle of a game, whose memory in play is the measure.
game_start
start_game
within probe_cell >/dev/null 2>&1 || fail "$c: no Wuzzet in play"
normal=$(peak)
spoil "$dir" "$c"
reach_load
expect_error "$c in play" "$dir"

# Bad from the start.
game_launch
if [ "$file" != nowuzzet.bmp ]; then
  within window_named '^   Mr\. Wuzzet$' || fail "$c: the window did not open"
  [ "$file" = wuzzet.bmp ] && start_game
  reach_load
fi
expect_error "$c at start-up" "$dir"
