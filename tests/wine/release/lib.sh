# Sourced by the release's tests: where the release is, its version, and a
# Wine of the test's own, fresh, as a new player's Windows would be.
release_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
build=$release_root/build-win32
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$VERSION" ] || { echo "FAIL: no version in $build/CMakeCache.txt" >&2; exit 1; }
ZIP=$build/mrwuzzet-$VERSION-win32.zip
SETUP=$build/mrwuzzet-$VERSION-setup.exe

# A new prefix in $1, a copy of the build's prepared one (the tests'
# desktop, nothing installed); its Wine is ended and the prefix removed
# when the test ends.  Start Menu shortcuts are not passed on to this
# machine's own menus.
fresh_prefix() {
  export WINEPREFIX=$build/wine
  unset WINE_DPI
  . "$release_root/tests/wine/prefix.sh"
  prefix_copy "$1"
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe="
  trap 'timeout 30 wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
}

# A scratch folder with a fresh prefix in it, both gone at the end.
scratch_prefix() {
  scratch=$(mktemp -d)
  fresh_prefix "$scratch/wine"
  trap 'timeout 30 wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
}

# Runs a Windows program in the prefix and waits until all it started has ended.
wine_wait() { timeout 120 wine "$@"; timeout 120 wineserver -w; }

# The spine scenario, with GAME and PICTURES as given; Wine draws the frame.
play_spine() { GAME=$1 PICTURES=$2 FRAMED=1 "$release_root/tests/xvfb/spine.sh"; }

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

# The game's folder as a player gets it, from the zip or the installer:
#   game_folder FOLDER WHOSE [EXTRA...]   (WHOSE: "the zip's", "the installed")
# holds the program, its pictures and its texts (and EXTRA), the program the
# one built and the pictures the game's own.
game_folder() {
  local folder=$1 whose=$2 f
  shift 2
  local want
  want=$(printf '%s\n' LICENSE.txt README.txt mrwuzzet.exe nowuzzet.bmp win.bmp wuzzet.bmp "$@" | sort | tr '\n' ' ')
  [ "$(ls "$folder" | sort | tr '\n' ' ')" = "$want" ] || fail "the game's folder holds: $(ls "$folder" | tr '\n' ' ')"
  cmp -s "$folder/mrwuzzet.exe" "$build/mrwuzzet.exe" || fail "$whose program is not the one built"
  for f in nowuzzet.bmp wuzzet.bmp win.bmp; do
    cmp -s "$folder/$f" "$release_root/assets/$f" || fail "$whose $f is not the game's"
  done
}
