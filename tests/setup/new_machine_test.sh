#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's front door on a new Debian 12 root (scripts/check-new-machine.sh):
# the project's set-up must build and start the program there, and a set-up
# that forgets a package the build needs must fail there, so that the check
# cannot pass by accident. Skips (77) where the check cannot run.
set -euo pipefail
cd "$(dirname "$0")/../.."

status=0
scripts/check-new-machine.sh || status=$?
if [ "$status" -eq 77 ]; then exit 77; fi
if [ "$status" -ne 0 ]; then
  echo "FAIL: the program does not build and start on a new Debian 12 root"
  exit 1
fi
echo "PASS: set-up, build and start on a new Debian 12 root"

# The same set-up without Ninja, which every preset builds with.
forgetful=$(mktemp)
trap 'rm -f "$forgetful"' EXIT
sed -E 's/^(  g\+\+ cmake) ninja-build /\1 /' scripts/setup.sh >"$forgetful"
if cmp -s scripts/setup.sh "$forgetful"; then
  echo "FAIL: could not take ninja-build out of a copy of scripts/setup.sh"
  exit 1
fi
status=0
scripts/check-new-machine.sh --setup-script "$forgetful" >/tmp/tarnwick-forgetful-setup.log 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
  echo "FAIL: a set-up that forgets ninja-build passed the new-root check"
  exit 1
fi
echo "PASS: a set-up that forgets ninja-build fails on a new root (status $status)"
echo "new-machine check: 2 passed, 0 failed"
