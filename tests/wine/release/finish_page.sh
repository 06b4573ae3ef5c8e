#!/usr/bin/env bash
# "Play Mr. Wuzzet now", on the setup's last page, starts the game as the
# player and not as the setup, which may run as an administrator: the
# setup hands the game's shortcut to the shell's own program, and the game
# is started by that, not by the setup.  Wine has no administrator apart,
# so the road is what is checked; the game it starts plays in its folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
scratch_prefix
export SETUP VERSION TRACE=$scratch/trace

step "the setup run page by page, the game played from its last page"
# The spine holds the cells to the game's own pictures, which the setup installed.
play_spine "$here/play_now.sh" "$release_root/assets"
# The game the shell started plays on after the spine: ended, with all
# else, once the trace has what it started.
timeout 30 wineserver -k || true
timeout 30 wineserver -w || true

step "the setup started the shell on the game's shortcut, and the shell started the game"
# Wine's trace: "PROCESS:THREAD:trace:process:CreateProcessInternalW app ... cmdline L"...""
starters() { grep -a ':trace:process:CreateProcessInternalW ' "$TRACE" | grep -aF "$1" | cut -d: -f1 | sort -u; }
setup=$(starters 'explorer.exe\" \"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Mr. Wuzzet.lnk')
[ -n "$setup" ] || fail "the setup did not hand the shortcut to explorer.exe"
game=$(starters 'Mr. Wuzzet\\mrwuzzet.exe')
[ -n "$game" ] || fail "no process started the game"
[ "$game" != "$setup" ] || fail "the setup started the game itself"
echo "finish_page: the game started by the shell, not by the setup"
