#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need;
# does nothing when all are there.  Elsewhere it names them and stops.
#   tools/setup.sh           the game and its tests
#   tools/setup.sh bench     what `make bench` needs on top
#   tools/setup.sh fuzz      what `make fuzz` needs on top: clang with libFuzzer
#   tools/setup.sh win32     the Windows program: the i686 cross compiler,
#                            GoogleTest's source, Wine with its 32-bit half,
#                            what packs the release (NSIS) and what reads it
#                            back (unzip, icoutils)
#   tools/setup.sh web       the browser's game: emscripten, the fonts it
#                            serves, and Chromium with node and
#                            GoogleTest's source for its tests
#   tools/setup.sh release   what `make release` and `make reproducible`
#                            need on top of those three: git, zip, the
#                            checks of the package and diffoscope
#   tools/setup.sh firefox   Firefox ESR, the page's second engine in the tests
set -euo pipefail

case "${1:-}" in
  "") packages=(
        cmake g++ make
        qt6-base-dev zlib1g-dev
        fonts-comic-neue fonts-liberation
        libgtest-dev libgmock-dev
        xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
        weston qt6-wayland
        desktop-file-utils appstream dpkg-dev file fontconfig lintian zip unzip
        locales
      ) ;;
  bench) packages=(libbenchmark-dev libxdamage-dev strace) ;;
  fuzz) packages=(clang libclang-rt-14-dev) ;;
  win32) architecture=i386
         packages=(
           g++-mingw-w64-i686 binutils-mingw-w64-i686
           wine wine32:i386 fonts-wine
           googletest
           nsis zip unzip icoutils
           xvfb xauth xdotool x11-utils imagemagick
         ) ;;
  web) packages=(emscripten binaryen fonts-comic-neue fonts-liberation fonttools python3-brotli googletest chromium nodejs python3)
       # A node from elsewhere brings its own npm and conflicts with Debian's.
       command -v npm >/dev/null 2>&1 || packages+=(npm) ;;
  release) packages=(git zip lintian appstream diffoscope-minimal) ;;
  firefox) packages=(firefox-esr) ;;
  *) echo "usage: tools/setup.sh [bench|fuzz|win32|web|release|firefox]" >&2; exit 2 ;;
esac
architecture=${architecture:-}
have_architecture() { [ -z "$architecture" ] || dpkg --print-foreign-architectures 2>/dev/null | grep -qx "$architecture"; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && have_architecture && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "Please install these packages (Debian names): ${missing[*]}${architecture:+, with the $architecture architecture}" >&2
  exit 1
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
if ! have_architecture; then
  echo "Enabling the $architecture architecture"
  $sudo dpkg --add-architecture "$architecture"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
