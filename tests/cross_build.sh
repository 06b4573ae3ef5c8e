# Sourced by the runners of the programs built apart from the Linux one
# (tests/wine/run.sh, tests/web/run.sh), which it gives the tree's root:
#   cross_build PART TARGET BUILD
# fails at once where PART (tools/packages.sh) is not set up, which
# `make test` does before any test; then runs `make TARGET` into BUILD, one
# build at a time however many tests ctest starts; the lock on descriptor 8
# stays held for the caller to release.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/tools/packages.sh"

cross_build() {
  local part=$1 target=$2 build=$3
  require_parts "$part" || exit 1
  mkdir -p "$build"
  exec 8>"$build/.lock"
  flock 8
  make -C "$root" --no-print-directory "$target" >"$build/.make.log" 2>&1 || { cat "$build/.make.log"; exit 1; }
}
