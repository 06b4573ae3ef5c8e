#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the installed program
# as a player types it, on Qt's offscreen platform, so that no display is
# needed: it plays in the folder of its installed pictures wherever it is
# started, also once the install is moved; `--pictures` takes the player's
# folder instead (a relative one from where it is started), and a picture
# missing there names the installed ones.
# Which folder it plays in shows in the first picture error, so the
# installed empty-cell picture is made a file that is no picture.
#   pictures_found.sh <build> <app id>
set -euo pipefail
build=$1 id=$2
scratch=$(mktemp -d)
game_pid=
trap '[ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$id.desktop
game=$(sed -n 's/^Exec=//p' "$entry")
installed=$(sed -n 's/^Path=//p' "$entry")
[ -f "$installed/nowuzzet.bmp" ] || fail "no nowuzzet.bmp in the installed pictures' folder $installed"
echo "no picture" >"$installed/nowuzzet.bmp"
home=$scratch/home mine=$scratch/mine
mkdir "$home" "$mine"

# errors_of FOLDER ARGUMENTS...: what the program says on standard error of
# its first picture, started in FOLDER, without Qt's own remarks; the error
# box it then shows waits for a player, so it is ended once the line is
# there.
errors_of() {
  local folder=$1 deadline=$((SECONDS + 60))
  shift
  # Emptied first: the last case's line is not this one's.
  : >"$scratch/err"
  (cd "$folder" && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$@") 2>"$scratch/err" &
  game_pid=$!
  until grep -q "^Cannot load the picture" "$scratch/err"; do
    kill -0 "$game_pid" 2>/dev/null || break
    [ $SECONDS -lt $deadline ] || fail "$*: no picture error in 60 s; it played other pictures"
    sleep 0.1
  done
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  grep -E "^(Cannot load the picture|The game's pictures)" "$scratch/err" || true
}

# started in | arguments | what standard error holds, line by line
cases=(
  "$home|$game|Cannot load the picture \"nowuzzet.bmp\" from the folder $installed: it is not a BMP picture."
  "$home|$game --pictures $mine|Cannot load the picture \"nowuzzet.bmp\" from the folder $mine: no such file.
The game's pictures are installed in $installed: the game plays them when started without --pictures."
  "$scratch|$game --pictures mine|Cannot load the picture \"nowuzzet.bmp\" from the folder $mine: no such file.
The game's pictures are installed in $installed: the game plays them when started without --pictures."
)
for case in "${cases[@]}"; do
  IFS='|' read -r -d '' folder args want <<<"$case" || true
  want=${want%$'\n'}
  # shellcheck disable=SC2086  # the arguments are split as a shell would
  said=$(errors_of "$folder" $args)
  [ "$said" = "$want" ] || fail "mrwuzzet started in $folder as '$args' said:
$said
not:
$want"
done

# Moved elsewhere whole, it finds its pictures in their new place.
mv "$prefix" "$scratch/moved"
said=$(errors_of "$home" "$scratch/moved/games/mrwuzzet")
want="Cannot load the picture \"nowuzzet.bmp\" from the folder $scratch/moved/share/games/mrwuzzet: it is not a BMP picture."
[ "$said" = "$want" ] || fail "the moved install said: $said"
echo "install_pictures_found: ${#cases[@]} starts and a moved install played in the folders they should"
