#!/usr/bin/env bash
# The portable zip as a player uses it: unpacked into a folder of their
# own, one folder of the program, its pictures and its texts; the program
# started there plays.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

step "one folder mrwuzzet-$VERSION with the program, the three pictures, README.txt and LICENSE.txt"
unzip -q "$ZIP" -d "$scratch"
[ "$(ls "$scratch")" = "mrwuzzet-$VERSION" ] || fail "the zip holds: $(ls "$scratch" | tr '\n' ' ')"
folder=$scratch/mrwuzzet-$VERSION
game_folder "$folder" "the zip's"

step "README.txt and LICENSE.txt with Windows' line ends; the README says to keep the pictures beside the program"
for f in README.txt LICENSE.txt; do
  ! grep -qv $'\r$' "$folder/$f" || fail "$f has a line without CR LF: $(grep -nv $'\r$' "$folder/$f" | head -n 1)"
done
tr -d '\r' <"$folder/README.txt" | tr '\n' ' ' | grep -q 'Keep the three beside mrwuzzet.exe' || fail "README.txt does not say where the pictures go"
grep -q "Mr. Wuzzet $VERSION" "$folder/README.txt" || fail "README.txt does not name the version"

step "the program started in the unpacked folder plays"
play_spine "wine $folder/mrwuzzet.exe" "$folder"
echo "zip: plays"
