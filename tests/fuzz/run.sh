#!/usr/bin/env bash
# Runs each fuzz target of a tree built from this folder for a while, from
# the corpus kept here and the large seeds the tree writes (the built-in
# art's reading from the art's own files), and tells how far it got.
#   run.sh BUILD_FOLDER SECONDS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=$2
# Twice the size a picture file is read whole up to, so that the fuzzing
# makes files that are read only where their corner lies.
max_len=$((128 << 10))
seeds=$build/large_seeds
mkdir -p "$seeds"
"$build/write_seeds" "$seeds"
for target in "$build"/*_fuzz; do
  name=$(basename "$target")
  # The pictures' corpus and large seeds, or the built-in art's files.
  from=("$here/corpus" "$seeds")
  [ "$name" = png_fuzz ] && from=("$here/../../assets/art")
  # What the run finds is kept in the build, not in the tree's corpus.
  work=$build/$name.corpus
  mkdir -p "$work" "$build/$name.found"
  echo "== $name, $seconds s"
  "$target" -max_total_time="$seconds" -timeout=10 -max_len=$max_len -print_final_stats=1 \
    -artifact_prefix="$build/$name.found/" "$work" "${from[@]}" 2>&1 | tee "$build/$name.log" | grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::|ERROR|SUMMARY' || true
  found=$(ls "$build/$name.found" | wc -l)
  echo "$name: $(awk '/^stat::number_of_executed_units/ {print $2}' "$build/$name.log") executions," \
       "$(grep -oE 'cov: [0-9]+' "$build/$name.log" | tail -n 1) edges, $found inputs that failed (in $build/$name.found)"
  # The inputs the run kept once the seeds were read, by their lengths.
  awk -v name="$name" -v whole=$((64 << 10)) -v max_len=$max_len '/INITED/ {on = 1}
    on && /(NEW|REDUCE) / { for (i = 1; i < NF; ++i) if ($i == "L:") { split($(i + 1), l, "/")
      if (l[1] > most) most = l[1]; if (l[1] > whole) past++ } }
    END {printf "%s: %d inputs made past 64 KiB, the largest %d bytes (at most %d)\n", name, past, most, max_len}' \
    "$build/$name.log"
  [ "$found" -eq 0 ]
done
