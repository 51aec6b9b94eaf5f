#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the program needs when it is missing, builds the two programs
# (no tests), and starts Tarnwick (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset program >/dev/null
cmake --build --preset program
if [ -x build/program/ui/tarnwick ]; then
  program=(build/program/ui/tarnwick)
else
  program=(build/program/cli/tarnwick-scan --drives)
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -x build/program/ui/tarnwick ]; then
  echo "No display: starting under Xvfb (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "${program[@]}" "$@"
fi
exec "${program[@]}" "$@"
