#!/bin/bash
# A package manager that installs nothing, for the set-up's test: linked
# as dpkg-query, dpkg, apt-get, id and sudo, it answers as its name would
# from the files of $STATE.  Its install holds the package manager's lock
# for HOLD seconds, waiting for it no longer than DPkg::Lock::Timeout as
# apt-get does, and logs when it ran; with UNREACHABLE set it fails as
# apt-get does without its archive.
set -u
case $(basename "$0") in
  dpkg-query) pkg=${!#}; [ -e "$STATE/installed/$pkg" ] && printf 'install ok installed' ;;
  dpkg) [ "$1" != --print-foreign-architectures ] || cat "$STATE/architectures" 2>/dev/null ;;
  id) echo "${AS_USER:-0}" ;;
  sudo) [ -n "${SUDO_WORKS:-}" ] || exit 1; exec "${@:2}" ;;
  apt-get)
    wait=0 command="" pkgs=()
    while [ $# -gt 0 ]; do
      case $1 in
        -o) [[ $2 == DPkg::Lock::Timeout=* ]] && wait=${2#*=}; shift ;;
        -*) ;;
        update | install) command=$1 ;;
        *) pkgs+=("$1") ;;
      esac
      shift
    done
    [ "$command" = install ] || exit 0
    exec 7>"$STATE/dpkg.lock"
    flock -w "$wait" 7 || { echo "E: Could not get lock $STATE/dpkg.lock" >&2; exit 100; }
    echo "start $$ $(date +%s.%N)" >>"$STATE/log"
    sleep "${HOLD:-1}"
    [ -z "${UNREACHABLE:-}" ] || { echo "E: Unable to fetch some archives" >&2; exit 100; }
    for p in "${pkgs[@]}"; do touch "$STATE/installed/$p"; done
    echo "end $$ $(date +%s.%N)" >>"$STATE/log" ;;
esac
