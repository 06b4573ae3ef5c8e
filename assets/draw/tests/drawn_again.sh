#!/usr/bin/env bash
# The drawing program, run afresh, gives the pictures of assets/ byte for
# byte, no more and no fewer: the art is what the program draws, and the
# 96-dpi files stay as they were.
#   drawn_again.sh DRAW_ART ASSETS
set -euo pipefail
draw_art=$1 assets=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$draw_art" "$out"
pictures() { (cd "$1" && find . -type f \( -name '*.bmp' -o -name '*.ico' -o -name '*.png' \) | sort); }
[ "$(pictures "$out")" = "$(pictures "$assets")" ] ||
  { echo "FAIL: drawn and committed pictures differ:"; diff <(pictures "$out") <(pictures "$assets"); exit 1; } >&2
status=0
for file in $(pictures "$out"); do
  cmp -s "$out/$file" "$assets/$file" || { echo "FAIL: $file is not what the drawing program draws" >&2; status=1; }
done
echo "$(pictures "$out" | wc -l) pictures drawn, each as committed"
exit $status
