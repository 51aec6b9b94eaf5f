#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window in Arabic and in Spanish after a scan of a small stick tree,
# drawn by the real program on a virtual display, for docs/:
#
#   scripts/screenshot-languages.sh [FOLDER]
#
# FOLDER (default /tmp/demo-stick) gets a fresh tree; it needs user extended
# attributes. Needs xvfb-run, xdotool, setfattr and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target tarnwick

demo=${1:-/tmp/demo-stick}
rm -rf "$demo"
mkdir -p "$demo/Photos/2024" "$demo/RECYCLER/S-1-5-21" "$demo/Documents"
head -c 2210000 /dev/zero >"$demo/Photos/2024/sunset.jpg"
head -c 123456 /dev/zero >"$demo/RECYCLER/S-1-5-21/svchost.exe"
touch "$demo/Thumbs.db" "$demo/desktop.ini" "$demo/Documents/cv.docx" "$demo/notes.txt"
# setfattr reads a value that starts with 0x as hex bytes; quoted, it is text.
hide() { setfattr -n user.DOSATTRIB -v "\"$1\"" "$demo/$2"; }
hide 0x6 Thumbs.db
hide 0x6 desktop.ini
hide 0x2 Photos
hide 0x2 Photos/2024/sunset.jpg
hide 0x6 RECYCLER
hide 0x6 RECYCLER/S-1-5-21/svchost.exe
hide 0x2 Documents
hide 0x2 Documents/cv.docx

shoot() {  # shoot LANG OUTPUT
  local config
  config=$(mktemp -d)
  XDG_CONFIG_HOME=$config XDG_STATE_HOME=$config LANGUAGE= LC_ALL= LC_MESSAGES= LANG=$1 \
    xvfb-run -a -s "-screen 0 1000x700x24" bash -c '
      "$1" "$2" &
      program=$!
      window=
      for _ in $(seq 50); do
        window=$(xdotool search --name "^Tarnwick V" 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        sleep 0.2
      done
      sleep 3
      import -window "$window" "$3"
      kill "$program"' _ "$PWD/build/default/ui/tarnwick" "$demo" "$2"
  rm -rf "$config"
}
shoot ar_EG.UTF-8 docs/screenshot-ar.png
shoot es_ES.UTF-8 docs/screenshot-es.png
