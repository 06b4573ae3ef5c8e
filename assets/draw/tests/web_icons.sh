#!/usr/bin/env bash
# The page's home-screen icons read back whole by ImageMagick's PNG
# reader, which checks every chunk and the coded pixels: each the size the
# manifest gives it, those a home screen may cut to shape filled edge to
# edge on the page's teal, the others the globe on a clear ground; the
# middle, the globe's, opaque in each.
#   web_icons.sh ASSETS
set -euo pipefail
command -v convert >/dev/null || { echo "ImageMagick's convert is not installed; make test sets it up first"; exit 1; }
status=0
while read -r name want; do
  got=$(convert -regard-warnings "$1/web/$name" -format '%w %[opaque] %[pixel:p{0,0}] %[fx:p{w/2,h/2}.a]' info:) ||
    { echo "FAIL: $name cannot be read" >&2; status=1; continue; }
  [ "$got" = "$want" ] || { echo "FAIL: $name is \"$got\", not \"$want\"" >&2; status=1; }
done <<'ICONS'
globe-192.png 192 false srgba(0,0,0,0) 1
globe-512.png 512 false srgba(0,0,0,0) 1
globe-maskable-512.png 512 true srgba(0,128,128,1) 1
apple-touch-icon.png 180 true srgba(0,128,128,1) 1
ICONS
exit $status
