#!/usr/bin/env bash
# Installs what the parts named need (tools/packages.sh lists them), all in
# one step, and does nothing when all is there:
#   tools/setup.sh PART...    e.g. tools/setup.sh linux win32 web
# One set-up at a time on this machine, however many checkouts or `make -j`
# ask at once, and it waits for the package manager while another program
# holds it.  Where the packages cannot be installed here (no apt-get, or
# no root and no sudo that needs no password) it says so in one line,
# naming them, and fails; so does a failed install.
set -euo pipefail
. "$(dirname "$0")/packages.sh"
[ $# -gt 0 ] || { echo "usage: tools/setup.sh PART... (linux win32 web firefox webkit bench fuzz release)" >&2; exit 2; }
for part in "$@"; do
  packages_of "$part" >/dev/null || { echo "tools/setup.sh: no part '$part'" >&2; exit 2; }
done

missing=$(missing_of "$@")
[ -n "$missing" ] || exit 0

lock=${MRWUZZET_SETUP_LOCK:-${TMPDIR:-/tmp}/mrwuzzet-setup.lock}
# Opened for reading, so that a lock file another user made serves too.
[ -e "$lock" ] || (umask 0 && : >>"$lock")
exec 9<"$lock"
if ! flock -n 9; then
  echo "tools/setup.sh: waiting for another set-up to finish"
  flock 9
fi
# What the other set-up installed is not asked again.
missing=$(missing_of "$@")
[ -n "$missing" ] || exit 0

architectures=() packages=() node=""
for m in $missing; do
  case $m in
    arch:*) architectures+=("${m#arch:}") ;;
    node-packages) node=1 ;;
    *) packages+=("$m") ;;
  esac
done

# Stops with one line: why nothing can be installed, what to run first,
# and the parts that `make test SKIP=` could leave out instead.
cannot() {
  local why=$1 first=$2 part word skips=()
  shift 2
  for part in "$@"; do
    word=$(skip_word_of "$part")
    [ -z "$word" ] || [ -z "$(missing_of "$part" | grep -vx node-packages)" ] || skips+=("$word")
  done
  echo "tools/setup.sh: $why; run first: $first${skips[*]:+ (or leave those parts out: make test SKIP=\"${skips[*]}\")}" >&2
  exit 1
}
arch_steps=""
for a in "${architectures[@]}"; do arch_steps="${arch_steps}sudo dpkg --add-architecture $a && "; done
install_line="${arch_steps}sudo apt-get update && sudo apt-get install ${packages[*]}"

if [ ${#packages[@]} -gt 0 ] || [ ${#architectures[@]} -gt 0 ]; then
  command -v apt-get >/dev/null 2>&1 ||
    cannot "packages are missing, and this machine has no apt-get to install them" \
      "your system's install of these Debian packages: ${packages[*]}" "$@"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null ||
      cannot "packages are missing, and neither root nor a sudo without a password can install them" "$install_line" "$@"
    sudo=(sudo -n)
  fi
  for a in "${architectures[@]}"; do
    echo "tools/setup.sh: enabling the $a architecture"
    "${sudo[@]}" dpkg --add-architecture "$a"
  done
  # Another program's install is waited for, not failed on.
  apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1800 -q -y)
  echo "tools/setup.sh: installing ${packages[*]}"
  if ! "${apt[@]}" update || ! "${apt[@]}" install --no-install-recommends "${packages[@]}"; then
    echo "tools/setup.sh: could not install: ${packages[*]}" >&2
    exit 1
  fi
fi

if [ -n "$node" ]; then
  echo "tools/setup.sh: installing the tests' node packages from $node_lock"
  rm -rf "$node_packages"
  mkdir -p "$node_packages"
  cp "$(dirname "$node_lock")/package.json" "$node_lock" "$node_packages/"
  # The lock is written beside them last, once all of them are in.
  if ! (cd "$node_packages" && npm ci --no-audit --no-fund --loglevel=error &&
        cp package-lock.json installed.lock); then
    rm -rf "$node_packages"
    echo "tools/setup.sh: could not install the tests' node packages from the npm registry ($node_lock)" >&2
    exit 1
  fi
fi
