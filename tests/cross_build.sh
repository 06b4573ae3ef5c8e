# Sourced by the runners of the programs built apart from the Linux one
# (tests/wine/run.sh, tests/web/run.sh), which it gives the tree's root:
#   cross_build SETUP TARGET BUILD WHAT
# installs what `tools/setup.sh SETUP` names and runs `make TARGET` into
# BUILD, one build at a time however many tests ctest starts; the lock on
# descriptor 8 stays held for the caller to release.  Exits 77, which ctest
# counts as skipped, where WHAT cannot be installed.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

cross_build() {
  local setup=$1 target=$2 build=$3 what=$4 status=0
  "$root/tools/setup.sh" "$setup" || status=$?
  if [ "$status" -eq 1 ]; then
    echo "SKIPPED: $what cannot be installed on this machine"
    exit 77
  fi
  [ "$status" -eq 0 ] || exit "$status"
  mkdir -p "$build"
  exec 8>"$build/.lock"
  flock 8
  make -C "$root" --no-print-directory "$target" >"$build/.make.log" 2>&1 || { cat "$build/.make.log"; exit 1; }
}
