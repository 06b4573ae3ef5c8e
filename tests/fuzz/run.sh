#!/usr/bin/env bash
# Runs each fuzz target of a tree built from this folder for a while, from
# the corpus kept here, and tells how far it got.
#   run.sh BUILD_FOLDER SECONDS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=$2
for target in "$build"/*_fuzz; do
  name=$(basename "$target")
  # What the run finds is kept in the build, not in the tree's corpus.
  work=$build/$name.corpus
  mkdir -p "$work" "$build/$name.found"
  echo "== $name, $seconds s"
  "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$build/$name.found/" \
    "$work" "$here/corpus" 2>&1 | tee "$build/$name.log" | grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::|ERROR|SUMMARY' || true
  found=$(ls "$build/$name.found" | wc -l)
  echo "$name: $(awk '/^stat::number_of_executed_units/ {print $2}' "$build/$name.log") executions," \
       "$(grep -oE 'cov: [0-9]+' "$build/$name.log" | tail -n 1) edges, $found inputs that failed (in $build/$name.found)"
  [ "$found" -eq 0 ]
done
