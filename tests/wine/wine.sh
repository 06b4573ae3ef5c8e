#!/usr/bin/env bash
# The cross build's test runner: runs a Windows program under Wine, in the
# prefix given first (made on first use).
#   wine.sh PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=$1
shift
. "$(dirname "$0")/prefix.sh"
wine_prefix
exec wine "$@"
