#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop reads
# there: the menu entry, the metainfo, and an icon of each size it names.
#   validate.sh <build> <app id>
set -euo pipefail
build=$1 id=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
# Offline; --strict fails on warnings too, not only on errors.
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate: $metainfo"

# A software centre pairs the two by the metainfo's launchable, and a menu
# finds the icon by the entry's Icon=.
grep -qx "  <launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon" = "$id" ] || fail "Icon=$icon"
for size in 16 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no $png"
  got=$(identify -format '%m %wx%h %A' "$png") || fail "unreadable: $png"
  case $got in "PNG ${size}x$size "[Bb]lend|"PNG ${size}x$size True") ;; *) fail "$png is $got" ;; esac
done
echo "install_files_validate: entry, metainfo and icons of $id"
