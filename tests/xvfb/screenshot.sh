#!/usr/bin/env bash
# Remakes a screenshot of docs/: the game idle, cropped to its window, frame
# and all where the game draws one, at DPI dots per inch (96 unless given).
#   screenshot.sh FILE [DPI]
# The Windows program:  tests/wine/run.sh screenshot win32-2x.png 192
# The Linux program:    SCREEN=2048x1536 GAME=$PWD/build/mrwuzzet PICTURES=$PWD/assets \
#                         tests/xvfb/with_xvfb.sh tests/xvfb/screenshot.sh linux-2x.png 192
set -euo pipefail
. "$(dirname "$0")/lib.sh"
set_density "${2:-96}"
game_start
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
shot "$SCRATCH/screen.png"
convert "$SCRATCH/screen.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$(dirname "$0")/../../docs/$1"
echo "screenshot: docs/$1, ${WIDTH}x$HEIGHT"
