#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence-line check on small trees: which files it accepts, which it
# reports, and which it leaves alone.
#
#   check_licence_lines_test.sh CHECK_SCRIPT
set -euo pipefail
check=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-licence.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
# case NAME EXPECTED(pass|fail) FILE CONTENT: a tree of that one file, checked.
case_of() {
  local name=$1 expected=$2 file=$3 content=$4
  local tree=$work/$name
  mkdir -p "$tree/$(dirname "$file")"
  printf '%b' "$content" >"$tree/$file"
  local outcome=pass
  bash "$check" "$tree" >"$work/$name.log" 2>&1 || outcome=fail
  if [ "$outcome" = "$expected" ]; then
    echo "ok       $name"
  else
    echo "FAILED   $name: expected $expected, got $outcome"
    cat "$work/$name.log"
    failures=$((failures + 1))
  fi
}

gpl='SPDX-License-Identifier: GPL-3.0-or-later'
case_of cpp_with_line          pass core/a.cpp "// $gpl\n#include <a>\n"
case_of header_without_line    fail core/a.h "#pragma once\n// A header.\n"
case_of line_too_far_down      fail core/b.cpp "// a\n// b\n// c\n// $gpl\n"
case_of other_licence          fail core/c.cpp "// SPDX-License-Identifier: MIT\n"
case_of longer_licence_name    fail core/d.cpp "// SPDX-License-Identifier: GPL-3.0-or-laterX\n"
case_of script_after_shebang   pass scripts/x.sh "#!/bin/sh\n# $gpl\necho\n"
case_of script_without_line    fail scripts/y "#!/bin/sh\necho\n"
case_of cmake_without_line     fail CMakeLists.txt "project(x)\n"
case_of svg_after_declaration  pass art/i.svg "<?xml version=\"1.0\"?>\n<!-- $gpl -->\n<svg/>\n"
case_of metainfo_is_cc0        pass p/x.metainfo.xml.in "<?xml version=\"1.0\"?>\n<!-- SPDX-License-Identifier: CC0-1.0 -->\n"
case_of metainfo_not_gpl       fail p/y.metainfo.xml "<?xml version=\"1.0\"?>\n<!-- $gpl -->\n"
case_of documentation_left     pass README.md "# Read me\n"
case_of json_left              pass CMakePresets.json "{}\n"
case_of binary_left            pass docs/shot.png "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR"
case_of build_tree_left        pass build/default/gen.cpp "int x;\n"
case_of build_script_checked   fail scripts/build-qt.sh "#!/bin/sh\necho\n"

if [ "$failures" -ne 0 ]; then
  echo "licence-line check: $failures cases failed"
  exit 1
fi
echo "licence-line check: all cases passed"
