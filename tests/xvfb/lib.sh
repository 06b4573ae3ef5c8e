# The player's hands and eyes on a real window, for the scenario scripts:
# real X input through xdotool, screenshots through ImageMagick.
# GAME is the command that starts the game; PICTURES the folder it plays in.

WAIT=${WAIT:-10}  # seconds any one thing may take before the scenario fails

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

# Runs "$@" until it succeeds, for at most WAIT seconds.
within() {
  local end=$((SECONDS + WAIT))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}

# The first visible window of that name.  A window that goes as xdotool
# looks at the others fails the search with an X error: searched again.
window_named() {
  local found
  for _ in 1 2 3; do
    if found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null); then
      echo "${found%%$'\n'*}"
      return 0
    fi
  done
  return 1
}

# Starts the game in PICTURES; what it says on standard error is kept too.
game_launch() {
  (cd "$PICTURES" && exec $GAME 2> >(tee "$SCRATCH/stderr" >&2)) &
  GAME_PID=$!
}

game_start() {
  game_launch
  within window_named '^   Mr\. Wuzzet$' || fail "the window did not open"
  MAIN=$(window_named '^   Mr\. Wuzzet$')
  eval "$(xdotool getwindowgeometry --shell "$MAIN")"
  ORIGIN_X=$X ORIGIN_Y=$Y CLIENT_W=$WIDTH CLIENT_H=$HEIGHT
  # FRAMED: the game draws its own frame inside its X window (Wine with no
  # window manager).  The client area is then the design's at DPI (96
  # unless set), and a fixed frame is as wide at the left, the right and
  # the bottom.
  if [ -n "${FRAMED:-}" ]; then
    local d=${DPI:-96}
    local left=$((3720 * d / 1440)) top=$((2385 * d / 1440)) w=$((3810 * d / 1440)) h=$((4140 * d / 1440))
    local border=$((left - X))
    [ "$border" -ge 0 ] && [ "$Y" -le "$top" ] && [ $((X + WIDTH - left - w)) -eq "$border" ] &&
      [ $((Y + HEIGHT - top - h)) -eq "$border" ] ||
      fail "the framed window at $X,$Y size ${WIDTH}x$HEIGHT does not hold the client area at $left,$top size ${w}x$h"
    ORIGIN_X=$left ORIGIN_Y=$top CLIENT_W=$w CLIENT_H=$h
  fi
  # Let the first frame be painted before anything looks at it.
  sleep 0.5
}

# The screen's density, DPI dots per inch: for the Linux program Xft.dpi,
# set here; the Windows program takes its Wine prefix's LogPixels
# (tests/wine/run.sh picks the prefix).  The screen should be as dense:
# SCREEN=2048x1536 at 192 dpi.
set_density() {
  DPI=$1
  case $GAME in
    wine\ *) ;;
    *) echo "Xft.dpi: $DPI" | xrdb -merge ;;
  esac
}

# How the game names a folder of this machine: a Windows program under Wine
# sees it on drive Z:.
folder_name() {
  case $GAME in
    wine\ *) winepath -w "$1" ;;
    *) echo "$1" ;;
  esac
}

# Asked of the shell's own jobs, not of the process number: once the game
# has ended its number is free, and soon another program's, such as the
# Xvfb of a test running beside this one.
game_running() {
  local running
  [ -n "${GAME_PID:-}" ] || return 1
  running=$(jobs -pr)
  grep -qx "$GAME_PID" <<<"$running"
}
game_gone() { ! game_running; }

# Waits for the game to end and checks its exit status.
game_ends_with() {
  within game_gone || fail "the game did not end"
  local status=0
  wait "$GAME_PID" || status=$?
  [ "$status" -eq "$1" ] || fail "the game ended with status $status, not $1"
}

# The pointer to a place of the client area, in pixels.  xdotool's --sync
# waits for the pointer to move, for seconds when it is there already.
point_at() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X,$Y" = "$((ORIGIN_X + $1)),$((ORIGIN_Y + $2))" ] || xdotool mousemove --sync $((ORIGIN_X + $1)) $((ORIGIN_Y + $2))
}
# A click at a place of the client area.
click() { point_at "$1" "$2"; xdotool click 1; }
dblclick() { point_at "$1" "$2"; xdotool click --repeat 2 --delay 80 1; }

# The middle of cell n, 1 to 9.
cell_x() { echo $((24 + 40 * (($1 - 1) % 3) + 20)); }
cell_y() { echo $((16 + 40 * (($1 - 1) / 3) + 20)); }
click_cell() { click "$(cell_x "$1")" "$(cell_y "$1")"; }

