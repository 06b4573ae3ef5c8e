#!/usr/bin/env bash
# Builds the release of the last commit twice, from two clones in two
# folders of other names and depths, one after the other, and compares the
# two byte for byte: names every file that differs, and where diffoscope
# is at hand, why (its report beside the file, its start shown here).
#   reproducible.sh [WORK]   (WORK: where the two builds go, else a
#                             scratch folder removed at the end)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-}
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
commit=$(git -C "$root" rev-parse HEAD)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct "$commit")}
# (Not a folder with a space: the web page's build cannot take one.)
places=("$work/first/mrwuzzet" "$work/elsewhere/second-build/mrwuzzet")
for i in 0 1; do
  place=${places[$i]}
  rm -rf "$place"
  git clone -q "$root" "$place"
  git -C "$place" checkout -q "$commit"
  "$place/tools/release.sh" "$place" "$work/dist$i" "$place/build-release" >"$work/build$i.log" 2>&1 ||
    { tail -n 30 "$work/build$i.log" >&2; echo "reproducible: build $((i + 1)) failed ($work/build$i.log)" >&2; exit 1; }
  echo "build $((i + 1)) of ${commit:0:7} in $place"
done

status=0
names() { (cd "$1" && ls); }
[ "$(names "$work/dist0")" = "$(names "$work/dist1")" ] || { echo "the builds made other files" >&2; status=1; }
for file in $(names "$work/dist0"); do
  if cmp -s "$work/dist0/$file" "$work/dist1/$file"; then
    echo "same: $file"
    continue
  fi
  echo "DIFFERS: $file" >&2
  status=1
  if command -v diffoscope >/dev/null; then
    diffoscope --text "$work/$file.diffoscope.txt" "$work/dist0/$file" "$work/dist1/$file" >/dev/null 2>&1 || true
    head -n 40 "$work/$file.diffoscope.txt" >&2
  fi
done
[ $status -eq 0 ] && echo "reproducible: every file of the release the same in both builds"
exit $status
