#!/usr/bin/env bash
# Builds the Debian package and holds it against an install of the same build
# to /usr: the same files, a menu entry that points into the package,
# dependencies that bring what the program loads at run time, and no tag
# of lintian's.
#   package.sh <build> <source> <app id>
set -euo pipefail
build=$1 source=$2 id=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${debs[*]}"
deb=${debs[0]}

DESTDIR=$scratch/root cmake --install "$build" --prefix /usr >/dev/null
sort "$build/install_manifest.txt" >"$scratch/manifest"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print substr($6, 2) }' | sort >"$scratch/contents"
diff -u "$scratch/manifest" "$scratch/contents" || fail "the package's files differ from the install's"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mrwuzzet ] || fail "Package: $(field Package)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"

dpkg-deb -x "$deb" "$scratch/deb"
entry=$scratch/deb/usr/share/applications/$id.desktop
metainfo=$scratch/deb/usr/share/metainfo/$id.metainfo.xml
[ -f "$entry" ] && [ -f "$metainfo" ] || fail "no entry or metainfo for $id"
key() { sed -n "s/^$1=//p" "$entry"; }

program=$(key Exec) pictures=$(key Path)
[ -x "$scratch/deb$program" ] || fail "Exec=$program is not a program of the package"
for picture in nowuzzet.bmp wuzzet.bmp win.bmp; do
  [ -f "$scratch/deb$pictures/$picture" ] || fail "Path=$pictures has no $picture"
done
[ "$(field Description | head -n 1)" = "$(key Comment)" ] || fail "the package and the entry sum the game up differently"
grep -q "<release version=\"$(field Version)\"" "$metainfo" || fail "the metainfo has no release $(field Version)"

# What the program loads by name, not by link, must come with the package:
# the X platform plugin and icon reader, and the faces that stand in for
# the design's.
depends=" $(field Depends | sed 's/ *([^)]*)//g; s/,/ /g') "
needs() { [[ $depends == *" $1 "* ]] || fail "Depends lacks $1, which holds $2"; }
for lib in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 \
           qt6/plugins/platforms/libqxcb.so qt6/plugins/imageformats/libqico.so; do
  owner=$(dpkg -S "*/$lib" | head -n 1 | cut -d: -f1) || fail "no package here holds $lib"
  needs "$owner" "$lib"
done
faces=$(sed -n '/the_stand_ins\[\]/,/^};/s/.*{"[^"]*", "\([^"]*\)"}.*/\1/p' "$source/window/forms/design.cpp")
[ -n "$faces" ] || fail "no stand-in faces found in window/forms/design.cpp"
while read -r face; do
  [ "$(fc-match -f '%{family[0]}' "$face")" = "$face" ] || fail "the face $face is not installed here"
  file=$(fc-match -f '%{file}' "$face")
  needs "$(dpkg -S "$file" | cut -d: -f1)" "$face"
done <<<"$faces"

# As Debian's packagers check a package, informational tags included.
if command -v lintian >/dev/null; then
  lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" || fail "lintian: $(basename "$deb")"
else
  echo "lintian is not installed here: the package is not checked as Debian checks it"
fi
echo "package_matches_install: $(basename "$deb")"
