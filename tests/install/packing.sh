#!/usr/bin/env bash
# The same inputs packed twice give the same bytes: the zip of a folder
# whose files were written at other times, with other modes and in another
# order, in another place; and the Debian package, made twice.
#   packing.sh <source> <build>
set -euo pipefail
source=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export SOURCE_DATE_EPOCH=1766534400  # 2025-12-24 00:00 UTC

# A folder of the zips' shape, its files written in the order given.
folder() {
  local parent=$1
  shift
  mkdir -p "$parent/game-1.0/sub"
  for file in "$@"; do echo "$file" >"$parent/game-1.0/$file"; done
}

step() { echo "-- $*"; }
step "a zip: one folder, the same bytes from other times, modes, order and places"
folder "$scratch/one" a.txt b.exe sub/c.bmp
(umask 077 && folder "$scratch/elsewhere/two" sub/c.bmp b.exe a.txt)
touch -d '2001-01-01' "$scratch/elsewhere/two/game-1.0/a.txt"
chmod 600 "$scratch/elsewhere/two/game-1.0/sub/c.bmp"
"$source/tools/pack_zip.sh" "$scratch/one/game-1.0" "$scratch/one.zip" 2026-12-24
sleep 1
"$source/tools/pack_zip.sh" "$scratch/elsewhere/two/game-1.0" "$scratch/two.zip" 2026-12-24
cmp "$scratch/one.zip" "$scratch/two.zip" || fail "the same folder packed twice differs"
[ "$(unzip -Z1 "$scratch/one.zip" | cut -d/ -f1 | sort -u)" = game-1.0 ] || fail "not one folder at the top"
unzip -q "$scratch/one.zip" -d "$scratch/unpacked"
[ "$(stat -c %Y "$scratch/unpacked/game-1.0/a.txt")" -eq "$SOURCE_DATE_EPOCH" ] || fail "the files' time is not SOURCE_DATE_EPOCH"

step "with no SOURCE_DATE_EPOCH, at the version's day"
(unset SOURCE_DATE_EPOCH && "$source/tools/pack_zip.sh" "$scratch/one/game-1.0" "$scratch/day.zip" 2026-12-24)
unzip -q "$scratch/day.zip" -d "$scratch/day"
[ "$(stat -c %Y "$scratch/day/game-1.0/a.txt")" -eq "$(date -u -d 2026-12-24 +%s)" ] || fail "the files' time is not the version's day"

step "the Debian package, made twice"
for run in 1 2; do
  cpack --config "$build/CPackConfig.cmake" -B "$scratch/deb$run" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack"; }
  sleep 1
done
cmp "$scratch"/deb1/*.deb "$scratch"/deb2/*.deb || fail "the package made twice differs"
echo "packing: zips and the package, the same bytes each time"
