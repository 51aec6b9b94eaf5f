#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer's round trip under Wine: cpack makes it from this
# build, it installs silently (/S) into a fresh folder, the installed
# programs start, and the uninstaller takes everything away again.
#
#   round_trip.sh BUILD_DIR WINE_RUN WINE_PREFIX
set -euo pipefail
build=$1
wine_run=$2
prefix=$3

work=$(mktemp -d)
folder="tarnwick-round-trip-$$"
target_unix="$prefix/drive_c/$folder"
cleanup() {
  # A run that failed half-way uninstalls what it installed, so that the
  # prefix has no Tarnwick registered that the next installer would meet.
  if [ "$installed" = yes ] && [ -f "$target_unix/Uninstall.exe" ]; then
    "$wine_run" "$prefix" "$target_unix/Uninstall.exe" /S "_?=C:\\$folder" || true
  fi
  rm -rf "$work" "$target_unix"
}
installed=no
trap cleanup EXIT
fail() {
  echo "round_trip.sh: $*" >&2
  exit 1
}

(cd "$build" && cpack -G NSIS -B "$work" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  fail "cpack -G NSIS failed"
}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
installer="$work/tarnwick-$version-win64-setup.exe"
[ -f "$installer" ] || fail "no $(basename "$installer") made: $(ls "$work")"

# /D= comes last and unquoted, as NSIS wants it.
installed=yes
"$wine_run" "$prefix" "$installer" /S "/D=C:\\$folder"
[ -f "$target_unix/bin/tarnwick-scan.exe" ] || fail "tarnwick-scan.exe was not installed"
[ -f "$target_unix/Uninstall.exe" ] || fail "no uninstaller was installed"
"$wine_run" "$prefix" "$target_unix/bin/tarnwick-scan.exe" --version | grep -qx "tarnwick-scan $version" ||
  fail "the installed tarnwick-scan.exe does not start"

if [ -f "$build/ui/tarnwick.exe" ]; then
  # The program's translations and Qt's own beside it, where it looks for them.
  for file in tarnwick.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    platforms/qwindows.dll platforms/qoffscreen.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    translations/tarnwick_ar.qm translations/tarnwick_zh_CN.qm translations/qtbase_ar.qm; do
    [ -f "$target_unix/bin/$file" ] || fail "$file was not installed"
  done
  links=$(find "$prefix/drive_c" -path '*Start Menu*' -name 'Tarnwick.lnk' | wc -l)
  [ "$links" -ge 1 ] || fail "no Start-menu entry for Tarnwick"
  # The installed window starts with its own Qt libraries and plugins,
  # headless, and ends by itself after saying its version.
  QT_QPA_PLATFORM=offscreen timeout 120 "$wine_run" "$prefix" "$target_unix/bin/tarnwick.exe" --version >/dev/null ||
    fail "the installed tarnwick.exe does not start"
fi

# In place (_?=) the uninstaller runs to its end before Wine returns; it
# cannot remove itself then.
"$wine_run" "$prefix" "$target_unix/Uninstall.exe" /S "_?=C:\\$folder"
installed=no
left=$(cd "$target_unix" && find . -type f ! -name Uninstall.exe)
[ -z "$left" ] || fail "the uninstaller left: $left"
if [ -f "$build/ui/tarnwick.exe" ]; then
  links=$(find "$prefix/drive_c" -path '*Start Menu*' -name 'Tarnwick.lnk' | wc -l)
  [ "$links" -eq 0 ] || fail "the Start-menu entry stayed"
fi
echo "installed, started and uninstalled $(basename "$installer")"
