#!/usr/bin/env bash
# Packs the folder FOLDER into the zip ZIP, with that one folder at its
# top, so that the same files give the same bytes whenever and wherever
# they are packed: each file at the time SOURCE_DATE_EPOCH says (else at
# DATE, the version's day), in the order of its name, with the same modes,
# and none of the owners or extra times a zip may hold.  FOLDER's own files'
# times and modes are set so.
#   pack_zip.sh FOLDER ZIP DATE
set -euo pipefail
folder=$1 zip=$(realpath -m "$2") date=$3
epoch=${SOURCE_DATE_EPOCH:-$(date -u -d "$date" +%s)}
cd "$(dirname "$folder")"
name=$(basename "$folder")
chmod -R u=rwX,go=rX "$name"
find "$name" -exec touch -h -d "@$epoch" {} +
rm -f "$zip"
# A zip keeps its times in local time.
find "$name" | LC_ALL=C sort | TZ=UTC zip -X -q -@ "$zip"
