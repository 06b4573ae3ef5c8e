# What each part of the house needs, as Debian packages, and whether it is
# there.  Sourced by tools/setup.sh, which installs, and by the runners of
# the tests, which only look.  The parts:
#   linux     the game, its tests and its install and package checks
#   win32     the Windows program: the i686 cross compiler and its zlib
#             (for the art test's files), stb_image, GoogleTest's source,
#             Wine with its 32-bit half, NSIS, and what reads a release
#             back (unzip, icoutils)
#   web       the page: emscripten, stb_image, the fonts it serves,
#             Chromium and node, GoogleTest's source, and the tests' node
#             packages
#   firefox   Firefox ESR, the page's second engine in the tests
#   webkit    WebKitGTK's WebDriver, the page's third engine
#   bench     what `make bench` needs on top
#   fuzz      clang with libFuzzer and stb_image, for `make fuzz`
#   release   what `make release` and `make reproducible` need on top of
#             linux, win32 and web: git, zip, the package's checks and
#             diffoscope

packages_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The tests' node packages, installed from their lockfile.
node_lock=$packages_root/tests/web/package-lock.json
node_packages=$packages_root/build-web/npm

# The packages of PART, one a line; the foreign architecture a part needs
# comes as "arch:NAME".
packages_of() {
  case $1 in
    linux) printf '%s\n' cmake g++ make python3 qt6-base-dev fonts-comic-neue fonts-liberation \
             libgtest-dev libgmock-dev zlib1g-dev libstb-dev xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick inotify-tools \
             weston qt6-wayland desktop-file-utils appstream dpkg-dev file fontconfig lintian zip unzip locales \
             dbus at-spi2-core python3-gi gir1.2-atspi-2.0 ;;
    win32) printf '%s\n' cmake make arch:i386 g++-mingw-w64-i686 binutils-mingw-w64-i686 libz-mingw-w64-dev libstb-dev \
             wine wine32:i386 fonts-wine googletest nsis zip unzip icoutils xvfb xauth xdotool x11-utils imagemagick \
             inotify-tools ;;
    web) printf '%s\n' cmake make emscripten binaryen libstb-dev fonts-comic-neue fonts-liberation fonttools python3-brotli googletest \
           chromium nodejs python3
         # A node from elsewhere brings its own npm, which Debian's would displace.
         command -v npm >/dev/null 2>&1 || echo npm ;;
    firefox) echo firefox-esr ;;
    webkit) printf '%s\n' webkit2gtk-driver xvfb xauth ;;
    bench) printf '%s\n' libbenchmark-dev libxdamage-dev strace ;;
    fuzz) printf '%s\n' cmake make clang libclang-rt-14-dev libstb-dev ;;
    release) printf '%s\n' git zip lintian appstream diffoscope-minimal ;;
    *) return 1 ;;
  esac
}

# The name a part goes by in `make test SKIP=...`, for those it may leave out.
skip_word_of() {
  case $1 in
    win32) echo wine ;;
    web | firefox | webkit) echo "$1" ;;
  esac
}

# Prints what is missing of the parts named, one a line: packages, an
# "arch:NAME" for an architecture not enabled, and "node-packages" when the
# tests' node packages are not those of the lockfile.  Fails on a part it
# does not know.
missing_of() {
  local part p
  for part in "$@"; do
    packages_of "$part" >/dev/null || { echo "no part '$part'" >&2; return 1; }
    while read -r p; do
      case $p in
        arch:*) dpkg --print-foreign-architectures 2>/dev/null | grep -qx "${p#arch:}" || echo "$p" ;;
        *) dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p" ;;
      esac
    done < <(packages_of "$part")
    if [ "$part" = web ] && ! cmp -s "$node_lock" "$node_packages/installed.lock"; then
      echo node-packages
    fi
  done | sort -u
}

# For a test's runner: fails with one line where a part it needs is not
# set up, naming what is missing and what sets it up.
require_parts() {
  local missing
  missing=$(missing_of "$@") || return 1
  [ -z "$missing" ] && return 0
  echo "not set up: $(echo $missing) (part $*); \`make test\` sets it up first, or tools/setup.sh $*" >&2
  return 1
}
