#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source file of the tree is not laid out as .clang-format
# says; prints what clang-format would change.
#
#   check-format.sh [SOURCE_DIR]        checks
#   check-format.sh --fix [SOURCE_DIR]  rewrites the files in place
set -euo pipefail

mode=(--dry-run --Werror)
if [ "${1:-}" = --fix ]; then
  mode=(-i)
  shift
fi
cd "${1:-$(dirname "$0")/..}"
command -v clang-format >/dev/null || {
  echo "check-format.sh: clang-format is missing (scripts/setup.sh installs it)" >&2
  exit 2
}
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
clang-format "${mode[@]}" "${files[@]}"
