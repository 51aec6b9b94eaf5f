#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The two translation checks, each shown to fail on a broken copy of a
# translation file before it passes on the real ones.
#
#   check_ts_test.sh LUPDATE SOURCE_DIR
set -euo pipefail

lupdate=$1
source_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
finished="python3 $here/check_ts_finished.py"

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-ts-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
expect_failure() {
  local what=$1
  shift
  if "$@" >"$work/out" 2>&1; then
    echo "FAILED   not caught: $what"
    failures=$((failures + 1))
  else
    echo "ok       caught: $what ($(head -1 "$work/out"))"
  fi
}
expect_success() {
  local what=$1
  shift
  if "$@" >"$work/out" 2>&1; then
    echo "ok       $what"
  else
    echo "FAILED   $what"
    cat "$work/out"
    failures=$((failures + 1))
  fi
}

# A broken copy of the Spanish file, one fault at a time.
spanish=$source_dir/translations/tarnwick_es.ts
broken() {  # broken NAME SED-SCRIPT: a copy of the Spanish file with one change
  mkdir -p "$work/$1"
  sed "$2" "$spanish" >"$work/$1/tarnwick_es.ts"
  if cmp -s "$spanish" "$work/$1/tarnwick_es.ts"; then
    echo "the broken copy $1 is not broken: its change no longer applies" >&2
    exit 1
  fi
}
broken lost-placeholder 's|<translation>Motivo: %1</translation>|<translation>Motivo:</translation>|'
broken lost-plural 's|<numerusform>%n carpetas</numerusform>|<numerusform>carpetas</numerusform>|'
broken unfinished 's|<translation>Guardar</translation>|<translation type="unfinished"></translation>|'
broken lost-accelerator 's|<source>Save</source>|<source>\&amp;Save</source>|'
broken stale-source 's|<source>Scan aborted by user.</source>|<source>Scan stopped by user.</source>|'
broken stale-missing '/<source>Copy Path<\/source>/,+1d'

expect_failure "a translation that loses %1" $finished "$work/lost-placeholder/tarnwick_es.ts"
expect_failure "a plural form that loses %n" $finished "$work/lost-plural/tarnwick_es.ts"
expect_failure "an unfinished translation" $finished "$work/unfinished/tarnwick_es.ts"
expect_failure "a translation that loses its accelerator" \
  $finished "$work/lost-accelerator/tarnwick_es.ts"
for name in stale-source stale-missing; do
  cp "$source_dir/translations/tarnwick_en.ts" "$work/$name/"
done
expect_failure "a text changed in the sources" \
  bash "$here/check_ts_current.sh" "$lupdate" "$source_dir" "$work/stale-source"
expect_failure "a text missing from a translation file" \
  bash "$here/check_ts_current.sh" "$lupdate" "$source_dir" "$work/stale-missing"

expect_success "every translation finished, placeholders and accelerators kept" \
  $finished "$source_dir"/translations/*.ts
expect_success "every translation file current with the sources" \
  bash "$here/check_ts_current.sh" "$lupdate" "$source_dir"

[ "$failures" -eq 0 ]
