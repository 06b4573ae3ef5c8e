#!/usr/bin/env bash
# Remakes docs/win32.png: the Windows program idle under Wine, cropped to
# its window, frame and all.  Run as: tests/wine/run.sh screenshot
set -euo pipefail
. "$(dirname "$0")/../xvfb/lib.sh"
game_start
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
shot "$SCRATCH/screen.png"
convert "$SCRATCH/screen.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$(dirname "$0")/../../docs/win32.png"
echo "screenshot: ${WIDTH}x$HEIGHT"
