#!/usr/bin/env bash
# The null backend's window tests as the web's tree builds them, under
# node, as ctest runs them from the Linux tree: build-web/ is built first
# where needed; fails where emscripten and node are not set up.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cross_build.sh"
build=$root/build-web
cross_build web web-tree "$build"
exec 8>&-
# The tests write their pictures in the working folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Debian's node as it is: its own fetch cannot read the program's file.
node --no-experimental-fetch "$build/tests/null/null_window_test.js"
