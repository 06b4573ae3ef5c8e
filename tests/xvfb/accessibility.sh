#!/usr/bin/env bash
# The window as a Linux screen reader reads it: a session bus of the
# test's own, on which the AT-SPI bus starts as the reader asks for it;
# Debian's Python reads the tree (atspi.py).
set -euo pipefail
. "$(dirname "$0")/../../tools/packages.sh"
require_parts linux
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/atspi.py" "$GAME" "$PICTURES"
