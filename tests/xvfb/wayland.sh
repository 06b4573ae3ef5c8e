#!/usr/bin/env bash
# The game in a Wayland session, on a headless Wayland compositor beside
# the X display: with both offered it opens on X, at its place; the
# player's own QT_QPA_PLATFORM still wins; on Wayland alone it runs there,
# under the application ID of its menu entry.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

# The compositor has no seat, so no input: a window that maps is the test.
socket=wuzzet-$$
weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 >"$SCRATCH/weston.log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null || true; rm -rf "$SCRATCH"; ! game_running || kill "$GAME_PID" 2>/dev/null || true' EXIT
within test -S "$XDG_RUNTIME_DIR/$socket" || { cat "$SCRATCH/weston.log" >&2; fail "weston did not start"; }
export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=1

# The game started as game_launch does, the compositor's talk kept apart.
launch() {
  (cd "$PICTURES" && exec "$@" 2>"$SCRATCH/stderr") &
  GAME_PID=$!
}
stop() { kill "$GAME_PID"; wait "$GAME_PID" || true; }
on_wayland() {
  grep -q 'xdg_toplevel@[0-9]*\.set_title("   Mr\. Wuzzet")' "$SCRATCH/stderr" &&
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$SCRATCH/stderr"
}

step "X and Wayland both offered: the window opens on X, at its place"
game_start
[ "$ORIGIN_X,$ORIGIN_Y,$CLIENT_W,$CLIENT_H" = "248,159,254,276" ] ||
  fail "client area at $ORIGIN_X,$ORIGIN_Y size ${CLIENT_W}x$CLIENT_H"
! on_wayland || fail "the window went to Wayland"
stop

step "the player's QT_QPA_PLATFORM=wayland wins"
launch env QT_QPA_PLATFORM=wayland $GAME
within on_wayland || fail "no window mapped on Wayland"
[ -z "$(window_named '^   Mr\. Wuzzet$')" ] || fail "a window opened on X too"
stop

step "Wayland alone: the game runs there natively"
launch env -u DISPLAY $GAME
within on_wayland || fail "no window mapped on Wayland alone"
sleep 1
game_running || fail "the game ended on Wayland alone"
# Tied to its menu entry, whose icon and name a dock shows for it.
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("io\.github\.mrwuzzet\.MrWuzzet")' "$SCRATCH/stderr" ||
  fail "the window's application ID is not the menu entry's"
stop
echo "wayland: X where offered, Wayland alone natively"
