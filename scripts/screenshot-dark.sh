#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws docs/screenshot-dark.png: the main window on a dark palette (Fusion
# style) after a scan of a small USB-stick tree with hidden and system entries.
#
#   screenshot-dark.sh [FOLDER]   FOLDER (default /tmp/demo) must take user xattrs
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target tarnwick-dark-screenshot
QT_QPA_PLATFORM=offscreen build/default/tests/ui/tarnwick-dark-screenshot docs/screenshot-dark.png \
  "${1:-/tmp/demo}"
