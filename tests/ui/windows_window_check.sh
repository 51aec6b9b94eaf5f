#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real tarnwick.exe under Wine, drawn by Qt's windows platform plugin on
# an Xvfb display: it opens its window, a drive of hidden files (a Wine drive
# letter on a temp folder) is picked and scanned from the keyboard, and the
# window is still there afterwards and closes on request. With SCREENSHOT,
# the window after the scan is saved there.
#
#   windows_window_check.sh BUILD_DIR WINE_RUN WINE_PREFIX [SCREENSHOT.png]
#
# WINE_PREFIX is the check's own: its Wine server is restarted to see the
# new drive letter, which would end the programs of other tests.
#
# Exits 77 (skipped) where there is no Xvfb, xdotool or ImageMagick, or the
# temp folder keeps no user xattrs (Wine reads the hidden bit from them).
set -euo pipefail
build=$1
wine_run=$2
prefix=$3
screenshot=${4:-}

for tool in Xvfb xdotool import setfattr; do
  command -v "$tool" >/dev/null || {
    echo "windows_window_check.sh: no $tool here" >&2
    exit 77
  }
done
[ -f "$build/ui/tarnwick.exe" ] || {
  echo "windows_window_check.sh: no $build/ui/tarnwick.exe" >&2
  exit 1
}

work=$(mktemp -d)
drive="$prefix/dosdevices/t:"
xvfb=
program=
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -f "$drive"
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "windows_window_check.sh: $*" >&2
  exit 1
}

# A stick as a shortcut virus leaves it: the owner's folders and files hidden,
# names in several scripts among them.
stick="$work/stick"
mkdir -p "$stick/Photos 2024" "$stick/Résumé" "$stick/Documents"
printf 'holiday' >"$stick/Photos 2024/beach.jpg"
printf 'report' >"$stick/Documents/Report.docx"
printf 'notes' >"$stick/Résumé/Lettre à Zoé.txt"
printf 'γεια' >"$stick/Ελληνικά.txt"
printf 'readme' >"$stick/Readme.txt"
printf 'x' >"$stick/System Volume.dat"
# Quoted: setfattr takes a bare 0x... value as hex bytes.
hide() { setfattr -n user.DOSATTRIB -v "\"$1\"" "$2"; }
hide 0x2 "$stick/Photos 2024" 2>/dev/null || {
  echo "windows_window_check.sh: no user xattrs in $work" >&2
  exit 77
}
hide 0x2 "$stick/Documents"
hide 0x2 "$stick/Résumé/Lettre à Zoé.txt"
hide 0x2 "$stick/Ελληνικά.txt"
hide 0x6 "$stick/System Volume.dat"

# The prefix is made by the first program run in it; Wine reads its drive
# letters when its server starts, so the server goes before T: is added.
"$wine_run" "$prefix" cmd /c exit >/dev/null 2>&1 || true
# The window asks for Arial, which Windows has; here its metric twin stands in.
"$wine_run" "$prefix" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
  /d 'Liberation Sans' /f >/dev/null 2>&1 || true
"$wine_run" --stop "$prefix"
ln -sfn "$stick" "$drive"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
display=":$(cat "$work/display")"
[ "$display" != ":" ] || fail "Xvfb did not start"
export DISPLAY="$display"

TARNWICK_WINE_DISPLAY="$display" QT_QPA_PLATFORM=windows \
  "$wine_run" "$prefix" "$build/ui/tarnwick.exe" >"$work/program.log" 2>&1 &
program=$!

window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Tarnwick V' | head -1) ||
  fail "no Tarnwick window appeared: $(cat "$work/program.log")"

# T: is the second drive of the list (C:, T:, Z:): a click picks it, F5 scans.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 1
xdotool mousemove --window "$window" 45 479 click 1
sleep 0.5
xdotool key F5
sleep 8
kill -0 "$program" 2>/dev/null || fail "the program ended during the scan: $(cat "$work/program.log")"

if [ -n "$screenshot" ]; then
  geometry=$(xdotool getwindowgeometry --shell "$window")
  eval "$geometry"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$screenshot"
fi

xdotool key --window "$window" alt+F4
for _ in $(seq 100); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$program" 2>/dev/null; then fail "the window did not close on Alt+F4"; fi
program=
echo "tarnwick.exe opened its window, scanned T: and closed"
