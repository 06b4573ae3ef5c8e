#!/usr/bin/env bash
# The cross build's test runner: runs a Windows program under Wine, in the
# prefix given first, or where WINE_DPI is set in its twin of that many
# dots per inch, as run.sh names it (made on first use).
#   wine.sh PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=$1${WINE_DPI:+-${WINE_DPI}dpi}
shift
. "$(dirname "$0")/prefix.sh"
wine_prefix
exec wine "$@"
