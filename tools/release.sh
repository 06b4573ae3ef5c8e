#!/usr/bin/env bash
# Builds every file of one release of the sources in SOURCE into DIST, in
# build folders of their own under BUILDS: the Debian package, the Windows
# setup and zip, the web site as a zip of one folder, the source tarball of
# the tracked files, and SHA256SUMS over them.  Dated by SOURCE_DATE_EPOCH,
# else by the last commit's time, so that a second build gives the same
# bytes.
#   release.sh SOURCE DIST BUILDS
set -euo pipefail
source=$(realpath "$1") dist=$(realpath -m "$2") builds=$(realpath -m "$3")
jobs=$(nproc)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}
export NODE_PATH=/usr/share/nodejs  # emscripten's compiler runs on Debian's node
version=$(sed -n 's/^project(mrwuzzet VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
[ -n "$version" ] || { echo "release: no version in $source/CMakeLists.txt" >&2; exit 1; }
step() { echo "== $*"; }
# A release is one commit's: its tarball is the commit, and so is what is built.
if [ -n "$(git -C "$source" status --porcelain)" ]; then
  echo "release: $source has changes not committed; commit them first" >&2
  exit 1
fi
mkdir -p "$dist" "$builds"
# Only the files a release writes: DIST may be any folder.
rm -f "$dist"/mrwuzzet[-_]* "$dist/SHA256SUMS"

step "the Linux program and its Debian package"
# Each tree set as a release is, whatever an earlier configure left there.
cmake -S "$source" -B "$builds/linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMRWUZZET_SANITIZE=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$builds/linux" -j "$jobs"
rm -rf "$builds/linux/deb"
cpack --config "$builds/linux/CPackConfig.cmake" -B "$builds/linux/deb" >/dev/null
cp "$builds"/linux/deb/mrwuzzet_"$version"_*.deb "$dist/"

step "the Windows program, its setup and its zip"
cmake -S "$source" -B "$builds/win32" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMRWUZZET_SANITIZE=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$builds/win32" -j "$jobs" --target release
cp "$builds/win32/mrwuzzet-$version-setup.exe" "$builds/win32/mrwuzzet-$version-win32.zip" "$dist/"

step "the web site"
emcmake cmake -S "$source" -B "$builds/web" -DCMAKE_BUILD_TYPE=MinSizeRel -DMRWUZZET_SANITIZE=OFF -DBUILD_TESTING=OFF >/dev/null
# The site whole: the game, and what installs it and keeps it for playing offline.
cmake --build "$builds/web" -j "$jobs" --target mrwuzzet site site_keeper
site=$builds/web/mrwuzzet-$version-web
rm -rf "$site"
cp -r "$builds/web/site" "$site"
"$source/tools/pack_zip.sh" "$site" "$dist/mrwuzzet-$version-web.zip" "@$SOURCE_DATE_EPOCH"

step "the sources: the tracked files of the commit"
git -C "$source" archive --format=tar --prefix="mrwuzzet-$version/" HEAD | gzip -9n >"$dist/mrwuzzet-$version.tar.gz"

(cd "$dist" && sha256sum -- mrwuzzet[-_]* >SHA256SUMS)
step "the release in $dist"
cat "$dist/SHA256SUMS"
