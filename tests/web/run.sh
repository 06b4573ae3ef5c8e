#!/usr/bin/env bash
# The game in headless Chromium, as ctest runs it:
#   run.sh tree                  build-web/ built: what every other run
#                                needs (ctest's web_tree, which it runs first)
#   run.sh SCENARIO [ARGS...]    tests/web/SCENARIO.js on build-web/site/
#   run.sh bench/web/bench       the page's benchmarks, for make bench
#   BROWSER=firefox run.sh ...   the same in Firefox ESR
#   BROWSER=webkit run.sh ...    the same in WebKitGTK, under Xvfb
# Fails where emscripten, the browser, node or the tests' node packages
# are not set up.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cross_build.sh"
build=$root/build-web
if [ "$1" = tree ]; then
  cross_build web web-tree "$build"
  exit 0
fi
require_parts web || exit 1
[ -z "${BROWSER:-}" ] || require_parts "$BROWSER" || exit 1
npm=$node_packages

export SITE=$build/site BENCH_SITE=$build/bench-site SUITE_SITE=$build/suite-site PICTURES=$root/assets NODE_PATH=$npm/node_modules
script=$here/$1.js
[ -f "$script" ] || script=$root/$1.js
# WebKitGTK draws on a display of its own.
if [ "${BROWSER:-}" = webkit ]; then
  exec "$root/tests/xvfb/with_xvfb.sh" node "$script" "${@:2}"
fi
exec node "$script" "${@:2}"
