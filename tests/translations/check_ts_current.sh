#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation file is stale against the sources: lupdate, run as
# the update_translations target runs it, into a temporary copy of the files,
# changes them.
#
#   check_ts_current.sh LUPDATE SOURCE_DIR [TRANSLATIONS_DIR]
set -euo pipefail

lupdate=$1
source_dir=$(cd "$2" && pwd)
translations=$(cd "${3:-$source_dir/translations}" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-ts.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$translations"/*.ts "$work"/

stale=0
for file in "$work"/*.ts; do
  name=$(basename "$file")
  options=(-no-obsolete -locations none)
  [ "$name" = tarnwick_en.ts ] && options+=(-pluralonly)
  "$lupdate" -silent "${options[@]}" -I "$source_dir" "$source_dir/ui" -ts "$file"
  if ! diff -u "$translations/$name" "$file" >"$work/$name.diff"; then
    echo "translations/$name is stale: run the update_translations target and translate what is new"
    head -40 "$work/$name.diff"
    stale=1
  fi
done
exit $stale
