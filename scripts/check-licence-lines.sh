#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file of the tree does not carry its licence line,
#   SPDX-License-Identifier: GPL-3.0-or-later
# in a comment among its first three lines (after a shebang or an XML
# declaration). The AppStream metainfo is the one file under another licence
# (CC0-1.0), as the AppStream rules want for metadata.
#
#   check-licence-lines.sh [SOURCE_DIR]
#
# The files are those git knows, tracked or new but not ignored; outside a git
# checkout, every file except build trees. Documentation, JSON (which has no
# comments), the licence texts themselves (LICENSE and the Debian copyright
# file) and binary files are left out.
set -euo pipefail

source_dir=${1:-$(dirname "$0")/..}
cd "$source_dir"

list_files() {
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . -type d \( -name .git -o -name build -o -name fuzz-build \) -prune -o -type f -print0 |
      sed -z 's|^\./||'
  fi
}

# The licence a file must name, or nothing when it carries none.
expected_licence() {
  case $1 in
    LICENSE | */copyright | *.md | *.json | .gitignore | */.gitignore | fuzz/corpus/* | fuzz/corpus-*/*) licence= ;;
    # lupdate writes the translation files whole and keeps no comment in them;
    # packaging/copyright names their licence.
    translations/*.ts) licence= ;;
    *.metainfo.xml | *.metainfo.xml.in) licence=CC0-1.0 ;;
    *) licence=GPL-3.0-or-later ;;
  esac
}

# Files grouped by the licence they must name: a few processes per group, not
# per file.
declare -A groups=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue # deleted but still in the index
  expected_licence "$file"
  if [ -n "$licence" ]; then groups[$licence]+="$file"$'\n'; fi
done < <(list_files)

missing=0
checked=0
for licence in "${!groups[@]}"; do
  # Binary files (pictures, test images) carry no comments.
  mapfile -t text_files < <(printf '%s' "${groups[$licence]}" | tr '\n' '\0' | xargs -0 grep -Il '' --)
  [ ${#text_files[@]} -ne 0 ] || continue
  checked=$((checked + ${#text_files[@]}))
  # The files whose first three lines lack the licence line (the identifier
  # must end there: GPL-3.0-or-laterX is not it).
  mapfile -t lacking < <(awk -v want="SPDX-License-Identifier: $licence" '
    function report() { if (name != "" && !found) print name }
    FNR == 1 { report(); name = FILENAME; found = 0 }
    FNR <= 3 && !found {
      at = index($0, want)
      if (at) {
        after = substr($0, at + length(want), 1)
        found = after == "" || after == " "
      }
    }
    END { report() }' "${text_files[@]}")
  for file in "${lacking[@]}"; do
    echo "no 'SPDX-License-Identifier: $licence' line at the top of $file"
  done
  missing=$((missing + ${#lacking[@]}))
done

if [ "$missing" -ne 0 ]; then
  echo "licence lines: $missing of $checked source files lack theirs"
  exit 1
fi
echo "licence lines: all $checked source files carry theirs"
