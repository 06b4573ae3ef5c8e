#!/usr/bin/env bash
# `make test` once its trees are built: every test of the Linux tree but
# the parts SKIP leaves out, then the fast ones again in the tree built
# with the sanitizers; whatever fails, both run, and the last lines tell
# part by part what ran.
#   tools/test.sh BUILD SANITIZE_BUILD "SKIP"
set -uo pipefail
build=$(realpath "$1") sanitize=$(realpath "$2") skip=$3
jobs=$(nproc)
# A part left out is its label: wine, web, firefox, webkit.
left_out=()
[ -z "$skip" ] || left_out=(-LE "^($(echo $skip | tr ' ' '|'))\$")
status=0
# The Windows unit tests listed, so that ctest runs them suite by suite.
case " $skip " in
  *" wine "*) ;;
  *) "$(dirname "$0")/../tests/wine/run.sh" list || status=1 ;;
esac
# A passed test's whole output is kept: a suite's tells each of its tests.
ctest --test-dir "$build" --output-on-failure -j "$jobs" "${left_out[@]}" --test-output-size-passed 1048576 \
  --output-junit "$build/tests.xml" || status=1
ctest --test-dir "$sanitize" --output-on-failure -j "$jobs" -LE '^(xvfb|wine|web|install)$' \
  --output-junit "$sanitize/tests.xml" || status=1
python3 "$(dirname "$0")/test_summary.py" "$build" "$sanitize" "$skip" || status=1
exit "$status"
