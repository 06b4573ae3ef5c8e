# Sourced: a Wine of its own for the tests, in the prefix $WINEPREFIX, made
# on first use under a lock (tests may start side by side): booted, on the
# test desktop of desktop.reg (at WINE_DPI dots per inch where set), without
# Mono or Gecko, which the game needs not.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

wine_prefix() {
  [ -f "$WINEPREFIX/.ready" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -f "$WINEPREFIX/.ready" ] && exit 0
    rm -rf "$WINEPREFIX"
    echo "Making the Wine prefix $WINEPREFIX" >&2
    timeout 300 wineboot -i
    # Wine's own faces (fonts-wine): MS Sans Serif, Tahoma, and the Marlett
    # of the frames' close boxes, which this Wine does not look for itself.
    ln -sf /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    timeout 120 wine regedit /S "$(winepath -w "$(dirname "${BASH_SOURCE[0]}")/desktop.reg")"
    if [ -n "${WINE_DPI:-}" ]; then
      timeout 120 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$WINE_DPI" /f
    fi
    timeout 120 wineserver -w
    touch "$WINEPREFIX/.ready"
  ) 9>"$WINEPREFIX.lock"
}

# A prefix of the test's own in $1, copied from the prepared $WINEPREFIX
# (made first where need be), which becomes WINEPREFIX: its own server,
# its own registry, so that tests run side by side.  Wine's program files
# (the modules, the language tables) are linked, since nothing a test runs
# writes into them; all else, the registry first, is copied.
prefix_copy() {
  wine_prefix
  local from=$WINEPREFIX to=$1 file
  rm -rf "$to"
  cp -al "$from" "$to"
  while IFS= read -r -d '' file; do
    cp -p --remove-destination "$from/${file#"$to"/}" "$file"
  done < <(find "$to" -type f ! -regex '.*\.\(dll\|exe\|drv\|sys\|ocx\|cpl\|acm\|ax\|tlb\|ds\|nls\|msstyles\|ttf\|fon\)' -print0)
  export WINEPREFIX=$to
}
