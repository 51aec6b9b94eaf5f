#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a 64-bit Windows program under Wine, without a display (or on the X
# display TARNWICK_WINE_DISPLAY names), in a Wine prefix of its own that is
# made on first use:
#
#   wine-run.sh PREFIX PROGRAM [ARGUMENT]...
#   wine-run.sh --stop PREFIX      ends the prefix's Wine server and programs
#
# The windows-x64 build uses it as its CMAKE_CROSSCOMPILING_EMULATOR; the Linux
# interoperation tests run the Windows helpers through it. Windows programs end
# their lines with CR LF: standard output reaches the caller with LF alone, as
# ctest and CMake's test discovery expect.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: wine-run.sh PREFIX PROGRAM [ARGUMENT]... | wine-run.sh --stop PREFIX" >&2
  exit 2
fi
stop=no
if [ "$1" = --stop ]; then
  stop=yes
  shift
fi
prefix=$1
shift
# Wine takes only an absolute prefix.
case "$prefix" in
  /*) ;;
  *) prefix="$PWD/$prefix" ;;
esac

export WINEPREFIX="$prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No prompts to install Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ -n "${TARNWICK_WINE_DISPLAY:-}" ]; then export DISPLAY="$TARNWICK_WINE_DISPLAY"; fi

first_found() {
  local candidate
  for candidate in "$@"; do
    if command -v "$candidate" >/dev/null 2>&1; then
      command -v "$candidate"
      return 0
    fi
  done
  return 1
}
# Debian's wine64 package keeps its loader out of PATH.
wine=$(first_found wine64 /usr/lib/wine/wine64 wine) || {
  echo "wine-run.sh: no wine64 (Debian package wine64)" >&2
  exit 127
}
wineserver=$(first_found wineserver64 /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver wineserver) || {
  echo "wine-run.sh: no wineserver (Debian package wine64)" >&2
  exit 127
}

if [ "$stop" = yes ]; then
  if [ -e "$prefix/.tarnwick-ready" ]; then "$wineserver" -k 2>/dev/null || true; fi
  exit 0
fi

# Make the prefix once; concurrent first runs wait for the one that makes it.
# wineboot completes a prefix that an interrupted start left half made.
if [ ! -e "$prefix/.tarnwick-ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -e "$prefix/.tarnwick-ready" ]; then
      "$wine" wineboot --init >/dev/null 2>&1 || true
      "$wineserver" -w
      if [ ! -e "$prefix/system.reg" ]; then
        echo "wine-run.sh: wineboot could not make the prefix $prefix" >&2
        exit 1
      fi
      touch "$prefix/.tarnwick-ready"
    fi
  ) 9>"$prefix.lock"
fi

# A server that outlives each program by a while: otherwise Wine starts its
# own services anew for every program (seconds each), and tests come one
# program at a time. It ends by itself once nothing has run for that long.
"$wineserver" -p"${TARNWICK_WINESERVER_LINGER:-15}" 2>/dev/null || true

"$wine" "$@" | sed -u 's/\r$//'
