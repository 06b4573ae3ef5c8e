#!/usr/bin/env bash
# Runs the benchmarks built in the build folder $1 on the display at hand
# and prints their rows as one table; with the cross build's folder $2 too,
# the Windows program's under Wine after them.  All else they print goes
# to bench.log in the first folder.
set -euo pipefail
bin=$(cd "$1" && pwd)/bench
log=$bin/bench.log
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
: >"$log"

run() {
  if ! "$@" >>"$rows" 2>>"$log"; then
    echo "$(basename "$1") failed:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}

for b in startup_bench idle_bench inside_bench; do
  run "$bin/$b"
done

if [ -n "${2:-}" ]; then
  win32=$(cd "$2" && pwd)
  # The tests' Wine, on their desktop; its server kept running between the
  # programs, so that no start-up pays for starting it.
  export WINEPREFIX=$win32/wine
  . "$(dirname "$0")/../tests/wine/prefix.sh"
  wine_prefix
  wineserver -p
  trap 'wineserver -k 2>/dev/null || true; rm -f "$rows"' EXIT
  wine_programs=("$(command -v wine)" "$win32/mrwuzzet.exe" "$win32/bench/wine/bare_window.exe")
  run "$bin/startup_bench" "${wine_programs[@]}"
  run "$bin/idle_bench" "${wine_programs[@]}"
  (cd "$(dirname "$0")/../assets" && run wine "$win32/bench/wine/tick_bench.exe")
  (cd "$(dirname "$0")/../assets" && run wine "$win32/bench/wine/move_bench.exe")
  # The same moves as a tracer outside the programs sees their reads.
  run "$(dirname "$0")/outside/traced_moves.sh" "$(cd "$1" && pwd)/mrwuzzet" "$win32"
fi

# The page's, in headless Chromium, Lighthouse's run among them, from the
# tests' lockfile (its row says so where it cannot be installed).
web=$(cd "$(dirname "$0")/.." && pwd)
run "$web/tests/web/run.sh" bench/web/bench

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
