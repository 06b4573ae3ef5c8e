#!/usr/bin/env bash
# The installer as a player runs it, silently, on a Windows that never had
# the game: for everyone, an older build first, then this one over it in
# place; the game started from its Start Menu shortcut plays; the silent
# uninstall leaves nothing behind.  Then for the player alone
# (/CurrentUser): into the player's own programs folder, with the player's
# own shortcut and entry, and as clean an uninstall.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
scratch_prefix

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\MrWuzzet'
entry="HKLM\\$key"
folder=$(winepath -u 'C:\Program Files\Mr. Wuzzet')
export SHORTCUT='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Mr. Wuzzet.lnk'
shortcut=$(winepath -u "$SHORTCUT")
# Another Windows program holds FILE, so that it cannot be removed, for the
# next three seconds: back once it does.  A batch file of the scratch
# folder, where it runs, names it: a path with spaces does not pass into
# cmd's redirection from here, and the program in the game's folder would
# hold that too.
hold() {
  printf 'ping -n 4 127.0.0.1 >nul <"%s"\r\n' "$(winepath -w "$1")" >"$scratch/hold.bat"
  (cd "$scratch" && wine cmd /c hold.bat) &
  local tries=0
  until { find /proc/[0-9]*/fd -lname "$(realpath "$1")" 2>/dev/null || true; } | grep -q .; do
    [ $((tries += 1)) -le 300 ] || fail "$1 was not held"
    sleep 0.1
  done
}
# A value of the game's entry in the list of installed programs.
listed() { wine reg query "$entry" /v "$1" 2>/dev/null | tr -d '\r' | awk -v v="$1" '$1 == v { $1 = ""; $2 = ""; sub(/^  /, ""); print }'; }

step "an older build, made from the same files with version 0.9.0 and another program file, installs"
unzip -q "$ZIP" -d "$scratch/old"
files=$scratch/old/mrwuzzet-$VERSION
echo "older" >>"$files/mrwuzzet.exe"
makensis -V1 -DVERSION=0.9.0 -DPUBLISHER=older -DCOPYRIGHT=older -DHOMEPAGE=https://mrwuzzet.github.io/ "-DFILES=$files" \
  "-DICON=$release_root/assets/mrwuzzet.ico" "-DOUTFILE=$scratch/old-setup.exe" "$release_root/data/windows/setup.nsi"
wine_wait "$scratch/old-setup.exe" /S
[ "$(listed DisplayVersion)" = 0.9.0 ] || fail "the older build is listed as '$(listed DisplayVersion)'"

step "this build over it, silently: the files in Program Files\\Mr. Wuzzet, replaced in place"
wine_wait "$SETUP" /S
game_folder "$folder" "the installed" uninstall.exe
[ -f "$shortcut" ] || fail "no Start Menu shortcut"

step "listed among the installed programs: name, version, publisher, icon, size, uninstall command"
[ "$(listed DisplayName)" = "Mr. Wuzzet" ] || fail "listed as '$(listed DisplayName)'"
[ "$(listed DisplayVersion)" = "$VERSION" ] || fail "listed with version '$(listed DisplayVersion)', not $VERSION"
[ "$(listed Publisher)" = "Mr. Wuzzet developers" ] || fail "published by '$(listed Publisher)'"
[ "$(listed DisplayIcon)" = 'C:\Program Files\Mr. Wuzzet\mrwuzzet.exe,0' ] || fail "icon '$(listed DisplayIcon)'"
[ "$(listed UninstallString)" = '"C:\Program Files\Mr. Wuzzet\uninstall.exe" /AllUsers' ] || fail "uninstalled by '$(listed UninstallString)'"
size=$(listed EstimatedSize)
[ $((size)) -ge $(($(du -sk "$folder" | cut -f1) / 2)) ] || fail "listed size $size KiB for $(du -sk "$folder" | cut -f1) KiB"

step "started through its Start Menu shortcut, the game plays"
play_spine "$here/shortcut.sh" "$folder"
timeout 30 wineserver -k || true
timeout 30 wineserver -w || true

step "the silent uninstall leaves no file, no shortcut and no entry, its own file held a moment as the program it was started as holds it"
hold "$folder/uninstall.exe"
wine_wait "$folder/uninstall.exe" /S
[ ! -e "$folder" ] || fail "left behind: $(find "$folder" | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the shortcut is left"
! wine reg query "$entry" >/dev/null 2>&1 || fail "the entry is still listed"

step "for the player alone (/CurrentUser): the files in the player's programs folder, the entry the player's"
wine_wait "$SETUP" /S /CurrentUser
programs="$(wine cmd /c echo '%LOCALAPPDATA%' | tr -d '\r')\Programs"
folder=$(winepath -u "$programs\Mr. Wuzzet")
SHORTCUT="$(wine cmd /c echo '%APPDATA%' | tr -d '\r')\Microsoft\Windows\Start Menu\Programs\Mr. Wuzzet.lnk"
shortcut=$(winepath -u "$SHORTCUT")
game_folder "$folder" "the player's" uninstall.exe
[ -f "$shortcut" ] || fail "no Start Menu shortcut of the player's at $SHORTCUT"
[ ! -e "$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Mr. Wuzzet.lnk')" ] ||
  fail "a shortcut for everyone"
! wine reg query "$entry" >/dev/null 2>&1 || fail "listed for everyone, in HKLM"
entry="HKCU\\$key"
[ "$(listed DisplayVersion)" = "$VERSION" ] || fail "not listed for the player, in HKCU"
[ "$(listed InstallLocation)" = "$programs\Mr. Wuzzet" ] || fail "listed at '$(listed InstallLocation)'"

step "started through the player's shortcut, the game plays"
play_spine "$here/shortcut.sh" "$folder"
timeout 30 wineserver -k || true
timeout 30 wineserver -w || true

step "the listed quiet uninstall leaves no file, no shortcut and no entry"
quiet=$(listed QuietUninstallString)
[ "$quiet" = "\"$programs\Mr. Wuzzet\uninstall.exe\" /CurrentUser /S" ] || fail "uninstalled quietly by '$quiet'"
wine_wait "$folder/uninstall.exe" /CurrentUser /S
[ ! -e "$folder" ] || fail "left behind: $(find "$folder" | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the player's shortcut is left"
! wine reg query "$entry" >/dev/null 2>&1 || fail "the player's entry is still listed"
echo "installer: installs for everyone and for the player, upgrades, plays, uninstalls"