# Waits for a message box and answers it with a key: Return, Escape, y, n.
answer_box() {
  within window_named '^MrWuzzet$' || fail "no message box came ($2)"
  local box
  box=$(window_named '^MrWuzzet$')
  xdotool windowfocus --sync "$box"
  xdotool key "$1"
  within box_gone "$box" || fail "the box stayed open ($2)"
}

box_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

no_box() { ! window_named '^MrWuzzet$' >/dev/null; }

shot() { import -window root "$1"; }

# Takes shots into $1 until "${@:2}" holds of it, for at most WAIT seconds:
# on a loaded machine what the game paints after a box may come late.
shot_until() {
  local file=$1 end=$((SECONDS + WAIT))
  shift
  until shot "$file" && "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}

SCRATCH=$(mktemp -d)
# A game still running at the end is stopped; a number that is no longer
# ours is never signalled.
trap 'rm -rf "$SCRATCH"; ! game_running || kill "$GAME_PID" 2>/dev/null || true' EXIT

# Whether cell n of the screenshot shows the picture file: its inner 39 x 39
# pixels, which no neighbour overlaps, equal the file's.
cell_is() {
  local shot=$1 n=$2 file=$3 x y ref=$SCRATCH/ref-$3.png
  [ -f "$ref" ] || convert "$PICTURES/$file" -crop 39x39+1+1 +repage "$ref"
  x=$((ORIGIN_X + 24 + 40 * ((n - 1) % 3) + 1))
  y=$((ORIGIN_Y + 16 + 40 * ((n - 1) / 3) + 1))
  convert "$shot" -crop "39x39+$x+$y" +repage "$SCRATCH/cell.png"
  [ "$(compare -metric AE "$SCRATCH/cell.png" "$ref" null: 2>&1)" = 0 ]
}

# The cells that show the file, as a list of numbers.
cells_showing() {
  local shot=$1 file=$2 n out=""
  for n in 1 2 3 4 5 6 7 8 9; do
    cell_is "$shot" "$n" "$file" && out="$out$n "
  done
  echo "${out% }"
}

# One pixel, inside every cell's unshared part, where the Wuzzet's picture
# differs from the empty cell's: looking there finds it fast.
probe_init() {
  local line
  line=$(paste -d ' ' <(convert "$PICTURES/wuzzet.bmp" -depth 8 txt:- | tail -n +2 | awk '{print $1, $3}') \
                      <(convert "$PICTURES/nowuzzet.bmp" -depth 8 txt:- | tail -n +2 | awk '{print $3}') |
         tr -d ':' | awk -F'[ ,]' '$1 >= 5 && $1 <= 35 && $2 >= 5 && $2 <= 35 && $3 != $4 && !found { print; found = 1 }')
  [ -n "$line" ] || fail "the Wuzzet's picture looks like the empty cell"
  PROBE_X=${line%%,*}
  line=${line#*,}
  PROBE_Y=${line%% *}
  PROBE_COLOUR=$(echo "$line" | awk '{print $2}')
}

# The cell that shows the Wuzzet's probe colour, from one screenshot.
probe_cell() {
  local n format="" colours
  for n in 1 2 3 4 5 6 7 8 9; do
    format="$format%[hex:p{$((ORIGIN_X + 24 + 40 * ((n - 1) % 3) + PROBE_X)),$((ORIGIN_Y + 16 + 40 * ((n - 1) / 3) + PROBE_Y))}] "
  done
  shot "$SCRATCH/probe.png"
  colours=($(convert "$SCRATCH/probe.png" -format "$format" info:))
  for n in 1 2 3 4 5 6 7 8 9; do
    [ "#${colours[$((n - 1))]:0:6}" = "$PROBE_COLOUR" ] && { echo "$n"; return 0; }
  done
  return 1
}

# Whether a place of the client area is all one colour, e.g. "#C0C0C0".
area_is() {
  shot "$SCRATCH/area.png"
  [ "$(convert "$SCRATCH/area.png" -crop "$3x$4+$((ORIGIN_X + $1))+$((ORIGIN_Y + $2))" +repage -unique-colors -depth 8 txt:- |
       tail -n +2 | awk '{print $3}' | tr '\n' ' ')" = "$5 " ]
}

# Waits until exactly one cell shows the Wuzzet; prints its number.
wuzzet_cell() {
  local end=$((SECONDS + WAIT)) s=$SCRATCH/wuzzet.png cells
  while [ $SECONDS -lt $end ]; do
    shot "$s"
    cells=$(cells_showing "$s" wuzzet.bmp)
    if [ -n "$cells" ] && [ "${cells// /}" = "$cells" ]; then
      echo "$cells"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
