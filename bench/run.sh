#!/usr/bin/env bash
# Runs the benchmarks built in the build folder $1 on the display at hand
# and prints their rows as one table.  All else they print goes to
# bench.log in that folder.
set -euo pipefail
bin=$1/bench
log=$bin/bench.log
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
: >"$log"

for b in startup_bench idle_bench inside_bench; do
  if ! "$bin/$b" >>"$rows" 2>>"$log"; then
    echo "$b failed:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
done

grep -v "^row" "$rows" >>"$log" || true

# Each column as wide as its widest cell.
grep '^row' "$rows" | cut -f2- | awk -F'\t' '
  BEGIN { split("figure|game|floor|ratio|goal|met", head, "|"); n = 0
          for (i = 1; i <= 6; i++) { cell[0, i] = head[i]; width[i] = length(head[i]) } }
  { n++; for (i = 1; i <= 6; i++) { cell[n, i] = $i; if (length($i) > width[i]) width[i] = length($i) } }
  END {
    for (r = 0; r <= n; r++) {
      line = ""
      for (i = 1; i <= 6; i++) line = line sprintf("%-" width[i] "s", cell[r, i]) (i < 6 ? " | " : "")
      print line
      if (r == 0) { rule = ""; for (i = 1; i <= 6; i++) { d = sprintf("%" width[i] "s", ""); gsub(/ /, "-", d); rule = rule d (i < 6 ? "-+-" : "") } print rule }
    }
  }'
