#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws docs/restore-plan.png: the Restore's plan window after a scan of a
# stick hit by a shortcut virus, opened from the review window.
#
#   screenshot-restore.sh [FOLDER]   FOLDER (default /tmp) must take user xattrs
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target tarnwick-restore-screenshot
QT_QPA_PLATFORM=offscreen build/default/tests/ui/tarnwick-restore-screenshot docs/restore-plan.png \
  "${1:-/tmp}"
