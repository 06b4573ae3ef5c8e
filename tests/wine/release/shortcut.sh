#!/usr/bin/env bash
# Starts the game as a player does from the Start Menu: through the
# shortcut the installer made, SHORTCUT, from a folder without the
# pictures, so that only the shortcut's own folder can give them.  Returns
# once the game, and all else in the prefix, has ended: start hands the
# shortcut on and does not wait for what it starts.
set -euo pipefail
cd /
wine start "$SHORTCUT"
exec wineserver -w
