#!/usr/bin/env bash
# Runs the setup as a player does, page by page with the keyboard: the
# licence agreed, the way offered, the folder offered, and on the last
# page "Play Mr. Wuzzet now" left ticked.  Wine's trace of the processes
# it starts goes to TRACE.  Returns once the game, and all else in the
# prefix, has ended.
#   SETUP VERSION TRACE: the setup, its version, the trace's file
set -euo pipefail
cd /
WINEDEBUG=+pid,+process wine "$SETUP" 2>"$TRACE" &
title="^Mr\. Wuzzet ${VERSION//./\\.} Setup"
for page in licence way folder finish; do
  for _ in $(seq 100); do
    setup=$(xdotool search --onlyvisible --name "$title" | head -n 1) && [ -n "$setup" ] && break
    sleep 0.1
  done
  [ -n "$setup" ] || { echo "FAIL: no setup window titled with its version for the $page page" >&2; exit 1; }
  # Each page's default button: I Agree, Next, Install, Finish; the
  # install itself takes its moment before the last page.
  sleep 1
  [ $page != finish ] || sleep 2
  xdotool windowfocus --sync "$setup" key Return
done
# On a busy machine the install may still run as the last Return comes:
# Finish is pressed again until the setup has gone, and only while the
# setup has the keys and the game it starts is not there yet: the game
# presses Go! at a Return.
game='^   Mr\. Wuzzet$'
for _ in $(seq 30); do
  setup=$(xdotool search --onlyvisible --name "$title" | head -n 1) || break
  [ -n "$setup" ] || break
  sleep 2
  ! xdotool search --onlyvisible --name "$game" >/dev/null 2>&1 || break
  xdotool windowfocus --sync "$setup" 2>/dev/null || continue
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$setup" ] || continue
  xdotool key Return 2>/dev/null || true
done
exec wineserver -w
