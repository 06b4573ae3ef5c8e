#!/usr/bin/env bash
# The game in headless Chromium, as ctest runs it:
#   run.sh SCENARIO [ARGS...]    tests/web/SCENARIO.js on build-web/site/
#   run.sh bench/web/bench       the page's benchmarks, for make bench
#   BROWSER=firefox run.sh ...   the same in Firefox ESR
#   BROWSER=webkit run.sh ...    the same in WebKitGTK, under Xvfb
# Installs emscripten, Chromium and node and builds build-web/ first where
# needed, and the test's own node packages from the lockfile.  Exits 77,
# which ctest counts as skipped, where they cannot be installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cross_build.sh"
build=$root/build-web
# One build at a time, however many of these ctest starts.
cross_build web web "$build" "emscripten, Chromium and node"
npm=$build/npm
if [ ! -d "$npm/node_modules" ] || ! cmp -s "$here/package-lock.json" "$npm/package-lock.json"; then
  rm -rf "$npm"
  mkdir -p "$npm"
  cp "$here/package.json" "$here/package-lock.json" "$npm/"
  if ! (cd "$npm" && npm ci --no-audit --no-fund --loglevel=error); then
    rm -rf "$npm"
    echo "SKIPPED: the tests' node packages (puppeteer-core, axe-core, lighthouse) cannot be installed from the npm registry"
    exit 77
  fi
fi
exec 8>&-
# Firefox ESR where BROWSER is firefox: Debian's, which other systems may lack.
# Skipped where it cannot be installed, as cross_build tells it (status 1).
if [ "${BROWSER:-}" = firefox ]; then
  status=0
  "$root/tools/setup.sh" firefox || status=$?
  if [ "$status" -eq 1 ]; then
    echo "SKIPPED: Firefox ESR (Debian's firefox-esr) cannot be installed on this machine"
    exit 77
  fi
  [ "$status" -eq 0 ] || exit "$status"
fi

export SITE=$build/site BENCH_SITE=$build/bench-site SUITE_SITE=$build/suite-site PICTURES=$root/assets NODE_PATH=$npm/node_modules
script=$here/$1.js
[ -f "$script" ] || script=$root/$1.js
# WebKitGTK, which the set-up installs with the rest (webkit2gtk-driver),
# draws on a display of its own.
if [ "${BROWSER:-}" = webkit ]; then
  command -v WebKitWebDriver >/dev/null || { echo "FAIL: WebKitWebDriver (Debian's webkit2gtk-driver) is not installed"; exit 1; }
  exec "$root/tests/xvfb/with_xvfb.sh" node "$script" "${@:2}"
fi
exec node "$script" "${@:2}"
