#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the game as a menu
# does: the entry's Exec= run in its Path=.  A game runs there and the
# program ends as the player leaves it.  Typed anywhere, the program plays
# the installed pictures, also once the install is moved; asked for a
# folder of the player's that lacks them, it tells where they are.  Run
# under tests/xvfb/with_xvfb.sh.
#   menu_entry.sh <build> <app id>
set -euo pipefail
build=$1 id=$2
. "$(dirname "$0")/../xvfb/lib.sh"

prefix=$SCRATCH/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$id.desktop
GAME=$(sed -n 's/^Exec=//p' "$entry")
PICTURES=$(sed -n 's/^Path=//p' "$entry")
# Both absolute and inside the install, or the menu would start something else.
case $GAME in "$prefix"/*) ;; *) fail "Exec=$GAME is not in $prefix" ;; esac
case $PICTURES in "$prefix"/*) ;; *) fail "Path=$PICTURES is not in $prefix" ;; esac

step "the entry's command opens the window in the entry's folder"
game_start

step "the window's X class is the entry's, so a task bar shows the entry's icon and name for it"
class=$(xprop -id "$MAIN" WM_CLASS) || fail "no WM_CLASS"
[[ $class == *", \"$id\"" ]] || fail "$class, not $id"
[ "$(sed -n 's/^StartupWMClass=//p' "$entry")" = "$id" ] || fail "the entry names no StartupWMClass=$id"

step "Go!, Level 1, and the Wuzzet from the installed picture shows in a cell"
click 208 36
answer_box Return "Level 1"
n=$(wuzzet_cell) || fail "no Wuzzet after a tick"

step "exit, Yes: the program ends"
click 204 260
answer_box y "Leave Mr. Wuzzet Alone !?"
game_ends_with 0

step "typed in a folder without pictures, it plays the installed ones"
PICTURES=$SCRATCH/home
mkdir -p "$PICTURES"
game_start
click 208 36
answer_box Return "Level 1"
wuzzet_cell >/dev/null || fail "no Wuzzet from the installed pictures"
click 204 260
answer_box y "Leave Mr. Wuzzet Alone !?"
game_ends_with 0

step "moved elsewhere whole, the install still finds its pictures"
mv "$prefix" "$SCRATCH/moved"
GAME=$SCRATCH/moved/games/mrwuzzet
game_start
click 208 36
answer_box Return "Level 1"
wuzzet_cell >/dev/null || fail "no Wuzzet from the moved install's pictures"
click 204 260
answer_box y "Leave Mr. Wuzzet Alone !?"
game_ends_with 0

step "asked for a folder of the player's without pictures, it says where the installed ones are"
GAME="$GAME --pictures $PICTURES"
game_launch
within window_named '^MrWuzzet$' || fail "no error box"
grep -qF "from the folder $PICTURES: no such file" "$SCRATCH/stderr" || fail "the error does not name the folder"
grep -qF "installed in $SCRATCH/moved/share/games/mrwuzzet" "$SCRATCH/stderr" || fail "the error does not name the installed pictures"
xdotool windowfocus --sync "$(window_named '^MrWuzzet$')" key Return
within game_gone || fail "the game did not end after its error"
echo "install_menu_entry_plays: the Wuzzet was in cell $n"
