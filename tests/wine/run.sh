#!/usr/bin/env bash
# The Windows program's tests under Wine, headless, as ctest runs them:
#   run.sh unit [DPI]          the cross build's own tests (its ctest); on a
#                              desktop of DPI but 96, the window's change of
#                              dpi alone (the others know the design's 96)
#   run.sh SCENARIO [ARGS...]  a real-window scenario of tests/xvfb, e.g.
#                              spine or screenshot, on build-win32/mrwuzzet.exe;
#                              or one of this folder's, e.g. release/installer
#   run.sh density DPI         the density scenario, in a prefix of its own
#                              whose desktop has DPI dots per inch, on a
#                              screen as dense; screenshot FILE DPI too
# Builds build-win32/ first where needed; fails where Wine and the cross
# compiler are not set up.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cross_build.sh"
build=$root/build-win32
# One build and one Wine at a time, however many of these ctest starts.
cross_build win32 win32-tree "$build"

export WINEPREFIX=$build/wine
case $1 in density | unit) dpi=${2:-96} ;; screenshot) dpi=${3:-96} ;; *) dpi=96 ;; esac
if [ "$dpi" != 96 ]; then
  export WINEPREFIX=$build/wine-${dpi}dpi WINE_DPI=$dpi
fi
export SCREEN=$((1024 * dpi / 96))x$((768 * dpi / 96))
. "$here/prefix.sh"
wine_prefix

# Inside the display, one Wine server for the prefix the whole run long: a
# server that ends a few seconds after its last program drops a program
# that connects as it goes ("wine client error: recvmsg: Connection reset
# by peer").  The prefix's own programs (its services, its desktop) are
# started with it, apart from the tests, whose output they would hold open
# as long as they run.  At the end it is ended, with all it runs, before
# the display goes and the next run takes the prefix.
in_display() {
  "$root/tests/xvfb/with_xvfb.sh" bash -c '
    wineserver -p
    timeout 120 wine wineboot </dev/null >/dev/null 2>&1
    "$@"; status=$?
    timeout 30 wineserver -k; timeout 30 wineserver -w
    exit $status' - "$@"
}
case $1 in
  unit)
    only=()
    [ "$dpi" = 96 ] || only=(-R '^win32\.Win32Dpi\.')
    in_display ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "${only[@]}" ;;
  *)
    scenario=$here/$1.sh
    [ -f "$scenario" ] || scenario=$root/tests/xvfb/$1.sh
    GAME="wine $build/mrwuzzet.exe" PICTURES=$root/assets FRAMED=1 in_display "$scenario" "${@:2}" ;;
esac
