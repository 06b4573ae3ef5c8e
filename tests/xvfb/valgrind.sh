#!/usr/bin/env bash
# One session of the real program under Valgrind: a game with a hit, Stop,
# the rules, and exit.  Nothing may touch memory it does not own, and no
# block our own code allocated may be lost.
set -euo pipefail
WAIT=60  # everything is slower under Valgrind
. "$(dirname "$0")/lib.sh"
log=$SCRATCH/valgrind.log
GAME="valgrind --log-file=$log --num-callers=40 --leak-check=full --show-leak-kinds=definite $GAME"

game_start
probe_init
step "Go!, a tick, a click on the Wuzzet"
click 208 36
answer_box Return "Level 1"
within probe_cell || fail "no Wuzzet"
click_cell "$(probe_cell)"
sleep 1
while ! no_box; do answer_box Return "missed it!"; done
step "Stop!, then Help's seven rules"
click 208 36
answer_box Return "game over"
answer_box Return "the score"
click 60 260
for rule in 1 2 3 4 5 6 7; do answer_box Return "rule $rule"; done
step "exit, Yes"
click 204 260
answer_box y "Leave Mr. Wuzzet Alone !?"
game_ends_with 0

grep -q "ERROR SUMMARY" "$log" || fail "Valgrind wrote no summary"
# Valgrind's reports, one paragraph each, that match a pattern.
reports() { sed -E 's/^==[0-9]+== ?//' "$log" | awk -v RS= -v ORS='\n\n' "$1"; }
# Of those, the ones whose innermost frame past the allocator is our code:
# a library's report with our main() far down its stack is the library's.
ours() {
  awk -v RS= -v ORS='\n\n' '{
    n = split($0, line, "\n")
    for (i = 1; i <= n; i++)
      if (line[i] ~ /^ *(at|by) 0x/ && line[i] !~ /vgpreload|libc\.so|writev\.c/) {
        if (line[i] ~ /(forms::|Form1::|fake::|main \(main\.cpp)/) print
        break
      }
  }'
}
# Touching memory not ours is a fault wherever it shows.
bad=$(reports '/^(Invalid (read|write|free)|Mismatched free|Source and destination overlap)/')
bad+=$(reports '/^(Conditional jump|Use of uninitialised|Syscall param)/' | ours)
bad+=$(reports '/definitely lost in loss record/' | ours)
[ -z "$bad" ] || { echo "$bad" | head -n 80; fail "Valgrind found faults of our own"; }
echo "valgrind: clean of our own faults; $(grep -c 'definitely lost in loss' "$log" || true) leaks in the libraries"
