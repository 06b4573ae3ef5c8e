#!/usr/bin/env bash
# The program file of the release read back: no debug information in it
# (that is in the file beside it), its version and names in its version
# resource, and its manifest.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
exe=$build/mrwuzzet.exe
objdump=i686-w64-mingw32-objdump

step "no debug sections in the program; they are in mrwuzzet.exe.debug"
sections=$($objdump -h "$exe" | awk '$1 ~ /^[0-9]+$/ {print $2}')
! grep -q '^\.debug' <<<"$sections" || fail "debug sections in the program: $(grep '^\.debug' <<<"$sections" | tr '\n' ' ')"
grep -qx '\.gnu_debuglink' <<<"$sections" || fail "the program does not name its debug file"
$objdump -h "$exe.debug" | grep -q '\.debug_info' || fail "mrwuzzet.exe.debug holds no debug information"
echo "program: $(stat -c %s "$exe") bytes"

step "the version resource: names, versions and the licence's copyright"
strings=$(wrestool -x --raw --type=16 "$exe" | strings -el)
copyright=$(grep -m1 '^Copyright' "$release_root/LICENSE")
for pair in "ProductName=Mr. Wuzzet" "FileDescription=Mr. Wuzzet" "FileVersion=$VERSION" "ProductVersion=$VERSION" \
            "LegalCopyright=$copyright" "OriginalFilename=mrwuzzet.exe"; do
  # Each value follows its key.
  grep -A1 -x "${pair%%=*}" <<<"$strings" | tail -n 1 | grep -qxF "${pair#*=}" || fail "version resource: no $pair"
done

step "the manifest: asInvoker, the real dpi per monitor with the system's as fallback, the Windows versions"
manifest=$(wrestool -x --raw --type=24 --name=1 "$exe")
grep -q 'level="asInvoker"' <<<"$manifest" || fail "the manifest asks no asInvoker"
grep -q '>true/pm<' <<<"$manifest" || fail "the manifest has no per-monitor dpiAware"
grep -q '>PerMonitorV2, PerMonitor, System<' <<<"$manifest" || fail "the manifest has no dpiAwareness with fallbacks"
[ "$(grep -c '<supportedOS Id=' <<<"$manifest")" -eq 4 ] || fail "the manifest does not name Windows 7 to 11"

step "the program's and the setup's first icons: every size the shell shows, in 32-bit colour"
icons=$(mktemp)
trap 'rm -f "$icons"' EXIT
for file in "$exe" "$SETUP"; do
  # Through a file: icotool reading a pipe lost the icon on a loaded machine.
  wrestool -x --type=14 "$file" >"$icons" || fail "no icon in $(basename "$file")"
  sizes=$(icotool -l "$icons" | sed -n 's/.*--width=\([0-9]*\) --height=\1 --bit-depth=32 .*/\1/p' | sort -n | tr '\n' ' ')
  [ "$sizes" = "16 20 24 32 40 48 64 256 " ] || fail "$(basename "$file")'s first icon holds 32-bit sizes: $sizes"
done
echo "icons: 16 to 256 px in 32-bit colour in the program and the setup"
echo "exe: read back"
