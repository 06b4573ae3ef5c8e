#!/usr/bin/env bash
# The Windows program's tests under Wine, headless, as ctest runs them:
#   run.sh tree                the cross build built and its prefixes
#                              made: what every other run needs (ctest's
#                              wine_tree, which it runs first)
#   run.sh list                the same, and its unit tests listed suite by
#                              suite for the Linux tree's ctest (tools/test.sh
#                              runs it before ctest; see unit_tests.py)
#   run.sh test DPI DIR PROGRAM [ARGS...]
#                              a suite of the cross build's unit tests, on a
#                              desktop of DPI
#   run.sh unit [DPI]          all of the cross build's unit tests as one, in
#                              its prepared prefix (its own ctest), where
#                              they are not listed; on a desktop of DPI but
#                              96, the window's change of dpi alone (the
#                              others know the design's 96)
#   run.sh SCENARIO [ARGS...]  a real-window scenario of tests/xvfb, e.g.
#                              spine or screenshot, on build-win32/mrwuzzet.exe;
#                              or one of this folder's, e.g. release/installer
#   run.sh density DPI         the density scenario, on a desktop of DPI
#                              dots per inch and a screen as dense;
#                              screenshot FILE DPI too
# Each run but unit has a display of its own and a Wine prefix of its own,
# copied from the build's prepared one, so that runs go side by side.
# Fails where Wine and the cross compiler are not set up.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cross_build.sh"
build=$root/build-win32
. "$here/prefix.sh"
# The prepared prefix of that density: build-win32/wine, or wine-192dpi.
prepared() {
  export WINEPREFIX=$build/wine
  unset WINE_DPI
  if [ "$1" != 96 ]; then
    export WINEPREFIX=$build/wine-${1}dpi WINE_DPI=$1
  fi
}

case $1 in
  tree | list)
    cross_build win32 win32-tree "$build"
    exec 8>&-
    # The prefixes made side by side, each under its own lock.
    pids=()
    for d in 96 144 192; do (prepared "$d" && wine_prefix) & pids+=($!); done
    for pid in "${pids[@]}"; do wait "$pid"; done ;;
  *) require_parts win32 || exit 1 ;;
esac
[ "$1" != tree ] || exit 0
if [ "$1" = list ]; then
  prepared 96
  # Listing runs each test program in the prepared prefix: its server
  # gone before any test copies it.
  ctest --test-dir "$build" --show-only=json-v1 >"$build/unit_tests.json"
  timeout 60 wineserver -w
  python3 "$here/unit_tests.py" "$here/run.sh" <"$build/unit_tests.json" >"$build/unit_tests.cmake"
  echo "The Windows unit tests listed in $build/unit_tests.cmake"
  exit 0
fi

case $1 in density | unit) dpi=${2:-96} ;; screenshot) dpi=${3:-96} ;; test) dpi=$2 ;; *) dpi=96 ;; esac
prepared "$dpi"
export SCREEN=$((1024 * dpi / 96))x$((768 * dpi / 96))
if [ "$1" != unit ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  prefix_copy "$scratch/wine"
fi

# Inside the display, one Wine server for the prefix the whole run long: a
# server that ends a few seconds after its last program drops a program
# that connects as it goes ("wine client error: recvmsg: Connection reset
# by peer").  The prefix's own programs (its services, its desktop) are
# started with it, apart from the tests, whose output they would hold open
# as long as they run.  At the end it is ended, with all it runs, before
# the display goes.
in_display() {
  "$root/tests/xvfb/with_xvfb.sh" bash -c '
    wineserver -p
    timeout 120 wine wineboot </dev/null >/dev/null 2>&1
    "$@"; status=$?
    timeout 30 wineserver -k; timeout 30 wineserver -w
    exit $status' - "$@"
}
case $1 in
  test)
    cd "$3"
    in_display wine "${@:4}" ;;
  unit)
    only=()
    [ "$dpi" = 96 ] || only=(-R '^win32\.Win32Dpi\.')
    in_display ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "${only[@]}" ;;
  *)
    scenario=$here/$1.sh
    [ -f "$scenario" ] || scenario=$root/tests/xvfb/$1.sh
    GAME="wine $build/mrwuzzet.exe" PICTURES=$root/assets FRAMED=1 in_display "$scenario" "${@:2}" ;;
esac
